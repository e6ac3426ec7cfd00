#pragma once
// Corvath's enemy kinds: one row per formation code (1 to 13) with the class the code makes, its
// type within the class, its sprite template and its weapon. MainGame::EnemyCreate reads a row by
// code and hands it to the class's Init; the level's reach (CorvathReach) reads which classes
// walk, which dash at the ship and which bounce over the saucers' area. Constant data; any thread.
//
// Failures: CodeGet gives null for 0 and for any other int outside 1 to 13 (an empty place).

#include "CorvathConstants.h"

namespace Velmora
{
struct EnemyKind
{
    enum Class
    {
        CLASS_SIMPLE = 0,
        CLASS_SIMPLE_MOVING,
        CLASS_THREE_SHOT,
        CLASS_SIMPLE_FOLLOW,
        CLASS_UFO,
        CLASS_TANK_MOVING,
        CLASS_TANK_FOLLOW,
        CLASS_COUNT
    };
    // What an enemy fires (Enemy::WeaponType).
    enum Weapon
    {
        WEAPON_SLOW = 0,
        WEAPON_FAST = 1,
        WEAPON_FAN = 2,
        WEAPON_SOUND_ONLY = 3,
        WEAPON_COUNT = 4
    };

    static constexpr int CODE_FIRST = 1;
    static constexpr int CODE_COUNT = 13;
    static_assert(CODE_FIRST + CODE_COUNT - 1 == CorvathConstants::FORMATION_CODE_MAX,
                  "the constants' check knows every code");
    // The rows of codes 1 to 13, in code order.
    static const EnemyKind KINDS[CODE_COUNT];

    // The row of a formation code; null for an empty place.
    static const EnemyKind* CodeGet(int code);
    // Whether the class moves to places within the play strip: the wanderers, the dashers and
    // the tanks.
    bool WalkerCheck() const;
    // Whether the class dashes at, or chases, the ship once it is within range.
    bool FollowerCheck() const;
    // Whether the class bounces over the saucers' area from a place within it (EnemyUFO).
    bool BouncerCheck() const;

    Class enemyClass;
    int type;
    const char* spriteTemplate;
    Weapon weapon;
};
} // namespace Velmora
