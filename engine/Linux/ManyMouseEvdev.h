#pragma once
// The Linux event-device driver of the mouse layer: every relative mouse under /dev/input that
// the user may open, read directly. Main thread only.

#include <cstddef>
#include <linux/input.h>

namespace Velmora
{
struct ManyMouseDriver;
struct ManyMouseEvent;
class ManyMouseEventRing;

// The bytes of one device's stream: whole input events, any partial one kept for the next read.
struct EvdevStream
{
    int fd = -1;
    unsigned device = 0;
    unsigned char partial[sizeof(input_event)] = {};
    size_t partialSize = 0;
};

// Turns one input event into a mouse event of the device; false when it gives none.
bool EvdevEventTranslate(const input_event& input, unsigned device, ManyMouseEvent* event);
// Reads what waits on the stream's descriptor without blocking and queues the mouse events it
// gives. False when the device is gone (end of file or a read error other than "try again").
bool EvdevEventsRead(EvdevStream* stream, ManyMouseEventRing* ring);
// The driver (in Platform/ManyMouseDrivers.h's table).
extern const ManyMouseDriver ManyMouseDriver_evdev;
} // namespace Velmora
