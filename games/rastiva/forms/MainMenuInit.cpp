// MainMenu::Init, Rastiva's form: "Sounds/MenuChange" as the press sound when it is loaded (none
// otherwise), the animated background RastivaFiles::MENU_BACKGROUND when none is set and the tune
// MainGame::MENU_MUSIC.
#include "MainMenu.h"

#include "AnimatedBackgroundManager.h"
#include "FileManager.h"
#include "GUI/GUIManager.h"
#include "MainGame.h"
#include "RastivaFiles.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void MainMenu::Init()
{
    MenuState::Init();
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    GUIManager::instance.PressSoundSet(sound.Get(CHANGE_SOUND, theFiles));
    AnimatedBackgroundManager& backgrounds = AnimatedBackgroundManager::instance;
    if (!backgrounds.path)
    {
        backgrounds.BackgroundSet(RastivaFiles::MENU_BACKGROUND);
    }
    sound.MusicPlay(MainGame::MENU_MUSIC, true, 100, Sound::POSITION_DEFAULT, Sound::VELOCITY_DEFAULT,
                    theFiles);
    playClicked = false;
    exitClicked = false;
}
} // namespace Velmora
