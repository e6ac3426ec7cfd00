// Quenlow's playing screen on the real data, seeded, with the clock and keys injected and nothing
// drawn: the chunks of a frame, the board from the layout, the music by level (as the file list
// names it), the camera's zoom, a lost ball, a won board, the way past the last level and out of
// lives, and quitting.
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "JSONValue.h"
#include "MainMenu.h"
#include "Platform/Clock.h"
#include "QuenlowFiles.h"
#include "QuenlowTestSupport.h"
#include "SoundManagerOpenAL.h"
#include "SpritePlace.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// The screen's frame with the chunks it runs recorded instead of played.
class ChunkRecorder : public MainGame
{
public:
    // Update is inherited unchanged, so the list shows how it splits a frame: one entry for each
    // chunk, its length in ms, in the order run.
    void ThrottledUpdate(unsigned ms) override { chunks.push_back(ms); }
    std::vector<unsigned> chunks;
};

// The helpers act on the fixture's game and player, so a test calls GameStart before it uses them.
// Board columns count the left border as 0, and board row 0 is the far border.
class FlowTest : public QuenlowFixture
{
protected:
    static GameState* Current() { return GameStateManager::instance.StateCurrentGet(); }
    int TemplateAt(int column, int row) const
    {
        Cube* cube = CubeAt(column, row);
        // A missing cell and a cube without a world cube both give -1, so a wrong board fails the
        // comparison instead of crashing the test.
        return cube && cube->vornCube ? cube->vornCube->templateNumber : -1;
    }
    // The ball sent over the open near edge: the next chunk loses it.
    void BallLose()
    {
        const Box3<float>& area = game.ballArea;
        // The ball is placed 5 units beyond the near edge and still moves outward: z grows towards
        // the player, and 100 units a second is 0.5 in a 5 ms chunk.
        BallSet(Point3<float>(area.x + area.width / 2.0f, Ball::ALTITUDE, area.z + area.depth + 5.0f),
                Point3<float>(0.0f, 0.0f, 100.0f));
    }
    Point3<float> FollowPointGet() const
    {
        const Point3<float>& B = game.cameraBase;
        // Only x follows the paddle, by a share of its distance from the camera's base: with a
        // factor of 0.5 and the paddle 40 to the right, the point lies 20 to the right.
        const float x = B.x - game.PLAYER_LOOK_AT_FACTOR * (B.x - player.PositionGet().x);
        return Point3<float>(x, B.y, B.z);
    }
    // The board built again from a layout (rows), 12 columns wide.
    void BoardRebuild(JSONValue* rows)
    {
        // The level gets the caller's pointer, so the rows must live as long as the level uses
        // them. Callers set layout back to nullptr before they call Deinit.
        game.level.layout = rows;
        game.level.levelWidth = 12;
        // The list holds plain pointers: clear alone would leak the cubes, and deleting without
        // clearing would leave dead pointers in the list that CubesBuild fills.
        for (Cube* cube : game.cubes)
        {
            delete cube;
        }
        game.cubes.clear();
        game.CubesBuild();
    }
    static float Distance(const Point3<float>& a, const Point3<float>& b)
    {
        const Point3<float> d = a - b;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
};

TEST_F(FlowTest, AFrameRunsWholeChunksThenTheRemainder)
{
    GameStart(3);
    // With an interval of 10, 35 ms gives three whole chunks and a rest of 5. An exact multiple
    // must add no empty chunk, and a frame of 0 ms must run none.
    struct Case
    {
        unsigned frame;
        std::vector<unsigned> chunks;
    } cases[] = {{35, {10, 10, 10, 5}}, {30, {10, 10, 10}}, {7, {7}}, {0, {}}};
    ChunkRecorder recorder;
    recorder.THROTTLED_UPDATE_INTERVAL = 10;
    for (const Case& c : cases)
    {
        recorder.chunks.clear();
        Clock::instance.loopDuration = c.frame;
        recorder.Update();
        EXPECT_EQ(recorder.chunks, c.chunks) << c.frame << " ms";
    }
    // The real game, at its own interval, must neither lose nor repeat time: the chunks add up to
    // the frame.
    const unsigned before = game.stateTime;
    Frame(35);
    EXPECT_EQ(game.stateTime, before + 35);
}

TEST_F(FlowTest, TheLayoutTableBuildsTheBoardBetweenItsBorders)
{
    GameStart(4);
    JSONValue rows;
    rows.ArraySet();
    // Layout row 0 becomes board row 1, behind the far border, and character i lands in column i +
    // 1. These five characters fill columns 1 to 5; the rest of the row is filled up with floor.
    rows.Set(0, "0A a1");
    rows.Set(1, "ABCDEFGHIJKLMNOP");
    rows.Set(2, 7);
    BoardRebuild(&rows);
    const int floor = QuenlowLevelData::FloorTemplateGet(game.level.floorType);
    const int border = QuenlowLevelData::BorderTemplateGet(game.level.borderType);
    const std::vector<int> first = {border, 1,     20,    floor, 50,    49,    floor,
                                    floor,  floor, floor, floor, floor, floor, border};
    for (int column = 0; column <= 13; column++)
    {
        EXPECT_EQ(TemplateAt(column, 1), first[column]) << "row 1, column " << column;
        EXPECT_EQ(TemplateAt(column, 0), border) << "far border, column " << column;
        EXPECT_EQ(TemplateAt(column, 3), column == 0 || column == 13 ? border : floor)
            << "a row that is no string";
    }
    // 'L' is the twelfth letter, 76 - 45 = 31. 'M' to 'P' are dropped, and column 13 is still
    // border, so the long row has not run over it.
    EXPECT_EQ(TemplateAt(12, 2), 'L' - 45) << "the long row is cut at the width";
    EXPECT_EQ(TemplateAt(13, 2), border);
    EXPECT_EQ(CubeAt(5, 1)->kind, QuenlowLevelData::KIND_TWO_HIT);
    EXPECT_EQ(CubeAt(1, 1)->kind, QuenlowLevelData::KIND_INDESTRUCTIBLE);
    EXPECT_EQ(CubeAt(1, game.level.levelHeight), nullptr) << "no near border";
    const float cw = VornManagerOpenGL::instance.cubeSizeInUnits.x;
    // A block's upper face lies one cube size above the floor's, which is at altitude 0.
    EXPECT_EQ(CubeAt(1, 1)->vornCube->FaceUpAltitudeGet(), cw);
    EXPECT_EQ(CubeAt(3, 1)->vornCube->FaceUpAltitudeGet(), 0.0f);
    // The level must let go of the rows before they are freed, as they are local to this test.
    game.level.layout = nullptr;
    rows.Deinit();
}

// A character of no cube template ('#', '"' to '/') was a block nothing could hit: the board could
// never be won.
TEST_F(FlowTest, ALayoutCharacterWithoutACubeTemplateIsBuiltAsFloor)
{
    GameStart(4);
    JSONValue rows;
    rows.ArraySet();
    // The 'A' after the three unknown characters shows that they take up their columns and do not
    // end the row: it must still be a block in column 4.
    rows.Set(0, "#\"/A");
    BoardRebuild(&rows);
    const int floor = QuenlowLevelData::FloorTemplateGet(game.level.floorType);
    for (int column = 1; column <= 3; column++)
    {
        EXPECT_EQ(TemplateAt(column, 1), floor) << "column " << column;
        EXPECT_EQ(CubeAt(column, 1)->kind, QuenlowLevelData::KIND_FLOOR) << "column " << column;
    }
    EXPECT_EQ(CubeAt(4, 1)->kind, QuenlowLevelData::KIND_BREAKABLE);
    game.level.layout = nullptr;
    rows.Deinit();
}

TEST_F(FlowTest, ThePaddleStartsInTheMiddleColumnByIntegerDivision)
{
    GameStart(4);
    const float cw = VornManagerOpenGL::instance.cubeSizeInUnits.x;
    // With both borders the board is 14 or 15 columns across, and half of either in whole numbers
    // is 7.
    for (int width : {12, 13})
    {
        game.level.levelWidth = width;
        // The start places are derived from the level's width, so they have to be set again after
        // it changes.
        game.BoardPlacesSet();
        EXPECT_EQ(game.paddleStart.x, 7.0f * cw) << width;
        EXPECT_EQ(game.cameraBase.x, 7.0f * cw) << width;
    }
    EXPECT_EQ(game.paddleStart.z, game.cameraBase.z - game.PLAYER_BOTTOM_OFFSET);
}

TEST_F(FlowTest, LevelsCycleThroughTheSevenTunes)
{
    // The levels either side of each wrap are tried: 7 and 14 must give 7, where a plain remainder
    // would give 0.
    const int cases[][2] = {{1, 1}, {7, 7}, {8, 1}, {14, 7}, {15, 1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(MainGame::MusicNumberGet(c[0]), c[1]) << "level " << c[0];
    }
    GameStart(4);
    EXPECT_EQ(MusicNameGet(), "Music/Music1");
    game.LevelLoad(8);
    ASSERT_TRUE(game.levelReady);
    EXPECT_EQ(MusicNameGet(), "Music/Music1");
    game.LevelLoad(7);
    EXPECT_EQ(MusicNameGet(), "Music/Music7");
    EXPECT_EQ(LabelTextGet("MainGame.LevelText"), "Level 7");
    // The file list names the tune played, and none for a level without data.
    char tune[32];
    ASSERT_TRUE(QuenlowFiles::LevelTuneGet(theConsts, 7, tune, sizeof(tune)));
    EXPECT_EQ(MusicNameGet(), tune);
    // The last level still has a tune; the numbers just outside the range, count + 1 and 0, must
    // be refused.
    const int count = QuenlowLevelData::CountGet(theConsts);
    ASSERT_TRUE(QuenlowFiles::LevelTuneGet(theConsts, count, tune, sizeof(tune)));
    EXPECT_EQ(std::string(tune), "Music/Music" + std::to_string(MainGame::MusicNumberGet(count)));
    EXPECT_FALSE(QuenlowFiles::LevelTuneGet(theConsts, count + 1, tune, sizeof(tune)));
    EXPECT_FALSE(QuenlowFiles::LevelTuneGet(theConsts, 0, tune, sizeof(tune)));
}

TEST_F(FlowTest, TheZoomMovesOverHalfASecondUnlessEnteredFromABonusState)
{
    GameStart(5);
    PlayReach();
    const Point3<float>& L = game.CAMERA_LOOK_AT_OFFSET;
    const Point3<float>& ZL = game.CAMERA_ZOOM_LOOK_AT_OFFSET;
    game.StateSet(MainGame::STATE_ZOOM);
    Frame(250);
    // At 250 of 500 ms the offset is the mean of the play and zoom offsets. The middle is allowed
    // 1 unit of error, the end of the move only 0.01.
    EXPECT_LT(Distance(VornCamera::instance.target, FollowPointGet() + (L + ZL) * 0.5f), 1.0f) << "half-way";
    Frame(250);
    EXPECT_LT(Distance(VornCamera::instance.target, FollowPointGet() + ZL), 0.01f);
    EXPECT_EQ(VornManagerOpenGL::instance.fadeCentre, VornCamera::instance.eye);
    game.StateSet(MainGame::STATE_PLAY);
    Frame(250);
    EXPECT_LT(Distance(VornCamera::instance.target, FollowPointGet() + (L + ZL) * 0.5f), 1.0f) << "leaving";
    // The second half of the way out is run as well, so the cases below start from a camera at
    // rest.
    Frame(250);
    for (MainGame::State from : {MainGame::STATE_SPEED, MainGame::STATE_FREEZE})
    {
        game.StateSet(from);
        game.StateSet(MainGame::STATE_ZOOM);
        // One short frame is enough to tell a cut from a move: the target must already be at the
        // full zoom offset. Leaving the zoom still takes the half second.
        Frame(5);
        EXPECT_LT(Distance(VornCamera::instance.target, FollowPointGet() + ZL), 0.01f)
            << "a cut from " << from;
        game.StateSet(MainGame::STATE_PLAY);
        Frame(250);
        EXPECT_LT(Distance(VornCamera::instance.target, FollowPointGet() + (L + ZL) * 0.5f), 1.0f) << from;
        Frame(250);
    }
}

TEST_F(FlowTest, ALostBallCostsALifeAndTheBoardKeepsItsDamage)
{
    GameStart(6);
    PlayReach();
    Cube* broken = nullptr;
    for (Cube* cube : game.cubes)
    {
        if (cube->kind == QuenlowLevelData::KIND_BREAKABLE)
        {
            broken = cube;
            break;
        }
    }
    ASSERT_NE(broken, nullptr);
    broken->Collide();
    ASSERT_EQ(broken->kind, QuenlowLevelData::KIND_FLOOR);
    BallLose();
    Frame(5);
    EXPECT_EQ(game.state, MainGame::STATE_BALL_LOST);
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), "2");
    EXPECT_TRUE(game.balls.empty());
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_FLY_IN; }));
    // The same cube pointer is read after the new fly-in, which works only because losing a ball
    // does not build the board again.
    EXPECT_EQ(broken->kind, QuenlowLevelData::KIND_FLOOR);
    EXPECT_EQ(broken->vornCube->FaceUpAltitudeGet(), 0.0f);
    ASSERT_EQ(game.balls.size(), 1u);
    EXPECT_EQ(game.balls[0]->state, Ball::STATE_HELD);
    EXPECT_EQ(player.state, Player::PLAYER_INACTIVE);
}

TEST_F(FlowTest, TheLastBlockWinsTheBoardAndTheNextLevelFollows)
{
    GameStart(7);
    PlayReach();
    // Template 20 is the 'A' block, which breaks at one hit, so a single Collide clears the board.
    Cube* last = BoardLeave(4, 4, 20);
    ASSERT_NE(last, nullptr);
    last->Collide();
    Frame(5);
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON);
    EXPECT_EQ(game.lastBlockPosition.x, last->vornCube->CentreGet().x);
    ASSERT_TRUE(Until([]() { return VornManagerOpenGL::instance.currentLevel == 2; }));
    EXPECT_EQ(game.state, MainGame::STATE_FLY_IN);
    EXPECT_TRUE(game.levelReady);
    EXPECT_EQ(LabelTextGet("MainGame.LevelText"), "Level 2");
}

TEST_F(FlowTest, AChunkThatLosesTheLastBallAndWinsEndsWonWithTheLifeTaken)
{
    GameStart(7);
    PlayReach();
    // The block is broken and the ball put out before the one 5 ms frame, so the same chunk finds
    // both. The win decides the state, but the life is still taken.
    BoardLeave(4, 4, 20)->Collide();
    BallLose();
    Frame(5);
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON);
    EXPECT_EQ(player.lives, 2);
}

TEST_F(FlowTest, PastTheLastLevelOrOutOfLivesTheScoreGoesToTheHighScoresOverTheMenu)
{
    for (bool lastLevel : {true, false})
    {
        GameStart(8, true);
        if (lastLevel)
        {
            game.LevelLoad(VornManagerOpenGL::instance.levelCount);
        }
        PlayReach();
        player.rolling.score = 4321;
        if (lastLevel)
        {
            BoardLeave(4, 4, 20)->Collide();
        }
        else
        {
            player.lives = 1;
            BallLose();
        }
        // The screen is a single instance that outlives each pass, so its score is cleared;
        // otherwise the second pass could succeed on the 4321 left by the first.
        HighScoresScreen::instance.newScore = 0.0;
        ASSERT_TRUE(Until([]() { return Current() == &HighScoresScreen::instance; })) << lastLevel;
        EXPECT_EQ(HighScoresScreen::instance.newScore, 4321.0);
        EXPECT_EQ(GameStateManager::instance.StateGet(0), &MainMenu::instance) << "the menu stays below";
        GameStop();
    }
}

TEST_F(FlowTest, ALevelWithoutDataEndsTheGameAtItsStart)
{
    GameStart(9, true);
    PlayReach();
    // Level 2 now counts as having no data, so winning level 1 moves on to it and the game ends
    // there. That is why currentLevel is 2 at the high scores.
    game.levelDataCount = 1;
    BoardLeave(4, 4, 20)->Collide();
    ASSERT_TRUE(Until([]() { return Current() == &HighScoresScreen::instance; }));
    EXPECT_EQ(VornManagerOpenGL::instance.currentLevel, 2);
}

TEST_F(FlowTest, ConfirmingTheQuitPopsBackToTheMenu)
{
    GameStart(10, true);
    PlayReach();
    // The handler is called directly in place of a click. The menu is then waited for, and as it
    // is both the current and the lowest state, no game screen is left above it.
    GameScreen::OnConfirmQuitYesClick(nullptr, nullptr);
    ASSERT_TRUE(Until([]() { return Current() == &MainMenu::instance; }));
    EXPECT_EQ(GameStateManager::instance.StateGet(0), &MainMenu::instance);
}

// Without level 1's map the world refuses the level, as it refuses a map that does not read: the
// game ends at once instead of holding the player in a level without cubes, and names the file
// once a run (not again in the next game).
class LevelMapMissingTest : public LevelMapMissingFixture<QuenlowFixture>
{
};

TEST_F(LevelMapMissingTest, TheGameEndsRatherThanHoldThePlayerInTheLevelAndNamesTheMapOnceARun)
{
    // The fixture holds the check and needs only a way to start a game; the lambda passes its
    // number on to GameStart.
    GamesEndCheck([this](int n) { GameStart(n, true); });
}

} // namespace
