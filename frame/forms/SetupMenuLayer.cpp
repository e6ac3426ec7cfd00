// SetupMenu::OnGUILayerInit, the base form.
#include "SetupMenu.h"

#include "FileManager.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void SetupMenu::OnGUILayerInit(LayerWidget*)
{
    ControlsRegister();
    changeSound = SoundManagerOpenAL::instance.Load("Sounds/MenuEnter", theFiles);
}
} // namespace Velmora
