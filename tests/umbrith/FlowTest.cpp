// Umbrith's playing screen on the real data, seeded, with the clock and keys injected and nothing
// drawn: the timer's end and the anvil, the goal with its rising cube, time bonus, spin, fly-out
// and next level, the freeze's end, a lost life, the ways a game ends, the message line (each
// level's message whole on its line), each level's tune and the silent pause key.
#include "Font.h"
#include "GUI/GUIManager.h"
#include "GUI/LabelWidget.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "JSONValue.h"
#include "MainMenu.h"
#include "SoundManagerOpenAL.h"
#include "SpritePlace.h"
#include "UmbrithTestSupport.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"
#include "WholeNumber.h"

#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Shortcuts for the flow tests. A test starts a seeded game, brings it to play with PlayReach,
// then writes the state it needs straight into game, player or a constant and steps frames by
// hand. Whatever a test sets after PlayReach is therefore acted on by the very next frame.
class FlowTest : public UmbrithFixture
{
protected:
    static GameState* Current() { return GameStateManager::instance.StateCurrentGet(); }
    static VornManagerOpenGL& World() { return VornManagerOpenGL::instance; }
    // Callers set both outputs to -1 first, so a column that is still negative afterwards means no
    // goal was found.
    void GoalCellGet(int* column, int* row) { CellFind(MainGame::CUBE_GOAL, column, row); }
    // A path without a widget gives (-1, -1), a point no test expects, so a missing label fails a
    // comparison instead of dereferencing null.
    static Point2<float> LabelPositionGet(const char* path)
    {
        Widget* label = GUIManager::instance.WidgetGetByPath(path);
        return label ? label->PositionAbsoluteGet() : Point2<float>(-1.0f, -1.0f);
    }
};

TEST_F(FlowTest, PlayGoesOnOnlyWhileMoreTimeIsLeftThanTheFrameTakes)
{
    // Worked through: 101 - 100 leaves 1 ms, so play goes on though the label already reads 0:00;
    // 100 - 100 leaves nothing and ends it; 61500 - 400 = 61100 ms shows as 1:01, the part of a
    // second being dropped.
    struct Case
    {
        unsigned left;
        unsigned frame;
        MainGame::State state;
        const char* shown;
    } cases[] = {
        {101, 100, MainGame::STATE_PLAY, "0:00"},
        {100, 100, MainGame::STATE_OUT_OF_TIME, "0:00"},
        {80, 100, MainGame::STATE_OUT_OF_TIME, "0:00"},
        {61500, 400, MainGame::STATE_PLAY, "1:01"},
    };
    for (const Case& c : cases)
    {
        GameStart(11);
        PlayReach();
        // Written after PlayReach, so the single frame below is the only one that takes from it.
        game.timeRemaining = c.left;
        Frame(c.frame);
        EXPECT_EQ(game.state, c.state) << c.left << " ms left, frame " << c.frame;
        // The times are unsigned: 80 - 100 would wrap to a huge number, so both the game and this
        // expectation must stop at 0.
        EXPECT_EQ(game.timeRemaining, c.left > c.frame ? c.left - c.frame : 0u);
        EXPECT_EQ(LabelTextGet("MainGame.LevelTime"), c.shown);
        GameStop();
    }
}

TEST_F(FlowTest, TheAnvilFallsFromFiftyOntoWhatIsUnderItAndCostsOneLife)
{
    // The floor is the height at which the anvil must come to rest: the top of the cube under the
    // player, or 0 where there is no cube.
    struct Case
    {
        bool overCube;
        float floor;
    } cases[] = {{true, 3.0f}, {false, 0.0f}};
    for (const Case& c : cases)
    {
        GameStart(12);
        PlayReach();
        int column = -1, row = -1;
        CellFind(MainGame::CUBE_GOAL, &column, &row);
        // One row past the goal, not on it: a player on the goal cell would enter STATE_GOAL in
        // the next frame and the time would never run out.
        PlayerPut(column, row + 1);
        ASSERT_EQ(CubeAt(column, row + 1)->FaceUpAltitudeGet(), 3.0f) << "the level's grass";
        if (!c.overCube)
        {
            // Over an empty cell beside the grid's edge rows.
            Point3<float> p = player.PositionGet();
            p.x = -16.0f;
            SpritePlace::PositionSet(player.sprite, p);
        }
        // Taken before the time runs out, as the anvil has to appear straight above this spot.
        const Point3<float> P = player.PositionGet();
        // A frame as long as the time left is enough to end play. The anvil is still at its full
        // 50 after this frame, so its fall starts with the next one.
        game.timeRemaining = 16;
        Frame(16);
        ASSERT_EQ(game.state, MainGame::STATE_OUT_OF_TIME);
        ASSERT_NE(game.anvil, nullptr);
        EXPECT_EQ(player.state, Player::PLAYER_OUT_OF_TIME);
        Point3<float> a = SpritePlace::PositionGet(game.anvil);
        EXPECT_EQ(a.x, P.x);
        EXPECT_EQ(a.y, 50.0f);
        EXPECT_EQ(a.z, P.z);
        EXPECT_EQ(LabelTextGet("MainGame.ScrollingText"), "Out of time!");
        EXPECT_EQ(LabelPositionGet("MainGame.ScrollingText"), Point2<float>(0.0f, 0.0f))
            << "in place at once";
        Frame(10);
        EXPECT_FLOAT_EQ(SpritePlace::PositionGet(game.anvil).y, 45.0f) << "0.5 units per ms";
        // 45 - 0.5 * dt stays above the floor until the frame that would take it below.
        const unsigned toAbove = static_cast<unsigned>((45.0f - c.floor) / 0.5f) - 2;
        Frame(toAbove);
        EXPECT_EQ(game.state, MainGame::STATE_OUT_OF_TIME);
        // The life goes when the anvil lands, not when the time ends.
        EXPECT_EQ(player.lives, 3);
        EXPECT_FLOAT_EQ(SpritePlace::PositionGet(game.anvil).y, c.floor + 1.0f);
        Frame(10);
        EXPECT_EQ(SpritePlace::PositionGet(game.anvil).y, c.floor) << "put on the top, not below it";
        EXPECT_EQ(game.state, MainGame::STATE_LIFE_LOST);
        EXPECT_EQ(player.lives, 2);
        EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), "2");
        EXPECT_EQ(LabelPositionGet("MainGame.ScrollingText"), Point2<float>(0.0f, 0.0f)) << "still in place";
        GameStop();
    }
}

TEST_F(FlowTest, TheGoalRisesThenCountsTheTimeIntoPointsSpinsFliesOffAndLoadsTheNextLevel)
{
    GameStart(13);
    PlayReach();
    int column = -1, row = -1;
    GoalCellGet(&column, &row);
    ASSERT_GE(column, 0) << "the level has a goal";
    PlayerPut(column, row);
    // A score other than zero shows that the bonus is added to the points already won and does not
    // replace them.
    player.rolling.score = 500;
    Frame(16);
    ASSERT_EQ(game.state, MainGame::STATE_GOAL);
    EXPECT_EQ(player.state, Player::PLAYER_GOAL);
    VornCubeCommon* goal = CubeAt(column, row);
    // Read after the frame that entered STATE_GOAL, so the rise checked below counts only the
    // frames played from here: 800 ms * 0.09 = 72 units.
    const float top = goal->FaceUpAltitudeGet();
    // A round amount for the bonus to count down. It can be set this early because the timer no
    // longer runs in STATE_GOAL, which is checked again once the cube has risen.
    game.timeRemaining = 10000;
    Frames(8, 100);
    EXPECT_EQ(game.state, MainGame::STATE_GOAL);
    EXPECT_NEAR(goal->FaceUpAltitudeGet(), top + 800 * 0.09f, 0.01f) << "90 units per second";
    EXPECT_FLOAT_EQ(player.PositionGet().y, Player::CubeTopCentreGet(goal).y) << "the player rides it up";
    Frames(5, 100);
    EXPECT_EQ(game.state, MainGame::STATE_GOAL) << "1300 ms";
    // Counted just before the frame that ends the rise, so the difference after it is the
    // fireworks alone.
    const int effects = World().particleEffects.SizeGet();
    Frame(100);
    ASSERT_EQ(game.state, MainGame::STATE_TIME_BONUS) << "1400 ms";
    EXPECT_EQ(World().particleEffects.SizeGet(), effects + game.FIREWORKS_COUNT);
    EXPECT_EQ(game.timeRemaining, 10000u) << "the timer stops at the goal";

    // Each frame turns dt * increment ms of time into points, truncated frame by frame.
    int expected = 500;
    unsigned left = game.timeRemaining;
    int frames = 0;
    // The frame limit keeps a bonus that never ends from hanging the test; the check for
    // STATE_SPIN after the loop then fails instead.
    while (game.state == MainGame::STATE_TIME_BONUS && frames++ < 1000)
    {
        const unsigned i = 16u * static_cast<unsigned>(game.PLAYER_TIME_BONUS_INCREMENT);
        // The last frame takes only what is left, so the unsigned time ends at exactly 0 and does
        // not wrap.
        const unsigned taken = left > i ? i : left;
        // The cast has to be made in each frame, as the game does it. Truncating one sum at the
        // end would keep the fractions the game drops and give a higher score.
        expected += static_cast<int>(static_cast<float>(taken) * game.PLAYER_TIME_BONUS_FACTOR);
        left -= taken;
        Frame(16);
        EXPECT_EQ(player.rolling.score, expected);
        EXPECT_LE(Playing(MainGame::SOUND_BONUS_POINT), 1) << "not restarted while it plays";
    }
    EXPECT_EQ(game.timeRemaining, 0u);
    EXPECT_EQ(LabelTextGet("MainGame.LevelTime"), "0:00");
    // The 500 from before plus at most 1000 for 10000 ms, so the factor can be no more than about
    // a tenth of a point per ms.
    EXPECT_LE(expected, 500 + 1000);
    ASSERT_EQ(game.state, MainGame::STATE_SPIN);
    EXPECT_EQ(player.state, Player::PLAYER_SPINNING);
    // Compared with the value after one flip time, so the test does not depend on which way the
    // player faces when the spin starts.
    const bool flip = player.sprite->flipX;
    Frame(game.PLAYER_SPIN_FLIP_TIME);
    EXPECT_NE(player.sprite->flipX, flip) << "a flip every flip time";
    Frames(static_cast<int>(game.PLAYER_SPIN_DURATION / 100), 100);
    EXPECT_EQ(game.state, MainGame::STATE_FLY_OUT);
    const float y = player.PositionGet().y;
    Frame(100);
    EXPECT_NEAR(player.PositionGet().y, y + 18.0f, 0.01f) << "180 units per second";
    // One frame fewer, because the 100 ms frame that measured the speed already belongs to the
    // fly-out.
    Frames(static_cast<int>(game.PLAYER_FLYOUT_DURATION / 100) - 1, 100);
    EXPECT_EQ(game.state, MainGame::STATE_FLY_OUT) << "the fly-out's time is not over";
    // Up to three more frames are allowed, so the exact frame in which the fly-out ends is not
    // fixed by this test.
    ASSERT_TRUE(Until([this]() { return game.state != MainGame::STATE_FLY_OUT; }, 3, 100));
    EXPECT_EQ(game.state, MainGame::STATE_NEXT_LEVEL);
    // STATE_NEXT_LEVEL is seen for one frame; the next one loads the level and goes straight to
    // its fly-in.
    Frame(16);
    EXPECT_EQ(World().currentLevel, 2);
    EXPECT_EQ(game.state, MainGame::STATE_FLY_IN);
    // The level's time is in seconds, the timer in milliseconds.
    EXPECT_EQ(game.timeRemaining, game.level.time * 1000);
    EXPECT_EQ(player.rolling.score, expected) << "the score stays";
    EXPECT_EQ(LabelTextGet("MainGame.LevelText"), "Level 2");
}

TEST_F(FlowTest, TheFreezesEndRunsPlayInTheSameFrame)
{
    GameStart(14);
    PlayReach();
    game.StateSet(MainGame::STATE_TRAFFIC_FROZEN);
    game.timeRemaining = 20000;
    Frame(16);
    EXPECT_EQ(game.state, MainGame::STATE_TRAFFIC_FROZEN);
    EXPECT_EQ(game.timeRemaining, 19984u) << "the timer runs while frozen";
    int column = -1, row = -1;
    GoalCellGet(&column, &row);
    // The player is put on the goal so that play's steps leave a visible trace: if they run in the
    // frame that ends the freeze, the state becomes STATE_GOAL and not merely STATE_PLAY.
    PlayerPut(column, row);
    // Leaves exactly one 16 ms frame of the freeze.
    game.stateTime = game.BONUS_FROZEN_TIME - 16;
    Frame(16);
    // 19984 - 16: the frame runs both the freeze's end and play's steps, yet its time is taken off
    // only once.
    EXPECT_EQ(game.timeRemaining, 19968u);
    EXPECT_EQ(game.state, MainGame::STATE_GOAL) << "play's steps ran in the frame the freeze ended";
}

TEST_F(FlowTest, ALostLifeReloadsTheLevelWithItsFullTimeAndKeepsTheScore)
{
    GameStart(15);
    PlayReach();
    const Point3<float> start = player.PositionGet();
    int column = -1, row = -1;
    GoalCellGet(&column, &row);
    // Moved away from the start, so finding the player there again proves that the reload put it
    // back.
    PlayerPut(column, row + 1);
    // Two marks with opposite fates: the 5000 ms must give way to the level's full time, while the
    // 777 points must survive the reload.
    game.timeRemaining = 5000;
    player.rolling.score = 777;
    player.Die();
    EXPECT_EQ(game.state, MainGame::STATE_LIFE_LOST);
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_FLY_IN; }));
    EXPECT_EQ(World().currentLevel, 1);
    EXPECT_EQ(game.timeRemaining, game.level.time * 1000);
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(player.rolling.score, 777);
    EXPECT_EQ(player.PositionGet().x, start.x);
    EXPECT_EQ(player.PositionGet().z, start.z);
    EXPECT_EQ(game.trafficFactor, 1.0f);
    int traffic = 0;
    // Adds up the sprites of every number from the first vehicle to the last log, both ends
    // included, so these numbers have to stay in one unbroken run.
    for (int n = MainGame::NUMBER_VEHICLE_FIRST; n <= MainGame::NUMBER_LOG_ALONG_Z; n++)
    {
        traffic += SpritesCount(n);
    }
    EXPECT_GT(traffic, 4) << "the lanes are filled again";
}

TEST_F(FlowTest, AGameEndsAtTheHighScoresByItsOwnFormForEachEnd)
{
    struct Case
    {
        bool lastLevel;
        bool overMenu;
        // What lies below the high-score screen.
        GameState* below;
    } cases[] = {
        // Out of lives: the stack is cleared for the main menu and the high scores.
        {false, false, &MainMenu::instance},
        {false, true, &MainMenu::instance},
        // Past the last level the playing screen is popped: what was below it stays.
        {true, true, &MainMenu::instance},
        {true, false, nullptr},
    };
    for (const Case& c : cases)
    {
        GameStart(16, c.overMenu);
        if (c.lastLevel)
        {
            // The game starts on level 1, so the last level is loaded directly instead of being
            // reached through all those before it.
            game.LevelLoad(World().levelCount);
        }
        PlayReach();
        player.rolling.score = 4321;
        if (c.lastLevel)
        {
            game.StateSet(MainGame::STATE_NEXT_LEVEL);
        }
        else
        {
            // With one life left, a single death ends the game.
            player.lives = 1;
            player.Die();
        }
        // Cleared in each case, or the 4321 left by the case before would satisfy the check even
        // if this game handed over no score.
        HighScoresScreen::instance.newScore = 0.0;
        ASSERT_TRUE(Until([]() { return Current() == &HighScoresScreen::instance; }))
            << c.lastLevel << c.overMenu;
        EXPECT_EQ(HighScoresScreen::instance.newScore, 4321.0);
        GameStateManager& states = GameStateManager::instance;
        // Index 0 is the bottom of the stack. A null below means that nothing is left under the
        // high scores, so that screen must itself be at the bottom.
        EXPECT_EQ(states.StateGet(0), c.below ? c.below : Current()) << c.lastLevel << c.overMenu;
        GameStop();
    }
}

TEST_F(FlowTest, AShortLevelDataEndsTheGameAfterItsLastLevelAsTheListsLastDoesWarnedOnce)
{
    // "LevelData" cut below the level list: the game once played on into levels of zeros (no
    // traffic, no logs, no clock), warning of each of their keys.
    struct Case
    {
        int levelsKept;
        const char* warning; // "" for none
    };
    // The untouched copy serves as the source for each case, which cuts a clone of its own, and is
    // put back at the end for the tests that follow.
    JSONValue* const shipped = theConsts->Get("LevelData")->Clone(HEAP_DEFAULT);
    const int listed = shipped->SizeGet();
    const std::string fewer = "Constant \"LevelData\" holds 3 levels, fewer than the " +
                              std::to_string(listed) +
                              " of the level list; the game ends after level 3, as after the last.\n";
    const std::string one = "Constant \"LevelData\" holds 1 level, fewer than the " + std::to_string(listed) +
                            " of the level list; the game ends after level 1, as after the last.\n";
    // The table holds bare pointers into the two strings above, so those must outlive it and stay
    // unchanged.
    const Case cases[] = {{listed, ""}, {3, fewer.c_str()}, {1, one.c_str()}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.levelsKept);
        JSONValue* levels = shipped->Clone(HEAP_DEFAULT);
        levels->SizeSet(c.levelsKept);
        theConsts->Set("LevelData", levels);
        GameStart(18, true);
        // The count comes from the level list and does not shrink with the data, so the game's end
        // cannot rest on levelCount alone.
        ASSERT_EQ(World().levelCount, listed);
        const std::string warnings = WarningsTake();
        // Compares from the word Constant on, leaving out whatever stands before it. The empty
        // case is split off because find would give npos, and substr throws for a position past
        // the end.
        EXPECT_EQ(warnings.empty() ? warnings : warnings.substr(warnings.find("Constant")), c.warning);
        // With one level kept, GameStart has already loaded the last one.
        if (c.levelsKept > 1)
        {
            game.LevelLoad(c.levelsKept);
        }
        PlayReach();
        player.rolling.score = 4321;
        game.StateSet(MainGame::STATE_NEXT_LEVEL);
        HighScoresScreen::instance.newScore = 0.0;
        ASSERT_TRUE(Until([]() { return Current() == &HighScoresScreen::instance; }));
        EXPECT_EQ(HighScoresScreen::instance.newScore, 4321.0);
        EXPECT_EQ(GameStateManager::instance.StateGet(0), &MainMenu::instance);
        EXPECT_EQ(World().currentLevel, c.levelsKept) << "no level past the data";
        // The warning was taken right after the start, so the way to the high scores must add
        // none.
        EXPECT_EQ(WarningsTake(), "");
        GameStop();
    }
    theConsts->Set("LevelData", shipped);
}

TEST_F(FlowTest, ALevelThatFailsToLoadEndsTheGame)
{
    GameStart(17, true);
    PlayReach();
    // One past the last level, a number for which there is nothing to load.
    game.LevelLoad(World().levelCount + 1);
    WarningsTake();
    EXPECT_FALSE(game.levelReady);
    ASSERT_TRUE(Until([]() { return Current() == &HighScoresScreen::instance; }));
    EXPECT_EQ(GameStateManager::instance.StateGet(0), &MainMenu::instance);
}

TEST_F(FlowTest, ALevelWithNoCubeToStandOnIsNotPlayedAndEndsTheGame)
{
    // The check's words say the level cannot be played: it is not set up, and the game ends as
    // after a level that does not load.
    GameStart(17, true);
    // The order matters: the reload brings the cubes back, so they are deleted after it and before
    // LevelInit looks for one to stand on. levelsRead is emptied because this game has already
    // read the level, and a level's faults are warned only once a game.
    game.LevelDeinit();
    ASSERT_TRUE(World().LevelReload());
    WorldCubesDelete();
    game.levelsRead.Clear();
    game.LevelInit();
    const std::string warnings = WarningsTake();
    EXPECT_NE(warnings.find("and no cube is one to stand on and leave: the level cannot be played.\n"),
              std::string::npos)
        << warnings;
    EXPECT_FALSE(game.levelReady);
    EXPECT_EQ(player.sprite, nullptr) << "no player is made";
    EXPECT_TRUE(GameLeftCheck(60));
    EXPECT_EQ(GameStateManager::instance.StateCurrentGet(), &HighScoresScreen::instance);
}

TEST_F(FlowTest, EachLevelPlaysTheTuneItsDataNamesAgainWhenItStopsAndOneWithoutATuneNone)
{
    JSONValue* levels = theConsts->ElementGet("LevelData");
    ASSERT_TRUE(levels && levels->SizeGet() >= 2);
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    GameStart(23);
    PlayReach();
    // Copied into a string, so the comparisons further down do not depend on the constant's own
    // text.
    const std::string first = static_cast<const char*>(*levels->Get(0)->Get("Music"));
    EXPECT_EQ(MusicNameGet(), first);
    ASSERT_TRUE(MusicStop());
    Frame(16);
    EXPECT_FALSE(sound.musicSource.StoppedCheck()) << "started again";
    EXPECT_EQ(MusicNameGet(), first);
    // A "Music" that is not a text is warned, naming the level, and the level plays no tune.
    JSONValue* music = levels->Get(1)->ElementGet("Music");
    ASSERT_NE(music, nullptr);
    // Saved before the value is overwritten with a number, so that it can be put back.
    const std::string second = static_cast<const char*>(*music);
    music->Set(0);
    // Stopped by hand before the load, so a source that is still stopped ten frames later shows
    // that level 2 started nothing.
    ASSERT_TRUE(MusicStop());
    game.LevelLoad(2);
    // Put back straight after the load and before the next assertion, which could leave the test
    // early. The same goes for the level's time in the test below.
    music->Set(second.c_str());
    EXPECT_NE(WarningsTake().find("LevelData/1/Music"), std::string::npos);
    ASSERT_TRUE(game.levelReady);
    Frames(10, 16);
    EXPECT_TRUE(sound.musicSource.StoppedCheck());
    // The name is still that of level 1's tune, so no other was loaded in its place.
    EXPECT_EQ(MusicNameGet(), first);
}

TEST_F(FlowTest, ALevelWithoutTimeHasNoTimeLimit)
{
    JSONValue* time = theConsts->ElementGet("LevelData")->ElementGet(0)->ElementGet("Time");
    ASSERT_NE(time, nullptr);
    const int seconds = WholeNumber::IntRead(time, nullptr);
    // A time of 0 is warned about, yet the level is played without a limit. A negative time,
    // tested further down, is mended to a limit instead.
    time->Set(0);
    GameStart(20);
    time->Set(seconds);
    EXPECT_NE(WarningsTake().find("LevelData/0/Time"), std::string::npos) << "the warning names the level";
    PlayReach();
    const std::string shown = LabelTextGet("MainGame.LevelTime");
    // Five seconds of play, enough to change the label if the timer were running.
    Frames(50, 100);
    EXPECT_EQ(game.state, MainGame::STATE_PLAY);
    EXPECT_EQ(LabelTextGet("MainGame.LevelTime"), shown);
}

TEST_F(FlowTest, ALevelsFaultsAreWarnedOnceAGameNotAtEveryRetry)
{
    // One fault inside a lane's record and one in the level's own key, so both depths of the data
    // are covered.
    struct Case
    {
        const char* record; // null: the level's own key
        const char* key;
        double value;
        const char* warning;
    } cases[] = {
        {"CarArrowData", "Delay", 0, "Constant \"LevelData/0/CarArrowData/0/Delay\" is 0"},
        {nullptr, "Time", -1, "Constant \"LevelData/0/Time\" is -1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        JSONValue* level = theConsts->Get("LevelData")->Get(0);
        JSONValue* member = (c.record ? level->Get(c.record)->Get(0) : level)->ElementGet(c.key);
        ASSERT_NE(member, nullptr);
        const double was = *member;
        member->Set(c.value);
        // Counts each place where the text occurs, searching on from one character past the last
        // find, so a warning given twice gives 2 and fails.
        const auto count = [&c](const std::string& warnings)
        {
            int n = 0;
            for (size_t at = warnings.find(c.warning); at != std::string::npos;
                 at = warnings.find(c.warning, at + 1))
            {
                n++;
            }
            return n;
        };
        GameStart(21);
        EXPECT_EQ(count(WarningsTake()), 1);
        // A copy by value, taken after the faults were mended, to compare with the level after two
        // reloads.
        const UmbrithLevelData read = game.level;
        // A game starts with three lives, so two deaths still leave one and the level is loaded
        // again each time.
        for (int life = 0; life < 2; life++)
        {
            PlayReach();
            player.Die();
            ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_FLY_IN; }));
            EXPECT_EQ(WarningsTake(), "") << "retry " << life;
        }
        // The retries play the mended level.
        EXPECT_TRUE(game.timeLimited);
        // The reloaded level must equal the first reading, not the faulty constant, which is still
        // in place here.
        EXPECT_EQ(game.level.time, read.time);
        EXPECT_EQ(game.carArrowData[0].delay, read.carArrowData[0].delay);
        GameStop();
        // A new game reads the level again.
        GameStart(22);
        EXPECT_EQ(count(WarningsTake()), 1);
        GameStop();
        // Restored only now, as the second game also has to meet the fault for its warning to be
        // counted.
        member->Set(was);
    }
}

TEST_F(FlowTest, TheLevelsMessageCrossesTheScreenInEightSeconds)
{
    GameStart(18);
    EXPECT_EQ(LabelTextGet("MainGame.LevelText"), "Level 1");
    // rfind with position 0 can match only at the very start, so this checks that the message
    // begins with these words.
    EXPECT_EQ(LabelTextGet("MainGame.ScrollingText").rfind("Level 1:", 0), 0u);
    // The label moves 2048 units in 8000 ms, or 0.256 per ms: 1024 at the start, 512 after 2 s,
    // -512 after 6 s and -768 after 7 s. The frame of 0 ms reads the start position without moving
    // it.
    struct Step
    {
        unsigned frame;
        float x;
    } steps[] = {{0, 1024.0f}, {2000, 512.0f}, {4000, -512.0f}, {1000, -768.0f}};
    for (const Step& s : steps)
    {
        Frame(s.frame);
        EXPECT_NEAR(LabelPositionGet("MainGame.ScrollingText").x, s.x, 0.5f) << s.frame;
    }
    // The first of these frames completes the 8 s, the second goes past them, and the third must
    // change nothing.
    Frame(1000);
    Frame(1000);
    const float last = LabelPositionGet("MainGame.ScrollingText").x;
    Frame(1000);
    EXPECT_EQ(LabelPositionGet("MainGame.ScrollingText").x, last) << "it stays after its crossing";
}

// A message wider than its line is cut at the line's edge as it crosses; one that fits starts
// right of the screen and ends left of it.
TEST_F(FlowTest, EveryLevelsMessageFitsItsLineAndCrossesTheWholeScreen)
{
    GameStart(20);
    // The cast gives null for a missing widget as well as for one that is not a label, so the
    // assertion below covers both.
    LabelWidget* line =
        dynamic_cast<LabelWidget*>(GUIManager::instance.WidgetGetByPath("MainGame.ScrollingText"));
    ASSERT_NE(line, nullptr);
    Font* font = line->FontGet();
    ASSERT_NE(font, nullptr);
    const Box2<float> box = line->TextBoundsGet();
    // The out-of-time message uses the same line as the levels' messages, so it has to fit there
    // too.
    std::vector<std::string> keys = {"OutOfTime"};
    for (int n = 1; n <= World().levelCount; ++n)
    {
        keys.push_back("Level" + std::to_string(n));
    }
    for (const std::string& key : keys)
    {
        // The font's width is multiplied by the label's text scale to bring it to the units of the
        // box.
        const float width =
            font->OpaqueBoundsGet(GameScreen::TextGet(key.c_str()), false).width * line->TextScaleGet().x;
        EXPECT_LE(width, box.width) << key;
        // The text is centred in its box. In a box 1024 wide at x 0, a message 600 wide would
        // begin at 212: with the label at 1024 it starts at 1236, right of the screen, and with
        // the label at -1024 it ends at -212, left of it.
        const float left = box.x + (box.width - width) / 2.0f;
        EXPECT_GE(MainGame::SCROLLING_TEXT_START_POSITION.x + left, 1024.0f) << key;
        EXPECT_LE(MainGame::SCROLLING_TEXT_END_POSITION.x + left + width, 0.0f) << key;
    }
}

TEST_F(FlowTest, TheMenuKeyPausesAndResumesWithoutASound)
{
    GameStart(19);
    PlayReach();
    // Silences what the start of the game set off, so a sound found playing at the end can only
    // come from the pausing.
    SoundsStop();
    const unsigned left = game.timeRemaining;
    // The key is held for one frame and released in the next, so the second press further down
    // counts as a new one. Of these two frames only one still takes time from the level, hence the
    // left - 16 below.
    Frame(16, {KEY_ESCAPE});
    Frame(16);
    EXPECT_TRUE(game.pause.paused);
    EXPECT_NE(GUIManager::instance.WidgetGetByPath("Pause"), nullptr);
    Frames(10, 100);
    EXPECT_EQ(game.timeRemaining, left - 16) << "the time stands while paused";
    Frame(16, {KEY_ESCAPE});
    Frame(16);
    EXPECT_FALSE(game.pause.paused);
    for (int i = 0; i < MainGame::SOUND_COUNT; i++)
    {
        EXPECT_LE(Playing(static_cast<MainGame::SoundId>(i)), 0) << "sound " << i;
    }
}

// Without level 1's map the world refuses the level, as it refuses a map that does not read: the
// game ends at once instead of holding the player in a level without cubes, and names the file
// once a run (not again in the next game).
class LevelMapMissingTest : public LevelMapMissingFixture<UmbrithFixture>
{
};

TEST_F(LevelMapMissingTest, TheGameEndsRatherThanHoldThePlayerInTheLevelAndNamesTheMapOnceARun)
{
    // The number handed in serves as the seed, so the games differ from one another; each starts
    // above the main menu.
    GamesEndCheck([this](int n) { GameStart(n, true); });
}

} // namespace
