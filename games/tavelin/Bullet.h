#pragma once
// A shot of the player's weapons: a world sprite the game advances itself, moving at a velocity
// fixed by its type. Missiles (type 1) and flames (type 7) pass through what they hit. The
// playing screen pools 64 of them. Main thread only.
//
// Failures: a missing sprite template gives a sprite without animation (a flame then ends at
// once). Deinit may be called any number of times.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class Bullet
{
public:
    enum BulletType
    {
        BULLET_NORMAL = 0,
        BULLET_MISSILE = 1,
        BULLET_TRIPLE_LEFT = 2,
        BULLET_FORWARD = 3,
        BULLET_TRIPLE_RIGHT = 4,
        BULLET_RIGHT = 5,
        BULLET_LEFT = 6,
        BULLET_FLAME = 7,
        BULLET_TYPE_COUNT = 8
    };
    // A flame's sprite grows by this on both axes.
    static constexpr float FLAME_SCALE = 5.0f;

    // A hidden sprite in the world manager's table.
    Bullet();
    // Releases the sprite to the world manager.
    ~Bullet();
    Bullet(const Bullet&) = delete;
    Bullet& operator=(const Bullet&) = delete;

    // One bullet's start: the template, visible, not finished, not advanced by the world
    // manager, at p with its type's velocity (a flame five times its size).
    void Init(BulletType type, int spriteTemplate, const Point3<float>& p);
    // Finished (and hidden) when its position before the move lies outside the game area, or a
    // flame's animation has ended; then moved and its animation advanced.
    void Update(unsigned dt);
    // Out of play: hidden and parked at the out-of-play point.
    void Deinit();
    bool PiercingCheck() const { return type == BULLET_MISSILE || type == BULLET_FLAME; }
    void Hide();
    // The velocity of a type (units per second); zero outside the table.
    static Point3<float> VelocityGet(BulletType type);

    BulletType type = BULLET_NORMAL;
    VornSprite* sprite = nullptr;
    Point3<float> velocity;
    bool finished = false;
};
} // namespace Velmora
