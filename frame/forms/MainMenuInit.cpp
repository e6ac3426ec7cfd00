// MainMenu::Init, the base form: the tune starts here.
#include "MainMenu.h"

#include "FileManager.h"
#include "GUI/GUIManager.h"
#include "QuibMath.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void MainMenu::Init()
{
    MenuState::Init();
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    sound.MusicPlay(MUSIC_PATHS[QuibMath::Random(MUSIC_COUNT)], true, 100, Sound::POSITION_DEFAULT,
                    Sound::VELOCITY_DEFAULT, theFiles);
    GUIManager::instance.PressSoundSet(sound.Get(ENTER_SOUND, theFiles));
    // Both flags are reset on each entry because Deinit acts on them: a leftover exitClicked would
    // quit the program the next time the menu is left.
    playClicked = false;
    exitClicked = false;
}
} // namespace Velmora
