/*
 * Holds the menu's click handling and the later form of its start. A click that passes
 * ClickIgnoredCheck first starts the leave, which blocks state changes, and then files the request
 * to push a screen or pop the menu. MenuState lets that request through once the transitions are
 * over.
 */
#include "MainMenu.h"

#include "AnimatedBackgroundManager.h"
#include "FileManager.h"
#include "GUI/GUIManager.h"
#include "GameStateManager.h"
#include "HelpScreen.h"
#include "HighScoresScreen.h"
#include "MainUpdate.h"
#include "SetupMenu.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
const char* const MainMenu::MUSIC_PATHS[MainMenu::MUSIC_COUNT] = {
    "Music/Background1", "Music/Background2", "Music/Background3", "Music/Background4",
    "Music/Background5", "Music/Background6", "Music/Background7"};

MainMenu MainMenu::instance;

void MainMenu::LaterEnter(const char* background)
{
    MenuState::Init();
    GUIManager::instance.PressSoundSet(SoundManagerOpenAL::instance.Get(CHANGE_SOUND, theFiles));
    AnimatedBackgroundManager& backgrounds = AnimatedBackgroundManager::instance;
    // A path that is already set keeps its background; the argument only fills the gap.
    if (!backgrounds.path)
    {
        backgrounds.BackgroundSet(background);
    }
    playClicked = false;
    exitClicked = false;
}

bool MainMenu::ClickIgnoredCheck()
{
    return StateChangePendingCheck() || MainUpdate::instance.quit;
}

void MainMenu::ScreenOpen(GameState* screen)
{
    if (ClickIgnoredCheck())
    {
        return;
    }
    instance.StateChangeTransitionBegin(false);
    GameStateManager::instance.Push(screen);
}

void MainMenu::OnHighScoresClick(PressButtonWidget*, void*)
{
    ScreenOpen(&HighScoresScreen::instance);
}

void MainMenu::OnSetupClick(PressButtonWidget*, void*)
{
    ScreenOpen(&SetupMenu::instance);
}

void MainMenu::OnHelpClick(PressButtonWidget*, void*)
{
    ScreenOpen(&HelpScreen::instance);
}

void MainMenu::OnExitClick(PressButtonWidget*, void*)
{
    if (ClickIgnoredCheck())
    {
        return;
    }
    instance.StateChangeTransitionBegin(true);
    // Tells Deinit that this pop means quitting; the quit flag itself is not set here, while the
    // exit transitions have yet to play.
    instance.exitClicked = true;
    GameStateManager::instance.Pop();
}
} // namespace Velmora
