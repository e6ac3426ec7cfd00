// MainMenu::Deinit, the form that removes the animated background when play was chosen (the
// other screens keep it behind them).
#include "MainMenu.h"

#include "AnimatedBackgroundManager.h"
#include "MainUpdate.h"

namespace Velmora
{
void MainMenu::Deinit()
{
    if (playClicked)
    {
        AnimatedBackgroundManager::instance.BackgroundSet(nullptr);
    }
    if (exitClicked)
    {
        MainUpdate::instance.quit = true;
    }
    MenuState::Deinit();
}
} // namespace Velmora
