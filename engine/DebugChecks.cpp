/*
 * Turns the NDEBUG state of this compilation into a callable answer.
 */
#include "DebugChecks.h"

namespace Velmora
{
bool CoreDebugChecksCheck()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}
} // namespace Velmora
