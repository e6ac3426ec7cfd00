// Pellivar's playing screen in this process on the program's archive: a frame of 33 ms (four
// slices) on level 1 with every bubble of the pool blown and every background bubble rising, its
// update alone and with the drawing. The bubbles are blown again and the hero put back at the
// start before each frame; the hero cannot die. Needs a display (scripts/with-xvfb.sh).
#include "BackgroundBubble.h"
#include "Bubble.h"
#include "GameBenchSupport.h"
#include "MainGame.h"
#include "Player.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "Vorn/VornManagerOpenGL.h"

#include <benchmark/benchmark.h>

using namespace Velmora;

namespace
{
const unsigned FRAME_MS = 10;
const unsigned LONG_FRAME_MS = 33;
const uint32_t SEED = 2029;
const int FRAMES_TO_PLAY_MAX = 2000;

MainGame& game = MainGame::instance;
Player& player = Player::instance;

// A new seeded game playing level 1, the hero invincible.
bool PlayReach()
{
    GameBench::ProgramStart("pellivar");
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

// Every bubble blown afresh from the hero at the start, every background bubble rising.
void BubblesBlow()
{
    SpritePlace::PositionSet(player.sprite, game.StartPositionGet());
    player.velocityY = 0.0f;
    const std::vector<Bubble*> active = game.bubbles.ActiveGet();
    for (Bubble* bubble : active)
    {
        bubble->ActiveSet(false, false);
        game.bubbles.Recycle(bubble);
    }
    int side = 0;
    while (!game.bubbles.FreeGet().empty())
    {
        player.facingLeft = side++ % 2 != 0;
        player.Fire();
    }
    for (BackgroundBubble* bubble : game.backgroundBubbles)
    {
        if (!bubble->active)
        {
            bubble->ActiveSet(true);
        }
    }
    GameBench::KeysHold({});
}

// Frames of LONG_FRAME_MS, each after BubblesBlow (not timed): the update alone, or with the
// drawing (the buffer swap not timed) after three frames that build the renderer's shaders.
void LongFramesRun(benchmark::State& state, bool draw)
{
    Screen& screen = Screen::instance;
    for (int i = 0; draw && i < 3; ++i)
    {
        GameBench::FrameDrawSubmit();
        screen.PostDraw();
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        BubblesBlow();
        state.ResumeTiming();
        GameBench::FrameUpdate(LONG_FRAME_MS);
        if (draw)
        {
            GameBench::FrameDrawSubmit();
            state.PauseTiming();
            screen.PostDraw();
            state.ResumeTiming();
        }
    }
    if (draw)
    {
        state.counters["polygons"] = screen.polygonCount;
    }
    state.counters["bubbles"] = static_cast<double>(game.bubbles.ActiveGet().size());
    state.counters["background"] = static_cast<double>(game.backgroundBubbles.size());
}

void BubblesFrameUpdate(benchmark::State& state)
{
    if (!PlayReach())
    {
        state.SkipWithError("the float-in never ended");
        return;
    }
    LongFramesRun(state, false);
}
BENCHMARK(BubblesFrameUpdate)->Iterations(120)->Unit(benchmark::kMicrosecond);

void BubblesFrame(benchmark::State& state)
{
    if (!PlayReach())
    {
        state.SkipWithError("the float-in never ended");
        return;
    }
    LongFramesRun(state, true);
}
BENCHMARK(BubblesFrame)->Iterations(120)->Unit(benchmark::kMillisecond);
} // namespace
