// LoadingScreen::OnGUILayerInit, LoadingScreen::Update and LoadingScreen::Deinit, the base forms.
#include "LoadingScreen.h"

#include "FadeManager.h"
#include "GUI/GUIManager.h"
#include "GUI/ProgressBarWidget.h"
#include "GameStateManager.h"

namespace Velmora
{
void LoadingScreen::OnGUILayerInit(LayerWidget*)
{
    Widget* widget = GUIManager::instance.WidgetGetByPath("LoadingScreen.MenuPanel.ProgressBar");
    progressBar = dynamic_cast<ProgressBarWidget*>(widget);
    if (progressBar)
    {
        progressBar->ValueSet(0.0f);
    }
}

void LoadingScreen::Update()
{
    MenuState::Update();
    if (GUIManager::instance.TransitioningCheck() || FadeManager::instance.fading)
    {
        return;
    }
    if (loader.InitializedCheck())
    {
        if (!loader.FinishedCheck())
        {
            loader.Update();
        }
        if (loader.FinishedCheck() && loadedFlag && !*loadedFlag)
        {
            *loadedFlag = true;
        }
        if (progressBar)
        {
            progressBar->ValueSet(loader.ProgressGet());
        }
    }
    if ((!loader.InitializedCheck() || loader.FinishedCheck()) && !StateChangePendingCheck())
    {
        StateChangeTransitionBegin(true);
        GameStateManager::instance.Pop();
    }
}

void LoadingScreen::Deinit()
{
    if (loader.InitializedCheck())
    {
        if (!loader.FinishedCheck())
        {
            loader.Cancel();
        }
        loader.Deinit();
    }
    loadedFlag = nullptr;
    MenuState::Deinit();
}
} // namespace Velmora
