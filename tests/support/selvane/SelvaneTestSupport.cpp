/*
 * Sets up and reads a falling-column game for tests, working straight on its constants, grid and
 * blocks. A test starts a game, runs the fly-in out with PlayReach, and can then lay blocks,
 * recolour the falling column, drop it and read the board back. BoardPut and ColumnSet add
 * BLOCK_TEMPLATE_FIRST to a colour to get a template number; GridDraw and ColumnColoursGet
 * subtract it again.
 */
#include "SelvaneTestSupport.h"

#include "Block.h"
#include "GUI/GUIManager.h"
#include "JSONValue.h"
#include "SoundManagerOpenAL.h"
#include "SpritePlace.h"
#include "WholeNumber.h"

namespace Velmora
{
namespace TestSupport
{
namespace
{
// The name of the tune the sound manager was last asked to play.
struct MusicNameReader : SoundManagerCommon
{
    // Naming the member through the derived struct satisfies protected access, while the pointer's
    // type still belongs to the base, so it works on any SoundManagerCommon.
    static std::string Get(SoundManagerCommon& sound) { return sound.*(&MusicNameReader::musicName); }
};
} // namespace

void SelvaneFixture::TearDown()
{
    GameStop();
    GameFixture::TearDown();
}

void SelvaneFixture::GameStart(int level, int difficulty, unsigned seed)
{
    // Written before the screen starts, because the new game reads them; later writes would miss
    // it.
    theConsts->Set<int>("Level", level);
    theConsts->Set<int>("Difficulty", difficulty);
    ScreenStart(&game, seed);
}

std::vector<uint64_t> SelvaneFixture::CarriedGet() const
{
    const int level = WholeNumber::IntRead(theConsts->Get("Level"), "Level");
    const int difficulty = WholeNumber::IntRead(theConsts->Get("Difficulty"), "Difficulty");
    // The order matters: CarriedSet takes the level from place 0 and the difficulty from place 1.
    return {CarriedWordGet(level), CarriedWordGet(difficulty)};
}

void SelvaneFixture::CarriedSet(const std::vector<uint64_t>& carried)
{
    theConsts->Set<int>("Level", CarriedValueGet<int>(carried.at(0)));
    theConsts->Set<int>("Difficulty", CarriedValueGet<int>(carried.at(1)));
}

void SelvaneFixture::PlayReach()
{
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_FALLING; }))
        << "the fly-in never ended";
}

void SelvaneFixture::BoardPut(const std::vector<std::string>& rows)
{
    // Lines the strings up with the bottom: two strings fill rows ROWS - 2 and ROWS - 1. Pass at
    // most ROWS strings, each at least COLUMNS long.
    const int first = MainGame::ROWS - static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); i++)
    {
        for (int c = 0; c < MainGame::COLUMNS; c++)
        {
            const char cell = rows[i][static_cast<size_t>(c)];
            if (cell == '.')
            {
                // A dot leaves the cell as it was, so it does not clear a block already there.
                continue;
            }
            const int r = first + static_cast<int>(i);
            Block* block =
                game.BlockAvailableGet(MainGame::BLOCK_TEMPLATE_FIRST + (cell - '0'), Point2<int>(c, r));
            ASSERT_NE(block, nullptr);
            game.grid[c][r] = block->TemplateNumberGet();
        }
    }
}

std::vector<std::string> SelvaneFixture::GridDraw(size_t rowCount) const
{
    std::vector<std::string> rows;
    for (int r = MainGame::ROWS - static_cast<int>(rowCount); r < MainGame::ROWS; r++)
    {
        std::string row;
        for (int c = 0; c < MainGame::COLUMNS; c++)
        {
            const int v = game.grid[c][r];
            // Grid value 0 is an empty cell; template number 13 becomes '3', as 13 - 10 is 3.
            row += v == 0 ? '.' : static_cast<char>('0' + v - MainGame::BLOCK_TEMPLATE_FIRST);
        }
        rows.push_back(row);
    }
    return rows;
}

void SelvaneFixture::ColumnSet(int column, int row, int lowest, int middle, int top)
{
    const int colours[3] = {lowest, middle, top};
    for (int i = 0; i < 3; i++)
    {
        Block* block = player.currentBlocks[i];
        ASSERT_NE(block, nullptr);
        SpritePlace::TemplateSet(block->sprite, MainGame::BLOCK_TEMPLATE_FIRST + colours[i]);
        // Row numbers grow downwards, so with row 12 the three blocks take rows 12, 11 and 10.
        block->GridPositionSet(Point2<int>(column, row - i));
    }
}

std::vector<int> SelvaneFixture::ColumnColoursGet() const
{
    std::vector<int> colours;
    for (const Block* block : player.currentBlocks)
    {
        // A missing block gives -1, which keeps the other colours at their own places.
        colours.push_back(block ? block->TemplateNumberGet() - MainGame::BLOCK_TEMPLATE_FIRST : -1);
    }
    return colours;
}

void SelvaneFixture::ColumnDrop()
{
    // The next column may already be falling when the state is looked at, so a changed lowest
    // block also counts as the end of this drop.
    const Block* lowest = player.currentBlocks[0];
    ASSERT_TRUE(Until([this, lowest]()
                      { return game.state != MainGame::STATE_FALLING || player.currentBlocks[0] != lowest; },
                      3000, 16, {KEY_DOWN}))
        << "the column never came to rest";
}

bool SelvaneFixture::LayerShownCheck(const char* name)
{
    return GUIManager::instance.WidgetGetByPath(name) != nullptr;
}

std::string SelvaneFixture::MusicNameGet()
{
    return MusicNameReader::Get(SoundManagerOpenAL::instance);
}
} // namespace TestSupport
} // namespace Velmora
