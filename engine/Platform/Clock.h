#pragma once
// The process-wide clock, on the system's monotonic time source.

#include "ClockCommon.h"

namespace Velmora
{
class Clock : public ClockCommon
{
public:
    Clock() {}

    // Records the start time, then starts counting; the fixed step is the one FIXED_STEP_VARIABLE
    // names (none when it is unset or names none: the monotonic time source's durations). Main
    // thread.
    void Init() override;
    // Milliseconds since Init, wrapping at 2^32. Any thread.
    uint32_t TickCountGet() override;

    // Milliseconds of the monotonic time source, not relative to Init (32 bits, wrapping). Any thread.
    static uint32_t NativeTickCountGet();
    // The wall-clock time in milliseconds (32 bits, wrapping), for seeding the random generator
    // once at start-up: differs from boot to boot. Any thread.
    static uint32_t RandomSeedGet();

    static Clock instance;
    // The environment variable a test sets to run a program on a fixed step ("16": every frame
    // lasts 16 ms of game time).
    static const char* const FIXED_STEP_VARIABLE;

private:
    uint32_t startTime = 0;
};
} // namespace Velmora
