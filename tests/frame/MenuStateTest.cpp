// The menu screens' leave handshake and the click rules of the main menu and of the screens' Back
// buttons, without a display: the game-state request is held until the exit transitions and the
// fade have ended, and clicks are ignored while a change is pending (the main menu's also while
// the program quits).
#include "EventManager.h"
#include "FadeManager.h"
#include "GameStateManager.h"
#include "HelpScreen.h"
#include "HighScoresScreen.h"
#include "MainMenu.h"
#include "MainUpdate.h"
#include "Memory.h"
#include "SetupMenu.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
// A screen without a layer of its own.
class PlainState : public GameState
{
};

class MenuStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        EventManager::instance.Init(HEAP_DEFAULT);
        FadeManager::instance.Init();
        states.Init(&bottom, 8, HEAP_DEFAULT);
        MainUpdate::instance.quit = false;
    }
    void TearDown() override
    {
        states.Deinit();
        EventManager::instance.Deinit();
        MenuReset();
        MainUpdate::instance.quit = false;
    }
    void MenuReset()
    {
        menu.exiting = false;
        menu.waitForFade = false;
        menu.fadeToBlack = false;
        menu.exitClicked = false;
        menu.playClicked = false;
    }
    // One frame of the parts that matter here.
    void Frame(unsigned ms)
    {
        states.Update();
        FadeManager::instance.Update(ms);
        menu.Update();
    }

    GameStateManager& states = GameStateManager::instance;
    PlainState bottom;
    PlainState next;
    MainMenu& menu = MainMenu::instance;
};

TEST_F(MenuStateTest, ALeaveWithAFadeHoldsTheRequestUntilTheFadeToBlackHasEnded)
{
    menu.StateChangeTransitionBegin(true);
    states.Push(&next);
    // A second leave while the first runs is ignored: the block is raised once.
    menu.StateChangeTransitionBegin(false);
    EXPECT_TRUE(menu.fadeToBlack);
    Frame(0);
    EXPECT_EQ(states.StateCurrentGet(), &bottom);
    EXPECT_TRUE(FadeManager::instance.fading);
    EXPECT_TRUE(menu.waitForFade);
    Frame(499);
    EXPECT_EQ(states.StateCurrentGet(), &bottom);
    Frame(1);
    EXPECT_FALSE(menu.waitForFade);
    EXPECT_EQ(FadeManager::instance.ColorCurrentGet(), COLOR_RGBA8_BLACK);
    // The next frame applies the change.
    states.Update();
    EXPECT_EQ(states.StateCurrentGet(), &next);
}

TEST_F(MenuStateTest, ALeaveWithoutAFadeIsReleasedInTheFirstUpdateButWaitsForARunningFade)
{
    menu.StateChangeTransitionBegin(false);
    states.Push(&next);
    Frame(16);
    states.Update();
    EXPECT_EQ(states.StateCurrentGet(), &next);

    // A fade already running (the start-up's fade-in) is waited for as well.
    states.Pop();
    states.Update();
    MenuReset();
    FadeManager::instance.ColorSet(COLOR_RGBA8_BLACK);
    FadeManager::instance.FadeToColor(COLOR_RGBA8_TRANSPARENT, 500);
    menu.StateChangeTransitionBegin(false);
    states.Push(&next);
    Frame(16);
    states.Update();
    EXPECT_EQ(states.StateCurrentGet(), &bottom);
    Frame(500);
    states.Update();
    EXPECT_EQ(states.StateCurrentGet(), &next);
}

TEST_F(MenuStateTest, MainMenuClicksAreIgnoredWhileAChangeIsPendingOrTheProgramQuits)
{
    // Setup pushes the set-up screen without a fade.
    MainMenu::OnSetupClick(nullptr, nullptr);
    EXPECT_TRUE(menu.exiting);
    EXPECT_FALSE(menu.fadeToBlack);
    EXPECT_EQ(states.StateNextGet(), &SetupMenu::instance);
    // A second click before the change is applied does nothing.
    MainMenu::OnHelpClick(nullptr, nullptr);
    MainMenu::OnExitClick(nullptr, nullptr);
    EXPECT_EQ(states.StateNextGet(), &SetupMenu::instance);
    EXPECT_FALSE(menu.exitClicked);

    TearDown();
    SetUp();
    MainUpdate::instance.quit = true;
    MainMenu::OnHelpClick(nullptr, nullptr);
    EXPECT_FALSE(menu.exiting);
    EXPECT_EQ(states.StateNextGet(), &bottom);
}

TEST_F(MenuStateTest, BackLeavesWithoutAFadeAndIsIgnoredWhileTheChangeIsPending)
{
    const struct
    {
        MenuState* screen;
        void (*click)(PressButtonWidget*, void*);
    } backs[] = {{&SetupMenu::instance, SetupMenu::OnBackClick},
                 {&HelpScreen::instance, HelpScreen::OnBackClick},
                 {&HighScoresScreen::instance, HighScoresScreen::OnBackClick}};
    PlainState top;
    for (const auto& back : backs)
    {
        SCOPED_TRACE(back.screen->GUILayerNameGet());
        states.Push(&next);
        states.Update();
        states.Push(&top);
        states.Update();
        back.click(nullptr, nullptr);
        EXPECT_TRUE(back.screen->exiting);
        EXPECT_FALSE(back.screen->fadeToBlack);
        EXPECT_EQ(states.StateNextGet(), &next);
        // A second click before the change is applied pops nothing more.
        back.click(nullptr, nullptr);
        EXPECT_EQ(states.StateNextGet(), &next);
        back.screen->exiting = false;
        TearDown();
        SetUp();
    }
}

TEST_F(MenuStateTest, ExitFadesPopsAndTheMenusDeinitSetsTheQuitFlag)
{
    MainMenu::OnExitClick(nullptr, nullptr);
    EXPECT_TRUE(menu.exitClicked);
    EXPECT_TRUE(menu.fadeToBlack);
    EXPECT_EQ(states.StateNextGet(), nullptr);
    EXPECT_FALSE(MainUpdate::instance.quit);
    menu.Deinit();
    EXPECT_TRUE(MainUpdate::instance.quit);
}
} // namespace
