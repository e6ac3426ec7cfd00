/*
 * Feeds a loader one update per step and mirrors its progress in a bar, then ends it through one
 * path that tells a finished load from one cut short.
 */
#include "LoadingScreen.h"

#include "GUI/GUIManager.h"
#include "GUI/ProgressBarWidget.h"
#include "GameStateManager.h"

namespace Velmora
{
LoadingScreen LoadingScreen::instance;

void LoadingScreen::ProgressBarFind()
{
    Widget* widget = GUIManager::instance.WidgetGetByPath("LoadingScreen.MenuPanel.ProgressBar");
    // Null for a missing widget and for one of another type, so later uses test it first.
    progressBar = dynamic_cast<ProgressBarWidget*>(widget);
    if (progressBar)
    {
        progressBar->ValueSet(0.0f);
    }
}

bool LoadingScreen::LoaderStep()
{
    if (!loader.InitializedCheck())
    {
        return true;
    }
    if (!loader.FinishedCheck())
    {
        loader.Update();
    }
    if (progressBar)
    {
        progressBar->ValueSet(loader.ProgressGet());
    }
    // Asked again after the update, so the step that finishes the list already returns true.
    return loader.FinishedCheck();
}

void LoadingScreen::Leave()
{
    if (!StateChangePendingCheck())
    {
        StateChangeTransitionBegin(true);
        GameStateManager::instance.Pop();
    }
}

void LoadingScreen::LoaderEnd(bool setFlag)
{
    if (loader.InitializedCheck())
    {
        if (!loader.FinishedCheck())
        {
            loader.Cancel();
        }
        else if (setFlag && loadedFlag)
        {
            *loadedFlag = true;
        }
        loader.Deinit();
    }
    loadedFlag = nullptr;
}
} // namespace Velmora
