// Rastiva's playing screen on the real data, seeded, with the clock and keys injected and nothing
// drawn: the clock, the tunes by level type (as the file list names them), the bonus tally, a
// death and a fall rebuilding the level, a faulty layout warned once and built inside its world,
// hops over the map's own cubes, the way past the last level (of the list or of the level data)
// and out of lives, and quitting.
#include "GUI/ContainerWidget.h"
#include "GUI/GUIManager.h"
#include "GUI/LabelWidget.h"
#include "GUI/SpriteWidget.h"
#include "GUI/WidgetChildSprite.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "JSONValue.h"
#include "MainMenu.h"
#include "Platform/Screen.h"
#include "RastivaFiles.h"
#include "RastivaTestSupport.h"
#include "SpriteAnimation.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"
#include "WholeNumber.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class FlowTest : public RastivaFixture
{
protected:
    static GameState* Current() { return GameStateManager::instance.StateCurrentGet(); }
    static Widget* WidgetAt(const std::string& path)
    {
        return GUIManager::instance.WidgetGetByPath(path.c_str());
    }
    static std::string TextAt(const std::string& path)
    {
        LabelWidget* label = dynamic_cast<LabelWidget*>(WidgetAt(path));
        return label ? label->TextGet() : "(none)";
    }
};

TEST_F(FlowTest, TheClockShowsFourFirstAndPlayResumesInTheFrameItCannotPay)
{
    for (unsigned ms : {1u, 16u, 250u, 999u, 1000u})
    {
        GameStart(4);
        PlayReach();
        game.StateSet(MainGame::STATE_CLOCK);
        Frame(ms);
        EXPECT_EQ(LabelTextGet("MainGame.ClockTime"), "4") << ms;
        EXPECT_TRUE(WidgetAt("MainGame.ClockTime")->VisibleCheck());
        int frames = 1;
        while (game.state == MainGame::STATE_CLOCK && frames < 5000)
        {
            const unsigned left = game.clockTime;
            Frame(ms);
            frames++;
            EXPECT_EQ(game.state == MainGame::STATE_PLAY, left < ms) << ms << " ms with " << left << " left";
            if (game.state == MainGame::STATE_CLOCK)
            {
                EXPECT_EQ(LabelTextGet("MainGame.ClockTime"), std::to_string(game.clockTime / 1000 + 1));
            }
        }
        EXPECT_EQ(game.state, MainGame::STATE_PLAY) << ms;
        EXPECT_FALSE(WidgetAt("MainGame.ClockTime")->VisibleCheck()) << "hidden when the clock runs out";
        GameStop();
    }
}

TEST_F(FlowTest, EachLevelPlaysTheTuneOfItsLevelType)
{
    GameStart(5);
    EXPECT_EQ(MusicNameGet(), "Music/Music1");
    // Level 7 is of type 2: the tune follows the type, not the level number.
    for (int level : {3, 7, 2})
    {
        game.LevelLoad(level);
        EXPECT_EQ(MusicNameGet(), "Music/Music" + std::to_string(game.levelData.levelType)) << level;
        // The tune the file list names for the level is the one played.
        char tune[32];
        ASSERT_TRUE(RastivaFiles::LevelTuneGet(theConsts, level, tune, sizeof(tune))) << level;
        EXPECT_EQ(MusicNameGet(), tune) << level;
    }
    EXPECT_EQ(MusicNameGet(), "Music/Music2");
    game.LevelLoad(7);
    EXPECT_EQ(MusicNameGet(), "Music/Music2");
    char tune[32];
    EXPECT_FALSE(RastivaFiles::LevelTuneGet(theConsts, 0, tune, sizeof(tune)));
    EXPECT_FALSE(RastivaFiles::LevelTuneGet(theConsts, theConsts->Get("LevelData")->SizeGet() + 1, tune,
                                            sizeof(tune)));
}

TEST_F(FlowTest, ALevelTypeTheGameCannotUsePlaysTheTuneOfTheTypeItReadsAsTheFileListNamesIt)
{
    // Level 3's "LevelType": a number, or a text when given.
    struct Case
    {
        int number;
        const char* text;
        const char* tune;
    } cases[] = {{9, nullptr, "Music/Music5"}, {0, nullptr, "Music/Music1"}, {0, "two", "Music/Music1"}};
    JSONValue* type = theConsts->Get("LevelData")->Get(2)->ElementGet("LevelType");
    ASSERT_NE(type, nullptr);
    const int was = WholeNumber::IntRead(type, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text ? c.text : std::to_string(c.number));
        if (c.text)
        {
            type->Set(c.text);
        }
        else
        {
            type->Set(c.number);
        }
        GameStart(5);
        game.LevelLoad(3);
        EXPECT_NE(WarningsTake().find("LevelData/2/LevelType"), std::string::npos);
        EXPECT_EQ(MusicNameGet(), c.tune);
        // The list reads the level as the game does, warning of the type again.
        char tune[32];
        ASSERT_TRUE(RastivaFiles::LevelTuneGet(theConsts, 3, tune, sizeof(tune)));
        EXPECT_STREQ(tune, c.tune);
        EXPECT_NE(WarningsTake().find("LevelData/2/LevelType"), std::string::npos);
        GameStop();
    }
    type->Set(was);
}

TEST_F(FlowTest, TheTallyShowsOneLinePerClassInItsOrderAndItsTotal)
{
    GameStart(6);
    PlayReach();
    const float height = static_cast<float>(Screen::instance.gameSize.y);
    int counts[MainGame::BONUS_CLASS_COUNT] = {};
    counts[MainGame::BONUS_GREEN] = 2;
    counts[MainGame::BONUS_ROCK] = 1;
    EXPECT_EQ(game.DisplayBonusShow(counts), 400);
    const std::string box = "MainGame.DisplayContainer.BonusContainerWidget";
    ASSERT_NE(WidgetAt(box), nullptr);
    EXPECT_FLOAT_EQ(WidgetAt(box)->PositionAbsoluteGet().y, height - 600.0f);
    struct Line
    {
        const char* icon;
        const char* modifier;
        const char* amount;
    };
    const Line lines[] = {{"RockIcon", " ", "200"}, {"GreenEnemyIcon", "x 2", "200"}};
    for (int m = 0; m < 2; m++)
    {
        const std::string line = box + ".BonusLine" + std::to_string(m);
        SpriteWidget* icon = dynamic_cast<SpriteWidget*>(WidgetAt(line + ".Icon"));
        ASSERT_NE(icon, nullptr) << m;
        Sprite* shown = icon->WidgetChildSpriteGet();
        ASSERT_TRUE(shown && shown->animation) << m;
        EXPECT_STREQ(shown->animation->name, lines[m].icon) << m;
        EXPECT_EQ(TextAt(line + ".ModifierText"), lines[m].modifier) << m;
        EXPECT_EQ(TextAt(line + ".AmountText"), lines[m].amount) << m;
        EXPECT_FLOAT_EQ(WidgetAt(line)->PositionRelativeGet().y, 100.0f * static_cast<float>(m));
    }
    EXPECT_EQ(WidgetAt(box + ".BonusLine2"), nullptr);
    EXPECT_FLOAT_EQ(WidgetAt(box + ".TotalLine")->PositionRelativeGet().y, 200.0f);
    EXPECT_EQ(TextAt(box + ".TotalLine.TotalText"), "400");
    game.DisplayBonusClear();
    EXPECT_EQ(WidgetAt(box), nullptr);
    game.DisplayBonusClear();
}

TEST_F(FlowTest, AnEmptyTallyAddsAnEmptyContainerAndNothingToTheScoreAndGoesWithTheRide)
{
    GameStart(7);
    PlayReach();
    player.rolling.score = 150;
    game.StateSet(MainGame::STATE_PLATFORM);
    EXPECT_EQ(player.rolling.score, 150);
    ContainerWidget* box =
        dynamic_cast<ContainerWidget*>(WidgetAt("MainGame.DisplayContainer.BonusContainerWidget"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ChildCountGet(), 0);
    EXPECT_FLOAT_EQ(box->PositionAbsoluteGet().y, static_cast<float>(Screen::instance.gameSize.y) - 400.0f);
    game.StateSet(MainGame::STATE_PLAY);
    EXPECT_EQ(WidgetAt("MainGame.DisplayContainer.BonusContainerWidget"), nullptr);
}

TEST_F(FlowTest, ADeathRebuildsTheLevelWithTheScoreKept)
{
    GameStart(8);
    PlayReach();
    LayoutSet({"", "   A01B01B01"});
    Hop(KEY_RIGHT);
    const int score = player.rolling.score;
    ASSERT_GT(score, 0);
    EXPECT_EQ(TemplateAt(2, 1), 10);
    SpriteOn(MainGame::NUMBER_DEADLY_1, 2, 1);
    Frame();
    EXPECT_EQ(game.state, MainGame::STATE_KILLED);
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), "2");
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_FLY_IN; }));
    EXPECT_EQ(player.rolling.score, score);
    EXPECT_EQ(player.lives, 2);
    for (Cube* cube : game.cubes)
    {
        EXPECT_FALSE(cube->done) << "every cube back to its first type";
    }
    PlayReach();
}

TEST_F(FlowTest, AFaultyLayoutIsWarnedOnceBuiltInsideItsWorldAndStartedOnItsFirstCube)
{
    // Level 1 without an 'A' cell (the player once started over nothing), its first row longer
    // than the world (once spilled into the next row) and a cell of no height (once stood at 858).
    JSONValue* layout = theConsts->Get("LevelData")->Get(0)->Get("Layout");
    ASSERT_TRUE(layout->ArrayCheck());
    std::string first = "   ";
    for (int column = 1; column < 24; column++)
    {
        first += "B01";
    }
    layout->Set(0, first.c_str());
    layout->Set(1, "   B01");
    layout->Set(2, "   C~~");
    for (int row = 3; row < layout->SizeGet(); row++)
    {
        layout->Set(row, "");
    }
    GameStart(12);
    const std::string width = std::to_string(WorldWidthGet());
    ASSERT_LT(WorldWidthGet(), 24);
    const std::string warnings = WarningsTake();
    for (const std::string& fault :
         {std::string("has no 'A' cell; the level starts on its first cube, \"B01\" at row 0, column 1."),
          "Layout/0\" has the cell \"B01\" at column " + width + ", past the world's " + width + " columns",
          std::string("Layout/2\" has the cell \"C~~\" at column 1, whose height is not two digits")})
    {
        EXPECT_NE(warnings.find(fault), std::string::npos) << fault << "\n" << warnings;
    }
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 3) << warnings;
    EXPECT_EQ(TemplateAt(0, 1), -1) << "nothing spilled into the next row";
    ASSERT_NE(CubeAt(1, 2), nullptr);
    EXPECT_FLOAT_EQ(CubeAt(1, 2)->top, VornManagerOpenGL::instance.cubeSizeInUnits.x);
    EXPECT_EQ(player.cubeIndex, 1);
    PlayReach();
    EXPECT_EQ(VornManagerOpenGL::instance.CubeGet(player.position), CubeAt(1, 0)->vornCube);
    // The level rebuilt after a death or a fall warns no more.
    game.LevelReset();
    EXPECT_EQ(game.state, MainGame::STATE_FLY_IN);
    EXPECT_EQ(WarningsTake(), "");
    PlayReach();
    EXPECT_EQ(VornManagerOpenGL::instance.CubeGet(player.position), CubeAt(1, 0)->vornCube);
}

TEST_F(FlowTest, TheHopperCrossesAHoleByACubeOfTheLevelsOwnMap)
{
    // A row of boxes with a hole and a plain cube of the map 12 high (the boxes' height): in the
    // hole the hopper crosses by it (once two boxes were left out as out of reach); beside it, it
    // bridges nothing and the boxes past the hole are left out, named.
    struct Case
    {
        int mapRow;
        const char* warning; // "" for none
    };
    const Case cases[] = {
        {1, ""},
        {0,
         "Constant \"LevelData/0/Layout\" has 2 cubes to fill that no hop from the start reaches (the first "
         "\"B01\" at row 1, column 4); they are left out.\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mapRow);
        GameStart(14);
        PlayReach();
        const float top = VornManagerOpenGL::instance.cubeSizeInUnits.x;
        LayoutSet({"", "A01B01B01   B01B01"}, 1, {{3, c.mapRow, top}});
        const std::string warnings = WarningsTake();
        EXPECT_EQ(warnings.empty() ? warnings : warnings.substr(warnings.find("Constant")), c.warning);
        const bool crossed = !*c.warning;
        EXPECT_EQ(CubeAt(4, 1) != nullptr, crossed);
        EXPECT_EQ(CubeAt(5, 1) != nullptr, crossed);
        if (!crossed)
        {
            GameStop();
            continue;
        }
        player.InvincibleSet(true);
        for (int hop = 1; hop <= 4; hop++)
        {
            Hop(KEY_RIGHT);
            EXPECT_EQ(game.state, MainGame::STATE_PLAY) << hop;
            EXPECT_EQ(VornManagerOpenGL::instance.CubeGet(player.position),
                      VornManagerOpenGL::instance.CubeGet(hop + WorldWidthGet()))
                << hop;
        }
        EXPECT_EQ(CubeAt(3, 1), nullptr) << "the map's cube is no game cube";
        EXPECT_TRUE(CubeAt(4, 1)->done) << "filled by the landing past the hole";
        GameStop();
    }
}

TEST_F(FlowTest, AShortLevelDataEndsTheGameAfterItsLastLevelAsTheListsLastDoesWarnedOnce)
{
    // The level list holds 10 levels: "LevelData" cut to fewer once played on through every level
    // of the list, saying nine times that the game ended.
    struct Case
    {
        int levelsKept;
        const char* warning; // "" for none
    };
    const Case cases[] = {
        {10, ""},
        {1, "Constant \"LevelData\" holds 1 level, fewer than the 10 of the level list; the game ends after "
            "level 1, as after the last.\n"},
        {3, "Constant \"LevelData\" holds 3 levels, fewer than the 10 of the level list; the game ends after "
            "level 3, as after the last.\n"},
    };
    JSONValue* const shipped = theConsts->Get("LevelData")->Clone(HEAP_DEFAULT);
    ASSERT_EQ(shipped->SizeGet(), 10);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.levelsKept);
        JSONValue* levels = shipped->Clone(HEAP_DEFAULT);
        levels->SizeSet(c.levelsKept);
        theConsts->Set("LevelData", levels);
        GameStart(15, true);
        const std::string warnings = WarningsTake();
        EXPECT_EQ(warnings.empty() ? warnings : warnings.substr(warnings.find("Constant")), c.warning);
        if (c.levelsKept > 1)
        {
            game.LevelLoad(c.levelsKept);
        }
        PlayReach();
        LayoutSet({"", "   A01B01"});
        player.rolling.score = 4321;
        Hop(KEY_RIGHT);
        Hop(KEY_LEFT);
        EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON);
        const int score = player.rolling.score;
        HighScoresScreen::instance.newScore = 0.0;
        ASSERT_TRUE(Until([]() { return Current() == &HighScoresScreen::instance; }));
        EXPECT_EQ(HighScoresScreen::instance.newScore, static_cast<double>(score));
        EXPECT_EQ(VornManagerOpenGL::instance.currentLevel, c.levelsKept) << "no level past the data";
        EXPECT_EQ(WarningsTake(), "");
        GameStop();
    }
    shipped->Deinit();
    delete shipped;
}

TEST_F(FlowTest, ALevelWithNothingToStandOnIsWonAsItStartsAndTheGameGoesOn)
{
    // Level 1 with an empty layout: the player once fell three times and the game was lost, while
    // the warning promised a win at the first landing.
    JSONValue* layout = theConsts->Get("LevelData")->Get(0)->Get("Layout");
    ASSERT_TRUE(layout->ArrayCheck());
    layout->SizeSet(0);
    GameStart(13);
    const std::string warnings = WarningsTake();
    EXPECT_NE(warnings.find("Constant \"LevelData/0/Layout\" has no cube to stand on; the level is won as it "
                            "starts."),
              std::string::npos)
        << warnings;
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    ASSERT_TRUE(Until([this]() { return game.state != MainGame::STATE_FLY_IN; }));
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON);
    ASSERT_TRUE(Until([this]() { return VornManagerOpenGL::instance.currentLevel == 2; }));
    PlayReach();
    EXPECT_EQ(player.lives, 3);
    EXPECT_EQ(WarningsTake(), "");
}

TEST_F(FlowTest, AFallEntersStateFourAtOnceAndCostsALifeBelowAltitudeZero)
{
    for (bool invincible : {false, true})
    {
        GameStart(9);
        PlayReach();
        LayoutSet({"", "   A02B02"});
        player.InvincibleSet(invincible);
        Frame(16, {KEY_LEFT});
        ASSERT_TRUE(Until([this]() { return player.movementTransition.FinishedCheck(); }));
        EXPECT_EQ(game.state, MainGame::STATE_PLAY);
        Frame();
        EXPECT_EQ(game.state, MainGame::STATE_FALLING) << "the first frame of the fall";
        EXPECT_EQ(Playing(MainGame::SOUND_PLAYER_FALL), 1);
        int frames = 0;
        float lowest = player.position.y;
        while (game.state == MainGame::STATE_FALLING && frames++ < 1000)
        {
            lowest = player.position.y;
            Frame();
        }
        EXPECT_GE(lowest, 0.0f);
        EXPECT_EQ(game.state, MainGame::STATE_FLY_IN) << "the level starts again";
        EXPECT_EQ(player.lives, invincible ? 3 : 2);
        GameStop();
    }
}

TEST_F(FlowTest, PastTheLastLevelOrOutOfLivesTheScoreGoesToTheHighScoresOverTheMenu)
{
    for (bool lastLevel : {true, false})
    {
        GameStart(10, true);
        if (lastLevel)
        {
            game.LevelLoad(VornManagerOpenGL::instance.levelCount);
        }
        PlayReach();
        LayoutSet({"", "   A01B01"});
        player.rolling.score = 4321;
        if (lastLevel)
        {
            Hop(KEY_RIGHT);
            Hop(KEY_LEFT);
            EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON);
        }
        else
        {
            player.lives = 1;
            SpriteOn(MainGame::NUMBER_DEADLY_2, 1, 1);
        }
        const int score = player.rolling.score;
        HighScoresScreen::instance.newScore = 0.0;
        ASSERT_TRUE(Until([]() { return Current() == &HighScoresScreen::instance; })) << lastLevel;
        EXPECT_EQ(HighScoresScreen::instance.newScore, static_cast<double>(score));
        EXPECT_EQ(GameStateManager::instance.StateGet(0), &MainMenu::instance) << "the menu stays below";
        GameStop();
    }
}

TEST_F(FlowTest, ConfirmingTheQuitPopsBackToTheMenu)
{
    GameStart(11, true);
    PlayReach();
    GameScreen::OnConfirmQuitYesClick(nullptr, nullptr);
    ASSERT_TRUE(Until([]() { return Current() == &MainMenu::instance; }));
    EXPECT_EQ(GameStateManager::instance.StateGet(0), &MainMenu::instance);
}

// Without level 1's map the world refuses the level, as it refuses a map that does not read: the
// game ends at once instead of holding the player in a level without cubes, and names the file
// once a run (not again in the next game).
class LevelMapMissingTest : public LevelMapMissingFixture<RastivaFixture>
{
};

TEST_F(LevelMapMissingTest, TheGameEndsRatherThanHoldThePlayerInTheLevelAndNamesTheMapOnceARun)
{
    GamesEndCheck([this](int n) { GameStart(n, true); });
}

} // namespace
