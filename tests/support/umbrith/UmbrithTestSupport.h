#pragma once
// Umbrith's game-screen fixture: the shared game fixture on Umbrith's built data, with the game
// screen and player at hand, frames run until a condition holds, the player put on a cell of the
// grid, cells found by column and row, sounds counted and the tune read and stopped. Main thread
// only.

#include "GameTestSupport.h"
#include "MainGame.h"
#include "Player.h"
#include "Point3.h"

#include <string>

namespace Velmora
{
class VornCubeCommon;
class VornSprite;

namespace TestSupport
{
class UmbrithFixture : public GameFixture
{
protected:
    UmbrithFixture() : GameFixture("umbrith") {}
    void TearDown() override;

    // The game screen as the stack's only screen, or over the main menu.
    void GameStart(unsigned seed = 1, bool overMenu = false);
    // Replays: the game screen, started with the seed; the hash of its state and the world; its
    // level, lives and score.
    GameState* GameScreenGet() override { return &game; }
    void ReplayGameStart(unsigned seed) override { GameStart(seed); }
    uint64_t StateHashGet() const override { return PlayHashGet(game, player); }
    PlayProgress ProgressGet() const override { return WorldProgressGet(player); }
    // The bonus drop timer, which only the program's start clears.
    std::vector<uint64_t> CarriedGet() const override { return {CarriedWordGet(game.bonusDropTimer)}; }
    void CarriedSet(const std::vector<uint64_t>& carried) override
    {
        game.bonusDropTimer = CarriedValueGet<unsigned>(carried.at(0));
    }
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
    // The cube of a grid cell, or null.
    static VornCubeCommon* CubeAt(int column, int row);
    // The grid cell of the first cube numbered number (column, row), or (-1, -1).
    static void CellFind(int number, int* column, int* row);
    // The player standing on the top centre of a cell's cube, no hop under way.
    void PlayerPut(int column, int row);
    // The player's grid cell.
    void PlayerCellGet(int* column, int* row) const;
    // The number of instances of a sound playing now (-1 when it failed to load).
    int Playing(MainGame::SoundId id);
    // Every sound of the screen stopped.
    void SoundsStop();
    // The tune the sound manager was last asked to play.
    static std::string MusicNameGet();
    // The music stopped, waited for until the sound manager says so (false when it never does).
    static bool MusicStop();
    // The live world sprites of a Number.
    static int SpritesCount(int number);
    static VornSprite* SpriteFirst(int number);
    // The world sprite made from a named template last, live, or null.
    static VornSprite* SpriteNamed(const char* name);

    MainGame& game = MainGame::instance;
    Player& player = Player::instance;
};
} // namespace TestSupport
} // namespace Velmora
