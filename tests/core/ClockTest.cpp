/*
 * Drives the frame clock with scripted ticks, so that durations are known exactly, and then holds
 * the system clock to bounds read around it. Init reads the starting tick; without a fixed step,
 * each Update reads one more and takes the difference as the loop duration. The first update after
 * Init leaves the frame count at 0. A reset request zeroes the duration of the next update alone,
 * and a fixed step replaces the measured difference.
 */
#include "ClockCommon.h"
#include "Platform/Clock.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <vector>

using namespace Velmora;

namespace
{
// A clock that reads its ticks from a script.
class ScriptedClock : public ClockCommon
{
public:
    // Once the script has run out, its last tick is repeated, so further measured durations are 0.
    // The script must hold at least one tick before the first read.
    uint32_t TickCountGet() override { return ticks[next < ticks.size() ? next++ : ticks.size() - 1]; }
    std::vector<uint32_t> ticks;
    // Init does not rewind this, so a second Init reads on from where the script stands.
    size_t next = 0;
};

// The reset at 1300 hides a gap of 250, yet the tick is still taken as the new base: the next
// update gives 1310 - 1300 = 10, not 260.
TEST(ClockTest, UpdatesGiveDurationsAndCountFrames)
{
    struct Step
    {
        uint32_t tick;
        bool resetBefore;
        uint32_t loopDuration;
        uint32_t frameCount;
    };
    // The first tick is read by Init.
    const uint32_t initTick = 1000;
    const Step steps[] = {
        {1016, false, 16, 0},                     // the first update keeps the frame count
        {1050, false, 34, 1}, {1300, true, 0, 2}, // a reset gives 0 while the count still grows
        {1310, false, 10, 3},                     // and the request is gone
        {1310, false, 0, 4},
    };
    ScriptedClock clock;
    clock.ticks.push_back(initTick);
    for (const Step& step : steps)
    {
        clock.ticks.push_back(step.tick);
    }
    clock.Init();
    EXPECT_EQ(clock.LoopDurationGet(), 0u);
    EXPECT_EQ(clock.FrameCountGet(), 0u);
    for (const Step& step : steps)
    {
        if (step.resetBefore)
        {
            // The request must come before the Update it is meant for, as that update uses it up.
            clock.ResetRequest();
        }
        clock.Update();
        EXPECT_EQ(clock.LoopDurationGet(), step.loopDuration) << step.tick;
        EXPECT_EQ(clock.loopDuration, step.loopDuration);
        EXPECT_EQ(clock.FrameCountGet(), step.frameCount) << step.tick;
        EXPECT_FALSE(clock.resetRequested);
    }
}

// The unsigned difference is taken modulo 2^32, so 0x00000005 - 0xFFFFFFFA is 11 and needs no
// special case for the wrap.
TEST(ClockTest, WrapOfTheTickCountGivesTheSmallDuration)
{
    ScriptedClock clock;
    clock.ticks = {0xFFFFFFF0u, 0xFFFFFFFAu, 0x00000005u, 0x00000010u};
    clock.Init();
    clock.Update();
    EXPECT_EQ(clock.LoopDurationGet(), 10u);
    clock.Update();
    EXPECT_EQ(clock.LoopDurationGet(), 11u);
    clock.Update();
    EXPECT_EQ(clock.LoopDurationGet(), 11u);
}

// Setting the field does the same as calling ResetRequest: the second update would otherwise last
// 80 - 40 = 40.
TEST(ClockTest, ResetRequestSetDirectlyAlsoZeroesTheNextFrame)
{
    ScriptedClock clock;
    clock.ticks = {0, 40, 80};
    clock.Init();
    clock.Update();
    clock.resetRequested = true;
    clock.Update();
    EXPECT_EQ(clock.loopDuration, 0u);
    EXPECT_EQ(clock.FrameCountGet(), 1u);
}

// The second Init reads 500 as its base, so the update at 520 lasts 20, not 440 from the old tick
// 80. The pending request has to be dropped too, or that 20 would be 0.
TEST(ClockTest, ReInitStartsAgain)
{
    ScriptedClock clock;
    clock.ticks = {0, 40, 80, 500, 520, 530};
    clock.Init();
    clock.Update();
    clock.Update();
    clock.ResetRequest();
    clock.Init();
    EXPECT_FALSE(clock.resetRequested);
    EXPECT_EQ(clock.FrameCountGet(), 0u);
    clock.Update();
    EXPECT_EQ(clock.LoopDurationGet(), 20u);
    EXPECT_EQ(clock.FrameCountGet(), 0u);
}

// Here tickCount is the sum of the steps, not of the ticks read. It grows on a reset as well,
// which is why it goes 16, 32, 48, 64 and then 69 with the step of 5.
TEST(ClockTest, AFixedStepLastsEveryUpdateWhateverTheTicks)
{
    struct Step
    {
        uint32_t tick;
        uint32_t fixedStep;
        bool resetBefore;
        uint32_t loopDuration;
        uint32_t tickCount;
    };
    const Step steps[] = {
        {10, 16, false, 16, 16},          // a quick frame lasts the step
        {4000, 16, false, 16, 32},        // and so does a slow one
        {4001, 16, true, 0, 48},          // a reset still gives 0 while game time goes on
        {0xFFFFFFF0u, 16, false, 16, 64}, // a wrap of the tick count is not seen
        {0x00000010u, 5, false, 5, 69},   // another step
    };
    ScriptedClock clock;
    clock.ticks.push_back(0);
    for (const Step& step : steps)
    {
        clock.ticks.push_back(step.tick);
    }
    clock.Init();
    for (const Step& step : steps)
    {
        // The step may change between updates and holds from the next one on.
        clock.FixedStepSet(step.fixedStep);
        if (step.resetBefore)
        {
            clock.ResetRequest();
        }
        clock.Update();
        EXPECT_EQ(clock.LoopDurationGet(), step.loopDuration) << step.tick;
        EXPECT_EQ(clock.tickCount, step.tickCount) << step.tick;
    }
    EXPECT_EQ(clock.FrameCountGet(), 4u);
}

// Only plain digits with a value from 1 to 1000 name a step; the rest give 0, meaning no fixed
// step. 4294967312 is 2^32 + 16, so a parser that let it overflow 32 bits would wrongly accept it
// as 16.
TEST(ClockTest, AFixedStepIsNamedInWholeMillisecondsUpToASecond)
{
    const struct
    {
        const char* text;
        uint32_t step;
    } cases[] = {
        {"16", 16}, {"1", 1},   {"1000", 1000}, {"0016", 16}, {"0", 0},   {"1001", 0}, {"4294967312", 0},
        {"", 0},    {"-16", 0}, {"16ms", 0},    {" 16", 0},   {"1.5", 0}, {"+16", 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ClockCommon::FixedStepParse(c.text), c.step) << c.text;
    }
    EXPECT_EQ(ClockCommon::FixedStepParse(nullptr), 0u);
}

TEST(ClockTest, SystemClockTakesItsFixedStepFromTheEnvironment)
{
    const struct
    {
        const char* value;
        uint32_t step;
    } cases[] = {{"16", 16}, {"junk", 0}, {"", 0}};
    for (const auto& c : cases)
    {
        // The variable has to be set before the clock is made and started.
        TestSupport::EnvironmentSetting setting(Clock::FIXED_STEP_VARIABLE, c.value);
        Clock clock;
        clock.Init();
        clock.Update();
        clock.Update();
        EXPECT_EQ(clock.fixedStep, c.step) << c.value;
        // Without a step the duration is real elapsed time, which cannot be known beforehand.
        if (c.step)
        {
            EXPECT_EQ(clock.LoopDurationGet(), c.step) << c.value;
        }
    }
}

TEST(ClockTest, SystemClockCountsFromInit)
{
    Clock clock;
    uint32_t before = Clock::NativeTickCountGet();
    clock.Init();
    uint32_t since = clock.TickCountGet();
    uint32_t after = Clock::NativeTickCountGet();
    // The tick count is the native count less the one read at Init, which lies between the two.
    EXPECT_LE(since, after - before);
    clock.Update();
    // The duration runs from Init to Update, and both lie between the first native reading and
    // this one.
    EXPECT_LE(clock.LoopDurationGet(), Clock::NativeTickCountGet() - before);
    EXPECT_EQ(clock.FrameCountGet(), 0u);
}
} // namespace

TEST(ClockTest, RandomSeedIsTheWallClockTime)
{
    // Not the time since boot: the same after every start-up would replay the same sequence.
    timespec before;
    clock_gettime(CLOCK_REALTIME, &before);
    uint32_t seed = Clock::RandomSeedGet();
    timespec after;
    clock_gettime(CLOCK_REALTIME, &after);
    // The seconds are widened to 64 bits before the multiplication, and the sum is then cut to its
    // low 32 bits to compare with the seed. 2 s and 5,000,000 ns give 2005.
    auto milliseconds = [](const timespec& time)
    { return static_cast<uint32_t>(static_cast<uint64_t>(time.tv_sec) * 1000u + time.tv_nsec / 1000000); };
    // Both sides are distances from the first reading, so the check holds even if the 32-bit value
    // wraps meanwhile. A seed from before that reading would give a huge distance and fail.
    EXPECT_LE(seed - milliseconds(before), milliseconds(after) - milliseconds(before));
}
