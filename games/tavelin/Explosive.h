#pragma once
// A bomb on the board; shot, it is flagged exploded and the screen makes a large explosion. Main thread only.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class Explosive
{
public:
    Explosive() {}
    Explosive(const Explosive&) = delete;
    Explosive& operator=(const Explosive&) = delete;

    // Starts it at position.
    void Init(const Point3<float>& position);
    void Update(unsigned dt);
    // stub until merged
    void Init();

    VornSprite* sprite = nullptr;
    // The collision box relative to the position (from the sprite's template).
    Point3<float> boxOffset;
    Point3<float> boxSize;
    Point3<float> position;
    bool exploded = false;
};
} // namespace Velmora
