// HighScoresScreen::Init, Dusmere's form: the menus' animated background "AnimatedBackgrounds/BG"
// set first when none is, so the screen has it also when entered straight from a game.
#include "HighScoresScreen.h"

#include "AnimatedBackgroundManager.h"

namespace Velmora
{
void HighScoresScreen::Init()
{
    AnimatedBackgroundManager& backgrounds = AnimatedBackgroundManager::instance;
    if (!backgrounds.path)
    {
        backgrounds.BackgroundSet("AnimatedBackgrounds/BG");
    }
    Enter();
}
} // namespace Velmora
