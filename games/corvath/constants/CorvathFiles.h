#pragma once
// What Corvath's code asks for by name: its sounds (in SoundId order), tunes, layers, screen
// effects and effect documents, the menus' animated background, the constant naming its text font,
// and the animations it plays from the level's sprite file and from its layer's. The game loads
// them from here and datacheck loads the same (GameFiles). Constants only; any thread.

#include "CorvathAwaited.h"
#include "GameFiles.h"
#include "GameScreen.h"

namespace Velmora
{
struct CorvathFiles
{
    static constexpr const char* SOUNDS[] = {
        "Sounds/AlienRescue",
        "Sounds/EnemyDie",
        "Sounds/EnemyShoot",
        "Sounds/GameOver",
        "Sounds/GameStart",
        "Sounds/LevelWin",
        "Sounds/MenuChange",
        "Sounds/PlayerDie",
        "Sounds/PlayerShootDouble",
        "Sounds/PlayerShootFlame",
        "Sounds/PlayerShootNormal",
        "Sounds/PlayerShootTriple",
        "Sounds/Thrust",
        "Sounds/Warp",
        "Sounds/WeaponGet",
    };
    static constexpr int SOUND_COUNT = sizeof(SOUNDS) / sizeof(SOUNDS[0]);
    // The menu's and the playing screen's.
    static constexpr const char* TUNES[] = {"Music/Background1", "Music/Background2", "Music/Background3",
                                            "Music/Background4"};
    static constexpr int TUNE_COUNT = sizeof(TUNES) / sizeof(TUNES[0]);
    // Preloaded by the playing screen; it pushes GameScreen::LAYERS too.
    static constexpr const char* LAYERS[] = {GameScreen::PAUSE_LAYER, GameScreen::CONFIRM_QUIT_LAYER,
                                             GameScreen::CONTINUE_LAYER};
    static constexpr const char* WARP_EFFECT = "Sprites/Particles/WarpEffect";
    static constexpr const char* SNOW_EFFECT = "Sprites/Particles/SnowEffect";
    static constexpr const char* TEXT_EFFECT = "Sprites/Particles/TextEffect";
    static constexpr const char* EFFECTS[] = {WARP_EFFECT, SNOW_EFFECT, TEXT_EFFECT};
    static constexpr const char* FIREWORK_DOCUMENT = "Graphics/Sprites/Particles/FireworkEffect";
    static constexpr const char* ALIEN_DOCUMENT = "Graphics/Sprites/Particles/AlienEffect";
    static constexpr const char* WEAPON_BONUS_DOCUMENT = "Graphics/Sprites/Particles/WeaponBonusEffect";
    static constexpr const char* EFFECT_DOCUMENTS[] = {FIREWORK_DOCUMENT, ALIEN_DOCUMENT,
                                                       WEAPON_BONUS_DOCUMENT};
    static constexpr const char* MENU_BACKGROUND = "AnimatedBackgrounds/BG";
    static constexpr const char* BACKGROUNDS[] = {MENU_BACKGROUND};
    static constexpr const char* FONT_KEYS[] = {"GameFont"};

    // The level sprite file's animations.
    static constexpr const char* PLAYER_WARP = "PlayerWarp";
    static constexpr const char* PLAYER_STATIONARY = "PlayerStationary";
    static constexpr const char* PLAYER_ACCELERATE = "PlayerAccelerate";
    static constexpr const char* PLAYER_TURN = "PlayerTurn";
    static constexpr const char* ALIEN_MAP_ICON = "AlienMapIcon";
    static constexpr const char* ENEMY_MAP_ICON = "EnemyMapIcon";
    static constexpr const char* PLAYER_MAP_ICON = "PlayerMapIcon";
    // The minimap strips' backing.
    static constexpr const char* MAP_PANEL = "MapPanel";
    // By weapon-sphere kind 1 to 3.
    static constexpr const char* SPHERES[] = {"WeaponSphereTriple", "WeaponSphereDouble",
                                              "WeaponSphereFlamethrower"};
    // The playing layer's: the lives panel's ships (one, two, three or more) and the weapon
    // panel's, by weapon.
    static constexpr const char* LAYER_SPRITES = "GUI/MainGame/Sprites";
    static constexpr const char* LIVES_SHINES[] = {"OneShipShine", "TwoShipsShine", "ThreeShipsShine"};
    static constexpr const char* WEAPON_PANELS[] = {"SingleFireOn", "TripleFireOn", "DoubleFireOn",
                                                    "FlamethrowerOn"};

    static constexpr GameAnimationName ANIMATIONS[] = {
        {nullptr, PLAYER_WARP},
        {nullptr, PLAYER_STATIONARY},
        {nullptr, PLAYER_ACCELERATE},
        {nullptr, PLAYER_TURN},
        {nullptr, CorvathAwaited::PLAYER_DIE},
        {nullptr, CorvathAwaited::PLAYER_NEXT_TIER},
        {nullptr, CorvathAwaited::PLAYER_PREVIOUS_TIER},
        {nullptr, CorvathAwaited::EXPLOSION},
        {nullptr, ALIEN_MAP_ICON},
        {nullptr, ENEMY_MAP_ICON},
        {nullptr, PLAYER_MAP_ICON},
        {nullptr, MAP_PANEL},
        {nullptr, SPHERES[0]},
        {nullptr, SPHERES[1]},
        {nullptr, SPHERES[2]},
        {LAYER_SPRITES, LIVES_SHINES[0]},
        {LAYER_SPRITES, LIVES_SHINES[1]},
        {LAYER_SPRITES, LIVES_SHINES[2]},
        {LAYER_SPRITES, WEAPON_PANELS[0]},
        {LAYER_SPRITES, WEAPON_PANELS[1]},
        {LAYER_SPRITES, WEAPON_PANELS[2]},
        {LAYER_SPRITES, WEAPON_PANELS[3]},
    };
    static constexpr GameFileList LISTS[] = {
        {GameFileList::SOUND, SOUNDS},
        {GameFileList::TUNE, TUNES},
        {GameFileList::LAYER, LAYERS},
        {GameFileList::EFFECT, EFFECTS},
        {GameFileList::EFFECT_DOCUMENT, EFFECT_DOCUMENTS},
        {GameFileList::BACKGROUND, BACKGROUNDS},
        {GameFileList::FONT, FONT_KEYS, true},
    };
    static constexpr GameFiles FILES = {LISTS, sizeof(LISTS) / sizeof(LISTS[0]), ANIMATIONS,
                                        sizeof(ANIMATIONS) / sizeof(ANIMATIONS[0]), nullptr};
};
} // namespace Velmora
