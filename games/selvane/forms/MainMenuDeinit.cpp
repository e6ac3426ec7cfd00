// MainMenu::Deinit, Selvane's form: the preloads undone and the step on top popped ("DifficultySelect"
// when leaving for the game, "MainMenuHome" for the set-up, help or high-score screen).
#include "MainMenu.h"

#include "GUI/GUIManager.h"
#include "MainUpdate.h"

namespace Velmora
{
void MainMenu::Deinit()
{
    GUIManager& gui = GUIManager::instance;
    gui.UndoPreload("MainMenuHome");
    gui.UndoPreload("LevelSelect");
    gui.UndoPreload("DifficultySelect");
    if (exitClicked)
    {
        MainUpdate::instance.quit = true;
    }
    gui.Pop();
    MenuState::Deinit();
}
} // namespace Velmora
