#include "LuaScriptMethods.h"

#include "QuibMath.h"

#include <cstdint>

namespace Velmora
{
float LuaScriptMethods::Random(float n)
{
    // Truncation toward zero, kept inside the 64-bit range (NaN counts as 0), then the low 32
    // bits as the count.
    int64_t whole = 0;
    if (n >= 9.2e18f)
    {
        whole = INT64_MAX;
    }
    else if (n <= -9.2e18f)
    {
        whole = INT64_MIN;
    }
    else if (n == n)
    {
        whole = static_cast<int64_t>(n);
    }
    unsigned count = static_cast<unsigned>(static_cast<uint64_t>(whole));
    return static_cast<float>(QuibMath::Random(count) + 1u);
}
} // namespace Velmora
