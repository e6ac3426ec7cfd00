// MainMenu::Init, Pellivar's form: the later builds' Init with the animated background
// "AnimatedBackgrounds/Background".
#include "MainMenu.h"

namespace Velmora
{
void MainMenu::Init()
{
    LaterEnter("AnimatedBackgrounds/Background");
}
} // namespace Velmora
