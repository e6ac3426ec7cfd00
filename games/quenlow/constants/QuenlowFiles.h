#pragma once
// What Quenlow's code asks for by name: its sounds (in SoundId order) and the set-up screen's
// change sound, the menu's tune and the tune each level plays (LevelTuneGet), its effect
// documents, and the animations it plays from the level's sprite file. The game loads them from
// here and datacheck loads the same (GameFiles). Constants only; any thread.

#include "GameFiles.h"
#include "MainMenu.h"
#include "QuenlowLevelData.h"

#include <cstdio>

namespace Velmora
{
struct QuenlowFiles
{
    static constexpr const char* SOUNDS[] = {
        "Sounds/Bonus",           "Sounds/DestroyBlock",
        "Sounds/DowngradeBlock",  "Sounds/EnemyExplode",
        "Sounds/ExtraLife",       "Sounds/GameOver",
        "Sounds/GameStart",       "Sounds/GetWeapon",
        "Sounds/HitPaddle",       "Sounds/IndestructableBlock",
        "Sounds/PlatformExplode", "Sounds/Weapon",
        "Sounds/WinLevel",
    };
    static constexpr int SOUND_COUNT = sizeof(SOUNDS) / sizeof(SOUNDS[0]);
    // Loaded by the set-up screen and taken by the main menu as its press sound.
    static constexpr const char* MENU_SOUNDS[] = {MainMenu::CHANGE_SOUND};
    // The main menu's, started again whenever the music has stopped.
    static constexpr const char* MENU_TUNE = "Music/Music6";
    static constexpr const char* TUNES[] = {MENU_TUNE};
    static constexpr const char* BRICK_EXPLODE_DOCUMENT = "Graphics/Vorn/Particles/BrickExplodeEffect";
    static constexpr const char* ENEMY_DIE_DOCUMENT = "Graphics/Vorn/Particles/EnemyDieEffect";
    static constexpr const char* BONUS_COLLECT_DOCUMENT = "Graphics/Vorn/Particles/BonusCollectEffect";
    static constexpr const char* LAST_BRICK_DOCUMENT = "Graphics/Vorn/Particles/LastBrickEffect";
    static constexpr const char* EFFECT_DOCUMENTS[] = {BRICK_EXPLODE_DOCUMENT, ENEMY_DIE_DOCUMENT,
                                                       BONUS_COLLECT_DOCUMENT, LAST_BRICK_DOCUMENT};

    // The level sprite file's: the ball, disabled or not, and the paddle plain, with its gun or
    // with glue.
    static constexpr const char* BALL = "Ball";
    static constexpr const char* BAD_BALL = "BadBall";
    static constexpr const char* PADDLE = "Paddle";
    static constexpr const char* PADDLE_FIRE = "Fire";
    static constexpr const char* PADDLE_GLUE = "Glue";

    // The levels cycle through the tunes "Music/Music1" to "Music/Music7".
    static constexpr int LEVEL_TUNE_COUNT = 7;
    static constexpr int LevelTuneNumberGet(int level) { return (level - 1) % LEVEL_TUNE_COUNT + 1; }
    // The tune of level n: the one of its number for a level "LevelData" holds; false for another
    // (the game sets nothing up there) and for a name that does not fit in size.
    static bool LevelTuneGet(JSONValue* consts, int level, char* buffer, int size)
    {
        if (level < 1 || level > QuenlowLevelData::CountGet(consts))
        {
            return false;
        }
        const int written = snprintf(buffer, size, "Music/Music%i", LevelTuneNumberGet(level));
        return written > 0 && written < size;
    }

    static constexpr GameAnimationName ANIMATIONS[] = {
        {nullptr, BALL},        {nullptr, BAD_BALL},    {nullptr, PADDLE},
        {nullptr, PADDLE_FIRE}, {nullptr, PADDLE_GLUE},
    };
    static constexpr GameFileList LISTS[] = {
        {GameFileList::SOUND, SOUNDS},
        {GameFileList::SOUND, MENU_SOUNDS},
        {GameFileList::TUNE, TUNES},
        {GameFileList::EFFECT_DOCUMENT, EFFECT_DOCUMENTS},
    };
    static constexpr GameFiles FILES = {LISTS, sizeof(LISTS) / sizeof(LISTS[0]), ANIMATIONS,
                                        sizeof(ANIMATIONS) / sizeof(ANIMATIONS[0]), LevelTuneGet};
};
} // namespace Velmora
