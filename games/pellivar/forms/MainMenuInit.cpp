// MainMenu::Init, Pellivar's form: the later builds' Init with the animated background
// PellivarFiles::MENU_BACKGROUND.
#include "MainMenu.h"

#include "PellivarFiles.h"

namespace Velmora
{
void MainMenu::Init()
{
    LaterEnter(PellivarFiles::MENU_BACKGROUND);
}
} // namespace Velmora
