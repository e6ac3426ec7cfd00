// HighScoresScreen::Init, Dusmere's form: the menus' animated background
// DusmereFiles::MENU_BACKGROUND set first when none is, so the screen has it also when entered
// straight from a game.
#include "HighScoresScreen.h"

#include "AnimatedBackgroundManager.h"
#include "DusmereFiles.h"

namespace Velmora
{
void HighScoresScreen::Init()
{
    AnimatedBackgroundManager& backgrounds = AnimatedBackgroundManager::instance;
    if (!backgrounds.path)
    {
        backgrounds.BackgroundSet(DusmereFiles::MENU_BACKGROUND);
    }
    Enter();
}
} // namespace Velmora
