#pragma once
// The base of Corvath's enemies: a world sprite on one of the three lanes that the playing
// screen updates each slice until it is flagged dead, then de-initialises and drops. The world
// manager owns and deletes it with the level's sprites. Main thread only.
//
// Failures: Deinit may be called any number of times (the screen and then the world manager).

#include "Vorn/VornSprite.h"

namespace Velmora
{
class Enemy : public VornSprite
{
public:
    // The enemy's slice; the base only animates.
    void Update(unsigned dt) override { VornSprite::Update(dt); }
    void Deinit() override { VornSprite::Deinit(); }

    bool dead = false;
    int lane = 0;
};
} // namespace Velmora
