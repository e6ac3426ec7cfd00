#include "MainGame.h"

#include "GUI/PressButtonWidget.h"
#include "GameStateManager.h"

namespace Velmora
{
MainGame MainGame::instance;

void MainGame::OnGUILayerInit(LayerWidget*)
{
    PressButtonWidget::OnClickRegister("MainGame.Back", OnBackClick, nullptr);
}

void MainGame::OnBackClick(PressButtonWidget*, void*)
{
    if (StateChangePendingCheck())
    {
        return;
    }
    instance.StateChangeTransitionBegin(true);
    GameStateManager::instance.Pop();
}
} // namespace Velmora
