#pragma once
// A shot of the ship or of an enemy: a world sprite flying at a fixed velocity until it has
// covered its range in the x-y plane (or the collision pass ends it). The screen's pool holds
// 256 per level; only the bullet updates its sprite. Main thread only.
//
// Failures: a missing template gives a sprite without animation. Deinit may be called any
// number of times; the destructor calls it.

#include "Point3.h"

namespace Velmora
{
class JSONValue;
class VornSprite;

class Bullet
{
public:
    Bullet() {}
    Bullet(const Bullet&) = delete;
    Bullet& operator=(const Bullet&) = delete;
    ~Bullet() { Deinit(); }

    // The sine of 45°: the rise of a shot fired 45° up or down, per unit of its speed.
    static constexpr double SIN_45 = 0.70710678118654752;

    // The sprite made parked (without look) in the world manager's table; done.
    void Init();
    // Flying from position with velocity in the template's look, mirrored when flying to +x.
    void Fire(bool fromPlayer, JSONValue* spriteTemplate, const Point3<float>& position,
              const Point3<float>& velocity);
    // Moves by velocity × dt, animates, and ends (sprite's look released, parked) past range.
    void Update(unsigned dt);
    // Releases the sprite to the world manager and forgets it.
    void Deinit();
    // Ends the flight now: the sprite's look released, done, parked.
    void RemoveFromPlaySet();

    VornSprite* sprite = nullptr;
    Point3<float> velocity;
    bool fromPlayer = false;
    bool done = true;
    float distance = 0.0f;
};
} // namespace Velmora
