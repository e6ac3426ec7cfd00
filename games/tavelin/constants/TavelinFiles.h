#pragma once
// What Tavelin's code asks for by name: its sounds (in SoundId order, the menus' press sound among
// them), tunes, the sprite file it loads itself, its particle effects, the constant naming its
// text font, and the animations it plays from the level's sprite file and from its layer's. The
// game loads them from here and datacheck loads the same (GameFiles). Constants only; any thread.

#include "GameFiles.h"

namespace Velmora
{
struct TavelinFiles
{
    static constexpr const char* SOUNDS[] = {
        "Sounds/BombExplode",     "Sounds/BonusLevelStart", "Sounds/BugExplode",      "Sounds/ExtraLife",
        "Sounds/GameOver",        "Sounds/GameStart",       "Sounds/LevelWin",        "Sounds/MenuEnter",
        "Sounds/Pause",           "Sounds/PlayerExplode",   "Sounds/PlayerJump",      "Sounds/RoachAppear",
        "Sounds/SideRoachAppear", "Sounds/SpiderAppear",    "Sounds/WeaponBoomerang", "Sounds/WeaponDouble",
        "Sounds/WeaponGet",       "Sounds/WeaponMissle",    "Sounds/WeaponNormal",    "Sounds/WeaponTriple",
    };
    static constexpr int SOUND_COUNT = sizeof(SOUNDS) / sizeof(SOUNDS[0]);
    // The playing screen's; the main menu plays the same (MainMenu::MUSIC_PATHS).
    static constexpr const char* TUNES[] = {
        "Music/Background1", "Music/Background2", "Music/Background3", "Music/Background4",
        "Music/Background5", "Music/Background6", "Music/Background7",
    };
    static constexpr int TUNE_COUNT = sizeof(TUNES) / sizeof(TUNES[0]);
    static constexpr const char* MAIN_GAME_SPRITES = "Sprites/MainGame";
    static constexpr const char* SPRITE_FILES[] = {MAIN_GAME_SPRITES};
    // The text's sparkles, a taken weapon sphere's plop and a lying sphere's sparkle.
    static constexpr const char* LEVEL_UP_SPARKLE = "Sprites/Particles/LevelUpSparkle";
    static constexpr const char* PLOP_EFFECT = "Sprites/Particles/Plop";
    static constexpr const char* SPHERE_SPARKLE = "Sprites/Particles/WeaponSphereSparkle";
    static constexpr const char* EFFECTS[] = {LEVEL_UP_SPARKLE, PLOP_EFFECT, SPHERE_SPARKLE};
    static constexpr const char* FONT_KEYS[] = {"GameFont"};

    // The level sprite file's: the player's, still, walking (sideways, ahead, slanted) and in the
    // air, and an ant's by its heading (ANT_UP_LEFT, mirrored or not, for every heading east or
    // west of north and south).
    static constexpr const char* PLAYER_STATIONARY = "PlayerStationary";
    static constexpr const char* PLAYER_LEFT_MOVE = "PlayerLeftMove";
    static constexpr const char* PLAYER_FORWARD_MOVE = "PlayerForwardMove";
    static constexpr const char* PLAYER_FORWARD_LEFT_MOVE = "PlayerFowardLeftMove";
    static constexpr const char* PLAYER_FLY = "PlayerFly";
    static constexpr const char* ANT_UP_LEFT = "antul";
    static constexpr const char* ANT_NORTH = "antn";
    static constexpr const char* ANT_SOUTH_WEST = "antsw";
    static constexpr const char* ANT_SOUTH = "ants";
    // The playing layer's: the lives panel's ships (one, two, three or more) and the weapon
    // panel's, by Player::WeaponType.
    static constexpr const char* LAYER_SPRITES = "GUI/MainGame/Sprites";
    static constexpr const char* LIVES_SHINES[] = {"OneShipShine", "TwoShipsShine", "ThreeShipsShine"};
    static constexpr const char* WEAPON_PANELS[] = {"FireNormal", "FireMissle", "FireTriple",
                                                    "FireFlamethrower", "FireTripleSide"};

    static constexpr GameAnimationName ANIMATIONS[] = {
        {nullptr, PLAYER_STATIONARY},
        {nullptr, PLAYER_LEFT_MOVE},
        {nullptr, PLAYER_FORWARD_MOVE},
        {nullptr, PLAYER_FORWARD_LEFT_MOVE},
        {nullptr, PLAYER_FLY},
        {nullptr, ANT_UP_LEFT},
        {nullptr, ANT_NORTH},
        {nullptr, ANT_SOUTH_WEST},
        {nullptr, ANT_SOUTH},
        {LAYER_SPRITES, LIVES_SHINES[0]},
        {LAYER_SPRITES, LIVES_SHINES[1]},
        {LAYER_SPRITES, LIVES_SHINES[2]},
        {LAYER_SPRITES, WEAPON_PANELS[0]},
        {LAYER_SPRITES, WEAPON_PANELS[1]},
        {LAYER_SPRITES, WEAPON_PANELS[2]},
        {LAYER_SPRITES, WEAPON_PANELS[3]},
        {LAYER_SPRITES, WEAPON_PANELS[4]},
    };
    static constexpr GameFileList LISTS[] = {
        {GameFileList::SOUND, SOUNDS},
        {GameFileList::TUNE, TUNES},
        {GameFileList::SPRITE_FILE, SPRITE_FILES},
        {GameFileList::EFFECT, EFFECTS},
        {GameFileList::FONT, FONT_KEYS, true},
    };
    static constexpr GameFiles FILES = {LISTS, sizeof(LISTS) / sizeof(LISTS[0]), ANIMATIONS,
                                        sizeof(ANIMATIONS) / sizeof(ANIMATIONS[0]), nullptr};
};
} // namespace Velmora
