// SetupMenu::OnGUILayerInit, the form whose volume change sounds "Sounds/MenuChange".
#include "SetupMenu.h"

#include "FileManager.h"
#include "MainMenu.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void SetupMenu::OnGUILayerInit(LayerWidget*)
{
    ControlsRegister();
    changeSound = SoundManagerOpenAL::instance.Load(MainMenu::CHANGE_SOUND, theFiles);
}
} // namespace Velmora
