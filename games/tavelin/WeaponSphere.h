#pragma once
// The sphere that carries a weapon onto the near half of the board; taken when it is not on it. Main thread
// only.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class WeaponSphere
{
public:
    WeaponSphere() {}
    WeaponSphere(const WeaponSphere&) = delete;
    WeaponSphere& operator=(const WeaponSphere&) = delete;

    // Starts it at position.
    void Init(const Point3<float>& position);
    void Update(unsigned dt);

    VornSprite* sprite = nullptr;
    // The collision box relative to the position (from the sprite's template).
    Point3<float> boxOffset;
    Point3<float> boxSize;
    Point3<float> position;
    bool taken = true;
    int weapon = 1;
};
} // namespace Velmora
