#pragma once
// An explosion: large ones damage what they overlap, small ones only show. Main thread only.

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

    Explosion() {}
    Explosion(const Explosion&) = delete;
    Explosion& operator=(const Explosion&) = delete;

    void Init(ExplosionType type, const Point3<float>& position);
    void Update(unsigned dt);

    ExplosionType explosionType = EXPLOSION_SMALL;
    VornSprite* sprite = nullptr;
    // The collision box relative to the position (from the sprite's template).
    Point3<float> boxOffset;
    Point3<float> boxSize;
    Point3<float> position;
    Point3<float> velocity;
    bool finished = false;
};
} // namespace Velmora
