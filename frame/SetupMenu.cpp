#include "SetupMenu.h"

#include "GameStateManager.h"
#include "JSONValue.h"
#include "MainUpdate.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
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
        changeSound = nullptr;
    }
    MenuState::Deinit();
}

void SetupMenu::VolumeChange(const char* key, int usage, float newValue)
{
    instance.settingsChanged = true;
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
    if (StateChangePendingCheck())
    {
        return;
    }
    instance.StateChangeTransitionBegin(false);
    GameStateManager::instance.Pop();
}
} // namespace Velmora
