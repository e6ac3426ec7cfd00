#pragma once
// Dusmere's game-screen fixture: the shared game fixture on Dusmere's built data, with the game
// screen and hero at hand, frames run until a condition holds, and small patches of cubes made
// on the loaded level around a cell (their altitudes set, missing cubes added). Main thread only.

#include "GameTestSupport.h"
#include "MainGame.h"
#include "Player.h"
#include "Point3.h"

#include <string>

namespace Velmora
{
class VornCubeCommon;

namespace TestSupport
{
class DusmereFixture : public GameFixture
{
protected:
    DusmereFixture() : GameFixture("dusmere") {}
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
    // Frames until the screen plays (state 1).
    void PlayReach();
    // A 3 x 3 patch of flat cubes of the plain Number around a cell: the centre at 0, each
    // neighbour (in the order right, left, back, front, back-left, back-right, front-left,
    // front-right) at its altitude, or no cube where that altitude is NO_CUBE.
    void PatchSet(int column, int row, const float neighbours[8]);
    // The world point of a cell's top (x, altitude, z) offset by (dx, dz) from its back-left corner.
    Point3<float> CellPointGet(int column, int row, float dx, float dz) const;
    // The hero put at p, at rest, on the ground.
    void HeroPlace(const Point3<float>& p);
    // A cell whose 3 x 3 patch lies inside the grid (near the start point).
    void PatchCellGet(int* column, int* row) const;
    // The hero's current animation, or "".
    std::string HeroAnimationGet() const;

    static constexpr float NO_CUBE = -10000.0f;
    MainGame& game = MainGame::instance;
    Player& player = Player::instance;
    // The Number of the start point's cube (a plain cube).
    int plainNumber = 0;
};
} // namespace TestSupport
} // namespace Velmora
