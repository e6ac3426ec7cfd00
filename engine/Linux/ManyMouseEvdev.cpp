/*
 * Finds the mice among the kernel's event devices and turns their raw input into mouse events.
 * EvdevInit fills a table of open devices, and EvdevPoll hands out one event per call from a ring,
 * reading the devices again only when that ring is empty. Reading goes through EvdevEventsRead,
 * which cuts the byte stream into whole input events and lets EvdevEventTranslate choose those
 * worth queuing. The table, its count and the ring are shared without a lock, so all driver calls
 * belong on one thread.
 */
#include "Linux/ManyMouseEvdev.h"

#include "ManyMouse.h"
#include "UTF8.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Velmora
{
// The output is overwritten even when the result is false, so it counts only on true. A press of
// BTN_RIGHT (0x111) gives a button event with item 0x111 - 0x110 = 1 and value 1.
bool EvdevEventTranslate(const input_event& input, unsigned device, ManyMouseEvent* event)
{
    *event = ManyMouseEvent{0, device, 0, input.value, 0, 0};
    if (input.type == EV_REL)
    {
        switch (input.code)
        {
            case REL_X:
            case REL_Y:
                event->type = MANY_MOUSE_EVENT_RELATIVE_MOTION;
                event->item = input.code == REL_X ? 0 : 1;
                return input.value != 0;
            case REL_WHEEL:
                // The high-resolution wheel repeats these steps in finer units and is left out.
                event->type = MANY_MOUSE_EVENT_SCROLL;
                return input.value != 0;
            default:
                return false;
        }
    }
    // Value 2 is the kernel's auto-repeat and is refused, so a held button reports one press.
    if (input.type == EV_KEY && input.code >= BTN_MOUSE && input.code < BTN_JOYSTICK &&
        (input.value == 0 || input.value == 1))
    {
        // BTN_LEFT, BTN_RIGHT, BTN_MIDDLE, then the side buttons.
        event->type = MANY_MOUSE_EVENT_BUTTON;
        event->item = static_cast<unsigned>(input.code - BTN_MOUSE);
        return true;
    }
    return false;
}

bool EvdevEventsRead(EvdevStream* stream, ManyMouseEventRing* ring)
{
    const size_t EVENT_SIZE = sizeof(input_event);
    unsigned char buffer[64 * sizeof(input_event)];
    for (;;)
    {
        // The kept bytes go in front so that the next read completes the event they began. They
        // are always fewer than one event, which leaves room to read.
        memcpy(buffer, stream->partial, stream->partialSize);
        ssize_t count = read(stream->fd, buffer + stream->partialSize, sizeof(buffer) - stream->partialSize);
        if (count < 0)
        {
            if (errno == EINTR)
            {
                // The partial bytes are still unchanged in the stream, so starting over loses
                // nothing.
                continue;
            }
            // The usual way out once the device is drained. It relies on a non-blocking
            // descriptor; otherwise read would wait here.
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        if (count == 0)
        {
            return false;
        }
        size_t available = stream->partialSize + static_cast<size_t>(count);
        size_t offset = 0;
        for (; offset + EVENT_SIZE <= available; offset += EVENT_SIZE)
        {
            input_event input;
            memcpy(&input, buffer + offset, EVENT_SIZE);
            ManyMouseEvent event;
            if (EvdevEventTranslate(input, stream->device, &event))
            {
                ring->Queue(event);
            }
        }
        // With 24-byte events, 60 available bytes give two events and leave 12 to keep.
        stream->partialSize = available - offset;
        memcpy(stream->partial, buffer + offset, stream->partialSize);
    }
}

namespace
{
const char DEVICE_FOLDER[] = "/dev/input";

// The record owns its name until EvdevQuit. It stays in the table after a disconnect, so the other
// mice keep their indices.
struct EvdevMouse
{
    EvdevStream stream;
    char* name;
    // -1 once the device is gone.
    int logicalIndex;
};

enum
{
    EVDEV_MICE_MAX = 64
};

EvdevMouse evdevMice[EVDEV_MICE_MAX];
int evdevMouseCount = 0;
ManyMouseEventRing evdevEvents;

// With 64-bit longs, BTN_LEFT (272) is bit 16 of word 4.
bool BitTest(const unsigned long* bits, unsigned bit)
{
    const unsigned width = sizeof(unsigned long) * 8;
    return (bits[bit / width] >> (bit % width)) & 1ul;
}

// A device with relative x and y and a left button.
bool MouseCheck(int fd)
{
    const unsigned width = sizeof(unsigned long) * 8;
    unsigned long types[EV_MAX / width + 1] = {};
    unsigned long relatives[REL_MAX / width + 1] = {};
    unsigned long keys[KEY_MAX / width + 1] = {};
    if (ioctl(fd, EVIOCGBIT(0, sizeof(types)), types) < 0 || !BitTest(types, EV_REL) ||
        !BitTest(types, EV_KEY))
    {
        return false;
    }
    if (ioctl(fd, EVIOCGBIT(EV_REL, sizeof(relatives)), relatives) < 0 || !BitTest(relatives, REL_X) ||
        !BitTest(relatives, REL_Y))
    {
        return false;
    }
    return ioctl(fd, EVIOCGBIT(EV_KEY, sizeof(keys)), keys) >= 0 && BitTest(keys, BTN_LEFT);
}

void EvdevQuit()
{
    for (int i = 0; i < evdevMouseCount; ++i)
    {
        // EvdevPoll has already closed a lost device and set -1; closing the old number again
        // could hit a descriptor since reused.
        if (evdevMice[i].stream.fd >= 0)
        {
            close(evdevMice[i].stream.fd);
        }
        StringDelete(evdevMice[i].name);
    }
    evdevMouseCount = 0;
    evdevEvents.Clear();
}

int EvdevInit()
{
    // Starting again first releases the earlier devices, so none are leaked or listed twice.
    EvdevQuit();
    DIR* folder = opendir(DEVICE_FOLDER);
    if (!folder)
    {
        return -1;
    }
    // The device numbers, in order.
    int numbers[EVDEV_MICE_MAX * 4];
    int numberCount = 0;
    while (dirent* entry = readdir(folder))
    {
        char* end = nullptr;
        if (strncmp(entry->d_name, "event", 5) != 0 || numberCount == EVDEV_MICE_MAX * 4)
        {
            continue;
        }
        long number = strtol(entry->d_name + 5, &end, 10);
        // Refuses a bare "event" and names with anything after the number, such as "event3x".
        if (end != entry->d_name + 5 && *end == 0 && number >= 0 && number < 65536)
        {
            numbers[numberCount++] = static_cast<int>(number);
        }
    }
    closedir(folder);
    // Folder order is arbitrary. Sorting as numbers puts event2 before event10, and device indices
    // follow that order.
    std::sort(numbers, numbers + numberCount);

    for (int i = 0; i < numberCount && evdevMouseCount < EVDEV_MICE_MAX; ++i)
    {
        char path[64];
        QuibSnprintf(path, sizeof(path), "%s/event%d", DEVICE_FOLDER, numbers[i]);
        // Devices the user may not read are passed over.
        int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
        {
            continue;
        }
        if (!MouseCheck(fd))
        {
            close(fd);
            continue;
        }
        char name[256] = {};
        // The buffer starts zeroed and its last byte is withheld, so the name stays terminated. A
        // device that reports no name goes by its path.
        if (ioctl(fd, EVIOCGNAME(sizeof(name) - 1), name) < 0)
        {
            QuibStrncpy(name, path, sizeof(name));
        }
        EvdevMouse* record = &evdevMice[evdevMouseCount];
        *record = EvdevMouse();
        record->stream.fd = fd;
        record->stream.device = static_cast<unsigned>(evdevMouseCount);
        record->name = StringClone(name);
        record->logicalIndex = evdevMouseCount;
        ++evdevMouseCount;
    }
    // Zero means the folder was read but gave no usable mouse; -1 means it could not be opened.
    return evdevMouseCount;
}

const char* EvdevName(unsigned index)
{
    if (index >= static_cast<unsigned>(evdevMouseCount))
    {
        return nullptr;
    }
    return evdevMice[index].logicalIndex >= 0 ? evdevMice[index].name : nullptr;
}

int EvdevPoll(ManyMouseEvent* event)
{
    if (evdevEvents.Take(event))
    {
        return 1;
    }
    for (int i = 0; i < evdevMouseCount; ++i)
    {
        EvdevMouse& record = evdevMice[i];
        if (record.logicalIndex < 0)
        {
            continue;
        }
        if (!EvdevEventsRead(&record.stream, &evdevEvents))
        {
            // Queued behind whatever the device delivered before it failed. The index is then set
            // to -1, so later polls skip the device and the disconnect is reported once.
            evdevEvents.Queue(MANY_MOUSE_EVENT_DISCONNECT, static_cast<unsigned>(record.logicalIndex), 0, 0);
            close(record.stream.fd);
            record.stream.fd = -1;
            record.logicalIndex = -1;
        }
    }
    return evdevEvents.Take(event) ? 1 : 0;
}
} // namespace

const ManyMouseDriver ManyMouseDriver_evdev = {"Linux event devices", EvdevInit, EvdevQuit, EvdevName,
                                               EvdevPoll};
} // namespace Velmora
