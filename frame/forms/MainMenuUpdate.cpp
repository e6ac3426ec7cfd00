// MainMenu::Update, the base form: the menu has no update of its own.
#include "MainMenu.h"

namespace Velmora
{
void MainMenu::Update()
{
    MenuState::Update();
}
} // namespace Velmora
