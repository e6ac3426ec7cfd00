#pragma once
// A shot of the player's weapons. Missiles (type 1) and flames (type 7) pass through what they
// hit. Main thread only.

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
        BULLET_FLAME = 7
    };

    Bullet() {}
    Bullet(const Bullet&) = delete;
    Bullet& operator=(const Bullet&) = delete;

    void Init(BulletType type, const Point3<float>& position, const Point3<float>& velocity);
    void Update(unsigned dt);
    bool PiercingCheck() const { return type == BULLET_MISSILE || type == BULLET_FLAME; }

    BulletType type = BULLET_NORMAL;
    VornSprite* sprite = nullptr;
    // The collision box relative to the position (from the sprite's template).
    Point3<float> boxOffset;
    Point3<float> boxSize;
    Point3<float> position;
    Point3<float> velocity;
    bool finished = false;
};
} // namespace Velmora
