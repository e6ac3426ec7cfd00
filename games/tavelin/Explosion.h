#pragma once
// An explosion: it runs for its animation (a look without animation ends at its first update).
// Large ones damage what they overlap (the screen's collisions), small ones only show. The
// sprite is made parked with the explosion and released by its destructor. Main thread only,
// with the world manager initialised.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class Explosion
{
public:
    enum ExplosionType
    {
        EXPLOSION_LARGE = 0,
        EXPLOSION_SMALL = 1
    };

    // Makes the sprite: parked, hidden, in the world manager's table.
    Explosion();
    Explosion(const Explosion&) = delete;
    Explosion& operator=(const Explosion&) = delete;
    // Releases the sprite to the world manager.
    ~Explosion();

    // The type's look at p, not finished, standing still.
    void Init(ExplosionType type, const Point3<float>& p);
    // Finished once the animation has played out; then moves by velocity and animates by dt.
    void Update(unsigned dt);
    // The sprite parked.
    void Deinit();

    ExplosionType explosionType = EXPLOSION_LARGE;
    VornSprite* sprite = nullptr;
    Point3<float> velocity;
    bool finished = false;
};
} // namespace Velmora
