/*
 * Chooses one mouse driver at start-up and forwards name, poll and quit calls to it through
 * driverActive. The test driver and the system pointer driver are built here on event rings:
 * outside code queues events, and polling takes them out oldest first. Both rings are emptied on
 * init and on quit, so no event carries over from one session to the next.
 */
#include "ManyMouse.h"

#include "Platform/ManyMouseDrivers.h"

namespace Velmora
{

namespace
{
const ManyMouseDriver* driverActive = nullptr;

// Test driver.
bool testEnabled = false;
int testDeviceCount = 0;
ManyMouseEventRing testEvents;

int TestInit()
{
    testEvents.Clear();
    // Disabled gives -1 and enabled with no mice gives 0; either way ManyMouse_Init goes on to the
    // next driver.
    return testEnabled ? testDeviceCount : -1;
}

void TestQuit()
{
    testEvents.Clear();
}

const char* TestName(unsigned index)
{
    return index < static_cast<unsigned>(testDeviceCount) ? "Test mouse" : nullptr;
}

int TestPoll(ManyMouseEvent* event)
{
    return testEvents.Take(event) ? 1 : 0;
}

// The window system's pointer.
ManyMouseEventRing systemEvents;

int SystemInit()
{
    systemEvents.Clear();
    return 1;
}

void SystemQuit()
{
    systemEvents.Clear();
}

const char* SystemName(unsigned index)
{
    return index == 0 ? "System pointer" : nullptr;
}

int SystemPoll(ManyMouseEvent* event)
{
    return systemEvents.Take(event) ? 1 : 0;
}
} // namespace

const ManyMouseDriver ManyMouseDriver_test = {"Test driver", TestInit, TestQuit, TestName, TestPoll};
const ManyMouseDriver ManyMouseDriver_system = {"Window-system pointer", SystemInit, SystemQuit, SystemName,
                                                SystemPoll};

void ManyMouseEventRing::Queue(const ManyMouseEvent& event)
{
    events[writeIndex] = event;
    // Equal indices mean empty, so one slot stays unused. With readIndex 0 and writeIndex 1023,
    // the write index wraps to 0 and readIndex moves to 1, leaving 1023 events.
    writeIndex = (writeIndex + 1) % EVENT_COUNT;
    if (writeIndex == readIndex)
    {
        // Full: the oldest event goes.
        readIndex = (readIndex + 1) % EVENT_COUNT;
    }
}

void ManyMouseEventRing::Queue(int type, unsigned device, unsigned item, int value)
{
    ManyMouseEvent event = {type, device, item, value, 0, 0};
    Queue(event);
}

bool ManyMouseEventRing::Take(ManyMouseEvent* event)
{
    if (readIndex == writeIndex)
    {
        return false;
    }
    *event = events[readIndex];
    readIndex = (readIndex + 1) % EVENT_COUNT;
    return true;
}

int ManyMouse_Init()
{
    if (driverActive)
    {
        return -1;
    }
    // Seven slots, two of them for the test and system drivers, leave room for at most five
    // entries in mice_drivers, null ones included.
    const ManyMouseDriver* candidates[7] = {&ManyMouseDriver_test};
    int candidateCount = 1;
    for (const ManyMouseDriver* driver : mice_drivers)
    {
        candidates[candidateCount++] = driver;
    }
    candidates[candidateCount++] = &ManyMouseDriver_system;

    int result = -1;
    for (int i = 0; i < candidateCount; ++i)
    {
        const ManyMouseDriver* driver = candidates[i];
        if (!driver)
        {
            continue;
        }
        int count = driver->init();
        if (count > result)
        {
            result = count;
        }
        // Only the driver chosen here is ever quit, so an init that finds no mice must release
        // whatever it opened.
        if (count > 0)
        {
            driverActive = driver;
            break;
        }
    }
    return result;
}

void ManyMouse_Quit()
{
    if (driverActive)
    {
        driverActive->quit();
        driverActive = nullptr;
    }
}

const char* ManyMouse_DriverName()
{
    return driverActive ? driverActive->driverName : nullptr;
}

const char* ManyMouse_DeviceName(unsigned index)
{
    return driverActive ? driverActive->name(index) : nullptr;
}

int ManyMouse_PollEvent(ManyMouseEvent* event)
{
    return driverActive ? driverActive->poll(event) : 0;
}

void ManyMouseTestDriverEnable(int deviceCount)
{
    // Takes effect at the next ManyMouse_Init; a driver that is already active stays active.
    testEnabled = true;
    testDeviceCount = deviceCount;
}

void ManyMouseTestDriverDisable()
{
    // Another active driver is left running.
    if (driverActive == &ManyMouseDriver_test)
    {
        ManyMouse_Quit();
    }
    testEnabled = false;
    testDeviceCount = 0;
}

void ManyMouseTestEventQueue(const ManyMouseEvent& event)
{
    if (driverActive == &ManyMouseDriver_test)
    {
        testEvents.Queue(event);
    }
}

void ManyMouseSystemEventQueue(const ManyMouseEvent& event)
{
    if (driverActive == &ManyMouseDriver_system)
    {
        systemEvents.Queue(event);
    }
}
} // namespace Velmora
