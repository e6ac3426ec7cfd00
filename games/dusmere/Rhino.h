#pragma once
// A rhino: an animal that walks back and forth along x over the cube tops and, when its skills
// say so, can be ridden. Its sprite's skills give its x speed (1) and whether it is rideable
// (2 = 1); its first direction is drawn at random. While ridden it does not walk: it stands
// where the hero is, 2 units less deep. Main thread only.
//
// Failures: as Animal's; a ridden rhino without a hero sprite stays where it is.

#include "Animal.h"

namespace Velmora
{
class Rhino : public Animal
{
public:
    Rhino() {}
    virtual ~Rhino() {}

    // Animal's set-up, then the speed and whether it is rideable; not ridden.
    void Init(VornSprite* sprite) override;
    // Ridden: at the hero's position, 2 units less deep. Otherwise Animal's walk.
    void Update(unsigned ms) override;

    bool rideable = false;
    bool ridden = false;
};
} // namespace Velmora
