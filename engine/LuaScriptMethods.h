#pragma once
// Engine functions that the script manager registers for every script. Main thread only.

namespace Velmora
{
class LuaScriptMethods
{
public:
    // Truncates n toward zero, takes it as an unsigned 32-bit count and returns
    // QuibMath::Random(count) + 1: Random(6) is 1 to 6, Random(0) and Random(0.5) are 1.
    static float Random(float n);
};
} // namespace Velmora
