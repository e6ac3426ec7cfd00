#pragma once
// What Umbrith's code asks for by name: its sounds (in SoundId order) and the set-up screen's
// change sound, the menu's tune and the tune each level plays (LevelTuneGet), its effect
// documents, and the animations it plays from the level's sprite file and from its layer's. The
// game loads them from here and datacheck loads the same (GameFiles). Constants only; any thread.

#include "ConstReader.h"
#include "GameFiles.h"
#include "JSONValue.h"
#include "LevelDataPaths.h"
#include "MainMenu.h"
#include "UmbrithLevelData.h"

#include <cstdio>
#include <string>

namespace Velmora
{
struct UmbrithFiles
{
    static constexpr const char* SOUNDS[] = {
        "Sounds/BonusBad", "Sounds/BonusGood",    "Sounds/BonusPoint", "Sounds/BonusSpawn",
        "Sounds/CarHorn",  "Sounds/CashRegister", "Sounds/Death",      "Sounds/Fly",
        "Sounds/QuibHop",  "Sounds/QuibSpin",     "Sounds/Splash",
    };
    static constexpr int SOUND_COUNT = sizeof(SOUNDS) / sizeof(SOUNDS[0]);
    // Loaded by the set-up screen and taken by the main menu as its press sound.
    static constexpr const char* MENU_SOUNDS[] = {MainMenu::CHANGE_SOUND};
    // The main menu's, started again whenever the music has stopped.
    static constexpr const char* MENU_TUNE = "Music/MainMenu";
    static constexpr const char* TUNES[] = {MENU_TUNE};
    static constexpr const char* FIREWORK_DOCUMENT = "Graphics/Vorn/Particles/FireworkEffect";
    static constexpr const char* BONUS_IDLE_DOCUMENT = "Graphics/Vorn/Particles/BonusIdleEffect";
    static constexpr const char* BONUS_COLLECT_DOCUMENT = "Graphics/Vorn/Particles/BonusCollectEffect";
    static constexpr const char* EFFECT_DOCUMENTS[] = {FIREWORK_DOCUMENT, BONUS_IDLE_DOCUMENT,
                                                       BONUS_COLLECT_DOCUMENT};

    // The level sprite file's: the player's hop to each side (left is right mirrored) and the
    // idle look it ends in, the idle varieties of the right and front views, its death and win.
    static constexpr const char* MOVE_RIGHT = "QuibMoveRight";
    static constexpr const char* MOVE_FRONT = "QuibMoveFront";
    static constexpr const char* MOVE_BACK = "QuibMoveBack";
    static constexpr const char* IDLE_RIGHT = "QuibIdleRight";
    static constexpr const char* IDLE_FRONT = "QuibIdleFront";
    static constexpr const char* IDLE_BACK = "QuibIdleBack";
    static constexpr const char* IDLE_BLINK_RIGHT = "QuibIdleBlinkRight";
    static constexpr const char* IDLE_DEWLAP_RIGHT = "QuibIdleDewlapRight";
    static constexpr const char* IDLE_TONGUE_RIGHT = "QuibIdleTongueRight";
    static constexpr const char* IDLE_BLINK_FRONT = "QuibIdleBlinkFront";
    static constexpr const char* IDLE_DEWLAP_FRONT = "QuibIdleDewlapFront";
    static constexpr const char* IDLE_TONGUE_FRONT = "QuibIdleTongueFront";
    static constexpr const char* DEAD = "QuibDead";
    static constexpr const char* WIN = "QuibWin";
    // The playing layer's: the lives panel's sprite for one, two, three or more lives.
    static constexpr const char* LAYER_SPRITES = "GUI/MainGame/Sprites";
    static constexpr const char* LIVES[] = {"Lives1", "Lives2", "Lives3"};
    static constexpr int LIVES_COUNT = sizeof(LIVES) / sizeof(LIVES[0]);

    // The tune of level n: the text of its "Music" (UmbrithLevelData); false for a level
    // "LevelData" does not hold, for one whose "Music" is missing, empty or not a text (it plays
    // none; its read warns), and for a name that does not fit in size. Nothing is warned.
    static bool LevelTuneGet(JSONValue* consts, int level, char* buffer, int size)
    {
        if (level < 1 || level > LevelDataPaths::CountGet(consts))
        {
            return false;
        }
        JSONValue* music = ConstReader(consts).PathGet(UmbrithLevelData::MusicPathGet(level - 1).c_str());
        const char* tune = music ? static_cast<const char*>(*music) : nullptr;
        if (!tune || !tune[0])
        {
            return false;
        }
        const int written = snprintf(buffer, size, "%s", tune);
        return written > 0 && written < size;
    }

    static constexpr GameAnimationName ANIMATIONS[] = {
        {nullptr, MOVE_RIGHT},
        {nullptr, MOVE_FRONT},
        {nullptr, MOVE_BACK},
        {nullptr, IDLE_RIGHT},
        {nullptr, IDLE_FRONT},
        {nullptr, IDLE_BACK},
        {nullptr, IDLE_BLINK_RIGHT},
        {nullptr, IDLE_DEWLAP_RIGHT},
        {nullptr, IDLE_TONGUE_RIGHT},
        {nullptr, IDLE_BLINK_FRONT},
        {nullptr, IDLE_DEWLAP_FRONT},
        {nullptr, IDLE_TONGUE_FRONT},
        {nullptr, DEAD},
        {nullptr, WIN},
        {LAYER_SPRITES, LIVES[0]},
        {LAYER_SPRITES, LIVES[1]},
        {LAYER_SPRITES, LIVES[2]},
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
