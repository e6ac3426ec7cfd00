// Pellivar's playing screen in this process on the program's archive, the hero unable to die:
// - a frame of 33 ms (four slices) on level 1 with every bubble of the pool blown and every
//   background bubble rising, the bubbles blown again and the hero put back before each frame;
// - the busiest slice: on the last level, every other enemy trapped in a bubble and the rest
//   freed and falling, fruit hopping and pop effects rising, the crowd made again before each
//   slice.
// Each as its update alone and with the drawing. Needs a display (scripts/with-xvfb.sh).
#include "BackgroundBubble.h"
#include "Bubble.h"
#include "Enemy.h"
#include "Fruit.h"
#include "GameBenchSupport.h"
#include "MainGame.h"
#include "Player.h"
#include "PopEffect.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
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

// The counters of the bubble frames.
void BubbleCountersSet(benchmark::State& state)
{
    state.counters["bubbles"] = static_cast<double>(game.bubbles.ActiveGet().size());
    state.counters["background"] = static_cast<double>(game.backgroundBubbles.size());
}

void BubblesFrameUpdate(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, PlayReach, "the float-in never ended", LONG_FRAME_MS, BubblesBlow, false,
                             BubbleCountersSet);
}
BENCHMARK(BubblesFrameUpdate)->Iterations(120)->Unit(benchmark::kMicrosecond);

void BubblesFrame(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, PlayReach, "the float-in never ended", LONG_FRAME_MS, BubblesBlow, true,
                             BubbleCountersSet);
}
BENCHMARK(BubblesFrame)->Iterations(120)->Unit(benchmark::kMillisecond);

const int LAST_LEVEL = 10;
const size_t FRUITS = 12;
const size_t POP_EFFECTS = 12;
const int POP_POINTS = 500;

// Fruit and pop effects made up to their counts, on cubes drawn at random.
void FruitsAndPopsFill()
{
    while (game.fruits.size() < FRUITS)
    {
        VornCubeOpenGL* cube = game.cubes[QuibMath::Random(static_cast<int>(game.cubes.size()))];
        Fruit* fruit = new Fruit;
        fruit->Init(cube->CentreGet());
        game.fruits.push_back(fruit);
    }
    while (game.popEffects.size() < POP_EFFECTS)
    {
        VornCubeOpenGL* cube = game.cubes[QuibMath::Random(static_cast<int>(game.cubes.size()))];
        PopEffect* effect = new PopEffect;
        effect->Init(cube->CentreGet(), POP_POINTS);
        game.popEffects.push_back(effect);
    }
}

// The last level's crowd made again: the hero back at the start, every bubble back in the pool,
// then every other enemy trapped in a bubble where it is and the others freed, falling.
void CrowdMake()
{
    SpritePlace::PositionSet(player.sprite, game.StartPositionGet());
    player.velocityY = 0.0f;
    const std::vector<Bubble*> active = game.bubbles.ActiveGet();
    for (Bubble* bubble : active)
    {
        bubble->EnemySet(nullptr);
        bubble->ActiveSet(false, false);
        game.bubbles.Recycle(bubble);
    }
    int i = 0;
    for (Enemy* enemy : game.enemies)
    {
        if (enemy->kind == Enemy::KIND_DEVIL)
        {
            continue;
        }
        enemy->trapped = false;
        enemy->GroundedSet(false);
        if (i++ % 2 != 0)
        {
            continue;
        }
        Bubble* bubble = game.bubbles.Spawn(
            [](Bubble* b)
            {
                b->ActiveSet(true, false);
                return true;
            });
        if (bubble)
        {
            SpritePlace::PositionSet(bubble->sprite, SpritePlace::PositionGet(enemy->sprite));
            bubble->EnemySet(enemy);
        }
    }
    FruitsAndPopsFill();
    GameBench::KeysHold({});
}

// A new seeded game on the last level, playing, the hero invincible.
bool LastLevelReach()
{
    if (!PlayReach())
    {
        return false;
    }
    game.LevelLoad(LAST_LEVEL);
    for (int i = 0; i < FRAMES_TO_PLAY_MAX && game.state != MainGame::STATE_PLAYING; ++i)
    {
        GameBench::FrameUpdate(FRAME_MS);
    }
    player.InvincibleSet(true);
    return game.state == MainGame::STATE_PLAYING;
}

void BusiestSliceRun(benchmark::State& state, bool draw)
{
    if (!LastLevelReach())
    {
        state.SkipWithError("the last level never started");
        return;
    }
    GameBench::FramesRun(state, FRAME_MS, CrowdMake, draw);
    // What every slice starts with.
    CrowdMake();
    state.counters["enemies"] = static_cast<double>(game.enemies.size());
    state.counters["trapped"] = static_cast<double>(game.bubbles.ActiveGet().size());
    state.counters["fruit"] = static_cast<double>(game.fruits.size());
    state.counters["pops"] = static_cast<double>(game.popEffects.size());
}

void BusiestSlice(benchmark::State& state)
{
    BusiestSliceRun(state, false);
}
BENCHMARK(BusiestSlice)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BusiestSliceFrame(benchmark::State& state)
{
    BusiestSliceRun(state, true);
}
BENCHMARK(BusiestSliceFrame)->Iterations(120)->Unit(benchmark::kMillisecond);
} // namespace
