// MainMenu::Update, Umbrith's form: "Music/MainMenu" again, looping, whenever the music has
// stopped; then the menu's own update.
#include "MainMenu.h"

#include "FileManager.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void MainMenu::Update()
{
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    if (sound.musicSource.StoppedCheck())
    {
        sound.MusicPlay("Music/MainMenu", true, 100, Sound::POSITION_DEFAULT, Sound::VELOCITY_DEFAULT,
                        theFiles);
    }
    MenuState::Update();
}
} // namespace Velmora
