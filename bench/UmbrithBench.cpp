// Umbrith's playing screen in this process on the program's archive: a level start (the world's
// load of level 1 and the set-up with the lanes' pre-run of 1000 rounds of 50 ms), and a frame of
// 16 ms of play with the lanes full, its update alone and with the drawing; and the busiest frame
// of a seeded game: the last level's lanes full and every bonus dropped, falling or glowing (kept
// from fading out). The player cannot die and the timer is kept from running out. Needs a display
// (scripts/with-xvfb.sh).
#include "Bonus.h"
#include "GameBenchSupport.h"
#include "MainGame.h"
#include "Player.h"
#include "QuibMath.h"
#include "Vorn/VornManagerOpenGL.h"

#include <benchmark/benchmark.h>

using namespace Velmora;

namespace
{
const unsigned FRAME_MS = 16;
const uint32_t SEED = 4141;
const int FRAMES_TO_PLAY_MAX = 2000;

MainGame& game = MainGame::instance;
Player& player = Player::instance;

// A new seeded game playing level 1, the player invincible.
bool PlayReach()
{
    GameBench::ProgramStart("umbrith");
    QuibMath::Seed1 = SEED;
    QuibMath::Seed2 = SEED;
    GameStateManager& states = GameStateManager::instance;
    states.Clear();
    states.Push(&game);
    GameBench::KeysHold({});
    GameBench::FrameUpdate(16);
    for (int i = 0; i < FRAMES_TO_PLAY_MAX && game.state != MainGame::STATE_PLAY; ++i)
    {
        GameBench::FrameUpdate(16);
    }
    player.InvincibleSet(true);
    return game.state == MainGame::STATE_PLAY;
}

void PlayPrepare()
{
    game.timeRemaining = 60000;
}

// Level n playing with every bonus dropped; false when it never plays.
bool BusyReach(int n)
{
    if (!PlayReach())
    {
        return false;
    }
    game.LevelLoad(n);
    for (int i = 0; i < FRAMES_TO_PLAY_MAX && game.state != MainGame::STATE_PLAY; ++i)
    {
        GameBench::FrameUpdate(16);
    }
    player.InvincibleSet(true);
    for (Bonus* bonus : game.bonuses)
    {
        bonus->ActivatedSet();
    }
    return game.state == MainGame::STATE_PLAY && !game.bonuses.empty();
}

bool LastLevelBusyReach()
{
    return BusyReach(VornManagerOpenGL::instance.levelCount);
}

// The timer kept running and the landed bonuses kept glowing.
void BusyPrepare()
{
    PlayPrepare();
    for (Bonus* bonus : game.bonuses)
    {
        bonus->lifeRemaining = static_cast<int>(game.BONUS_LIVE_TIME);
    }
}

// The world sprites and spawn cubes after the frames.
void CountsReport(benchmark::State& state)
{
    state.counters["sprites"] = static_cast<double>(VornManagerOpenGL::instance.sprites.SizeGet());
    state.counters["spawnCubes"] = static_cast<double>(game.spawnCubes.size());
}

// The counts, with the bonuses.
void BusyReport(benchmark::State& state)
{
    CountsReport(state);
    state.counters["bonuses"] = static_cast<double>(game.bonuses.size());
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
    CountsReport(state);
}
BENCHMARK(LevelStart)->Iterations(40)->Unit(benchmark::kMillisecond);

void FrameUpdate(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, PlayReach, "the fly-in never ended", FRAME_MS, PlayPrepare, false,
                             CountsReport);
}
BENCHMARK(FrameUpdate)->Iterations(400)->Unit(benchmark::kMicrosecond);

void Frame(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, PlayReach, "the fly-in never ended", FRAME_MS, PlayPrepare, true,
                             CountsReport);
}
BENCHMARK(Frame)->Iterations(120)->Unit(benchmark::kMillisecond);

void BusyFrameUpdate(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, LastLevelBusyReach, "the last level never played", FRAME_MS, BusyPrepare,
                             false, BusyReport);
}
BENCHMARK(BusyFrameUpdate)->Iterations(400)->Unit(benchmark::kMicrosecond);

void BusyFrame(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, LastLevelBusyReach, "the last level never played", FRAME_MS, BusyPrepare,
                             true, BusyReport);
}
BENCHMARK(BusyFrame)->Iterations(120)->Unit(benchmark::kMillisecond);
} // namespace
