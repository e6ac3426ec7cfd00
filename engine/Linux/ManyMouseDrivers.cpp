// The raw-mouse drivers of Linux: X input first, then the event devices.

#include "Platform/ManyMouseDrivers.h"

#include "Linux/ManyMouseEvdev.h"
#include "Linux/ManyMouseXInput2.h"

namespace Velmora
{
const ManyMouseDriver* const mice_drivers[5] = {
    &ManyMouseDriver_xinput2,
    &ManyMouseDriver_evdev,
    nullptr, // Windows raw input
    nullptr, // HID Manager
    nullptr, // HID utilities
};
} // namespace Velmora
