#pragma once
// A bird: an animal that flies back and forth along x over the cube tops while bobbing up and
// down by "BirdVerticalDistance" above the surface. Its sprite's skills give its x speed (0),
// its vertical speed (1, times 7) and whether it starts on the surface going up (3 not 0) or at
// the top going down (3 = 0); its first direction is drawn at random. Main thread only.
//
// Failures: as Animal's; without a sprite Init and Update do nothing but keep the numbers
// (speeds 0). Its height above the surface never falls below 0.05.

#include "Animal.h"

namespace Velmora
{
class Bird : public Animal
{
public:
    // Never less high than this above the surface.
    static constexpr float HEIGHT_FLOOR = 0.05f;
    // The skill's vertical speed unit.
    static constexpr float VERTICAL_SPEED_SCALE = 7.0f;

    Bird() {}
    virtual ~Bird() {}

    // Animal's set-up, then the speeds and the start height from the skills.
    void Init(VornSprite* sprite) override;
    // The bob, then Animal's move.
    void Update(unsigned ms) override;

    // Vertical distance since the last turn of the bob.
    float bounceTravel = 0.0f;
    // Units per second, up when positive.
    float verticalSpeed = 0.0f;
};
} // namespace Velmora
