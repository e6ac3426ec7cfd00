#pragma once
// The port's raw-mouse drivers, tried in order by ManyMouse_Init after the test driver and before
// the window system's pointer. Empty slots are null.

#include "ManyMouse.h"

namespace Velmora
{
extern const ManyMouseDriver* const mice_drivers[5];
} // namespace Velmora
