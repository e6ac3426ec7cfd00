// MainMenu::Init, Quenlow's form: MainGame::MENU_MUSIC and "Sounds/MenuChange" as the press sound.
#include "MainMenu.h"

#include "FileManager.h"
#include "GUI/GUIManager.h"
#include "MainGame.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void MainMenu::Init()
{
    MenuState::Init();
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    sound.MusicPlay(MainGame::MENU_MUSIC, true, 100, Sound::POSITION_DEFAULT, Sound::VELOCITY_DEFAULT,
                    theFiles);
    GUIManager::instance.PressSoundSet(sound.Get(CHANGE_SOUND, theFiles));
    exitClicked = false;
    playClicked = false;
}
} // namespace Velmora
