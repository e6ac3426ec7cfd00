// MainMenu::Init, Dusmere's form: "Sounds/MenuChange" as the press sound when it is loaded (none
// otherwise) and the animated background "AnimatedBackgrounds/BG" when none is set; no music
// here (the menu's update starts it).
#include "MainMenu.h"

#include "AnimatedBackgroundManager.h"
#include "FileManager.h"
#include "GUI/GUIManager.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void MainMenu::Init()
{
    MenuState::Init();
    GUIManager::instance.PressSoundSet(SoundManagerOpenAL::instance.Get("Sounds/MenuChange", theFiles));
    AnimatedBackgroundManager& backgrounds = AnimatedBackgroundManager::instance;
    if (!backgrounds.path)
    {
        backgrounds.BackgroundSet("AnimatedBackgrounds/BG");
    }
    playClicked = false;
    exitClicked = false;
}
} // namespace Velmora
