/*
 * Changes a two-component velocity in place. Brake slows each component separately, so a diagonal
 * motion turns towards its larger component as it slows.
 */
#include "Inertia2D.h"

#include "QuibMath.h"

#include <cmath>

namespace Velmora
{
float Inertia2D::TowardZero(float v, float amount)
{
    if (v > 0.0f)
    {
        return v > amount ? v - amount : 0.0f;
    }
    return v < -amount ? v + amount : 0.0f;
}

void Inertia2D::Brake(float deceleration, float seconds)
{
    a = TowardZero(a, deceleration * seconds);
    b = TowardZero(b, deceleration * seconds);
}

void Inertia2D::Thrust(float angleDegrees, float acceleration, float seconds)
{
    a += QuibMath::Sin(angleDegrees + 90.0f) * acceleration * seconds;
    b += QuibMath::Sin(angleDegrees) * acceleration * seconds;
}

void Inertia2D::SpeedCap(float maximum)
{
    const float length = std::sqrt(a * a + b * b);
    if (length >= maximum && length > 0.0f)
    {
        // Both lines use the length taken before either component changed, which keeps the
        // direction: (6, 8) capped at 5 becomes (3, 4).
        a *= maximum / length;
        b *= maximum / length;
    }
}
} // namespace Velmora
