// Selvane's three-step main menu, its callbacks called directly on the real data: home, level,
// difficulty, then the game with the choices; clicks while the change is pending; the home panel
// and its tune back after a game; what the menu and the game opened is on the game's list of files.
// So is every animation its code played by name.
#include "GUI/GUIManager.h"
#include "GameFilesCoverage.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "JSONValue.h"
#include "MainMenu.h"
#include "SelvaneTestSupport.h"
#include "Vorn/VornManagerOpenGL.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class MenuTest : public SelvaneFixture
{
protected:
    void MenuStart()
    {
        ScreenStart(&MainMenu::instance, 1);
        ASSERT_TRUE(Until([]() { return !MainMenu::StateChangePendingCheck(); }));
    }
    static int ConstGet(const char* key) { return WholeNumber::IntRead(theConsts->Get(key), nullptr); }
    static bool ScreenIs(GameState* screen) { return GameStateManager::instance.StateCurrentGet() == screen; }
};

TEST_F(MenuTest, LevelThreeThenHardStartsTheHummingbirdGardenWithSixColours)
{
    MenuStart();
    EXPECT_EQ(MusicNameGet(), "Music/MainMenu");
    EXPECT_TRUE(LayerShownCheck("MainMenuHome"));
    EXPECT_FALSE(LayerShownCheck("LevelSelect"));
    MainMenu::OnPlayClick(nullptr, nullptr);
    EXPECT_TRUE(LayerShownCheck("MainMenuHome")) << "the home panel stays behind the level choice";
    EXPECT_TRUE(LayerShownCheck("LevelSelect"));
    Frames(40);
    MainMenu::OnLevelThreeClick(nullptr, nullptr);
    EXPECT_EQ(ConstGet("Level"), 3);
    EXPECT_FALSE(LayerShownCheck("MainMenuHome"));
    EXPECT_TRUE(LayerShownCheck("DifficultySelect"));
    Frames(40);
    MainMenu::OnHardClick(nullptr, nullptr);
    EXPECT_EQ(ConstGet("Difficulty"), 3);
    EXPECT_FALSE(LayerShownCheck("LevelSelect"));
    EXPECT_TRUE(MainMenu::StateChangePendingCheck());
    ASSERT_TRUE(Until([]() { return ScreenIs(&MainGame::instance); }));
    EXPECT_FALSE(LayerShownCheck("DifficultySelect")) << "the menu popped its top step";
    EXPECT_EQ(game.level, 3);
    EXPECT_EQ(VornManagerOpenGL::instance.currentLevel, 3);
    EXPECT_EQ(game.DIFFICULTY, 3);
    EXPECT_EQ(game.ColourCountGet(), 6);
    EXPECT_EQ(MusicNameGet(), "Music/Hummingbird");
    EXPECT_EQ(filesOpened.OpenedGet().count(std::string("Graphics/GUI/") + SelvaneFiles::LAYERS[0] +
                                            "/Widgets.json"),
              1u);
    EXPECT_EQ(GameFilesUnlistedGet(SelvaneFiles::FILES, filesOpened.OpenedGet(), animationsPlayed.PlayedGet(),
                                   theConsts, 3),
              std::vector<std::string>())
        << "opened or played by name, but not on SelvaneFiles";
}

TEST_F(MenuTest, ClicksWhileTheChangeIsPendingDoNothing)
{
    MenuStart();
    MainMenu::OnPlayClick(nullptr, nullptr);
    MainMenu::OnLevelTwoClick(nullptr, nullptr);
    MainMenu::OnNormalClick(nullptr, nullptr);
    ASSERT_TRUE(MainMenu::StateChangePendingCheck());
    MainMenu::OnLevelFiveClick(nullptr, nullptr);
    MainMenu::OnHardClick(nullptr, nullptr);
    MainMenu::OnPlayClick(nullptr, nullptr);
    EXPECT_EQ(ConstGet("Level"), 2);
    EXPECT_EQ(ConstGet("Difficulty"), 2);
    EXPECT_FALSE(LayerShownCheck("LevelSelect"));
    EXPECT_TRUE(LayerShownCheck("DifficultySelect"));
    ASSERT_TRUE(Until([]() { return ScreenIs(&MainGame::instance); }));
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.ColourCountGet(), 5);
}

TEST_F(MenuTest, AfterAGameTheHomePanelAndItsTuneComeBack)
{
    MenuStart();
    MainMenu::OnPlayClick(nullptr, nullptr);
    MainMenu::OnLevelFiveClick(nullptr, nullptr);
    MainMenu::OnEasyClick(nullptr, nullptr);
    ASSERT_TRUE(Until([]() { return ScreenIs(&MainGame::instance); }));
    EXPECT_EQ(MusicNameGet(), "Music/Sea");
    game.StateSet(MainGame::STATE_GAME_OVER);
    ASSERT_TRUE(Until([]() { return ScreenIs(&HighScoresScreen::instance); }));
    GameStateManager::instance.Pop();
    ASSERT_TRUE(
        Until([]() { return ScreenIs(&MainMenu::instance) && !MainMenu::StateChangePendingCheck(); }));
    EXPECT_TRUE(LayerShownCheck("MainMenuHome"));
    EXPECT_FALSE(LayerShownCheck("LevelSelect"));
    EXPECT_FALSE(LayerShownCheck("DifficultySelect"));
    EXPECT_EQ(MusicNameGet(), "Music/MainMenu");
    // The last choices stay for the next game.
    EXPECT_EQ(ConstGet("Level"), 5);
    EXPECT_EQ(ConstGet("Difficulty"), 1);
}

// The level choice's layout cut short (a modder's broken file): the menu preloads it at each start
// and pushes it at each Play. The parser's fault once, and the preload and the layer each name it
// once a run; a menu started again and the layer pushed again repeat nothing.
class CutLayoutMenuTest : public MenuTest
{
protected:
    void SetUp() override
    {
        dataFolder =
            DataChangedMake(folder, "head -c 2000 Graphics/GUI/LevelSelect/Widgets.json > cut && mv cut "
                                    "Graphics/GUI/LevelSelect/Widgets.json");
        MenuTest::SetUp();
    }

    TemporaryFolder folder;
};

TEST_F(CutLayoutMenuTest, EachReaderNamesTheLayoutOnceARun)
{
    for (int run = 0; run < 2; ++run)
    {
        MenuStart();
        for (int play = 0; play < 2; ++play)
        {
            MainMenu::OnPlayClick(nullptr, nullptr);
            Frames(40);
        }
        GameStop();
    }
    EXPECT_EQ(WarningsTake(), "JSONParser parse error: premature EOF\n"
                              "GUIManager::Preload -- failed to load GUI layer specification file: "
                              "\"GUI/LevelSelect/Widgets\"\n"
                              "LayerWidget::InitFromFolder -- failed to load GUI layer specification file: "
                              "\"GUI/LevelSelect/Widgets\"\n");
}
} // namespace
