// MainMenu::Init, Dusmere's form: the later builds' Init with the animated background
// DusmereFiles::MENU_BACKGROUND.
#include "MainMenu.h"

#include "DusmereFiles.h"

namespace Velmora
{
void MainMenu::Init()
{
    LaterEnter(DusmereFiles::MENU_BACKGROUND);
}
} // namespace Velmora
