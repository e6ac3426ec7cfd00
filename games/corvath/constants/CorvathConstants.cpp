#include "CorvathConstants.h"

#include "Debug.h"
#include "Fireworks.h"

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
// The play strip's edges, safe when either is not a number or they do not make a strip.
const float WARP_BOUNDARY_LEFT_SAFE = 384.0f;
const float WARP_BOUNDARY_RIGHT_SAFE = 2304.0f;
} // namespace

std::vector<ConstKey> CorvathConstants::KeysGet()
{
    using namespace ConstTableNames;
    // A chance in percent, read as an unsigned.
    const ConstKind PERCENT = ConstKind::MILLISECONDS;
    std::vector<ConstKey> keys = {
        {"GameFont", TEXT, NONE, &GAME_FONT},
        {"TextTransition", ConstKind::MEMBER, NONE, &TEXT_TRANSITION},
        {"CameraLookAtOffset", POINT, NONE, &CAMERA_LOOK_AT_OFFSET, "0|10|0"},
        {"CameraOffset", POINT, NONE, &CAMERA_OFFSET, "0|80|860"},
        {"CameraFlyinDuration", MS, POSITIVE, &CAMERA_FLYIN_DURATION, 3000},
        {"CameraFlyinStartOffset", POINT, NONE, &CAMERA_FLYIN_START_OFFSET, "0|1100|250"},
        {"CameraFlyinMiddleOffset", POINT, NONE, &CAMERA_FLYIN_MIDDLE_OFFSET, "-900|320|400"},
        {"CameraTargetYMax", NUMBER, NONE, &CAMERA_TARGET_Y_MAX},
        {"CameraTargetYMin", NUMBER, NONE, &CAMERA_TARGET_Y_MIN},
        {"PlayerAcceleration", NUMBER, POSITIVE, &PLAYER_ACCELERATION, 1100},
        {"PlayerDeceleration", NUMBER, POSITIVE, &PLAYER_DECELERATION, 420},
        {"PlayerMaxVelocity", NUMBER, POSITIVE, &PLAYER_MAX_VELOCITY, 440},
        // The strip's edges are checked together after the table (RulesApply).
        {"PlayerWarpBoundaryLeft", NUMBER, NONE, &PLAYER_WARP_BOUNDARY_LEFT, WARP_BOUNDARY_LEFT_SAFE},
        {"PlayerWarpBoundaryRight", NUMBER, NONE, &PLAYER_WARP_BOUNDARY_RIGHT, WARP_BOUNDARY_RIGHT_SAFE},
        // A divisor of the minimap.
        {"PlayerBoundaryTop", NUMBER, POSITIVE, &PLAYER_BOUNDARY_TOP, 330},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL, 1},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE, 0.002},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, 0.25},
        {"SnowChance", PERCENT, RANGE, &SNOW_CHANCE, 30, 0, 100},
        {"EnemyBulletLifeDistance", NUMBER, POSITIVE, &ENEMY_BULLET_LIFE_DISTANCE, 640},
        {"PlayerBulletLifeDistance", NUMBER, POSITIVE, &PLAYER_BULLET_LIFE_DISTANCE, 560},
    };
    // An enemy weapon may stand still (speed 0); the ship's single weapon has no ammunition.
    for (int i = 0; i < WEAPON_TYPES; i++)
    {
        keys.push_back({ENEMY_SPEED_KEYS[i], NUMBER, NONE, &ENEMY_BULLET_SPEED[i]});
        keys.push_back({ENEMY_DELAY_KEYS[i], MS, POSITIVE, &ENEMY_BULLET_DELAY[i], 1500});
    }
    for (int i = 0; i < WEAPON_TYPES; i++)
    {
        keys.push_back({PLAYER_SPEED_KEYS[i], NUMBER, POSITIVE, &PLAYER_BULLET_SPEED[i], 900});
        keys.push_back({PLAYER_DELAY_KEYS[i], MS, POSITIVE, &PLAYER_BULLET_DELAY[i], 200});
        // 0: no ammunition to count.
        keys.push_back(
            {PLAYER_AMMO_KEYS[i], INTEGER, RANGE, &PLAYER_WEAPON_AMMO[i], 0, 0, ConstReader::VALUE_MAX});
    }
    const std::vector<ConstKey> rest = {
        {"AlienMovementDuration", MS, POSITIVE, &ALIEN_MOVEMTNT_DURATION, 2400},
        {"AlienIdleTimeDurationMax", MS, POSITIVE, &ALIEN_IDLE_DURATION_MAX, 4000},
        {"AlienIdleTimeDurationMin", MS, POSITIVE, &ALIEN_IDLE_DURATION_MIN, 1500},
        {"AlienMovementMax", NUMBER, POSITIVE, &ALIEN_MOVEMTNT_MAX, 150},
        {"AlienMovementMin", NUMBER, POSITIVE, &ALIEN_MOVEMTNT_MIN, 50},
        {"AlienPoints", INTEGER, POSITIVE, &ALIEN_POINTS, 500},
        {"EnemyToPlayerRange", NUMBER, POSITIVE, &ENEMY_TO_PLAYER_RANGE, 460},
        {"EnemyPoints", INTEGER, POSITIVE, &ENEMY_POINTS, 150},
        {"PowerUpChance", PERCENT, RANGE, &POWER_UP_CHANCE, 12, 0, 100},
        {"PowerUpPoints", INTEGER, POSITIVE, &POWER_UP_POINTS, 250},
        {"FireworksBox", ConstKind::BOX3, POSITIVE, &FIREWORKS_BOX, "-160|40|0|320|220|1"},
        {"FireworksCount", INTEGER, POSITIVE, &FIREWORKS_COUNT, 6, 0, Fireworks::COUNT_MAX},
        // The enemies' wandering and dashing and the saucer's flight.
        {"MovingEnemyDxMax", MS, NONE, &MOVING_ENEMY_DX_MAX},
        {"MovingEnemyDyMax", MS, NONE, &MOVING_ENEMY_DY_MAX},
        {"MovingEnemyMoveDurationMax", MS, NONE, &MOVING_ENEMY_MOVE_DURATION_MAX},
        {"MovingEnemyWaitDurationMax", MS, NONE, &MOVING_ENEMY_WAIT_DURATION_MAX},
        {"FollowEnemyDestinaitonOffset", ConstKind::POINT2, NONE, &FOLLOW_ENEMY_DESTINATION_OFFSET},
        {"FollowEnemyReachDuration", NUMBER, NONE, &FOLLOW_ENEMY_REACH_DURATION},
        {"UFOMovmentArea", ConstKind::BOX, NONE, &UFO_MOVEMENT_AREA},
        {"UFOEnemyVelocity", ConstKind::POINT2, NONE, &UFO_ENEMY_VELOCITY},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

int CorvathConstants::RulesApply(JSONValue*)
{
    if (PLAYER_WARP_BOUNDARY_RIGHT > PLAYER_WARP_BOUNDARY_LEFT)
    {
        return 0;
    }
    WarningPrintf(
        "Constant \"PlayerWarpBoundaryRight\" is %.10g, not right of \"PlayerWarpBoundaryLeft\" %.10g; "
        "they read as %.10g and %.10g: the ship warps between those edges.\n",
        static_cast<double>(PLAYER_WARP_BOUNDARY_RIGHT), static_cast<double>(PLAYER_WARP_BOUNDARY_LEFT),
        static_cast<double>(WARP_BOUNDARY_LEFT_SAFE), static_cast<double>(WARP_BOUNDARY_RIGHT_SAFE));
    PLAYER_WARP_BOUNDARY_LEFT = WARP_BOUNDARY_LEFT_SAFE;
    PLAYER_WARP_BOUNDARY_RIGHT = WARP_BOUNDARY_RIGHT_SAFE;
    return 1;
}
} // namespace Velmora
