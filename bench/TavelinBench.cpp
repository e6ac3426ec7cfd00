// Tavelin's game screen at the busiest moment of a seeded game, in this process on the program's
// archive: the test bot plays the game once without drawing to find the stretch of frames with
// the most bugs, bullets and explosions at once; each benchmark then replays the same game to
// that stretch and measures, frame by frame, the CPU time of the game screen's update and of the
// whole frame's draw submission (world, overlay, GUI, cursor and fade, without the buffer swap);
// the update's counter "decodes" is the number of pictures read in the stretch. Frames are 16 ms
// of game time. Needs a display (scripts/with-xvfb.sh).
#include "Bullet.h"
#include "Explosion.h"
#include "GameBenchSupport.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "TavelinBot.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Velmora;

namespace
{
const unsigned FRAME_MS = 16;
const uint32_t SEED = 2027;
// The stretch measured: two seconds of play.
const int WINDOW = 120;
// The search stops here (about eight minutes of play) or at the end of the game.
const int SEARCH_FRAMES_MAX = 30000;

MainGame& game = MainGame::instance;
GameStateManager& states = GameStateManager::instance;

// The bot's keys held for the next frame.
void KeysSet()
{
    const uint16_t held = TestSupport::TavelinBot::Choose().HeldGet();
    KeyboardCommon& keyboard = KeyboardManager::keyboard;
    for (int i = 0; i < TestSupport::HELD_KEY_COUNT; ++i)
    {
        keyboard.KeyPendingSet(TestSupport::HELD_KEY_CODES[i], (held & (1u << i)) != 0);
    }
}

// The frame's update before the screen's (the bot's keys, state changes, fade, backgrounds, GUI).
void FrameUpdateBefore()
{
    KeysSet();
    GameBench::FrameUpdateBefore(FRAME_MS);
}

void FrameUpdate()
{
    FrameUpdateBefore();
    states.StateUpdate();
}

// Bugs walking on the board, bullets in flight and explosions running.
int ActivityGet()
{
    int bugs = 0;
    for (Bug* bug : game.bugsActive)
    {
        bugs += !bug->recycle && bug->sprite && bug->sprite->visible;
    }
    return bugs + static_cast<int>(game.bullets.ActiveGet().size() + game.explosions.ActiveGet().size());
}

// A new seeded game, its first frame applied.
void GameRestart()
{
    GameBench::ProgramStart("tavelin");
    QuibMath::Seed1 = SEED;
    QuibMath::Seed2 = SEED;
    states.Clear();
    states.Push(&game);
    FrameUpdate();
}

bool GamePlayingCheck()
{
    return states.StateCurrentGet() == &game && !states.StateChangePendingCheck();
}

// The first frame of the busiest stretch of the seeded game, found once.
int BusiestStartGet()
{
    static int start = -1;
    if (start >= 0)
    {
        return start;
    }
    GameRestart();
    std::vector<int> activity;
    for (int frame = 0; frame < SEARCH_FRAMES_MAX && GamePlayingCheck(); ++frame)
    {
        FrameUpdate();
        activity.push_back(ActivityGet());
    }
    int best = -1;
    int sum = 0;
    start = 0;
    for (size_t i = 0; i < activity.size(); ++i)
    {
        sum += activity[i] - (i >= WINDOW ? activity[i - WINDOW] : 0);
        if (i + 1 >= WINDOW && sum > best)
        {
            best = sum;
            start = static_cast<int>(i + 1 - WINDOW);
        }
    }
    return start;
}

// The seeded game replayed to the start of its busiest stretch.
void BusiestReach(benchmark::State& state)
{
    const int start = BusiestStartGet();
    GameRestart();
    for (int frame = 0; frame < start && GamePlayingCheck(); ++frame)
    {
        FrameUpdate();
    }
    if (!GamePlayingCheck())
    {
        state.SkipWithError("the game ended before its busiest stretch");
    }
    state.counters["stage"] = game.stage;
    state.counters["frame"] = start;
}

void GameUpdate(benchmark::State& state)
{
    BusiestReach(state);
    int activity = 0;
    const uint64_t decodesBefore = BitmapLoaderPNG::DecodeCountGet();
    for (auto _ : state)
    {
        state.PauseTiming();
        FrameUpdateBefore();
        state.ResumeTiming();
        states.StateUpdate();
        state.PauseTiming();
        activity += ActivityGet();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(activity) / state.iterations();
    state.counters["decodes"] = static_cast<double>(BitmapLoaderPNG::DecodeCountGet() - decodesBefore);
}
BENCHMARK(GameUpdate)->Iterations(WINDOW)->Unit(benchmark::kMicrosecond);

void FrameDrawSubmission(benchmark::State& state)
{
    BusiestReach(state);
    Screen& screen = Screen::instance;
    // The renderer builds its shaders on the first frames; those are not counted.
    for (int i = 0; i < 3; ++i)
    {
        GameBench::FrameDrawSubmit();
        screen.PostDraw();
    }
    int activity = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        FrameUpdate();
        activity += ActivityGet();
        state.ResumeTiming();
        GameBench::FrameDrawSubmit();
        state.PauseTiming();
        screen.PostDraw();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(activity) / state.iterations();
    state.counters["polygons"] = screen.polygonCount;
}
BENCHMARK(FrameDrawSubmission)->Iterations(WINDOW)->Unit(benchmark::kMillisecond);
} // namespace
