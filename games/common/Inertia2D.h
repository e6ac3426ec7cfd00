#pragma once
// A velocity in a plane (a, b in units per second) driven the way the games' players fly: each
// component braked towards 0 without crossing it, thrust along an angle with the engine's table
// sine (a gets sin(angle + 90), b gets sin(angle)), and a cap on the length. Any thread.

namespace Velmora
{
class Inertia2D
{
public:
    // Moves v towards 0 by amount, stopping at 0.
    static float TowardZero(float v, float amount);
    // Both components towards 0 by deceleration × seconds.
    void Brake(float deceleration, float seconds);
    // Adds acceleration × seconds along angleDegrees.
    void Thrust(float angleDegrees, float acceleration, float seconds);
    // When the length is at least maximum (and not 0), both are scaled down to it.
    void SpeedCap(float maximum);

    float a = 0.0f;
    float b = 0.0f;
};
} // namespace Velmora
