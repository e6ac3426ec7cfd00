#pragma once
// What Selvane's code and its menu's forms ask for by name: its sounds (in SoundId order), the
// menu's press sound, its tunes, the menu's step layers, the sprite file it loads itself, its
// particle effects, the constant naming its text font, and the preview animations it plays from
// its layer's sprite file. The game loads them from here and datacheck loads the same
// (GameFiles). Constants only; any thread.

#include "GameFiles.h"
#include "MainMenu.h"

namespace Velmora
{
struct SelvaneFiles
{
    static constexpr const char* SOUNDS[] = {
        "Sounds/BlocksMatch", "Sounds/ChangeBlockOrder", "Sounds/GameOver",  "Sounds/GameStart",
        "Sounds/LevelWin",    "Sounds/MenuEnter",        "Sounds/MoveBlock", "Sounds/Pause",
        "Sounds/PlaceBlock",
    };
    static constexpr int SOUND_COUNT = sizeof(SOUNDS) / sizeof(SOUNDS[0]);
    // The menu's press sound (its set-up menu takes "Sounds/MenuEnter", one of SOUNDS).
    static constexpr const char* MENU_SOUNDS[] = {MainMenu::CHANGE_SOUND};
    // Entry 0 the main menu's tune, entry n level n's.
    static constexpr const char* TUNES[] = {"Music/MainMenu",    "Music/Mine",  "Music/ZenGarden",
                                            "Music/Hummingbird", "Music/Alien", "Music/Sea"};
    static constexpr int TUNE_COUNT = sizeof(TUNES) / sizeof(TUNES[0]);
    // The main menu's steps: home, level choice, difficulty choice.
    static constexpr const char* HOME_LAYER = "MainMenuHome";
    static constexpr const char* LEVEL_LAYER = "LevelSelect";
    static constexpr const char* DIFFICULTY_LAYER = "DifficultySelect";
    static constexpr const char* LAYERS[] = {HOME_LAYER, LEVEL_LAYER, DIFFICULTY_LAYER};
    static constexpr const char* MAIN_GAME_SPRITES = "Sprites/MainGame";
    static constexpr const char* SPRITE_FILES[] = {MAIN_GAME_SPRITES};
    // The text's sparkles, and the plops of a clearing by cascade step: the first, the second, the
    // third and later.
    static constexpr const char* LEVEL_UP_SPARKLE = "Sprites/Particles/LevelUpSparkle";
    static constexpr const char* PLOPS[] = {"Sprites/Particles/Plop", "Sprites/Particles/Plop2",
                                            "Sprites/Particles/Plop3"};
    static constexpr const char* EFFECTS[] = {LEVEL_UP_SPARKLE, PLOPS[0], PLOPS[1], PLOPS[2]};
    static constexpr const char* FONT_KEYS[] = {"GameFont"};

    // The playing layer's: the next column's blocks, by colour (as many as the hardest
    // difficulty plays).
    static constexpr const char* LAYER_SPRITES = "GUI/MainGame/Sprites";
    static constexpr const char* PREVIEW_BLOCKS[] = {"block_1", "block_2", "block_3",
                                                     "block_4", "block_5", "block_6"};

    static constexpr GameAnimationName ANIMATIONS[] = {
        {LAYER_SPRITES, PREVIEW_BLOCKS[0]}, {LAYER_SPRITES, PREVIEW_BLOCKS[1]},
        {LAYER_SPRITES, PREVIEW_BLOCKS[2]}, {LAYER_SPRITES, PREVIEW_BLOCKS[3]},
        {LAYER_SPRITES, PREVIEW_BLOCKS[4]}, {LAYER_SPRITES, PREVIEW_BLOCKS[5]},
    };
    static constexpr GameFileList LISTS[] = {
        {GameFileList::SOUND, SOUNDS},
        {GameFileList::SOUND, MENU_SOUNDS},
        {GameFileList::TUNE, TUNES},
        {GameFileList::LAYER, LAYERS},
        {GameFileList::SPRITE_FILE, SPRITE_FILES},
        {GameFileList::EFFECT, EFFECTS},
        {GameFileList::FONT, FONT_KEYS, true},
    };
    static constexpr GameFiles FILES = {LISTS, sizeof(LISTS) / sizeof(LISTS[0]), ANIMATIONS,
                                        sizeof(ANIMATIONS) / sizeof(ANIMATIONS[0]), nullptr};
};
} // namespace Velmora
