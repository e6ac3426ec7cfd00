/*
 * Fixes the answer for every caller when this source is compiled.
 */
#include "KitChecks.h"

namespace Velmora
{
bool KitDebugChecksCheck()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}
} // namespace Velmora
