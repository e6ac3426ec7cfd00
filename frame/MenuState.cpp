/*
 * Gives a screen its GUI layer and a leave in two stages. StateChangeTransitionBegin blocks state
 * changes, and the caller then files its push or pop. Update moves from exiting to waitForFade and
 * at last lifts the block.
 */
#include "MenuState.h"

#include "FadeManager.h"
#include "GUI/GUIManager.h"
#include "GameStateManager.h"

namespace Velmora
{
void MenuState::Init()
{
    exiting = false;
    waitForFade = false;
    fadeToBlack = false;
    GUIManager::instance.Push(GUILayerNameGet(), MenuState::_OnGUILayerInit, this);
    FadeManager& fade = FadeManager::instance;
    // Brings the picture back after a screen that left with a fade to black; a fade already
    // running is left alone.
    if (!fade.fading && fade.ColorCurrentGet().alpha > 0)
    {
        fade.FadeToColor(COLOR_RGBA8_TRANSPARENT, FADE_MS);
    }
    GUIManager::instance.TransitionBegin("Enter");
}

void MenuState::Deinit()
{
    GUIManager::instance.Pop();
}

void MenuState::Update()
{
    FadeManager& fade = FadeManager::instance;
    if (exiting && !GUIManager::instance.TransitioningCheck())
    {
        exiting = false;
        if (fadeToBlack)
        {
            fade.FadeToColor(COLOR_RGBA8_BLACK, FADE_MS);
        }
        waitForFade = true;
    }
    // Tested in the same pass, so with no fade running the block is lifted as soon as the
    // transitions end.
    if (waitForFade && !fade.fading)
    {
        waitForFade = false;
        GameStateManager::instance.StateChangeUnblock();
    }
}

void MenuState::StateChangeTransitionBegin(bool fadeToBlackAfter)
{
    // Update lifts the block once per leave, so a repeated call must not block again.
    if (exiting)
    {
        return;
    }
    exiting = true;
    fadeToBlack = fadeToBlackAfter;
    GameStateManager::instance.StateChangeBlock();
    GUIManager::instance.TransitionBegin("Exit");
}

void MenuState::_OnGUILayerInit(LayerWidget* layer, void* userData)
{
    if (userData)
    {
        static_cast<MenuState*>(userData)->OnGUILayerInit(layer);
    }
}

bool MenuState::StateChangePendingCheck()
{
    return GameStateManager::instance.StateChangePendingCheck();
}

void MenuState::BackLeave()
{
    if (StateChangePendingCheck())
    {
        return;
    }
    StateChangeTransitionBegin(false);
    GameStateManager::instance.Pop();
}
} // namespace Velmora
