/*
 * Drains the driver's event queue once per frame and spreads each event over a combined mouse and,
 * where the device index fits, that device's own mouse. Update brackets the polling: PreUpdate
 * clears the frame's sums, EventApply adds to them, and PostUpdate turns them into positions and
 * current buttons. The mice are static and shared with the free functions at the end, which write
 * the combined mouse directly.
 */
#include "MouseManagerManyMouse.h"

#include "Platform/Screen.h"

#include <climits>

namespace Velmora
{
Mouse MouseManagerManyMouse::mouse;
Mouse MouseManagerManyMouse::mice[MICE_COUNT];
Mouse* MouseManagerManyMouse::micePointers[MICE_COUNT];
MouseManagerManyMouse MouseManagerManyMouse::instance;

namespace
{
// Sums that stop at the ends of int: motion comes from outside.
int SaturatedAdd(int a, int b)
{
    // The sum is formed in a wider type because int overflow is undefined; INT_MAX plus 1 stays
    // INT_MAX.
    long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX)
    {
        return INT_MAX;
    }
    if (sum < INT_MIN)
    {
        return INT_MIN;
    }
    return static_cast<int>(sum);
}

// Maps a driver's button number to its bit; 0 tells the caller to ignore the button.
unsigned ButtonBitGet(unsigned item)
{
    switch (item)
    {
        case 0:
            return MouseCommon::BUTTON_LEFT;
        case 1:
            return MouseCommon::BUTTON_RIGHT;
        case 2:
            return MouseCommon::BUTTON_MIDDLE;
        default:
            return 0;
    }
}
} // namespace

void MouseManagerManyMouse::Init(const Box2<int>* bounds)
{
    initialised = true;
    restartRequest = false;
    int count = ManyMouse_Init();
    const Point2<int>& gameSize = Screen::instance.gameSize;
    Box2<int> area = bounds ? *bounds : Box2<int>(0, 0, gameSize.x, gameSize.y);
    Point2<int> centre(area.x + area.width / 2, area.y + area.height / 2);
    mouse.Init(centre, area);
    mouse.connected = true;
    for (int i = 0; i < MICE_COUNT; ++i)
    {
        micePointers[i] = &mice[i];
        mice[i].Init(centre, area);
        // A failed start gives a count of zero or less, which leaves every device mouse
        // disconnected; with 2 devices, mice 0 and 1 are connected.
        mice[i].connected = i < count;
    }
}

void MouseManagerManyMouse::Deinit()
{
    ManyMouse_Quit();
    initialised = false;
}

void MouseManagerManyMouse::Update(bool active)
{
    if (active)
    {
        // Must come before polling, since it zeroes the motion and wheel that the events below add
        // to.
        mouse.PreUpdate();
        for (Mouse& deviceMouse : mice)
        {
            deviceMouse.PreUpdate();
        }
    }

    ManyMouseEvent event;
    // The queue is emptied even while inactive, so button changes are recorded and old motion does
    // not pile up for the next active frame.
    while (ManyMouse_PollEvent(&event))
    {
        EventApply(event, active);
    }

    mouse.PostUpdate(active);
    for (Mouse& deviceMouse : mice)
    {
        deviceMouse.PostUpdate(active);
    }

    // The restart waits until this frame's events are applied. Only the connected flags are
    // renewed; positions and button sets carry over.
    if (restartRequest)
    {
        restartRequest = false;
        ManyMouse_Quit();
        int count = ManyMouse_Init();
        for (int i = 0; i < MICE_COUNT; ++i)
        {
            mice[i].connected = i < count;
        }
    }
}

void MouseManagerManyMouse::EventApply(const ManyMouseEvent& event, bool active)
{
    // The index comes from the driver, so it is checked before use; device 8 or above moves only
    // the combined mouse.
    Mouse* deviceMouse = event.device < static_cast<unsigned>(MICE_COUNT) ? &mice[event.device] : nullptr;
    // Every event reaches the combined mouse too.
    Mouse* const targets[2] = {&mouse, deviceMouse};
    switch (event.type)
    {
        case MANY_MOUSE_EVENT_RELATIVE_MOTION:
            // Item 0 is the horizontal axis and 1 the vertical; higher axes are ignored.
            if (active && event.item <= 1)
            {
                for (Mouse* target : targets)
                {
                    if (target)
                    {
                        int& axis = event.item == 0 ? target->motion.x : target->motion.y;
                        axis = SaturatedAdd(axis, event.value);
                    }
                }
            }
            break;
        case MANY_MOUSE_EVENT_SCROLL:
            if (active)
            {
                for (Mouse* target : targets)
                {
                    if (target)
                    {
                        target->wheel = SaturatedAdd(target->wheel, event.value);
                    }
                }
            }
            break;
        // Unlike motion and wheel, buttons are taken while inactive too, so a release in that time
        // is not lost.
        case MANY_MOUSE_EVENT_BUTTON:
        {
            unsigned bit = ButtonBitGet(event.item);
            if (bit == 0 || (event.value != 0 && event.value != 1))
            {
                break;
            }
            for (Mouse* target : targets)
            {
                if (target)
                {
                    if (event.value == 1)
                    {
                        target->buttonsPending |= bit;
                    }
                    else
                    {
                        target->buttonsPending &= ~bit;
                    }
                    // The combined mouse keeps a press until the next frame has seen it.
                    if (event.value == 1 && target == &mouse)
                    {
                        target->buttonsTapped |= bit;
                    }
                }
            }
            break;
        }
        case MANY_MOUSE_EVENT_DISCONNECT:
            if (deviceMouse)
            {
                deviceMouse->connected = false;
            }
            break;
        default:
            break;
    }
}

void MouseManagerManyMouse::PointerEventNotify(const ManyMouseEvent& event)
{
    ManyMouseSystemEventQueue(event);
}

void QuibMouseDown(int buttons)
{
    MouseManagerManyMouse::mouse.buttonsPending = static_cast<unsigned>(buttons);
}

void QuibMouseUp(int buttons)
{
    // Starts from the current set, not the pending one: with current 3, releasing 1 leaves 2
    // pending. Only the low 16 bits of the argument count.
    MouseManagerManyMouse::mouse.buttonsPending =
        MouseManagerManyMouse::mouse.buttonsCurrent & ~(static_cast<unsigned>(buttons) & 0xFFFFu);
}

void QuibMouseMove(int x, int y)
{
    // The point is stored as given; the next active PostUpdate clamps it into the bounds.
    MouseManagerManyMouse::mouse.position = Point2<int>(x, y);
}
} // namespace Velmora
