// MainMenu::OnGUILayerInit and MainMenu::OnPlayClick for the kit's test program, which has no
// game to start and shows no main menu: neither does anything.
#include "MainMenu.h"

namespace Velmora
{
void MainMenu::OnGUILayerInit(LayerWidget*) {}

void MainMenu::OnPlayClick(PressButtonWidget*, void*) {}
} // namespace Velmora
