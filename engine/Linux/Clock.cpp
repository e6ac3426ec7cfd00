/*
 * Counts milliseconds from Init on a monotonic clock, and takes random seeds from the wall clock
 * instead, which differs between runs.
 */
#include "Platform/Clock.h"

#include <cstdlib>
#include <time.h>

namespace Velmora
{
Clock Clock::instance;
const char* const Clock::FIXED_STEP_VARIABLE = "VELMORA_FRAME_STEP_MS";

void Clock::Init()
{
    startTime = NativeTickCountGet();
    ClockCommon::Init();
    FixedStepSet(FixedStepParse(getenv(FIXED_STEP_VARIABLE)));
}

uint32_t Clock::TickCountGet()
{
    // Unsigned subtraction survives a wrap of the native counter: a start of 4294967290 and a
    // reading of 10 give 16.
    return NativeTickCountGet() - startTime;
}

uint32_t Clock::NativeTickCountGet()
{
    // Monotonic, so a change of the system time does not reach the loop duration.
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Wraps after 2^32 milliseconds, about 49.7 days.
    return static_cast<uint32_t>(now.tv_sec) * 1000u + static_cast<uint32_t>(now.tv_nsec / 1000000);
}

uint32_t Clock::RandomSeedGet()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t milliseconds =
        static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec / 1000000);
    return static_cast<uint32_t>(milliseconds);
}
} // namespace Velmora
