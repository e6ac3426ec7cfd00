#pragma once
// The mice: one combined mouse that every device moves and clicks (the program's pointer) and up
// to 8 mice of their own, one per logical device, fed once per frame from the raw-input drivers.
// Main thread only.

#include "Box2.h"
#include "ManyMouse.h"
#include "Mouse.h"
#include "Point2.h"

namespace Velmora
{
class MouseManagerManyMouse
{
public:
    enum
    {
        MICE_COUNT = 8
    };

    MouseManagerManyMouse() {}

    // Starts the first driver that finds mice. The bounds are the given box or, when null, the
    // game area (0, 0, the screen's game width and height); every mouse starts at their centre. The
    // combined mouse is connected, and device mouse i when i is below the number of devices.
    void Init(const Box2<int>* bounds);
    // Shuts the driver down.
    void Deinit();
    // Takes the events that arrived since the last update. While not active, motion and wheel
    // are dropped and button changes wait in the pending sets for the next active frame.
    void Update(bool active);

    // Takes one window-system event (on Linux an SDL_Event*): the window system's pointer, used
    // only when no raw-input driver could start. Implemented by the platform layer.
    void EventNotify(void* event);
    // Takes one event of the window system's pointer in the neutral form (kept only when no
    // raw-input driver could start).
    void PointerEventNotify(const ManyMouseEvent& event);

    bool initialised = false;
    // Set by the owner: the next update shuts the driver down and starts it again (devices
    // plugged in meanwhile are found).
    bool restartRequest = false;

    static Mouse mouse;
    static Mouse mice[MICE_COUNT];
    static Mouse* micePointers[MICE_COUNT];
    static MouseManagerManyMouse instance;

private:
    void EventApply(const ManyMouseEvent& event, bool active);
};

// For a platform that delivers mouse events itself (none here): set the combined mouse's
// pending buttons, clear some of its current buttons into the pending set, set its position.
void QuibMouseDown(int buttons);
void QuibMouseUp(int buttons);
void QuibMouseMove(int x, int y);
} // namespace Velmora
