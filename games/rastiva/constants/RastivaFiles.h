#pragma once
// What Rastiva's code asks for by name: its sounds (in SoundId order) and the set-up screen's
// change sound, the menu's tune and background, the tune each level plays (LevelTuneGet), its
// effect documents, and the animations it plays from the level's sprite file and from its layer's.
// The game loads them from here and datacheck loads the same (GameFiles). Constants only; any
// thread.

#include "GameFiles.h"
#include "LevelDataPaths.h"
#include "MainMenu.h"
#include "RastivaLevelData.h"

#include <cstdio>

namespace Velmora
{
struct RastivaFiles
{
    static constexpr const char* SOUNDS[] = {
        "Sounds/CubeDowngrade", "Sounds/CubeHalfUpgrade", "Sounds/CubeUpgrade",   "Sounds/EatClock",
        "Sounds/EatRedEnemy",   "Sounds/EscKey",          "Sounds/ExtraLife",     "Sounds/GameOver",
        "Sounds/GameStart",     "Sounds/NewClock",        "Sounds/NewGreenEnemy", "Sounds/NewRedEnemy",
        "Sounds/NewPinkEnemy",  "Sounds/NewRock",         "Sounds/Platform",      "Sounds/PlayerDie",
        "Sounds/PlayerFall",    "Sounds/PlayerJump",      "Sounds/PlayerWin",     "Sounds/RedEnemyJump",
    };
    static constexpr int SOUND_COUNT = sizeof(SOUNDS) / sizeof(SOUNDS[0]);
    // Loaded by the set-up screen and taken by the main menu as its press sound.
    static constexpr const char* MENU_SOUNDS[] = {MainMenu::CHANGE_SOUND};
    // The main menu's, started again whenever the music has stopped.
    static constexpr const char* MENU_TUNE = "Music/Music6";
    static constexpr const char* TUNES[] = {MENU_TUNE};
    static constexpr const char* MENU_BACKGROUND = "AnimatedBackgrounds/BG";
    static constexpr const char* BACKGROUNDS[] = {MENU_BACKGROUND};
    static constexpr const char* ENEMY_DIE_DOCUMENT = "Graphics/Vorn/Particles/EnemyDieEffect";
    static constexpr const char* FIREWORK_DOCUMENT = "Graphics/Vorn/Particles/FireworkEffect";
    static constexpr const char* DUST_DOCUMENT = "Graphics/Vorn/Particles/DustEffect";
    static constexpr const char* EFFECT_DOCUMENTS[] = {ENEMY_DIE_DOCUMENT, FIREWORK_DOCUMENT, DUST_DOCUMENT};

    // The level sprite file's: the player's idle looks, its win and its turning frames (frame n
    // of 32 at n - 1), each foe's front, right and back view (mirrored for left), and the tally's
    // icon of each bonus class (MainGame::BonusClass order).
    static constexpr const char* PLAYER_IDLE_FRONT = "PlayerIdleFront";
    static constexpr const char* PLAYER_IDLE_FRONT_BLINK = "PlayerIdleFrontBlink";
    static constexpr const char* PLAYER_IDLE_RIGHT = "PlayerIdleRight";
    static constexpr const char* PLAYER_IDLE_RIGHT_BLINK = "PlayerIdleRightBlink";
    static constexpr const char* PLAYER_IDLE_BACK = "PlayerIdleBack";
    static constexpr const char* PLAYER_WIN = "PlayerWin";
    static constexpr const char* PLAYER_TURNS[] = {
        "player_1",  "player_2",  "player_3",  "player_4",  "player_5",  "player_6",  "player_7",
        "player_8",  "player_9",  "player_10", "player_11", "player_12", "player_13", "player_14",
        "player_15", "player_16", "player_17", "player_18", "player_19", "player_20", "player_21",
        "player_22", "player_23", "player_24", "player_25", "player_26", "player_27", "player_28",
        "player_29", "player_30", "player_31", "player_32"};
    static constexpr int PLAYER_TURN_COUNT = sizeof(PLAYER_TURNS) / sizeof(PLAYER_TURNS[0]);
    static constexpr const char* GREEN_VIEWS[] = {"GreenFront", "GreenRight", "GreenBack"};
    static constexpr const char* RED_VIEWS[] = {"RedFront", "RedRight", "RedBack"};
    static constexpr const char* PINK_VIEWS[] = {"PinkFront", "PinkRight", "PinkBack"};
    static constexpr const char* BONUS_ICONS[] = {"ClockIcon", "RockIcon", "GreenEnemyIcon", "RedEnemyIcon",
                                                  "PinkEnemyIcon"};
    // The playing layer's: the lives panel's sprite for one, two, three or more lives.
    static constexpr const char* LAYER_SPRITES = "GUI/MainGame/Sprites";
    static constexpr const char* LIVES[] = {"Lives1", "Lives2", "Lives3"};
    static constexpr int LIVES_COUNT = sizeof(LIVES) / sizeof(LIVES[0]);

    // The tune of a level of that "LevelType"; false for a name that does not fit in size.
    static bool LevelTypeTuneGet(int levelType, char* buffer, int size)
    {
        const int written = snprintf(buffer, size, "Music/Music%i", levelType);
        return written > 0 && written < size;
    }
    // The tune of level n: the one of its "LevelType" as the level's read takes it
    // (RastivaLevelData::Read, which warns of the level's faults); false for a level "LevelData"
    // does not hold (the game sets nothing up there). The game, which reads each level once,
    // takes the tune of the type it read (LevelTypeTuneGet).
    static bool LevelTuneGet(JSONValue* consts, int level, char* buffer, int size)
    {
        if (level < 1 || level > LevelDataPaths::CountGet(consts))
        {
            return false;
        }
        RastivaLevelData data;
        data.Read(consts, level - 1);
        return LevelTypeTuneGet(data.levelType, buffer, size);
    }

    static constexpr GameAnimationName ANIMATIONS[] = {
        {nullptr, PLAYER_IDLE_FRONT}, {nullptr, PLAYER_IDLE_FRONT_BLINK},
        {nullptr, PLAYER_IDLE_RIGHT}, {nullptr, PLAYER_IDLE_RIGHT_BLINK},
        {nullptr, PLAYER_IDLE_BACK},  {nullptr, PLAYER_WIN},
        {nullptr, PLAYER_TURNS[0]},   {nullptr, PLAYER_TURNS[1]},
        {nullptr, PLAYER_TURNS[2]},   {nullptr, PLAYER_TURNS[3]},
        {nullptr, PLAYER_TURNS[4]},   {nullptr, PLAYER_TURNS[5]},
        {nullptr, PLAYER_TURNS[6]},   {nullptr, PLAYER_TURNS[7]},
        {nullptr, PLAYER_TURNS[8]},   {nullptr, PLAYER_TURNS[9]},
        {nullptr, PLAYER_TURNS[10]},  {nullptr, PLAYER_TURNS[11]},
        {nullptr, PLAYER_TURNS[12]},  {nullptr, PLAYER_TURNS[13]},
        {nullptr, PLAYER_TURNS[14]},  {nullptr, PLAYER_TURNS[15]},
        {nullptr, PLAYER_TURNS[16]},  {nullptr, PLAYER_TURNS[17]},
        {nullptr, PLAYER_TURNS[18]},  {nullptr, PLAYER_TURNS[19]},
        {nullptr, PLAYER_TURNS[20]},  {nullptr, PLAYER_TURNS[21]},
        {nullptr, PLAYER_TURNS[22]},  {nullptr, PLAYER_TURNS[23]},
        {nullptr, PLAYER_TURNS[24]},  {nullptr, PLAYER_TURNS[25]},
        {nullptr, PLAYER_TURNS[26]},  {nullptr, PLAYER_TURNS[27]},
        {nullptr, PLAYER_TURNS[28]},  {nullptr, PLAYER_TURNS[29]},
        {nullptr, PLAYER_TURNS[30]},  {nullptr, PLAYER_TURNS[31]},
        {nullptr, GREEN_VIEWS[0]},    {nullptr, GREEN_VIEWS[1]},
        {nullptr, GREEN_VIEWS[2]},    {nullptr, RED_VIEWS[0]},
        {nullptr, RED_VIEWS[1]},      {nullptr, RED_VIEWS[2]},
        {nullptr, PINK_VIEWS[0]},     {nullptr, PINK_VIEWS[1]},
        {nullptr, PINK_VIEWS[2]},     {nullptr, BONUS_ICONS[0]},
        {nullptr, BONUS_ICONS[1]},    {nullptr, BONUS_ICONS[2]},
        {nullptr, BONUS_ICONS[3]},    {nullptr, BONUS_ICONS[4]},
        {LAYER_SPRITES, LIVES[0]},    {LAYER_SPRITES, LIVES[1]},
        {LAYER_SPRITES, LIVES[2]},
    };
    static constexpr GameFileList LISTS[] = {
        {GameFileList::SOUND, SOUNDS},
        {GameFileList::SOUND, MENU_SOUNDS},
        {GameFileList::TUNE, TUNES},
        {GameFileList::BACKGROUND, BACKGROUNDS},
        {GameFileList::EFFECT_DOCUMENT, EFFECT_DOCUMENTS},
    };
    static constexpr GameFiles FILES = {LISTS, sizeof(LISTS) / sizeof(LISTS[0]), ANIMATIONS,
                                        sizeof(ANIMATIONS) / sizeof(ANIMATIONS[0]), LevelTuneGet};
};
} // namespace Velmora
