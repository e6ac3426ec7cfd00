#pragma once
// Pellivar's game-screen fixture: the shared game fixture on Pellivar's built data, with the game
// screen and hero at hand, play reached, the hero placed, the level's enemies taken away and the
// sounds played counted. Main thread only.

#include "GameTestSupport.h"
#include "MainGame.h"
#include "Player.h"
#include "Point3.h"

#include <string>
#include <vector>

namespace Velmora
{
class Sound;

namespace TestSupport
{
class PellivarFixture : public GameFixture
{
protected:
    PellivarFixture() : GameFixture("pellivar") {}
    // The shared set-up and the animated-background manager the menus use.
    void SetUp() override;
    void TearDown() override;

    // The game screen as the stack's only screen, or over the main menu.
    void GameStart(unsigned seed = 1, bool overMenu = false);
    // Replays: the game screen, started with the seed; the hash of its state and the world; its
    // level, lives and score.
    GameState* GameScreenGet() override { return &game; }
    void ReplayGameStart(unsigned seed) override { GameStart(seed); }
    uint64_t StateHashGet() const override { return PlayHashGet(game, player); }
    PlayProgress ProgressGet() const override { return WorldProgressGet(player); }
    // Frames until the screen plays (state 1), then the hero's temporary invincibility ended.
    void PlayReach();
    // The hero at p, at rest.
    void HeroPlace(const Point3<float>& p);
    // Every enemy of the level taken away (as if popped).
    void EnemiesClear();
    // The hero's current animation, or "".
    std::string HeroAnimationGet() const;
    // The point on the top of a cell's cube where sprites stand (its middle, near the front).
    Point3<float> CellStandPointGet(int column, int row) const;
    // The grid's column of the cave's column k, counted from its left wall (0; beyond it the
    // rock goes on), and the world's x of a point x units right of that wall's left edge.
    static int CaveColumnGet(int k);
    static float CaveXGet(float x);
    // Every bubble of the pool, in play or idle.
    std::vector<Bubble*> BubblesGet() const;

    MainGame& game = MainGame::instance;
    Player& player = Player::instance;
};
} // namespace TestSupport
} // namespace Velmora
