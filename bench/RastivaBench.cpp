// Rastiva's playing screen in this process on the program's archive, on the level whose layout has
// the most cells: building that landscape (its world cubes, game cubes and platforms), and a frame
// of 33 ms on it with the player hopping to and fro between two cubes, its update alone and with
// the drawing; the busiest frame of the seeded game: BUSY_CREATURES creatures of every kind topped
// up before each frame (dropping, hopping, falling off the edges, the rocks raising dust), and
// the tally of as many. Needs a display (scripts/with-xvfb.sh).
#include "BotKeys.h"
#include "Cube.h"
#include "GameBenchSupport.h"
#include "JSONValue.h"
#include "MainGame.h"
#include "NPC.h"
#include "Player.h"
#include "QuibMath.h"
#include "RastivaLevelData.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"

#include <benchmark/benchmark.h>

using namespace Velmora;

namespace
{
const unsigned FRAME_MS = 33;
const uint32_t SEED = 3038;
const int FRAMES_TO_PLAY_MAX = 2000;
// Creatures in play in the busiest frame.
const size_t BUSY_CREATURES = 16;

MainGame& game = MainGame::instance;
Player& player = Player::instance;

VornManagerOpenGL& World()
{
    return VornManagerOpenGL::instance;
}

// The level whose layout has the most cells.
int LargestLevelGet()
{
    JSONValue* levels = theConsts->ElementGet("LevelData");
    int best = 1;
    size_t most = 0;
    for (int i = 0; levels && i < levels->SizeGet(); i++)
    {
        RastivaLevelData level;
        level.Read(theConsts, i);
        if (level.CellsGet().size() > most)
        {
            most = level.CellsGet().size();
            best = i + 1;
        }
    }
    return best;
}

// A new seeded game playing the largest level, the player invincible.
bool PlayReach()
{
    GameBench::ProgramStart("rastiva");
    QuibMath::Seed1 = SEED;
    QuibMath::Seed2 = SEED;
    GameStateManager& states = GameStateManager::instance;
    states.Clear();
    states.Push(&game);
    GameBench::KeysHold({});
    GameBench::FrameUpdate(16);
    game.LevelLoad(LargestLevelGet());
    for (int i = 0; i < FRAMES_TO_PLAY_MAX && game.state != MainGame::STATE_PLAY; ++i)
    {
        GameBench::FrameUpdate(16);
    }
    player.InvincibleSet(true);
    return game.state == MainGame::STATE_PLAY;
}

// The landscape taken down (game cubes, world cubes and platforms), not timed.
void LandscapeClear()
{
    for (Cube* cube : game.cubes)
    {
        delete cube;
    }
    game.cubes.clear();
    for (int i = 0; i < World().cubes.SizeGet(); i++)
    {
        if (World().cubes[i])
        {
            World().cubes[i]->removeRequested = true;
        }
    }
    for (int i = 0; i < World().sprites.SizeGet(); i++)
    {
        if (World().sprites[i]->templateNumber == MainGame::NUMBER_PLATFORM)
        {
            World().sprites[i]->removeRequested = true;
        }
    }
    World().UpdateTimeStep(0);
}

void LayoutBuild(benchmark::State& state)
{
    if (!PlayReach())
    {
        state.SkipWithError("the fly-in never ended");
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        LandscapeClear();
        state.ResumeTiming();
        game.LayoutBuild();
    }
    state.counters["cubes"] = static_cast<double>(game.cubes.size());
}
BENCHMARK(LayoutBuild)->Iterations(100)->Unit(benchmark::kMillisecond);

// To and fro: between hops the key towards a neighbouring cube, right and left in turn (front and
// back where the row has no cube beside).
void HopsPrepare()
{
    static bool right = true;
    if (!player.movementTransition.FinishedCheck() || !player.bodySprite)
    {
        GameBench::KeysHold({});
        return;
    }
    VornCubeCommon* under = World().CubeGet(player.position);
    if (!under)
    {
        return;
    }
    right = !right;
    const bool sideways = World().AdjacentRightCubeGet(under) && World().AdjacentLeftCubeGet(under);
    if (sideways)
    {
        GameBench::KeysHold({right ? TestSupport::KEY_RIGHT : TestSupport::KEY_LEFT});
        return;
    }
    const bool front = World().AdjacentFrontCubeGet(under) != nullptr;
    GameBench::KeysHold({front ? TestSupport::KEY_DOWN : TestSupport::KEY_UP});
}

void CountsReport(benchmark::State& state)
{
    state.counters["cubes"] = static_cast<double>(game.cubes.size());
    state.counters["sprites"] = static_cast<double>(World().sprites.SizeGet());
}

void FrameUpdate(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, PlayReach, "the fly-in never ended", FRAME_MS, HopsPrepare, false,
                             CountsReport);
}
BENCHMARK(FrameUpdate)->Iterations(200)->Unit(benchmark::kMicrosecond);

void Frame(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, PlayReach, "the fly-in never ended", FRAME_MS, HopsPrepare, true,
                             CountsReport);
}
BENCHMARK(Frame)->Iterations(120)->Unit(benchmark::kMillisecond);
// Creatures of every kind spawned until BUSY_CREATURES are in play (those fallen below the
// ground are retired by the frame and made again here), the hopping player as before.
void BusyPrepare()
{
    game.spawnKinds = {0, 1, 2, 3, 4, 5, 6, 9};
    while (game.npcs.size() < BUSY_CREATURES)
    {
        game.spawnTime = 0;
        game.UpdateSpawns(game.spawnFrequency);
    }
    // Clocks started by an hourglass would stop the creatures: play goes on.
    if (game.state != MainGame::STATE_PLAY)
    {
        game.StateSet(MainGame::STATE_PLAY);
    }
    HopsPrepare();
}

void CreaturesReport(benchmark::State& state)
{
    CountsReport(state);
    state.counters["creatures"] = static_cast<double>(game.npcs.size());
    state.counters["effects"] = static_cast<double>(World().particleEffects.SizeGet());
}

void BusiestFrameUpdate(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, PlayReach, "the fly-in never ended", FRAME_MS, BusyPrepare, false,
                             CreaturesReport);
}
BENCHMARK(BusiestFrameUpdate)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BusiestFrame(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, PlayReach, "the fly-in never ended", FRAME_MS, BusyPrepare, true,
                             CreaturesReport);
}
BENCHMARK(BusiestFrame)->Iterations(120)->Unit(benchmark::kMillisecond);

// The tally of BUSY_CREATURES creatures: counted, retired with their effects, the lines built.
void Tally(benchmark::State& state)
{
    if (!PlayReach())
    {
        state.SkipWithError("the fly-in never ended");
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        game.StateSet(MainGame::STATE_PLAY);
        GameBench::FrameUpdate(0);
        BusyPrepare();
        state.ResumeTiming();
        game.StateSet(MainGame::STATE_PLATFORM);
    }
    game.StateSet(MainGame::STATE_PLAY);
}
BENCHMARK(Tally)->Iterations(50)->Unit(benchmark::kMicrosecond);
} // namespace
