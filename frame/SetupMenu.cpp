/*
 * Connects two volume sliders to the sound manager and the settings. Setting up the controls puts
 * the current volumes on the sliders and then hooks up the callbacks; a change made by the user
 * goes on to VolumeChange, which marks the settings as changed, and Deinit saves them only when
 * that mark is set. The callbacks are static and get no user data, so they reach the screen
 * through the single instance.
 */
#include "SetupMenu.h"

#include "GUI/GUIManager.h"
#include "GUI/PressButtonWidget.h"
#include "GUI/SliderWidget.h"
#include "JSONValue.h"
#include "MainUpdate.h"
#include "Sound.h"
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
    // Set before the callback is registered, so that showing the stored volume is not reported as
    // a change.
    slider->ValueSet(static_cast<float>(SoundManagerOpenAL::instance.UsageVolumeGet(usage)));
    slider->OnValueChangeRegister(callback, nullptr);
}
} // namespace

void SetupMenu::ControlsRegister()
{
    VolumeSliderSetUp("Setup.SetupPanel.MusicVolume", Sound::USAGE_MUSIC, OnMusicVolumeChange);
    VolumeSliderSetUp("Setup.SetupPanel.SFXVolume", Sound::USAGE_EFFECTS, OnSFXVolumeChange);
    PressButtonWidget::OnClickRegister("Setup.Back", OnBackClick, nullptr);
}

SetupMenu SetupMenu::instance;

void SetupMenu::Init()
{
    MenuState::Init();
    settingsChanged = false;
}

void SetupMenu::Deinit()
{
    if (settingsChanged)
    {
        MainUpdate::instance.SettingsSave();
    }
    if (changeSound)
    {
        SoundManagerOpenAL::instance.Unload(changeSound);
        // Cleared so that a second Deinit cannot give back the same count twice.
        changeSound = nullptr;
    }
    MenuState::Deinit();
}

void SetupMenu::VolumeChange(const char* key, int usage, float newValue)
{
    instance.settingsChanged = true;
    // The cast drops the fraction: 79.9 is stored and played as 79.
    int volume = static_cast<int>(newValue);
    if (theSettings)
    {
        theSettings->Set(key, volume);
    }
    SoundManagerOpenAL::instance.UsageVolumeSet(static_cast<Sound::Usage>(usage), volume);
}

void SetupMenu::OnMusicVolumeChange(float newValue, float, bool user, SliderWidget*, void*)
{
    if (user)
    {
        VolumeChange("MusicVolume", Sound::USAGE_MUSIC, newValue);
    }
}

void SetupMenu::OnSFXVolumeChange(float newValue, float, bool user, SliderWidget*, void*)
{
    if (!user)
    {
        return;
    }
    // The volume is applied first, so the sound played below is heard at the new level.
    VolumeChange("SFXVolume", Sound::USAGE_EFFECTS, newValue);
    Sound* sound = instance.changeSound;
    if (sound && sound->PlayingCountGet() == 0)
    {
        sound->Play(nullptr, false, Sound::USAGE_EFFECTS, 100, Sound::POSITION_DEFAULT,
                    Sound::VELOCITY_DEFAULT);
    }
}

void SetupMenu::OnBackClick(PressButtonWidget*, void*)
{
    instance.BackLeave();
}
} // namespace Velmora
