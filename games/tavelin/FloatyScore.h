#pragma once
// A score sprite rising and wobbling from where a bug was hit. Main thread only.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class FloatyScore
{
public:
    FloatyScore() {}
    FloatyScore(const FloatyScore&) = delete;
    FloatyScore& operator=(const FloatyScore&) = delete;

    // Starts it at position.
    void Init(const Point3<float>& position);
    void Update(unsigned dt);

    VornSprite* sprite = nullptr;
    Point3<float> position;
    Point3<float> velocity;
    float wobbleAngle = 0.0f;
    bool finished = false;
    unsigned lifeRemaining = 0;
    int amount = 0;
};
} // namespace Velmora
