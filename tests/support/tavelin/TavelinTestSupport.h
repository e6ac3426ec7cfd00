#pragma once
// Tavelin's game-screen fixture: the shared game fixture on Tavelin's built data, with the game
// screen and player at hand and the board cleared on request. Main thread only.

#include "GameTestSupport.h"
#include "Player.h"
#include "Point3.h"

namespace Velmora
{
class MainGame;
class VornSprite;

namespace TestSupport
{
class TavelinFixture : public GameFixture
{
protected:
    TavelinFixture();
    void TearDown() override;

    // Starts the game screen as the game-state stack's only screen (its Init), after seeding the
    // random generator.
    void GameStart(unsigned seed = 1);
    // Frames until the game screen plays (state 1); fails the test after a bound.
    void PlayReach();
    // Every bug in play back in its pool at once.
    void BugsClear();
    // Every bug, flower, rock, bomb, explosion and bullet out of play at once.
    void BoardClear();
    // The game's state: its state, stage and score, the player's place and the place of every
    // object in play of every pool, in order.
    uint64_t StateHashGet() const override;
    // Replays: the game screen, started with the seed; its stage, lives and score.
    GameState* GameScreenGet() override;
    void ReplayGameStart(unsigned seed) override;
    PlayProgress ProgressGet() const override;
    // The middle of the sprite's collision box.
    static Point3<float> BoxCentreGet(VornSprite* sprite);

    MainGame& game;
    Player& player = Player::instance;
};
} // namespace TestSupport
} // namespace Velmora
