// MainMenu::Init, Quenlow's form: "Music/Music6" and "Sounds/MenuChange" as the press sound.
#include "MainMenu.h"

#include "FileManager.h"
#include "GUI/GUIManager.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void MainMenu::Init()
{
    MenuState::Init();
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    sound.MusicPlay("Music/Music6", true, 100, Sound::POSITION_DEFAULT, Sound::VELOCITY_DEFAULT, theFiles);
    GUIManager::instance.PressSoundSet(sound.Get(CHANGE_SOUND, theFiles));
    exitClicked = false;
    playClicked = false;
}
} // namespace Velmora
