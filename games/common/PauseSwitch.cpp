/*
 * Turns the latest request into at most one change per call; a request withdrawn beforehand gives
 * CHANGE_NONE.
 */
#include "PauseSwitch.h"

namespace Velmora
{
PauseSwitch::Change PauseSwitch::Apply()
{
    if (requested && !paused)
    {
        paused = true;
        return CHANGE_PAUSE;
    }
    if (!requested && paused)
    {
        paused = false;
        return CHANGE_UNPAUSE;
    }
    return CHANGE_NONE;
}
} // namespace Velmora
