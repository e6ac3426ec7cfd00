// MainMenu::OnGUILayerInit and MainMenu::OnPlayClick, the base forms. Built into each program
// with its game, whose MainGame is the screen that Play starts.
#include "MainMenu.h"

#include "GUI/PressButtonWidget.h"
#include "GameStateManager.h"
#include "MainGame.h"

namespace Velmora
{
void MainMenu::OnGUILayerInit(LayerWidget*)
{
    PressButtonWidget::OnClickRegister("MainMenu.Play", OnPlayClick, nullptr);
    PressButtonWidget::OnClickRegister("MainMenu.HighScores", OnHighScoresClick, nullptr);
    PressButtonWidget::OnClickRegister("MainMenu.Setup", OnSetupClick, nullptr);
    PressButtonWidget::OnClickRegister("MainMenu.Help", OnHelpClick, nullptr);
    PressButtonWidget::OnClickRegister("MainMenu.Exit", OnExitClick, nullptr);
}

void MainMenu::OnPlayClick(PressButtonWidget*, void*)
{
    if (ClickIgnoredCheck())
    {
        return;
    }
    instance.StateChangeTransitionBegin(true);
    instance.playClicked = true;
    GameStateManager::instance.Push(&MainGame::instance);
}
} // namespace Velmora
