/*
 * Feeds the mouse layer from X input devices by keeping a table of pointer records and a queue of
 * events. Start-up opens a connection, records the enabled pointers and selects raw events on the
 * root window. Each poll first hands out a queued event; when none is left it reads what X has
 * pending, turns it into queue entries and tries again. Raw motion passes through a record's axis
 * state, which carries fractions and last positions between calls. Start-up must come first, as it
 * fills the table that events are matched against, and shutdown releases the names and the
 * connection.
 */
#include "Linux/ManyMouseXInput2.h"

#include "ManyMouse.h"
#include "NumberSaturation.h"
#include "UTF8.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <climits>
#include <cmath>

namespace Velmora
{
// Works in three steps: an absolute position becomes a difference, the difference is scaled to
// pixels, and the fraction is carried over. With a range of 0 to 1000 on a screen size of 1920, a
// move from 500 to 510 gives 10 * 1.92 = 19.2, so 19 is returned and 0.2 stays in the remainder.
int XInputAxis::MotionGet(double rawValue)
{
    // A NaN or infinity let through here would stay in the remainder or the last position and
    // spoil later motion too.
    if (!std::isfinite(rawValue))
    {
        return 0;
    }
    double motion = rawValue;
    if (absolute)
    {
        if (!valueKnown)
        {
            valueKnown = true;
            valueLast = rawValue;
            return 0;
        }
        motion = rawValue - valueLast;
        valueLast = rawValue;
        // An axis without a usable range keeps its raw difference, which also avoids dividing by
        // zero.
        if (maximum > minimum && screenSize > 0.0)
        {
            motion *= screenSize / (maximum - minimum);
        }
    }
    remainder += motion;
    // Truncation goes towards zero, so both directions behave alike: -1.5 yields -1 and leaves
    // -0.5.
    double whole = std::trunc(remainder);
    remainder -= whole;
    return IntegerSaturate(whole);
}

namespace
{
// A record outlives its device: the name is an owned copy that only XInput2Quit releases, and the
// slot is not reused before the next start.
struct XInputMouse
{
    int deviceId;
    char* name;
    // -1 once the device is gone.
    int logicalIndex;
    XInputAxis axes[2];
};

enum
{
    XINPUT_MICE_MAX = 64
};

Display* display = nullptr;
int extensionOpcode = 0;
XInputMouse xinputMice[XINPUT_MICE_MAX];
int xinputMouseCount = 0;
int logicalCount = 0;
ManyMouseEventRing xinputEvents;

XInputMouse* MouseFind(int deviceId)
{
    for (int i = 0; i < xinputMouseCount; ++i)
    {
        // Records of departed devices keep their deviceId, so the index test stops a later device
        // with the same id from matching one.
        if (xinputMice[i].deviceId == deviceId && xinputMice[i].logicalIndex >= 0)
        {
            return &xinputMice[i];
        }
    }
    return nullptr;
}

// Can run at any stage, even before the first start or after a failed one, because the counts and
// the null display tell it what there is to release.
void XInput2Quit()
{
    for (int i = 0; i < xinputMouseCount; ++i)
    {
        StringDelete(xinputMice[i].name);
    }
    xinputMouseCount = 0;
    logicalCount = 0;
    if (display)
    {
        XCloseDisplay(display);
        display = nullptr;
    }
    xinputEvents.Clear();
}

void AxesSet(XInputMouse* record, const XIDeviceInfo& info, ::Screen* screen)
{
    for (int c = 0; c < info.num_classes; ++c)
    {
        if (info.classes[c]->type != XIValuatorClass)
        {
            continue;
        }
        const XIValuatorClassInfo* valuator = reinterpret_cast<const XIValuatorClassInfo*>(info.classes[c]);
        // Valuators 0 and 1 index the two-element axes array, so higher ones must be skipped
        // before the access below.
        if (valuator->number < 0 || valuator->number > 1)
        {
            continue;
        }
        XInputAxis& axis = record->axes[valuator->number];
        axis.absolute = valuator->mode == XIModeAbsolute;
        axis.minimum = valuator->min;
        axis.maximum = valuator->max;
        axis.screenSize = valuator->number == 0 ? WidthOfScreen(screen) : HeightOfScreen(screen);
    }
}

int XInput2Init()
{
    // A repeated start would otherwise leak the earlier connection and names.
    XInput2Quit();
    display = XOpenDisplay(nullptr);
    if (!display)
    {
        return -1;
    }
    int event = 0;
    int error = 0;
    int major = 2;
    // 2.1 or later: raw events keep coming while another client grabs the pointer.
    int minor = 2;
    // XIQueryVersion overwrites major and minor with the version the server agrees to, so the
    // comparisons after it test the server's answer and not the request.
    if (!XQueryExtension(display, "XInputExtension", &extensionOpcode, &event, &error) ||
        XIQueryVersion(display, &major, &minor) != Success || major < 2 || (major == 2 && minor < 1))
    {
        XInput2Quit();
        return -1;
    }

    int deviceCount = 0;
    XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &deviceCount);
    for (int i = 0; i < deviceCount && xinputMouseCount < XINPUT_MICE_MAX; ++i)
    {
        // Pointers attached to a master pointer; their events reach the masters' selection.
        if (devices[i].use != XISlavePointer || !devices[i].enabled)
        {
            continue;
        }
        // The slot may hold data from an earlier start; assigning a fresh record clears its old
        // axis positions and remainders.
        XInputMouse* record = &xinputMice[xinputMouseCount++];
        *record = XInputMouse();
        record->deviceId = devices[i].deviceid;
        record->name = StringClone(devices[i].name);
        record->logicalIndex = logicalCount++;
        AxesSet(record, devices[i], DefaultScreenOfDisplay(display));
    }
    if (devices)
    {
        XIFreeDeviceInfo(devices);
    }

    Window root = DefaultRootWindow(display);
    // Raw events through the master devices, told apart by their source device: selecting them
    // on every device would bring each one twice.
    unsigned char rawMask[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(rawMask, XI_RawMotion);
    XISetMask(rawMask, XI_RawButtonPress);
    XISetMask(rawMask, XI_RawButtonRelease);
    unsigned char hierarchyMask[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(hierarchyMask, XI_HierarchyChanged);
    // Hierarchy changes have to be selected for all devices; the X server rejects that selection
    // on anything narrower.
    XIEventMask masks[2] = {{XIAllMasterDevices, static_cast<int>(sizeof(rawMask)), rawMask},
                            {XIAllDevices, static_cast<int>(sizeof(hierarchyMask)), hierarchyMask}};
    XISelectEvents(display, root, masks, 2);
    // Sends the selection out now, so that events start to collect before the first poll.
    XFlush(display);
    return logicalCount;
}

const char* XInput2Name(unsigned index)
{
    // The count does not shrink when a device leaves, so remaining devices keep their indices; a
    // departed one passes this test but matches no record and gives null.
    if (index >= static_cast<unsigned>(logicalCount))
    {
        return nullptr;
    }
    for (int i = 0; i < xinputMouseCount; ++i)
    {
        if (xinputMice[i].logicalIndex == static_cast<int>(index))
        {
            return xinputMice[i].name;
        }
    }
    return nullptr;
}

void RawEventQueue(int type, const XIRawEvent* raw)
{
    // The source is the physical device, whereas the event's own device is the master it came
    // through. Devices that were not recorded at start-up are dropped here.
    XInputMouse* record = MouseFind(raw->sourceid);
    if (!record)
    {
        return;
    }
    const unsigned device = static_cast<unsigned>(record->logicalIndex);
    if (type == XI_RawMotion)
    {
        const double* value = raw->raw_values;
        // The mask holds one bit per axis, eight to a byte, while raw_values holds entries only
        // for the set bits. With axes 1 and 3 set, the first value belongs to axis 1 and the
        // second to axis 3.
        for (int axis = 0; axis < raw->valuators.mask_len * 8; ++axis)
        {
            if (!XIMaskIsSet(raw->valuators.mask, axis))
            {
                continue;
            }
            // Axes beyond x and y (scroll valuators) are left out: the wheel comes as buttons.
            if (axis <= 1)
            {
                int motion = record->axes[axis].MotionGet(*value);
                if (motion != 0)
                {
                    xinputEvents.Queue(MANY_MOUSE_EVENT_RELATIVE_MOTION, device, static_cast<unsigned>(axis),
                                       motion);
                }
            }
            // Has to advance for skipped scroll axes as well, or the following axes would read the
            // wrong value.
            ++value;
        }
        return;
    }
    const bool down = type == XI_RawButtonPress;
    const int button = raw->detail;
    switch (button)
    {
        case 1:
            xinputEvents.Queue(MANY_MOUSE_EVENT_BUTTON, device, 0, down);
            break;
        case 2:
            xinputEvents.Queue(MANY_MOUSE_EVENT_BUTTON, device, 2, down);
            break;
        // X numbers the right button 3 and the middle one 2; the mouse layer takes right as item 1
        // and middle as item 2.
        case 3:
            xinputEvents.Queue(MANY_MOUSE_EVENT_BUTTON, device, 1, down);
            break;
        case 4:
        case 5:
            // Wheel away from the user, towards the user: one step per press.
            if (down)
            {
                xinputEvents.Queue(MANY_MOUSE_EVENT_SCROLL, device, 0, button == 4 ? 1 : -1);
            }
            break;
        case 6:
        case 7:
            // Sideways wheel.
            break;
        default:
            // Further buttons (back, forward, ...) follow the middle one.
            if (button > 7)
            {
                // Buttons 4 to 7 are wheel steps in X, hence the shift by 5: button 8 becomes item
                // 3 and button 9 becomes item 4.
                xinputEvents.Queue(MANY_MOUSE_EVENT_BUTTON, device, static_cast<unsigned>(button - 5), down);
            }
            break;
    }
}

void HierarchyChange(const XIHierarchyEvent* hierarchy)
{
    for (int i = 0; i < hierarchy->num_info; ++i)
    {
        const XIHierarchyInfo& info = hierarchy->info[i];
        if (!(info.flags & (XISlaveRemoved | XIDeviceDisabled)))
        {
            continue;
        }
        // One removal can be reported as both disabled and removed; the second report finds no
        // live record, so a single disconnect is queued.
        XInputMouse* record = MouseFind(info.deviceid);
        if (record)
        {
            xinputEvents.Queue(MANY_MOUSE_EVENT_DISCONNECT, static_cast<unsigned>(record->logicalIndex), 0,
                               0);
            // Cleared only after queuing, since the event needs the index.
            record->logicalIndex = -1;
        }
    }
}

void XEventsRead()
{
    while (XPending(display) > 0)
    {
        XEvent event;
        XNextEvent(display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        // The payload of a generic event must be fetched separately, and only a successful fetch
        // is paired with XFreeEventData below.
        if (cookie->type != GenericEvent || cookie->extension != extensionOpcode ||
            !XGetEventData(display, cookie))
        {
            continue;
        }
        switch (cookie->evtype)
        {
            case XI_RawMotion:
            case XI_RawButtonPress:
            case XI_RawButtonRelease:
                RawEventQueue(cookie->evtype, static_cast<const XIRawEvent*>(cookie->data));
                break;
            case XI_HierarchyChanged:
                HierarchyChange(static_cast<const XIHierarchyEvent*>(cookie->data));
                break;
            default:
                break;
        }
        XFreeEventData(display, cookie);
    }
}

int XInput2Poll(ManyMouseEvent* event)
{
    // Queued events go out before new ones are read, which keeps their order and hands out one
    // event per call.
    if (xinputEvents.Take(event))
    {
        return 1;
    }
    if (display)
    {
        XEventsRead();
    }
    return xinputEvents.Take(event) ? 1 : 0;
}
} // namespace

const ManyMouseDriver ManyMouseDriver_xinput2 = {"X Input 2", XInput2Init, XInput2Quit, XInput2Name,
                                                 XInput2Poll};
} // namespace Velmora
