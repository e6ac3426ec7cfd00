// SetupMenu::OnGUILayerInit, the base form.
#include "SetupMenu.h"

#include "FileManager.h"
#include "GUI/GUIManager.h"
#include "GUI/PressButtonWidget.h"
#include "GUI/SliderWidget.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
namespace
{
// The slider at path shows the usage's volume and reports its changes to callback.
void VolumeSliderSetUp(const char* path, Sound::Usage usage, SliderWidget::ValueChangeCallback callback)
{
    SliderWidget* slider = dynamic_cast<SliderWidget*>(GUIManager::instance.WidgetGetByPath(path));
    if (!slider)
    {
        return;
    }
    slider->ValueSet(static_cast<float>(SoundManagerOpenAL::instance.UsageVolumeGet(usage)));
    slider->OnValueChangeRegister(callback, nullptr);
}
} // namespace

void SetupMenu::OnGUILayerInit(LayerWidget*)
{
    VolumeSliderSetUp("Setup.SetupPanel.MusicVolume", Sound::USAGE_MUSIC, OnMusicVolumeChange);
    VolumeSliderSetUp("Setup.SetupPanel.SFXVolume", Sound::USAGE_EFFECTS, OnSFXVolumeChange);
    PressButtonWidget::OnClickRegister("Setup.Back", OnBackClick, nullptr);
    changeSound = SoundManagerOpenAL::instance.Load("Sounds/MenuEnter", theFiles);
}
} // namespace Velmora
