// Quenlow's playing screen in this process on the program's archive: a frame of 33 ms (six
// chunks of 5 ms and a remainder) with "BallMaxCount" balls flying over the open middle of
// level 1, its update alone and with the drawing; and the busiest frame of a seeded game: level 12
// with nine balls more from a bonus, "MaxEnemies" enemies, the gun firing, the ghost paddle and the
// helper out. The balls are put back before each frame and the paddle cannot die. Needs a display
// (scripts/with-xvfb.sh).
#include "Ball.h"
#include "BotKeys.h"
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
const unsigned FRAME_MS = 33;
const uint32_t SEED = 3036;
const int FRAMES_TO_PLAY_MAX = 2000;
const int BUSY_LEVEL = 12;

MainGame& game = MainGame::instance;
Player& player = Player::instance;

// A new seeded game playing level n, the paddle invincible.
bool PlayReach(int n)
{
    GameBench::ProgramStart("quenlow");
    QuibMath::Seed1 = SEED;
    QuibMath::Seed2 = SEED;
    GameStateManager& states = GameStateManager::instance;
    states.Clear();
    states.Push(&game);
    GameBench::KeysHold({});
    GameBench::FrameUpdate(16);
    if (n != 1)
    {
        game.LevelLoad(n);
    }
    for (int i = 0; i < FRAMES_TO_PLAY_MAX && game.state != MainGame::STATE_PLAY; ++i)
    {
        GameBench::FrameUpdate(16);
    }
    player.InvincibleSet(true);
    return game.state == MainGame::STATE_PLAY;
}

// Balls up to count, all moving, spread over the open rows in front of the paddle, heading up
// the board at angles that differ.
void BallsSpread(int count)
{
    while (static_cast<int>(game.balls.size()) < count)
    {
        game.BallAdd(false)->Launch();
    }
    const Box3<float>& area = game.ballArea;
    const float z = player.bounds.z - 40.0f;
    for (size_t i = 0; i < game.balls.size(); i++)
    {
        Ball* ball = game.balls[i];
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(game.balls.size());
        ball->state = Ball::STATE_MOVING;
        SpritePlace::PositionSet(ball->sprite, Point3<float>(area.x + share * area.width, Ball::ALTITUDE, z));
        ball->velocity =
            Ball::BounceVelocityGet(player.PositionGet().x + (share - 0.5f) * player.WidthGet(), 200.0f);
    }
    game.StateSet(MainGame::STATE_PLAY);
}

void SteadyPrepare()
{
    BallsSpread(game.BALL_MAX_COUNT);
    GameBench::KeysHold({});
}

// The nine-ball bonus on top, every enemy the level allows, the gun held, ghost and helper out.
void BusyPrepare()
{
    BallsSpread(game.BALL_MAX_COUNT + 9);
    game.level.enemyFrequency = 0;
    while (static_cast<int>(game.enemies.size()) < game.level.maxEnemies)
    {
        game.UpdateEnemies(1);
    }
    player.StateSet(Player::PLAYER_GUN);
    player.GhostSpawn();
    player.HelperSpawn();
    GameBench::KeysHold({TestSupport::KEY_ACTION});
}

// The board's counts after the frames.
void CountsReport(benchmark::State& state)
{
    state.counters["balls"] = static_cast<double>(game.balls.size());
    state.counters["enemies"] = static_cast<double>(game.enemies.size());
    state.counters["sprites"] = static_cast<double>(VornManagerOpenGL::instance.sprites.SizeGet());
}

void FrameUpdate(benchmark::State& state)
{
    if (!PlayReach(1))
    {
        state.SkipWithError("the fly-in never ended");
        return;
    }
    GameBench::FramesRun(state, FRAME_MS, SteadyPrepare, false);
    CountsReport(state);
}
BENCHMARK(FrameUpdate)->Iterations(200)->Unit(benchmark::kMicrosecond);

void Frame(benchmark::State& state)
{
    if (!PlayReach(1))
    {
        state.SkipWithError("the fly-in never ended");
        return;
    }
    GameBench::FramesRun(state, FRAME_MS, SteadyPrepare, true);
    CountsReport(state);
}
BENCHMARK(Frame)->Iterations(120)->Unit(benchmark::kMillisecond);

void BusiestFrameUpdate(benchmark::State& state)
{
    if (!PlayReach(BUSY_LEVEL))
    {
        state.SkipWithError("the fly-in never ended");
        return;
    }
    GameBench::FramesRun(state, FRAME_MS, BusyPrepare, false);
    CountsReport(state);
}
BENCHMARK(BusiestFrameUpdate)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BusiestFrame(benchmark::State& state)
{
    if (!PlayReach(BUSY_LEVEL))
    {
        state.SkipWithError("the fly-in never ended");
        return;
    }
    GameBench::FramesRun(state, FRAME_MS, BusyPrepare, true);
    CountsReport(state);
}
BENCHMARK(BusiestFrame)->Iterations(120)->Unit(benchmark::kMillisecond);
} // namespace
