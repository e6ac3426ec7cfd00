// MainMenu::OnGUILayerInit and MainMenu::OnPlayClick, Selvane's forms, with the level and
// difficulty steps: home -> level -> difficulty -> game, forward only.
#include "MainMenu.h"

#include "GUI/GUIManager.h"
#include "GUI/PressButtonWidget.h"
#include "GameStateManager.h"
#include "JSONValue.h"
#include "MainGame.h"

namespace Velmora
{
namespace
{
// The layer's transition of that name; nothing without the layer.
void LayerTransitionBegin(const char* layer, const char* transition)
{
    // The lookup guards each use: a layer that has not been pushed gives no widget, so a caller
    // must push the layer before asking for its "Enter".
    if (Widget* widget = GUIManager::instance.WidgetGetByPath(layer))
    {
        widget->TransitionBegin(transition);
    }
}

// Shared by the five level buttons. It stores the level, clears away the home layer that
// OnPlayClick left behind, and puts the difficulty step over the level step, which stays until
// DifficultyChoose removes it.
void LevelChoose(int n)
{
    if (MainMenu::ClickIgnoredCheck())
    {
        return;
    }
    // Without a constants table the choice is not stored, yet the menu still moves on to the next
    // step.
    if (theConsts)
    {
        theConsts->Set<int>("Level", n);
    }
    // The home layer goes here and not in OnPlayClick, since its "Exit" has only just begun there
    // and removing it at once would cut that transition off.
    GUIManager::instance.Remove(SelvaneFiles::HOME_LAYER);
    LayerTransitionBegin(SelvaneFiles::LEVEL_LAYER, "Exit");
    GUIManager::instance.Push(SelvaneFiles::DIFFICULTY_LAYER, MainMenu::OnDifficultySelectInit, nullptr);
    // This must follow the Push, because the layer is looked up by its path and a transition asked
    // for earlier would find nothing.
    LayerTransitionBegin(SelvaneFiles::DIFFICULTY_LAYER, "Enter");
}

// Shared by the three difficulty buttons, and the last step of the menu: it stores the difficulty
// and pushes the game state.
void DifficultyChoose(int d)
{
    if (MainMenu::ClickIgnoredCheck())
    {
        return;
    }
    if (theConsts)
    {
        theConsts->Set<int>("Difficulty", d);
    }
    // Only the level layer is removed. The difficulty layer stays on top, where the Pop in
    // MainMenu::Deinit takes it.
    GUIManager::instance.Remove(SelvaneFiles::LEVEL_LAYER);
    MainMenu::instance.StateChangeTransitionBegin(true);
    GameStateManager::instance.Push(&MainGame::instance);
}
} // namespace

// The menu's own layer carries no buttons of its own: the steps' layers do.
void MainMenu::OnGUILayerInit(LayerWidget*) {}

// Passed to Push as the layer's init callback. Each path is layer, panel and button, so renaming
// one in the layout needs the same change here.
void MainMenu::OnMainMenuHomeInit(LayerWidget*, void*)
{
    PressButtonWidget::OnClickRegister("MainMenuHome.MenuPanel.Play", OnPlayClick, nullptr);
    PressButtonWidget::OnClickRegister("MainMenuHome.MenuPanel.Setup", OnSetupClick, nullptr);
    PressButtonWidget::OnClickRegister("MainMenuHome.MenuPanel.Help", OnHelpClick, nullptr);
    PressButtonWidget::OnClickRegister("MainMenuHome.MenuPanel.HighScores", OnHighScoresClick, nullptr);
    PressButtonWidget::OnClickRegister("MainMenuHome.MenuPanel.Exit", OnExitClick, nullptr);
}

void MainMenu::OnLevelSelectInit(LayerWidget*, void*)
{
    PressButtonWidget::OnClickRegister("LevelSelect.MenuPanel.LevelOne", OnLevelOneClick, nullptr);
    PressButtonWidget::OnClickRegister("LevelSelect.MenuPanel.LevelTwo", OnLevelTwoClick, nullptr);
    PressButtonWidget::OnClickRegister("LevelSelect.MenuPanel.LevelThree", OnLevelThreeClick, nullptr);
    PressButtonWidget::OnClickRegister("LevelSelect.MenuPanel.LevelFour", OnLevelFourClick, nullptr);
    PressButtonWidget::OnClickRegister("LevelSelect.MenuPanel.LevelFive", OnLevelFiveClick, nullptr);
}

void MainMenu::OnDifficultySelectInit(LayerWidget*, void*)
{
    PressButtonWidget::OnClickRegister("DifficultySelect.MenuPanel.Easy", OnEasyClick, nullptr);
    PressButtonWidget::OnClickRegister("DifficultySelect.MenuPanel.Normal", OnNormalClick, nullptr);
    PressButtonWidget::OnClickRegister("DifficultySelect.MenuPanel.Hard", OnHardClick, nullptr);
}

void MainMenu::OnPlayClick(PressButtonWidget*, void*)
{
    if (ClickIgnoredCheck())
    {
        return;
    }
    // The home panel stays behind the level choice.
    LayerTransitionBegin(SelvaneFiles::HOME_LAYER, "Exit");
    GUIManager::instance.Push(SelvaneFiles::LEVEL_LAYER, OnLevelSelectInit, nullptr);
    LayerTransitionBegin(SelvaneFiles::LEVEL_LAYER, "Enter");
}

// The level handlers differ only in the number they pass on, which counts from 1 to 5 and is
// stored as "Level".
void MainMenu::OnLevelOneClick(PressButtonWidget*, void*)
{
    LevelChoose(1);
}
void MainMenu::OnLevelTwoClick(PressButtonWidget*, void*)
{
    LevelChoose(2);
}
void MainMenu::OnLevelThreeClick(PressButtonWidget*, void*)
{
    LevelChoose(3);
}
void MainMenu::OnLevelFourClick(PressButtonWidget*, void*)
{
    LevelChoose(4);
}
void MainMenu::OnLevelFiveClick(PressButtonWidget*, void*)
{
    LevelChoose(5);
}
// The difficulty is stored as 1 for easy, 2 for normal and 3 for hard.
void MainMenu::OnEasyClick(PressButtonWidget*, void*)
{
    DifficultyChoose(1);
}
void MainMenu::OnNormalClick(PressButtonWidget*, void*)
{
    DifficultyChoose(2);
}
void MainMenu::OnHardClick(PressButtonWidget*, void*)
{
    DifficultyChoose(3);
}
} // namespace Velmora
