#pragma once
// Quenlow's game-screen fixture: the shared game fixture on Quenlow's built data, with the game
// screen and paddle at hand, frames run until a condition holds, cells of the board made into the
// blocks a test needs, balls put where a test needs them and sounds counted. Main thread only.

#include "Ball.h"
#include "Cube.h"
#include "GameTestSupport.h"
#include "MainGame.h"
#include "Player.h"
#include "Point3.h"

#include <string>

namespace Velmora
{
class VornSprite;

namespace TestSupport
{
class QuenlowFixture : public GameFixture
{
protected:
    QuenlowFixture() : GameFixture("quenlow") {}
    void TearDown() override;

    // The game screen as the stack's only screen, or over the main menu.
    void GameStart(unsigned seed = 1, bool overMenu = false);
    // Replays: the game screen, started with the seed; the hash of its state and the world; its
    // level, lives and score.
    GameState* GameScreenGet() override { return &game; }
    void ReplayGameStart(unsigned seed) override { GameStart(seed); }
    uint64_t StateHashGet() const override { return PlayHashGet(game, player); }
    PlayProgress ProgressGet() const override { return WorldProgressGet(player); }
    // Frames of ms until the condition holds; false after the bound.
    template <class Condition>
    bool Until(Condition condition, int frames = 3000, unsigned ms = 16)
    {
        for (int i = 0; i < frames && !condition(); ++i)
        {
            Frame(ms);
        }
        return condition();
    }
    // Frames until the screen plays (state 1).
    void PlayReach();
    // The game cube at a board cell (column 0 and LevelWidth + 1 are the borders, row 0 the far
    // border), or null.
    Cube* CubeAt(int column, int row) const;
    // The cell made a cube of the template Number (its kind and height as the board set-up makes
    // them).
    Cube* CellSet(int column, int row, int number);
    // Every breakable block of the board made floor but the cell's, which becomes one of number.
    Cube* BoardLeave(int column, int row, int number);
    // The world box of a cell's cube.
    Box3<float> CellBoxGet(int column, int row) const;
    // The first ball, moving from p at velocity v (its age fixing its speed).
    Ball* BallSet(const Point3<float>& p, const Point3<float>& v, unsigned age = 0);
    // The number of instances of a sound playing now (-1 when it failed to load).
    int Playing(MainGame::SoundId id);
    // Every sound of the screen stopped.
    void SoundsStop();
    // The live world sprites of a Number.
    int SpritesCount(int number) const;
    VornSprite* SpriteFirst(int number) const;
    // The tune the sound manager was last asked to play.
    static std::string MusicNameGet();

    MainGame& game = MainGame::instance;
    Player& player = Player::instance;
};
} // namespace TestSupport
} // namespace Velmora
