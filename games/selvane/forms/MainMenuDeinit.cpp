// MainMenu::Deinit, Selvane's form: the preloads undone and the step on top popped ("DifficultySelect"
// when leaving for the game, "MainMenuHome" for the set-up, help or high-score screen).
#include "MainMenu.h"

#include "GUI/GUIManager.h"
#include "MainUpdate.h"
#include "SelvaneFiles.h"

namespace Velmora
{
void MainMenu::Deinit()
{
    GUIManager& gui = GUIManager::instance;
    gui.UndoPreload(SelvaneFiles::HOME_LAYER);
    gui.UndoPreload(SelvaneFiles::LEVEL_LAYER);
    gui.UndoPreload(SelvaneFiles::DIFFICULTY_LAYER);
    if (exitClicked)
    {
        MainUpdate::instance.quit = true;
    }
    gui.Pop();
    MenuState::Deinit();
}
} // namespace Velmora
