// Selvane's playing screen in this process on the program's archive: a clearing step on a full
// board of 96 blocks (the 36 blocks of the bottom rows' lines cleared with their Plop effects,
// then the 36 blocks above dropping into their place), as the screen's update alone and as a
// whole frame with the drawing. Frames are 16 ms of game time. The counters tell how many of the
// measured frames had live world effects (the Plops), the particles alive in them per frame and
// the pictures read in the stretch ("decodes").
// Needs a display (scripts/with-xvfb.sh).
#include "Block.h"
#include "GameBenchSupport.h"
#include "JSONValue.h"
#include "MainGame.h"
#include "Player.h"
#include "QuibMath.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornParticleEffect.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Velmora;

namespace
{
const unsigned FRAME_MS = 16;
const uint32_t SEED = 2040;
const int FRAMES_TO_PLAY_MAX = 2000;
const int COLOURS_NORMAL = 5;
const int HALF = MainGame::ROWS / 2;

MainGame& game = MainGame::instance;
GameStateManager& states = GameStateManager::instance;

void FrameUpdate()
{
    GameBench::FrameUpdate(FRAME_MS);
}

// A new seeded game on level 1, normal, with its first column falling.
bool PlayReach()
{
    GameBench::ProgramStart("selvane");
    theConsts->Set<int>("Level", 1);
    theConsts->Set<int>("Difficulty", 2);
    QuibMath::Seed1 = SEED;
    QuibMath::Seed2 = SEED;
    states.Clear();
    states.Push(&game);
    FrameUpdate();
    for (int i = 0; i < FRAMES_TO_PLAY_MAX && game.state != MainGame::STATE_FALLING; ++i)
    {
        FrameUpdate();
    }
    game.blocksToClear = 1000000;
    return game.state == MainGame::STATE_FALLING;
}

// The colour of a cell of the full board: the bottom rows hold lines of three in columns 0-5,
// every other cell takes a pattern without lines.
int ColourGet(int c, int r)
{
    if (r >= HALF && c < 6)
    {
        return (r + c / 3) % COLOURS_NORMAL;
    }
    return (c + 2 * r) % COLOURS_NORMAL;
}

// Every block back in the pool, the board filled with 96 blocks and the clearing begun.
void BoardFill()
{
    for (Block* block : game.blocks.ActiveGet())
    {
        block->RecycleRequest();
    }
    game.BoardClear();
    game.blocksFalling.clear();
    game.blocksClearing.clear();
    for (Block* block : std::vector<Block*>(game.blocks.ActiveGet()))
    {
        game.BlockRecycle(block);
    }
    for (int c = 0; c < MainGame::COLUMNS; c++)
    {
        for (int r = 0; r < MainGame::ROWS; r++)
        {
            Block* block =
                game.BlockAvailableGet(MainGame::BLOCK_TEMPLATE_FIRST + ColourGet(c, r), Point2<int>(c, r));
            game.grid[c][r] = block->TemplateNumberGet();
        }
    }
    Player::instance.currentBlocks[0] = nullptr;
    game.BlocksMatchTest();
    game.StateSet(MainGame::STATE_CLEARING);
}

// Counts a frame with live world effects and the particles alive in them.
void EffectsCount(long* effectFrames, long* particles)
{
    const Table<VornParticleEffect*>& effects = VornManagerOpenGL::instance.particleEffects;
    *effectFrames += effects.SizeGet() > 0 ? 1 : 0;
    for (int i = 0; i < effects.SizeGet(); i++)
    {
        *particles += effects[i]->effect.ParticlesActiveCountGet();
    }
}

// One frame of the cascade; a new board once the cascade has settled.
template <class Frame>
void CascadeRun(benchmark::State& state, Frame frame)
{
    if (!PlayReach())
    {
        state.SkipWithError("the fly-in never ended");
        return;
    }
    BoardFill();
    int cleared = static_cast<int>(game.blocksClearing.size());
    int boards = 1;
    long effectFrames = 0;
    long particles = 0;
    const GameBench::DecodeCount decodes;
    for (auto _ : state)
    {
        frame();
        EffectsCount(&effectFrames, &particles);
        if (game.state == MainGame::STATE_FALLING)
        {
            state.PauseTiming();
            BoardFill();
            boards++;
            state.ResumeTiming();
        }
    }
    state.counters["cleared"] = cleared;
    state.counters["boards"] = boards;
    state.counters["effectFrames"] = static_cast<double>(effectFrames);
    state.counters["particles"] =
        benchmark::Counter(static_cast<double>(particles), benchmark::Counter::kAvgIterations);
    decodes.Report(state);
}

void CascadeUpdate(benchmark::State& state)
{
    CascadeRun(state, []() { FrameUpdate(); });
}
BENCHMARK(CascadeUpdate)->Iterations(400)->Unit(benchmark::kMicrosecond);

void CascadeWholeFrame(benchmark::State& state)
{
    Screen& screen = Screen::instance;
    CascadeRun(state,
               [&state, &screen]()
               {
                   FrameUpdate();
                   GameBench::FrameDrawSubmit();
                   state.PauseTiming();
                   screen.PostDraw();
                   state.ResumeTiming();
               });
}
BENCHMARK(CascadeWholeFrame)->Iterations(400)->Unit(benchmark::kMillisecond);
} // namespace
