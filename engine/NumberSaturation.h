#pragma once
// Floating-point numbers from outside (documents, scripts, drivers) into integers without
// undefined behaviour: truncated toward zero and held to the target's range. Any thread.

#include <climits>

namespace Velmora
{
// value truncated toward zero, held to INT_MIN..INT_MAX; not-a-number gives 0. A float argument
// converts to double exactly.
inline int IntegerSaturate(double value)
{
    if (value != value)
    {
        return 0;
    }
    if (value <= static_cast<double>(INT_MIN))
    {
        return INT_MIN;
    }
    if (value >= static_cast<double>(INT_MAX))
    {
        return INT_MAX;
    }
    return static_cast<int>(value);
}

// value truncated toward zero, held to 0..UINT_MAX; not-a-number gives 0.
inline unsigned UnsignedSaturate(double value)
{
    if (!(value > 0.0))
    {
        return 0;
    }
    if (value >= static_cast<double>(UINT_MAX))
    {
        return UINT_MAX;
    }
    return static_cast<unsigned>(value);
}
} // namespace Velmora
