#pragma once
// The bounded form of "pick places until one is free": at most ATTEMPTS picks; when none is
// free the caller skips its object, and a developer message says so. Main thread only.

#include "Debug.h"

namespace Velmora
{
class FreePlace
{
public:
    static const int ATTEMPTS = 1000;

    // pick() gives a candidate, isFree(candidate) accepts it. True with the place in output;
    // false (output untouched) after ATTEMPTS refusals.
    template <class T, class Pick, class IsFree>
    static bool Find(T* output, Pick pick, IsFree isFree, const char* what)
    {
        for (int attempt = 0; attempt < ATTEMPTS; attempt++)
        {
            T candidate = pick();
            if (isFree(candidate))
            {
                *output = candidate;
                return true;
            }
        }
        DebugPrintf("No free place for %s after %i attempts; skipped.\n", what, ATTEMPTS);
        return false;
    }
};
} // namespace Velmora
