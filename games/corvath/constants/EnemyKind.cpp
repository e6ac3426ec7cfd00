/*
 * Holds the table that turns a formation code into an enemy's class, type, template and weapon,
 * and answers from the class alone how that enemy moves.
 */
#include "EnemyKind.h"

namespace Velmora
{
// Row order is the code order: code 8 is the ThreeShot row at index 7, so moving a row changes
// what existing formations place. Codes may share a template, as 1 and 5 do, and differ in class.
const EnemyKind EnemyKind::KINDS[CODE_COUNT] = {
    {CLASS_SIMPLE, 0, "SimpleBlue", WEAPON_SLOW},
    {CLASS_SIMPLE, 1, "SimpleRed", WEAPON_SLOW},
    {CLASS_SIMPLE, 2, "SimpleRedSpike", WEAPON_SLOW},
    {CLASS_SIMPLE, 3, "SimpleBlack", WEAPON_SLOW},
    {CLASS_SIMPLE_MOVING, 0, "SimpleBlue", WEAPON_SLOW},
    {CLASS_SIMPLE_MOVING, 1, "SimpleMovingRed", WEAPON_SLOW},
    {CLASS_SIMPLE_MOVING, 2, "SimpleBlack", WEAPON_FAST},
    {CLASS_THREE_SHOT, 0, "ThreeShot", WEAPON_FAN},
    {CLASS_SIMPLE_FOLLOW, 0, "SimpleFollow", WEAPON_SOUND_ONLY},
    {CLASS_SIMPLE_FOLLOW, 1, "SimpleFollowBlack", WEAPON_SOUND_ONLY},
    {CLASS_UFO, 0, "Ufo", WEAPON_FAST},
    {CLASS_TANK_MOVING, 0, "TankSimple", WEAPON_FAST},
    {CLASS_TANK_FOLLOW, 0, "TankFollow", WEAPON_SLOW},
};

const EnemyKind* EnemyKind::CodeGet(int code)
{
    // Compared before any arithmetic, so that no code overflows.
    return code >= CODE_FIRST && code < CODE_FIRST + CODE_COUNT ? &KINDS[code - CODE_FIRST] : nullptr;
}

// Both follower classes count as walkers too, so PlaceCheck can accept them by their walk before
// it tries their range.
bool EnemyKind::WalkerCheck() const
{
    return enemyClass == CLASS_SIMPLE_MOVING || enemyClass == CLASS_SIMPLE_FOLLOW ||
           enemyClass == CLASS_TANK_MOVING || enemyClass == CLASS_TANK_FOLLOW;
}

bool EnemyKind::FollowerCheck() const
{
    return enemyClass == CLASS_SIMPLE_FOLLOW || enemyClass == CLASS_TANK_FOLLOW;
}

bool EnemyKind::BouncerCheck() const
{
    return enemyClass == CLASS_UFO;
}
} // namespace Velmora
