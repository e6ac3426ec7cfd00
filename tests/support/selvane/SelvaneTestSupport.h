#pragma once
// Selvane's game-screen fixture: the shared game fixture on Selvane's built data, with the game
// screen and the player at hand, the level and difficulty written as the menu writes them, and
// boards and columns set up in the test from rows of digits. Main thread only.

#include "GameTestSupport.h"
#include "MainGame.h"
#include "Player.h"

#include <string>
#include <vector>

namespace Velmora
{
class SoundManagerCommon;

namespace TestSupport
{
class SelvaneFixture : public GameFixture
{
protected:
    SelvaneFixture() : GameFixture("selvane") {}
    void TearDown() override;

    // "Level" and "Difficulty" written into the constants, then the game screen as the stack's
    // only screen.
    void GameStart(int level = 1, int difficulty = 2, unsigned seed = 1);
    // Replays: the game screen, started with the seed; the hash of its state and the world; its
    // level, lives and score.
    GameState* GameScreenGet() override { return &game; }
    void ReplayGameStart(unsigned seed) override { ScreenStart(&game, seed); }
    uint64_t StateHashGet() const override { return PlayHashGet(game, player); }
    PlayProgress ProgressGet() const override { return {game.stage, player.lives, player.rolling.score}; }
    // The "Level" and "Difficulty" the menu wrote last, which every new game reads.
    std::vector<uint64_t> CarriedGet() const override;
    void CarriedSet(const std::vector<uint64_t>& carried) override;
    // Frames of ms until the condition holds; false after the bound.
    template <class Condition>
    bool Until(Condition condition, int frames = 3000, unsigned ms = 16, std::initializer_list<int> keys = {})
    {
        for (int i = 0; i < frames && !condition(); ++i)
        {
            Frame(ms, keys);
        }
        return condition();
    }
    // Frames until the fly-in has ended and the first column falls.
    void PlayReach();
    // Blocks resting on the board from rows of 8 characters, the last string the bottom row:
    // '.' empty, a digit d the colour d (template Number 10 + d).
    void BoardPut(const std::vector<std::string>& rows);
    // The bottom rows of the grid drawn the same way.
    std::vector<std::string> GridDraw(size_t rowCount) const;
    // The falling column's colours (lowest first) and its lowest block's cell.
    void ColumnSet(int column, int row, int lowest, int middle, int top);
    // The colours of the falling column, lowest first (template Number - 10).
    std::vector<int> ColumnColoursGet() const;
    // Frames with the down key held until the column has come to rest.
    void ColumnDrop();
    // Whether a layer of that name is in the GUI manager's tree.
    static bool LayerShownCheck(const char* name);
    // The tune the sound manager was last asked to play.
    static std::string MusicNameGet();

    MainGame& game = MainGame::instance;
    Player& player = Player::instance;
};
} // namespace TestSupport
} // namespace Velmora
