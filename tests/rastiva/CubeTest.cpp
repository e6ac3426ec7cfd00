// Rastiva's game cubes on landscapes written by the tests, played by hops with the real data,
// seeded and headless: the cell format (heights from 00, letters by their arithmetic), the upgrade
// and downgrade table with its scores and sounds, the shadowed variant and the test that ends a
// level, which no cell the game cannot fill holds back.
#include "JSONValue.h"
#include "RastivaTestSupport.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"

#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Each test writes a small landscape, moves the player over it hop by hop, then reads back the
// template, score, sounds and game state. SetUp brings a game to the playing state first, so a
// test can swap the layout and hop at once. A row holds three characters a cell, a letter for the
// cube and two digits for its height, and blanks leave a cell empty: in "   A01C05" the 'A' is in
// column 1 and the 'C' in column 2. The start cube gives nothing until the player lands on it
// again, so tests hop away and back to fill it.
class CubeTest : public RastivaFixture
{
protected:
    void SetUp() override
    {
        RastivaFixture::SetUp();
        GameStart(3);
        PlayReach();
    }
    int Score() const { return player.rolling.score; }
    // Heights use this width too: a cell's digits count cube widths, so "05" puts the top at 5
    // widths.
    float CubeWidth() const { return VornManagerOpenGL::instance.cubeSizeInUnits.x; }
};

TEST_F(CubeTest, AStarCellBuildsItsCubeOnAColumnOfOneCubeWidthAndFillsInTwoLandings)
{
    LayoutSet({"", "   A01C05"});
    Cube* star = CubeAt(2, 1);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->type, 3);
    EXPECT_FALSE(star->done);
    EXPECT_FLOAT_EQ(star->vornCube->vertices[0].y, 5.0f * CubeWidth());
    EXPECT_FLOAT_EQ(star->vornCube->vertices[4].y, 4.0f * CubeWidth());
    const int SS = game.FILLED_STAR_SCORE;
    // With a value of zero the score checks below would pass even if no landing scored.
    ASSERT_GT(SS, 0);

    // Silence first, so the counts below cover this one hop.
    SoundsStop();
    Hop(KEY_RIGHT);
    star = CubeAt(2, 1);
    EXPECT_EQ(TemplateAt(2, 1), 9) << "half filled";
    EXPECT_FALSE(star->done);
    EXPECT_EQ(Score(), SS);
    EXPECT_EQ(Playing(MainGame::SOUND_CUBE_HALF_UPGRADE), 1);
    EXPECT_EQ(Playing(MainGame::SOUND_CUBE_UPGRADE), 0);
    EXPECT_FLOAT_EQ(player.position.y, 5.0f * CubeWidth()) << "the player stands on the star's top";

    // Stepping back does two things: it fills the 'A' box for its own points, and it makes the
    // next hop a second landing on the star.
    Hop(KEY_LEFT);
    SoundsStop();
    const int afterBox = Score();
    EXPECT_EQ(afterBox, SS + game.FILLED_BOX_SCORE_1);
    Hop(KEY_RIGHT);
    EXPECT_EQ(TemplateAt(2, 1), 12) << "filled";
    EXPECT_TRUE(CubeAt(2, 1)->done);
    EXPECT_EQ(Score(), afterBox + SS);
    EXPECT_EQ(Playing(MainGame::SOUND_CUBE_UPGRADE), 1);
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON) << "every cube is done";
}

TEST_F(CubeTest, ABulbTogglesWithEveryLandingAndOnlyALitBulbCountsAsDone)
{
    // Two bulbs let one be lit while the other is off. The score goes SB, 2 * SB, then back to SB
    // when the hop left lands on the lit first bulb.
    LayoutSet({"", "   A01D01D01"});
    const int SB = game.FILLED_BULB_SCORE;
    Hop(KEY_RIGHT);
    EXPECT_EQ(TemplateAt(2, 1), 13);
    EXPECT_EQ(Score(), SB);
    Hop(KEY_RIGHT);
    EXPECT_EQ(Score(), 2 * SB);
    SoundsStop();
    Hop(KEY_LEFT);
    EXPECT_EQ(TemplateAt(2, 1), 4) << "switched off";
    EXPECT_FALSE(CubeAt(2, 1)->done);
    EXPECT_EQ(Score(), SB) << "switching off takes the points back";
    EXPECT_EQ(Playing(MainGame::SOUND_CUBE_DOWNGRADE), 1);
    Hop(KEY_LEFT);
    EXPECT_EQ(game.state, MainGame::STATE_PLAY) << "the first bulb is off";
    Hop(KEY_RIGHT);
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON) << "the last landing lit it";
}

TEST_F(CubeTest, DowngradesTakeEachStepBackWithItsPoints)
{
    LayoutSet({"", "   A01B01C01D01"});
    // One step back: the template the cube is put in, the one it must drop to and the points lost.
    // Zero points mean that nothing changes and no sound plays.
    struct Case
    {
        int column;
        int fromTemplate;
        int toTemplate;
        int points;
    };
    const std::vector<Case> cases = {
        {1, 11, 1, game.FILLED_BOX_SCORE_1}, {2, 10, 2, game.FILLED_BOX_SCORE_2},
        {3, 12, 9, game.FILLED_STAR_SCORE},  {3, 9, 3, game.FILLED_STAR_SCORE},
        {4, 13, 4, game.FILLED_BULB_SCORE},  {4, 4, 4, 0},
    };
    for (const Case& c : cases)
    {
        // Init puts the cube straight into the wanted state without a landing, so no points come
        // in. One cube width and 0 are the top and bottom of a cell of height "01".
        CubeAt(c.column, 1)->Init(c.fromTemplate, CubeAt(c.column, 1)->gridIndex, CubeWidth(), 0.0f);
        const int before = Score();
        SoundsStop();
        game.DeactivateCube(CubeAt(c.column, 1)->vornCube);
        EXPECT_EQ(TemplateAt(c.column, 1), c.toTemplate) << c.fromTemplate;
        EXPECT_EQ(Score(), before - c.points) << c.fromTemplate;
        EXPECT_EQ(Playing(MainGame::SOUND_CUBE_DOWNGRADE), c.points ? 1 : 0) << c.fromTemplate;
    }
    // A null cube must be accepted; the test only has to get past this call.
    game.DeactivateCube(nullptr);
}

TEST_F(CubeTest, CubesThatCanNeverBeFilledAreLeftOutSoTheLevelCanEnd)
{
    // Types 5 to 8 ('E' to 'H', and 'Y' of the next set) and 0 ('T'): no landing fills them.
    for (const char* letter : {"E", "F", "G", "H", "T", "Y"})
    {
        LayoutSet({"", std::string("   A01B01") + letter + "01"});
        EXPECT_NE(WarningsTake().find("whose cube can never be filled; it is left out"), std::string::npos)
            << letter;
        EXPECT_EQ(CubeAt(3, 1), nullptr);
        ASSERT_EQ(game.cubes.size(), 2u);
        // The start box needs the hop back, so these two landings fill both remaining cubes, and
        // the win shows that the third cell holds nothing back.
        Hop(KEY_RIGHT);
        Hop(KEY_LEFT);
        EXPECT_TRUE(CubeAt(1, 1)->done);
        EXPECT_TRUE(CubeAt(2, 1)->done);
        EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON) << letter;
    }
}

TEST_F(CubeTest, CubesOfHeightZeroStandOnAltitudeZeroAndArePlayed)
{
    // The top lies at 0 and the bottom one width below it, so a player standing here is exactly on
    // the limit below which a fall costs a life.
    LayoutSet({"", "   A00B00"});
    ASSERT_NE(CubeAt(2, 1), nullptr);
    EXPECT_FLOAT_EQ(CubeAt(2, 1)->top, 0.0f);
    EXPECT_FLOAT_EQ(CubeAt(2, 1)->bottom, -CubeWidth());
    Hop(KEY_RIGHT);
    EXPECT_FLOAT_EQ(player.position.y, 0.0f);
    EXPECT_EQ(game.state, MainGame::STATE_PLAY) << "the player stands; it does not fall";
    EXPECT_EQ(Score(), game.FILLED_BOX_SCORE_2);
    Hop(KEY_LEFT);
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON);
}

TEST_F(CubeTest, LettersPastTBuildTheNextSetAndLettersNToSStandDoneAndInert)
{
    // Without a template for it the level leaves the cell out.
    LayoutSet({"", "   A01B01N01"});
    EXPECT_NE(
        WarningsTake().find("has the cell \"N01\" at column 3, whose cube template 14 the level does not "
                            "have; it is left out."),
        std::string::npos);
    EXPECT_EQ(CubeAt(3, 1), nullptr);
    // A level with a template 14 (the filled box, renumbered).
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    JSONValue* inert = world.CubeTemplateGet(11)->Clone(HEAP_DEFAULT);
    inert->Set("Number", 14);
    // The template must be in the level definition before the next LayoutSet, which leaves out
    // cells without one.
    world.levelDefinition->Get("VornCubeTemplates")->Add(inert);
    LayoutSet({"", "   A01U01N01"});
    EXPECT_EQ(TemplateAt(2, 1), 21) << "'U' is the second set's 'A'";
    EXPECT_EQ(CubeAt(2, 1)->type, 1);
    EXPECT_EQ(TemplateAt(3, 1), 14);
    ASSERT_NE(CubeAt(3, 1), nullptr);
    EXPECT_EQ(CubeAt(3, 1)->type, 14);
    EXPECT_TRUE(CubeAt(3, 1)->done);
    Hop(KEY_RIGHT);
    // The second set lies 20 higher: the filled box 11 becomes 31, just as the empty box 1 became
    // 21.
    EXPECT_EQ(TemplateAt(2, 1), 31);
    const int filled = Score();
    EXPECT_EQ(filled, game.FILLED_BOX_SCORE_1);
    Hop(KEY_RIGHT);
    game.DeactivateCube(CubeAt(3, 1)->vornCube);
    EXPECT_EQ(TemplateAt(3, 1), 14) << "neither a landing nor a stuck red enemy changes it";
    EXPECT_EQ(Score(), filled);
    // The first hop lands on the filled 'U' and leaves it filled; the second fills the 'A'. The
    // 'N' has counted as done from the start.
    Hop(KEY_LEFT);
    Hop(KEY_LEFT);
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON);
}

TEST_F(CubeTest, ALandingWithNoCubeLeftToFillWins)
{
    LayoutSet({"", "   A01X01"});
    Frame(16, {KEY_RIGHT});
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLATFORM; }, 100))
        << "the platform's cell starts the ride";
    for (Cube* cube : game.cubes)
    {
        delete cube;
    }
    // The list must be emptied along with the deletes, or the next call would walk freed cubes.
    game.cubes.clear();
    game.ProcessCurrentCube();
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON) << "no game cube: the level is won";
}

TEST_F(CubeTest, AHigherLeftNeighbourShadowsTheCubeThroughItsUpgrades)
{
    // The 'C' has a higher cube on its left and the 'B' a lower one. A shadowed cube's template is
    // its type plus 120, so the star goes 123, 129, 132 where an open one goes 3, 9, 12.
    LayoutSet({"", "   A01B03C01"});
    EXPECT_FALSE(CubeAt(2, 1)->shadowed);
    EXPECT_TRUE(CubeAt(3, 1)->shadowed);
    EXPECT_EQ(TemplateAt(3, 1), 123);
    EXPECT_EQ(CubeAt(3, 1)->type, 3);
    Hop(KEY_RIGHT);
    Hop(KEY_RIGHT);
    EXPECT_EQ(TemplateAt(3, 1), 129) << "the half-filled star keeps the shadow";
    EXPECT_EQ(Score(), game.FILLED_BOX_SCORE_2 + game.FILLED_STAR_SCORE);
    Hop(KEY_LEFT);
    Hop(KEY_RIGHT);
    EXPECT_EQ(TemplateAt(3, 1), 132);
    EXPECT_TRUE(CubeAt(3, 1)->done);
}

TEST_F(CubeTest, TheShadowTestReadsTheCellBeforeInGridOrder)
{
    struct Case
    {
        std::vector<std::string> rows;
        int column;
        int row;
        bool shadowed;
    };
    // A cube in column 0 compares with the last cell of the row before.
    const std::string lastHigh = std::string(33, ' ') + "K09";
    // Only a strictly higher cell shadows: "B01" beside "A01" does not, "B02" does.
    const std::vector<Case> cases = {
        {{"", "   B01A01"}, 2, 1, false},   {{"", "   B02A01"}, 2, 1, true}, {{"", "   B01A02"}, 2, 1, false},
        {{lastHigh, "A01B01"}, 0, 1, true}, {{"", "A01B01"}, 0, 1, false},
    };
    for (const Case& c : cases)
    {
        LayoutSet(c.rows);
        ASSERT_NE(CubeAt(c.column, c.row), nullptr) << c.rows[1];
        EXPECT_EQ(CubeAt(c.column, c.row)->shadowed, c.shadowed) << c.rows[0] << "/" << c.rows[1];
        EXPECT_EQ(TemplateAt(c.column, c.row), c.shadowed ? 121 : 1) << c.rows[1];
    }
}

TEST_F(CubeTest, TheBlockTypePicksTheTemplateSetAndThePlatformIsNoGameCube)
{
    for (int blockType : {1, 2, 3, 4})
    {
        LayoutSet({"", "   A01B01X02"}, blockType);
        // Each block type moves the letters on by 20, so 'A' is 41 for block type 3, while the
        // platform's 'X' stays 100 in every set.
        EXPECT_EQ(TemplateAt(1, 1), 20 * (blockType - 1) + 1);
        EXPECT_EQ(TemplateAt(2, 1), 20 * (blockType - 1) + 2);
        EXPECT_EQ(TemplateAt(3, 1), 100);
        EXPECT_EQ(game.cubes.size(), 2u);
        // A grid index is the column plus the row times the world's width, here column 1 of row 1.
        EXPECT_EQ(player.cubeIndex, 1 + WorldWidthGet()) << "the start is the first 'A'";
    }
}
} // namespace
