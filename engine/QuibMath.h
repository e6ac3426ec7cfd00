#pragma once
// The process-wide random generator, the table-driven sine in degrees, sphere and ray
// intersection tests and angle conversions. The generator state is two plain words without a
// lock: main thread only.

#include "Circle3.h"
#include "Ray3.h"

namespace Velmora
{
class QuibMath
{
public:
    // Advances the generator and returns its raw 32-bit output.
    static unsigned Random();
    // Advances the generator and returns (n * r) >> 16 in 32 bits, r being the low 16 bits of
    // the raw output: 0 to n - 1 for n up to 65536, 0 for n = 0.
    static unsigned Random(unsigned n);
    // Advances the generator and returns r / 65535 (r as above): 0 to 1, both included.
    static float RandomF();

    // The table sine of an angle in degrees, without interpolation. Any angle is accepted: large
    // and negative angles wrap, and an angle whose table position leaves the 32-bit range (or is
    // not a number) reads entry 0.
    static float Sin(float degrees);

    // True when the spheres touch or overlap.
    static bool Intersect(const Circle3& a, const Circle3& b);
    // True when the infinite line through the ray passes within the sphere's radius of its
    // centre; spheres behind the origin count too.
    static bool Intersect(const Ray3& ray, const Circle3& circle);

    // The generator state, 0 at program start; seeding stores one value in both words.
    static unsigned Seed1;
    static unsigned Seed2;

    enum
    {
        SIN_TABLE_SIZE = 4096
    };
    // Entry i is sin(2 * pi * i / 4096) rounded to six decimal places.
    static const float SIN_TABLE[SIN_TABLE_SIZE];
};

// Degrees to radians: multiplies by 0.017453292 (pi / 180 in single precision).
inline float DegreesToRadians(float degrees)
{
    return degrees * 0.017453292f;
}

// Radians to degrees: multiplies by 57.29578 (180 / pi in single precision).
inline float RadiansToDegrees(float radians)
{
    return radians * 57.29578f;
}
} // namespace Velmora
