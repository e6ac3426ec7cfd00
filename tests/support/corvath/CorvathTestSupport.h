#pragma once
// Corvath's game-screen fixture: the shared game fixture on Corvath's built data, with the game
// screen and ship at hand, the level held in play by a stand-in enemy on request, and the
// layer's sprite widgets read back. Main thread only.

#include "Enemy.h"
#include "GameTestSupport.h"
#include "MainGame.h"
#include "Player.h"

#include <string>

namespace Velmora
{
namespace TestSupport
{
class CorvathFixture : public GameFixture
{
protected:
    CorvathFixture() : GameFixture("corvath") {}
    // The shared set-up and the animated-background manager the main menu uses.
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
    // Frames until the screen plays (state 1) with a stand-in enemy, so the level lasts; the
    // level's formation is taken out first unless asked to stay.
    void PlayReach(bool keepFormation = false);
    // Every enemy of the formation flagged dead and parked: the next slice drops them.
    void FormationClear();
    // The stand-in enemy out of the table: the level is won in the next playing slice.
    void HoldRelease();
    // The ship's current animation, or "".
    std::string ShipAnimationGet() const;

    MainGame& game = MainGame::instance;
    Player& player = Player::instance;
    // Never added to the world: only counted by the screen's table; it waits out of play.
    Enemy hold;
};
} // namespace TestSupport
} // namespace Velmora
