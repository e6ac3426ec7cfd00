// MainMenu::Init, Selvane's form: the menu's own tune, "Sounds/MenuChange" as the press sound and
// the three steps' layers preloaded, the home panel pushed.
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
    sound.MusicPlay(MainGame::MUSIC_PATHS[0], true, 100, Sound::POSITION_DEFAULT, Sound::VELOCITY_DEFAULT,
                    theFiles);
    GUIManager& gui = GUIManager::instance;
    gui.PressSoundSet(sound.Get(CHANGE_SOUND, theFiles));
    gui.Preload(SelvaneFiles::HOME_LAYER);
    gui.Preload(SelvaneFiles::LEVEL_LAYER);
    gui.Preload(SelvaneFiles::DIFFICULTY_LAYER);
    gui.Push(SelvaneFiles::HOME_LAYER, OnMainMenuHomeInit, nullptr);
    gui.TransitionBegin("Enter");
    playClicked = false;
    exitClicked = false;
}
} // namespace Velmora
