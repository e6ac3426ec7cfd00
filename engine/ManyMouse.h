#pragma once
// Raw input from every mouse, told apart by device: a table of drivers tried in order, the
// first that finds devices delivering mouse events until it is shut down. Besides the platform
// drivers there is a test driver (tried first while enabled) and the window system's pointer
// (tried last, so the program stays playable when no raw input can be read). Main thread only.

namespace Velmora
{
enum ManyMouseEventType
{
    // Item 0 x, 1 y; value 0 to 65535 across the device (not produced by these drivers).
    MANY_MOUSE_EVENT_ABSOLUTE_MOTION = 0,
    // Item 0 x, 1 y; value the movement in device units.
    MANY_MOUSE_EVENT_RELATIVE_MOTION = 1,
    // Item the button number from 0 (left, right, middle, ...); value 1 down, 0 up.
    MANY_MOUSE_EVENT_BUTTON = 2,
    // Item 0; value the wheel steps, positive away from the user.
    MANY_MOUSE_EVENT_SCROLL = 3,
    // The device is gone.
    MANY_MOUSE_EVENT_DISCONNECT = 4
};

struct ManyMouseEvent
{
    int type;
    // The logical mouse.
    unsigned device;
    unsigned item;
    int value;
    // Always 0.
    int minimum;
    int maximum;
};

// The events a driver has read and not yet handed out. A full ring drops its oldest event, so it
// holds at most EVENT_COUNT - 1.
class ManyMouseEventRing
{
public:
    enum
    {
        EVENT_COUNT = 1024
    };

    void Clear() { readIndex = writeIndex = 0; }
    void Queue(const ManyMouseEvent& event);
    // Copies out the oldest event; false when the ring is empty.
    bool Take(ManyMouseEvent* event);
    // Queues an event of the given type with minimum and maximum 0.
    void Queue(int type, unsigned device, unsigned item, int value);

private:
    ManyMouseEvent events[EVENT_COUNT] = {};
    unsigned readIndex = 0;
    unsigned writeIndex = 0;
};

struct ManyMouseDriver
{
    const char* driverName;
    // The number of logical mice found, 0 for none or -1 when the driver cannot run.
    int (*init)();
    void (*quit)();
    // The name of a logical mouse, or null.
    const char* (*name)(unsigned index);
    // 1 and the event filled, or 0 when there is none.
    int (*poll)(ManyMouseEvent* event);
};

// The port's drivers are listed in Platform/ManyMouseDrivers.h.
extern const ManyMouseDriver ManyMouseDriver_test;
extern const ManyMouseDriver ManyMouseDriver_system;

// -1 when a driver is already active. Otherwise tries the drivers in order; the first that finds
// a device becomes active. Returns the largest result seen (the active driver's device count),
// -1 when no driver could run.
int ManyMouse_Init();
// Shuts the active driver down; afterwards none is active.
void ManyMouse_Quit();
// The active driver's name, or null.
const char* ManyMouse_DriverName();
// The active driver's name of a logical mouse, or null.
const char* ManyMouse_DeviceName(unsigned index);
// 1 and the oldest waiting event, or 0 when there is none or no driver is active.
int ManyMouse_PollEvent(ManyMouseEvent* event);

// The test driver: while enabled it is tried before all others and reports deviceCount mice.
// Disabling shuts it down when it is active.
void ManyMouseTestDriverEnable(int deviceCount);
void ManyMouseTestDriverDisable();
// Queues an event of the test driver (kept only while it is active).
void ManyMouseTestEventQueue(const ManyMouseEvent& event);

// Queues an event of the window system's pointer (logical mouse 0), kept only while that driver
// is the active one.
void ManyMouseSystemEventQueue(const ManyMouseEvent& event);
} // namespace Velmora
