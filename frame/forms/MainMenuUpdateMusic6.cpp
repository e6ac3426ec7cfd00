// MainMenu::Update, the form of the games whose menu plays one tune: "Music/Music6" again, looping,
// whenever the music has stopped; then the menu's own update.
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
        sound.MusicPlay("Music/Music6", true, 100, Sound::POSITION_DEFAULT, Sound::VELOCITY_DEFAULT,
                        theFiles);
    }
    MenuState::Update();
}
} // namespace Velmora
