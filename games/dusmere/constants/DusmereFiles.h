#pragma once
// What Dusmere's code asks for by name: its sounds (in SoundId order), the menus' change sound,
// its tunes, layers and effect documents, the menus' animated background, and the animations it
// plays from the level's sprite file. The game loads them from here and datacheck loads the same
// (GameFiles). Constants only; any thread.

#include "DusmereAwaited.h"
#include "GameFiles.h"
#include "GameScreen.h"
#include "MainMenu.h"

namespace Velmora
{
struct DusmereFiles
{
    static constexpr const char* SOUNDS[] = {
        "Sounds/BirdJump",  "Sounds/DestroyWall", "Sounds/EatGem",    "Sounds/EatKey",
        "Sounds/ExtraLife", "Sounds/GameStart",   "Sounds/GlueTile",  "Sounds/Jump",
        "Sounds/LevelWin",  "Sounds/PlayerDie",   "Sounds/RhinoJump", "Sounds/RhinoRide",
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
    static constexpr const char* BONE_DOCUMENT = "Graphics/Vorn/Particles/BoneEffect";
    static constexpr const char* BONE_IDLE_DOCUMENT = "Graphics/Vorn/Particles/BoneIdleEffect";
    static constexpr const char* DUST_DOCUMENT = "Graphics/Vorn/Particles/DustEffect";
    static constexpr const char* FIREWORK_DOCUMENT = "Graphics/Vorn/Particles/FireworkEffect";
    static constexpr const char* KEY_DOCUMENT = "Graphics/Vorn/Particles/KeyEffect";
    static constexpr const char* EFFECT_DOCUMENTS[] = {BONE_DOCUMENT, BONE_IDLE_DOCUMENT, DUST_DOCUMENT,
                                                       FIREWORK_DOCUMENT, KEY_DOCUMENT};
    // The main menu's and the high-score screen's.
    static constexpr const char* MENU_BACKGROUND = "AnimatedBackgrounds/BG";
    static constexpr const char* BACKGROUNDS[] = {MENU_BACKGROUND};

    // The level sprite file's animations: the hero's walk (by how far it faces from straight
    // ahead), ride, win and death, and the monkey's rest.
    static constexpr const char* PLAYER_WALKS[] = {"player_1", "player_2", "player_3", "player_4",
                                                   "player_5"};
    static constexpr const char* PLAYER_RIDE_RIGHT = "player_ride_right";
    static constexpr const char* PLAYER_WIN_LEVEL = "player_win_level";
    static constexpr const char* PLAYER_DIE = "player_die";
    static constexpr const char* MONKEY_STANDING = "monkey_standing_down";

    static constexpr GameAnimationName ANIMATIONS[] = {
        {nullptr, PLAYER_WALKS[0]},
        {nullptr, PLAYER_WALKS[1]},
        {nullptr, PLAYER_WALKS[2]},
        {nullptr, PLAYER_WALKS[3]},
        {nullptr, PLAYER_WALKS[4]},
        {nullptr, PLAYER_RIDE_RIGHT},
        {nullptr, PLAYER_WIN_LEVEL},
        {nullptr, PLAYER_DIE},
        {nullptr, MONKEY_STANDING},
        {nullptr, DusmereAwaited::MONKEY_START_ATTACK},
        {nullptr, DusmereAwaited::MONKEY_CONTINUE_ATTACK},
    };
    static constexpr GameFileList LISTS[] = {
        {GameFileList::SOUND, SOUNDS},
        {GameFileList::SOUND, MENU_SOUNDS},
        {GameFileList::TUNE, TUNES},
        {GameFileList::LAYER, LAYERS},
        {GameFileList::EFFECT_DOCUMENT, EFFECT_DOCUMENTS},
        {GameFileList::BACKGROUND, BACKGROUNDS},
    };
    static constexpr GameFiles FILES = {LISTS, sizeof(LISTS) / sizeof(LISTS[0]), ANIMATIONS,
                                        sizeof(ANIMATIONS) / sizeof(ANIMATIONS[0]), nullptr};
};
} // namespace Velmora
