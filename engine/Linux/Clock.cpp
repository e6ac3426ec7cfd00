#include "Platform/Clock.h"

#include <time.h>

namespace Velmora
{
Clock Clock::instance;

void Clock::Init()
{
    startTime = NativeTickCountGet();
    ClockCommon::Init();
}

uint32_t Clock::TickCountGet()
{
    return NativeTickCountGet() - startTime;
}

uint32_t Clock::NativeTickCountGet()
{
    // Monotonic, so a change of the system time does not reach the loop duration.
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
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
