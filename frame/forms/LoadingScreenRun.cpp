// LoadingScreen::OnGUILayerInit, LoadingScreen::Update and LoadingScreen::Deinit, the base forms:
// the loaded flag is set in the frame the list is done.
#include "LoadingScreen.h"

#include "FadeManager.h"
#include "GUI/GUIManager.h"

namespace Velmora
{
void LoadingScreen::OnGUILayerInit(LayerWidget*)
{
    ProgressBarFind();
}

void LoadingScreen::Update()
{
    MenuState::Update();
    if (GUIManager::instance.TransitioningCheck() || FadeManager::instance.fading)
    {
        return;
    }
    const bool done = LoaderStep();
    if (done && loader.InitializedCheck() && loadedFlag && !*loadedFlag)
    {
        *loadedFlag = true;
    }
    if (done)
    {
        Leave();
    }
}

void LoadingScreen::Deinit()
{
    LoaderEnd(false);
    MenuState::Deinit();
}
} // namespace Velmora
