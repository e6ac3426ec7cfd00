// MainMenu::Deinit, the base form.
#include "MainMenu.h"

#include "MainUpdate.h"

namespace Velmora
{
void MainMenu::Deinit()
{
    if (exitClicked)
    {
        MainUpdate::instance.quit = true;
    }
    MenuState::Deinit();
}
} // namespace Velmora
