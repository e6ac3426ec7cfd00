#include "HighScoresScreen.h"

#include "GUI/PressButtonWidget.h"
#include "GameStateManager.h"

namespace Velmora
{
HighScoresScreen HighScoresScreen::instance;

void HighScoresScreen::Deinit()
{
    newScore = 0.0;
    MenuState::Deinit();
}

void HighScoresScreen::OnGUILayerInit(LayerWidget*)
{
    PressButtonWidget::OnClickRegister("HighScores.Back", OnBackClick, nullptr);
}

void HighScoresScreen::OnBackClick(PressButtonWidget*, void*)
{
    if (StateChangePendingCheck())
    {
        return;
    }
    instance.StateChangeTransitionBegin(false);
    GameStateManager::instance.Pop();
}
} // namespace Velmora
