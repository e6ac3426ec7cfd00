// SetupMenu::OnGUILayerInit, the base form.
#include "SetupMenu.h"

#include "FileManager.h"
#include "MainMenu.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void SetupMenu::OnGUILayerInit(LayerWidget*)
{
    ControlsRegister();
    // Takes a count that SetupMenu::Deinit gives back with Unload, so each set-up needs its
    // Deinit.
    changeSound = SoundManagerOpenAL::instance.Load(MainMenu::ENTER_SOUND, theFiles);
}
} // namespace Velmora
