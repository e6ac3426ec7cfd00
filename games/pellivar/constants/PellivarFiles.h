#pragma once
// What Pellivar's code asks for by name: its sounds (in SoundId order), the menus' change sound,
// its tunes and layers, the constants naming its effect documents, the menus' animated background,
// and the animations it plays from the level's sprite file. The game loads them from here and
// datacheck loads the same (GameFiles). Constants only; any thread.

#include "GameFiles.h"
#include "GameScreen.h"
#include "MainMenu.h"

namespace Velmora
{
struct PellivarFiles
{
    static constexpr const char* SOUNDS[] = {
        "Sounds/BubbleDestroy", "Sounds/BubbleHitEnemy", "Sounds/BubbleKillEnemy", "Sounds/BubbleSpawn",
        "Sounds/Devil",         "Sounds/EnemyFree",      "Sounds/ExtraLife",       "Sounds/Fruit",
        "Sounds/GameOver",      "Sounds/GameStart",      "Sounds/LevelWin",        "Sounds/PlayerDie",
    };
    static constexpr int SOUND_COUNT = sizeof(SOUNDS) / sizeof(SOUNDS[0]);
    // The main menu's press sound and the setup menu's change sound.
    static constexpr const char* MENU_SOUNDS[] = {MainMenu::CHANGE_SOUND};
    // The menu's and the playing screen's.
    static constexpr const char* TUNES[] = {"Music/Background1", "Music/Background2", "Music/Background3",
                                            "Music/Background4"};
    static constexpr int TUNE_COUNT = sizeof(TUNES) / sizeof(TUNES[0]);
    // Preloaded by the playing screen; it pushes GameScreen::LAYERS too.
    static constexpr const char* LAYERS[] = {GameScreen::PAUSE_LAYER, GameScreen::CONFIRM_QUIT_LAYER,
                                             GameScreen::CONTINUE_LAYER};
    // The constants whose texts are the paths of the bubble's, fruit's and devil's effect
    // documents.
    static constexpr const char* BUBBLE_DOCUMENT_KEY = "ParticleBubbleEffect";
    static constexpr const char* FRUIT_DOCUMENT_KEY = "ParticleFruitEffect";
    static constexpr const char* DEVIL_DOCUMENT_KEY = "ParticleDevilEffect";
    static constexpr const char* EFFECT_DOCUMENT_KEYS[] = {BUBBLE_DOCUMENT_KEY, FRUIT_DOCUMENT_KEY,
                                                           DEVIL_DOCUMENT_KEY};
    // The main menu's and the high-score screen's.
    static constexpr const char* MENU_BACKGROUND = "AnimatedBackgrounds/Background";
    static constexpr const char* BACKGROUNDS[] = {MENU_BACKGROUND};

    // The level sprite file's animations: the hero's (floating in a bubble, playing, dying) and
    // a bubble's colours (clear first, the one it is blown with).
    static constexpr const char* PLAYER_ROTATE = "PlayerRotate";
    static constexpr const char* PLAYER_RIGHT = "PlayerRight";
    static constexpr const char* PLAYER_DIE = "PlayerDie";
    static constexpr const char* BUBBLES[] = {"BubbleClear", "BubbleRed", "BubbleGreen", "BubbleYellow"};
    static constexpr int BUBBLE_COUNT = sizeof(BUBBLES) / sizeof(BUBBLES[0]);

    static constexpr GameAnimationName ANIMATIONS[] = {
        {nullptr, PLAYER_ROTATE}, {nullptr, PLAYER_RIGHT}, {nullptr, PLAYER_DIE}, {nullptr, BUBBLES[0]},
        {nullptr, BUBBLES[1]},    {nullptr, BUBBLES[2]},   {nullptr, BUBBLES[3]},
    };
    static constexpr GameFileList LISTS[] = {
        {GameFileList::SOUND, SOUNDS},
        {GameFileList::SOUND, MENU_SOUNDS},
        {GameFileList::TUNE, TUNES},
        {GameFileList::LAYER, LAYERS},
        {GameFileList::EFFECT_DOCUMENT, EFFECT_DOCUMENT_KEYS, true},
        {GameFileList::BACKGROUND, BACKGROUNDS},
    };
    static constexpr GameFiles FILES = {LISTS, sizeof(LISTS) / sizeof(LISTS[0]), ANIMATIONS,
                                        sizeof(ANIMATIONS) / sizeof(ANIMATIONS[0]), nullptr};
};
} // namespace Velmora
