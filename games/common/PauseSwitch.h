#pragma once
// A game screen's pause: a request written during a frame (menu key, quit button, continue)
// that takes effect in the next frame's early update. Showing the layers is the screen's.
// Main thread only.

namespace Velmora
{
class PauseSwitch
{
public:
    enum Change
    {
        CHANGE_NONE,
        CHANGE_PAUSE,
        CHANGE_UNPAUSE
    };

    // The menu key: the request becomes the opposite of the current pause (twice in one frame
    // still asks for the opposite once).
    void Toggle() { requested = !paused; }
    void Request(bool pause) { requested = pause; }
    // The early update: applies a request that differs from the pause and says which.
    Change Apply();
    void Reset() { paused = requested = false; }

    bool paused = false;
    bool requested = false;
};
} // namespace Velmora
