#include "CorvathConstants.h"

#include "Debug.h"

namespace Velmora
{
namespace
{
// The keys of each weapon's entry, by path: "PlayerBulletDef/<i>/<field>".
const char* const PLAYER_SPEED_KEYS[CorvathConstants::WEAPON_TYPES] = {
    "PlayerBulletDef/0/Speed", "PlayerBulletDef/1/Speed", "PlayerBulletDef/2/Speed",
    "PlayerBulletDef/3/Speed"};
const char* const PLAYER_DELAY_KEYS[CorvathConstants::WEAPON_TYPES] = {
    "PlayerBulletDef/0/Delay", "PlayerBulletDef/1/Delay", "PlayerBulletDef/2/Delay",
    "PlayerBulletDef/3/Delay"};
const char* const PLAYER_AMMO_KEYS[CorvathConstants::WEAPON_TYPES] = {
    "PlayerBulletDef/0/Ammo", "PlayerBulletDef/1/Ammo", "PlayerBulletDef/2/Ammo", "PlayerBulletDef/3/Ammo"};
const char* const ENEMY_SPEED_KEYS[CorvathConstants::WEAPON_TYPES] = {
    "EnemyBulletDef/0/Speed", "EnemyBulletDef/1/Speed", "EnemyBulletDef/2/Speed", "EnemyBulletDef/3/Speed"};
const char* const ENEMY_DELAY_KEYS[CorvathConstants::WEAPON_TYPES] = {
    "EnemyBulletDef/0/Delay", "EnemyBulletDef/1/Delay", "EnemyBulletDef/2/Delay", "EnemyBulletDef/3/Delay"};
} // namespace

std::vector<ConstKey> CorvathConstants::KeysGet()
{
    using namespace ConstTableNames;
    // A chance in percent, read as an unsigned.
    const ConstKind PERCENT = ConstKind::MILLISECONDS;
    std::vector<ConstKey> keys = {
        {"GameFont", TEXT, NONE, &GAME_FONT},
        {"TextTransition", ConstKind::MEMBER, NONE, &TEXT_TRANSITION},
        {"CameraLookAtOffset", POINT, NONE, &CAMERA_LOOK_AT_OFFSET},
        {"CameraOffset", POINT, NONE, &CAMERA_OFFSET},
        {"CameraFlyinDuration", MS, POSITIVE, &CAMERA_FLYIN_DURATION},
        {"CameraFlyinStartOffset", POINT, NONE, &CAMERA_FLYIN_START_OFFSET},
        {"CameraFlyinMiddleOffset", POINT, NONE, &CAMERA_FLYIN_MIDDLE_OFFSET},
        {"CameraTargetYMax", NUMBER, NONE, &CAMERA_TARGET_Y_MAX},
        {"CameraTargetYMin", NUMBER, NONE, &CAMERA_TARGET_Y_MIN},
        {"PlayerAcceleration", NUMBER, POSITIVE, &PLAYER_ACCELERATION},
        {"PlayerDeceleration", NUMBER, POSITIVE, &PLAYER_DECELERATION},
        {"PlayerMaxVelocity", NUMBER, POSITIVE, &PLAYER_MAX_VELOCITY},
        // The strip's bounds are checked together after the table (RulesApply).
        {"PlayerWarpBoundaryLeft", NUMBER, NONE, &PLAYER_WARP_BOUNDARY_LEFT},
        {"PlayerWarpBoundaryRight", NUMBER, NONE, &PLAYER_WARP_BOUNDARY_RIGHT},
        {"PlayerBoundaryTop", NUMBER, NONE, &PLAYER_BOUNDARY_TOP},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET},
        {"SnowChance", PERCENT, RANGE, &SNOW_CHANCE, 0, 100},
        {"EnemyBulletLifeDistance", NUMBER, POSITIVE, &ENEMY_BULLET_LIFE_DISTANCE},
        {"PlayerBulletLifeDistance", NUMBER, POSITIVE, &PLAYER_BULLET_LIFE_DISTANCE},
    };
    // An enemy weapon may stand still (speed 0); the ship's single weapon has no ammunition.
    for (int i = 0; i < WEAPON_TYPES; i++)
    {
        keys.push_back({ENEMY_SPEED_KEYS[i], NUMBER, NONE, &ENEMY_BULLET_SPEED[i]});
        keys.push_back({ENEMY_DELAY_KEYS[i], MS, POSITIVE, &ENEMY_BULLET_DELAY[i]});
    }
    for (int i = 0; i < WEAPON_TYPES; i++)
    {
        keys.push_back({PLAYER_SPEED_KEYS[i], NUMBER, POSITIVE, &PLAYER_BULLET_SPEED[i]});
        keys.push_back({PLAYER_DELAY_KEYS[i], MS, POSITIVE, &PLAYER_BULLET_DELAY[i]});
        keys.push_back({PLAYER_AMMO_KEYS[i], INTEGER, NONE, &PLAYER_WEAPON_AMMO[i]});
    }
    const std::vector<ConstKey> rest = {
        {"AlienMovementDuration", MS, POSITIVE, &ALIEN_MOVEMTNT_DURATION},
        {"AlienIdleTimeDurationMax", MS, POSITIVE, &ALIEN_IDLE_DURATION_MAX},
        {"AlienIdleTimeDurationMin", MS, POSITIVE, &ALIEN_IDLE_DURATION_MIN},
        {"AlienMovementMax", NUMBER, POSITIVE, &ALIEN_MOVEMTNT_MAX},
        {"AlienMovementMin", NUMBER, POSITIVE, &ALIEN_MOVEMTNT_MIN},
        {"AlienPoints", INTEGER, POSITIVE, &ALIEN_POINTS},
        {"EnemyToPlayerRange", NUMBER, POSITIVE, &ENEMY_TO_PLAYER_RANGE},
        {"EnemyPoints", INTEGER, POSITIVE, &ENEMY_POINTS},
        {"PowerUpChance", PERCENT, RANGE, &POWER_UP_CHANCE, 0, 100},
        {"PowerUpPoints", INTEGER, POSITIVE, &POWER_UP_POINTS},
        {"FireworksBox", ConstKind::BOX3, POSITIVE, &FIREWORKS_BOX},
        {"FireworksCount", INTEGER, POSITIVE, &FIREWORKS_COUNT},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

int CorvathConstants::RulesApply(JSONValue*)
{
    int faults = 0;
    if (PLAYER_WARP_BOUNDARY_RIGHT <= PLAYER_WARP_BOUNDARY_LEFT)
    {
        WarningPrintf("Constant \"PlayerWarpBoundaryRight\" is not above \"PlayerWarpBoundaryLeft\"; the "
                      "minimap shows every icon at its strip's origin.\n");
        faults++;
    }
    if (PLAYER_BOUNDARY_TOP <= 0.0f)
    {
        WarningPrintf("Constant \"PlayerBoundaryTop\" is not above 0; the minimap shows every icon at its "
                      "strip's origin.\n");
        faults++;
    }
    mapUsable = faults == 0;
    return faults;
}
} // namespace Velmora
