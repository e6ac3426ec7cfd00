// Dusmere's playing screen in this process on the program's archive: the start of a level (the
// world's load and the set-up) and a frame of 100 ms (seven slices) with the hero walking
// diagonally from the start point, its update alone and with the drawing; the same frame on
// level 6 with all 32 barrels rolling and puffing dust while every bird and rhino moves. The
// hero is put back at the start before each frame and cannot die. Needs a display (scripts/with-xvfb.sh).
#include "BotKeys.h"
#include "GameBenchSupport.h"
#include "MainGame.h"
#include "Monkey.h"
#include "Player.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "Vorn/VornManagerOpenGL.h"

#include <benchmark/benchmark.h>

using namespace Velmora;

namespace
{
const unsigned FRAME_MS = 16;
const unsigned LONG_FRAME_MS = 100;
const uint32_t SEED = 2028;
const int FRAMES_TO_PLAY_MAX = 2000;
// The level of the barrel case: monkeys above slopes, birds and rhinos.
const int BARREL_LEVEL = 6;

MainGame& game = MainGame::instance;
Player& player = Player::instance;

// A new seeded game playing level 1, the hero invincible.
bool PlayReach()
{
    GameBench::ProgramStart("dusmere");
    QuibMath::Seed1 = SEED;
    QuibMath::Seed2 = SEED;
    GameStateManager& states = GameStateManager::instance;
    states.Clear();
    states.Push(&game);
    GameBench::KeysHold({});
    GameBench::FrameUpdate(FRAME_MS);
    for (int i = 0; i < FRAMES_TO_PLAY_MAX && game.state != MainGame::STATE_PLAYING; ++i)
    {
        GameBench::FrameUpdate(FRAME_MS);
    }
    player.InvincibleSet(true);
    return game.state == MainGame::STATE_PLAYING;
}

// The hero at rest at the start point, walking down and right from the next frame.
void WalkStart()
{
    SpritePlace::PositionSet(player.sprite, VornManagerOpenGL::instance.playerStartPoint);
    player.velocityX = player.velocityY = player.velocityZ = 0.0f;
    GameBench::KeysHold({TestSupport::KEY_DOWN, TestSupport::KEY_RIGHT});
}

void LevelStart(benchmark::State& state)
{
    if (!PlayReach())
    {
        state.SkipWithError("the fly-in never ended");
        return;
    }
    for (auto _ : state)
    {
        game.LevelLoad(1);
    }
    state.counters["sprites"] = static_cast<double>(VornManagerOpenGL::instance.sprites.SizeGet());
}
BENCHMARK(LevelStart)->Iterations(20)->Unit(benchmark::kMillisecond);

void NothingReport(benchmark::State&) {}

void PlayingReport(benchmark::State& state)
{
    state.counters["playing"] = game.state == MainGame::STATE_PLAYING ? 1 : 0;
}

void LongFrameUpdate(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, PlayReach, "the fly-in never ended", LONG_FRAME_MS, WalkStart, false,
                             PlayingReport);
}
BENCHMARK(LongFrameUpdate)->Iterations(120)->Unit(benchmark::kMicrosecond);

void LongFrame(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, PlayReach, "the fly-in never ended", LONG_FRAME_MS, WalkStart, true,
                             NothingReport);
}
BENCHMARK(LongFrame)->Iterations(120)->Unit(benchmark::kMillisecond);

// Level 6 playing with every barrel of the pool thrown (from its monkeys in turn) and rolling
// with its dust while every bird and rhino moves; the barrels that fell out are thrown again
// before each frame. The hero waits at the start, invincible.
bool BarrelsLevelReach()
{
    if (!PlayReach())
    {
        return false;
    }
    game.LevelLoad(BARREL_LEVEL);
    for (int i = 0; i < FRAMES_TO_PLAY_MAX && game.state != MainGame::STATE_PLAYING; ++i)
    {
        GameBench::FrameUpdate(FRAME_MS);
    }
    player.InvincibleSet(true);
    return game.state == MainGame::STATE_PLAYING && !game.monkeys.empty();
}

// Every idle barrel thrown from the monkeys in turn; the hero back at rest at the start.
void BarrelsThrow()
{
    size_t next = 0;
    while (!game.barrels.FreeGet().empty())
    {
        const Monkey* monkey = game.monkeys[next++ % game.monkeys.size()];
        game.BarrelAdd(SpritePlace::PositionGet(monkey->sprite) + Point3<float>(0.0f, 0.0f, 1.0f),
                       monkey->ThrowsForwardCheck());
    }
    SpritePlace::PositionSet(player.sprite, VornManagerOpenGL::instance.playerStartPoint);
    player.velocityX = player.velocityY = player.velocityZ = 0.0f;
    GameBench::KeysHold({});
}

void BarrelsReport(benchmark::State& state)
{
    state.counters["barrels"] = static_cast<double>(game.barrels.ActiveGet().size());
    state.counters["animals"] = static_cast<double>(game.birds.size() + game.rhinos.size());
}

void BarrelsFrameUpdate(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, BarrelsLevelReach, "level 6 never played", LONG_FRAME_MS, BarrelsThrow,
                             false, BarrelsReport);
}
BENCHMARK(BarrelsFrameUpdate)->Iterations(120)->Unit(benchmark::kMicrosecond);

void BarrelsFrame(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, BarrelsLevelReach, "level 6 never played", LONG_FRAME_MS, BarrelsThrow,
                             true, NothingReport);
}
BENCHMARK(BarrelsFrame)->Iterations(120)->Unit(benchmark::kMillisecond);
} // namespace
