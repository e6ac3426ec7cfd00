// MainMenu::Update, the form of the games whose menu plays one tune: the tune their MainGame
// names (Quenlow's and Rastiva's "Music/Music6", Umbrith's "Music/MainMenu") again, looping,
// whenever the music has stopped; then the menu's own update.
#include "MainMenu.h"

#include "FileManager.h"
#include "MainGame.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void MainMenu::Update()
{
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    if (sound.musicSource.StoppedCheck())
    {
        sound.MusicPlay(MainGame::MENU_MUSIC, true, 100, Sound::POSITION_DEFAULT, Sound::VELOCITY_DEFAULT,
                        theFiles);
    }
    MenuState::Update();
}
} // namespace Velmora
