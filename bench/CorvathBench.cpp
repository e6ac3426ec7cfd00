// Corvath's playing screen in this process on the program's archive: the start of a level (the
// world's load and the set-up with its 512 pooled objects), the same level again and another
// level after it, a slice and a whole frame with every one of the 256 bullets in flight, and the
// busiest slice and frame: the largest formation with every bullet and explosion in play. The level is held
// in play by a stand-in enemy. Frames are 16 ms of game time; the slices and frames count the pictures read
// ("decodes"). Needs a display (scripts/with-xvfb.sh).
#include "Bullet.h"
#include "Enemy.h"
#include "Explosion.h"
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
const unsigned FRAME_MS = 16;
const uint32_t SEED = 2027;
const int FRAMES_TO_PLAY_MAX = 2000;

MainGame& game = MainGame::instance;
GameStateManager& states = GameStateManager::instance;
Enemy hold;

void FrameUpdate()
{
    GameBench::FrameUpdate(FRAME_MS);
}

// A new seeded game playing level 1, held in play, the ship invincible.
bool PlayReach()
{
    GameBench::ProgramStart("corvath");
    QuibMath::Seed1 = SEED;
    QuibMath::Seed2 = SEED;
    states.Clear();
    states.Push(&game);
    FrameUpdate();
    for (int i = 0; i < FRAMES_TO_PLAY_MAX && game.state != MainGame::STATE_PLAYING; ++i)
    {
        if (game.enemies.empty())
        {
            game.enemies.push_back(&hold);
        }
        FrameUpdate();
    }
    // Shots placed around the ship must not end the play.
    Player::instance.InvincibleSet(true);
    return game.state == MainGame::STATE_PLAYING;
}

// Every idle bullet fired from around the ship, slowly, with a range it never reaches.
int BulletsFill()
{
    game.PLAYER_BULLET_LIFE_DISTANCE = 1.0e9f;
    game.ENEMY_BULLET_LIFE_DISTANCE = 1.0e9f;
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const Point3<float> ship = SpritePlace::PositionGet(Player::instance.sprite);
    int fired = 0;
    for (;;)
    {
        const bool fromPlayer = fired % 2 == 0;
        const float dx = static_cast<float>(fired % 32) * 20.0f - 320.0f;
        const float dy = static_cast<float>(fired / 32) * 20.0f;
        if (!game.BulletSpawn(
                fromPlayer, world.SpriteTemplateGet(fromPlayer ? "PlayerBulletNormal" : "EnemyBulletSlow"),
                ship + Point3<float>(dx, dy, 0.0f), Point3<float>(fromPlayer ? 1.0f : -1.0f, 0.0f, 0.0f)))
        {
            break;
        }
        fired++;
    }
    return fired;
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
    state.counters["pooled"] =
        static_cast<double>(game.bullets.FreeGet().size() + game.explosions.FreeGet().size());
}
BENCHMARK(LevelStart)->Iterations(20)->Unit(benchmark::kMillisecond);

// The start of a level other than the one before (levels 1 and 2 in turn): the pictures the two
// do not share are read again.
void LevelChange(benchmark::State& state)
{
    if (!PlayReach())
    {
        state.SkipWithError("the fly-in never ended");
        return;
    }
    int level = VornManagerOpenGL::instance.currentLevel;
    for (auto _ : state)
    {
        level = level == 1 ? 2 : 1;
        game.LevelLoad(level);
    }
    state.counters["pooled"] =
        static_cast<double>(game.bullets.FreeGet().size() + game.explosions.FreeGet().size());
}
BENCHMARK(LevelChange)->Iterations(20)->Unit(benchmark::kMillisecond);

void SliceWithEveryBullet(benchmark::State& state)
{
    if (!PlayReach())
    {
        state.SkipWithError("the fly-in never ended");
        return;
    }
    state.counters["bullets"] = BulletsFill();
    const GameBench::DecodeCount decodes;
    for (auto _ : state)
    {
        game.ThrottledUpdate(FRAME_MS);
    }
    state.counters["flying"] = static_cast<double>(game.playerBullets.size() + game.enemyBullets.size());
    decodes.Report(state);
}
BENCHMARK(SliceWithEveryBullet)->Iterations(120)->Unit(benchmark::kMicrosecond);

// Play reached with every idle bullet fired once (BulletsFill), their number kept.
int bulletsFired = 0;
bool EveryBulletReach()
{
    if (!PlayReach())
    {
        return false;
    }
    bulletsFired = BulletsFill();
    return true;
}

void NothingPrepare() {}

void BulletsReport(benchmark::State& state)
{
    state.counters["bullets"] = bulletsFired;
    state.counters["flying"] = static_cast<double>(game.playerBullets.size() + game.enemyBullets.size());
}

void FrameWithEveryBullet(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, EveryBulletReach, "the fly-in never ended", FRAME_MS, NothingPrepare,
                             true, BulletsReport);
}
BENCHMARK(FrameWithEveryBullet)->Iterations(120)->Unit(benchmark::kMillisecond);

// The last level (the largest formation) playing, the ship invincible: the busiest the game
// gets.
bool BusiestReach()
{
    if (!PlayReach())
    {
        return false;
    }
    game.LevelLoad(VornManagerOpenGL::instance.levelCount);
    for (int i = 0; i < FRAMES_TO_PLAY_MAX && game.state != MainGame::STATE_PLAYING; ++i)
    {
        FrameUpdate();
    }
    Player::instance.InvincibleSet(true);
    return game.state == MainGame::STATE_PLAYING && !game.enemies.empty();
}

// Every idle bullet and explosion in play, above the strip where nothing touches them, so that
// the collision pass tests every pair and ends none. Explosions already in play start again:
// left to run out, they would all go back to the pool together every few slices, leaving a
// slice without any.
void PoolsFill()
{
    game.PLAYER_BULLET_LIFE_DISTANCE = 1.0e9f;
    game.ENEMY_BULLET_LIFE_DISTANCE = 1.0e9f;
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const Point3<float> ship = SpritePlace::PositionGet(Player::instance.sprite);
    const Point3<float> above(ship.x, game.PLAYER_BOUNDARY_TOP + 400.0f, ship.z);
    for (int fired = 0; !game.bullets.FreeGet().empty(); fired++)
    {
        const bool fromPlayer = fired % 2 == 0;
        const Point3<float> at = above + Point3<float>(static_cast<float>(fired % 32) * 20.0f - 320.0f,
                                                       static_cast<float>(fired / 32) * 20.0f, 0.0f);
        game.BulletSpawn(fromPlayer,
                         world.SpriteTemplateGet(fromPlayer ? "PlayerBulletNormal" : "EnemyBulletSlow"), at,
                         Point3<float>(fromPlayer ? 1.0f : -1.0f, 0.0f, 0.0f));
    }
    const auto explosionPoint = [&above](int i)
    { return above + Point3<float>(static_cast<float>(i % 32) * 20.0f, 300.0f, 0.0f); };
    int started = 0;
    for (Explosion* explosion : game.explosions.ActiveGet())
    {
        explosion->Start(explosionPoint(started++));
    }
    while (!game.explosions.FreeGet().empty())
    {
        game.ExplosionStart(explosionPoint(started++));
    }
}

void BusiestSlice(benchmark::State& state)
{
    if (!BusiestReach())
    {
        state.SkipWithError("the last level never came into play");
        return;
    }
    state.counters["enemies"] = static_cast<double>(game.enemies.size());
    const GameBench::DecodeCount decodes;
    for (auto _ : state)
    {
        state.PauseTiming();
        PoolsFill();
        state.ResumeTiming();
        game.ThrottledUpdate(MainGame::SLICE_MS);
    }
    state.counters["bullets"] = static_cast<double>(game.bullets.ActiveGet().size());
    state.counters["explosions"] = static_cast<double>(game.explosions.ActiveGet().size());
    decodes.Report(state);
}
BENCHMARK(BusiestSlice)->Iterations(120)->Unit(benchmark::kMicrosecond);

void EnemiesReport(benchmark::State& state)
{
    state.counters["enemies"] = static_cast<double>(game.enemies.size());
}

void BusiestFrame(benchmark::State& state)
{
    GameBench::PlayFramesRun(state, BusiestReach, "the last level never came into play", FRAME_MS, PoolsFill,
                             true, EnemiesReport);
}
BENCHMARK(BusiestFrame)->Iterations(120)->Unit(benchmark::kMillisecond);
} // namespace
