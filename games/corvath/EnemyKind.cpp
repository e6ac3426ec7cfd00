/*
 * Maps an enemy code to the class, type number, sprite template and weapon its enemy is made with.
 */
#include "EnemyKind.h"

namespace Velmora
{
// The order of the rows is the code: CODE_FIRST picks row 0, so a row put in the middle shifts the
// codes after it. The type number only has meaning within its class: black is 3 for CLASS_SIMPLE
// but 2 for CLASS_SIMPLE_MOVING.
const EnemyKind EnemyKind::KINDS[CODE_COUNT] = {
    {CLASS_SIMPLE, 0, "SimpleBlue", Enemy::WEAPON_SLOW},
    {CLASS_SIMPLE, 1, "SimpleRed", Enemy::WEAPON_SLOW},
    {CLASS_SIMPLE, 2, "SimpleRedSpike", Enemy::WEAPON_SLOW},
    {CLASS_SIMPLE, 3, "SimpleBlack", Enemy::WEAPON_SLOW},
    {CLASS_SIMPLE_MOVING, 0, "SimpleBlue", Enemy::WEAPON_SLOW},
    {CLASS_SIMPLE_MOVING, 1, "SimpleMovingRed", Enemy::WEAPON_SLOW},
    {CLASS_SIMPLE_MOVING, 2, "SimpleBlack", Enemy::WEAPON_FAST},
    {CLASS_THREE_SHOT, 0, "ThreeShot", Enemy::WEAPON_FAN},
    {CLASS_SIMPLE_FOLLOW, 0, "SimpleFollow", Enemy::WEAPON_SOUND_ONLY},
    {CLASS_SIMPLE_FOLLOW, 1, "SimpleFollowBlack", Enemy::WEAPON_SOUND_ONLY},
    {CLASS_UFO, 0, "Ufo", Enemy::WEAPON_FAST},
    {CLASS_TANK_MOVING, 0, "TankSimple", Enemy::WEAPON_FAST},
    {CLASS_TANK_FOLLOW, 0, "TankFollow", Enemy::WEAPON_SLOW},
};

const EnemyKind* EnemyKind::CodeGet(int code)
{
    // Compared before any arithmetic, so that no code overflows.
    return code >= CODE_FIRST && code < CODE_FIRST + CODE_COUNT ? &KINDS[code - CODE_FIRST] : nullptr;
}
} // namespace Velmora
