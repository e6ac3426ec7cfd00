// MainMenu::Init, Dusmere's form: the later builds' Init with the animated background
// "AnimatedBackgrounds/BG".
#include "MainMenu.h"

namespace Velmora
{
void MainMenu::Init()
{
    LaterEnter("AnimatedBackgrounds/BG");
}
} // namespace Velmora
