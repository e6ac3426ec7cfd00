// MainMenu::Init, Corvath's form: one of the game's four tunes, "Sounds/MenuChange" as the press
// sound and the animated background CorvathFiles::MENU_BACKGROUND when none is set.
#include "MainMenu.h"

#include "AnimatedBackgroundManager.h"
#include "CorvathFiles.h"
#include "FileManager.h"
#include "GUI/GUIManager.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void MainMenu::Init()
{
    MenuState::Init();
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    sound.MusicPlay(MainGame::MUSIC_PATHS[QuibMath::Random(MainGame::MUSIC_COUNT)], true, 100,
                    Sound::POSITION_DEFAULT, Sound::VELOCITY_DEFAULT, theFiles);
    GUIManager::instance.PressSoundSet(sound.Get(CHANGE_SOUND, theFiles));
    AnimatedBackgroundManager& backgrounds = AnimatedBackgroundManager::instance;
    if (!backgrounds.path)
    {
        backgrounds.BackgroundSet(CorvathFiles::MENU_BACKGROUND);
    }
    playClicked = false;
    exitClicked = false;
}
} // namespace Velmora
