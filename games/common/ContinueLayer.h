#pragma once
// The callbacks of the "Continue" layer a game raises once every life is lost: Continue takes
// the layer away, gives the hero Game::CONTINUE_LIVES and plays the level again; Quit ends the
// game with Game::Exit(Game::CONTINUE_QUIT_RESULT). Game is the playing screen (instance,
// LevelReload, Exit), Hero its player (instance, LivesSet). A button missing from the layer is
// left without its callback. Main thread only.

#include "GUI/GUIManager.h"
#include "GUI/PressButtonWidget.h"
#include "GameScreen.h"

namespace Velmora
{
template <class Game, class Hero>
struct ContinueLayer
{
    // The layer's init callback: its two buttons get theirs.
    static void OnMenuInit(LayerWidget*, void*)
    {
        PressButtonWidget::OnClickRegister("Continue.MenuPanel.Continue", OnContinueClick, nullptr);
        PressButtonWidget::OnClickRegister("Continue.MenuPanel.Quit", OnQuitClick, nullptr);
    }

    static void OnContinueClick(PressButtonWidget*, void*)
    {
        GUIManager::instance.Remove(GameScreen::CONTINUE_LAYER);
        Hero::instance.LivesSet(Game::CONTINUE_LIVES);
        Game::instance.LevelReload();
    }

    static void OnQuitClick(PressButtonWidget*, void*) { Game::instance.Exit(Game::CONTINUE_QUIT_RESULT); }
};
} // namespace Velmora
