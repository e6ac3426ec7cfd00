// MainMenu::Update, the later form: whenever the music has stopped, one of the game's tunes at
// random, looping; so it starts in the menu's first frame and a new one follows each that ends.
// Built into each program with its game, whose MainGame names the tunes.
#include "MainMenu.h"

#include "FileManager.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void MainMenu::Update()
{
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    if (sound.musicSource.StoppedCheck())
    {
        sound.MusicPlay(MainGame::MUSIC_PATHS[QuibMath::Random(MainGame::MUSIC_COUNT)], true, 100,
                        Sound::POSITION_DEFAULT, Sound::VELOCITY_DEFAULT, theFiles);
    }
    MenuState::Update();
}
} // namespace Velmora
