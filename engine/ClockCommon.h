#pragma once
// The frame clock: milliseconds since start-up, the duration of the last frame and a frame counter.
// With a fixed step (set by a test that drives a program) every update lasts exactly that step,
// whatever the tick count says: a slow frame slows the game and changes nothing it does.

#include <cstdint>

namespace Velmora
{
class ClockCommon
{
public:
    ClockCommon() {}
    virtual ~ClockCommon() {}

    // Starts counting from the current tick count: frame count 0, loop duration 0. Main thread.
    virtual void Init();
    // Milliseconds since start-up, wrapping at 2^32. Any thread.
    virtual uint32_t TickCountGet() = 0;

    // Reads the tick count (or adds the fixed step) and sets the loop duration (0 after a reset
    // request) and the frame count. Called once at the start of every frame. Main thread.
    void Update();

    // Milliseconds between the last two updates, 0 after a reset. Main thread.
    uint32_t LoopDurationGet() const { return loopDuration; }
    // Updates since Init, not counting the first. Main thread.
    uint32_t FrameCountGet() const { return frameCount; }
    // Makes the next update report a loop duration of 0. Main thread.
    void ResetRequest() { resetRequested = true; }
    // Makes every later update last milliseconds (0: the tick count's own durations again). Main
    // thread.
    void FixedStepSet(uint32_t milliseconds) { fixedStep = milliseconds; }
    // The fixed step a text names: whole milliseconds from 1 to FIXED_STEP_MOST, digits only;
    // 0 (no fixed step) for anything else, null included. Any thread.
    static uint32_t FixedStepParse(const char* text);

    static const uint32_t FIXED_STEP_MOST = 1000;

    // Fields in order; the frame and the games read the loop duration and set the reset request
    // directly.
    bool firstUpdate = false;
    bool resetRequested = false;
    // Milliseconds since Init as read at the last update (with a fixed step: Init's reading and a
    // step for each update since), and the one before.
    uint32_t tickCount = 0;
    uint32_t tickCountPrevious = 0;
    uint32_t loopDuration = 0;
    uint32_t frameCount = 0;
    // Milliseconds every update lasts; 0 while the tick count measures them.
    uint32_t fixedStep = 0;
};
} // namespace Velmora
