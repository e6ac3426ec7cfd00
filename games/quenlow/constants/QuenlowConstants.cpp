#include "QuenlowConstants.h"

#include "QuenlowLevelData.h"

namespace Velmora
{
std::vector<ConstKey> QuenlowConstants::KeysGet()
{
    using namespace ConstTableNames;
    std::vector<ConstKey> keys = {
        {"CameraHeightDefault", NUMBER, NONE, &CAMERA_HEIGHT_DEFAULT},
    };
    const std::vector<ConstKey> camera = CameraKeysGet();
    keys.insert(keys.end(), camera.begin(), camera.end());
    const std::vector<ConstKey> rest = {
        {"CameraDeathDuration", MS, POSITIVE, &CAMERA_DEATH_DURATION, 2000},
        {"CameraZoomLookAtOffset", POINT, NONE, &CAMERA_ZOOM_LOOK_AT_OFFSET, "0|0|-120"},
        {"CameraZoomOffset", POINT, NONE, &CAMERA_ZOOM_OFFSET, "0|250|250"},
        {"CameraDeathMiddleOffset", POINT, NONE, &CAMERA_DEATH_MIDDLE_OFFSET, "0|320|260"},
        {"CameraDeathEndOffset", POINT, NONE, &CAMERA_DEATH_END_OFFSET, "0|700|520"},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL, 2},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE, 0.002},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, 0.3},
        {"PlayerMovementAcceleration", NUMBER, POSITIVE, &PLAYER_MOVEMENT_ACCELERATION, 2600},
        {"PlayerMovementDeceleration", NUMBER, POSITIVE, &PLAYER_MOVEMENT_DECELERATION, 3000},
        {"PlayerMaxVelocity", NUMBER, POSITIVE, &PLAYER_MAX_VELOCITY, 440},
        {"PlayerBoundsDepthPercent", NUMBER, RANGE, &PLAYER_BOUNDS_DEPTH_PERCENT, 0.22, 0, 1},
        {"PlayerLookAtFactor", NUMBER, RANGE, &PLAYER_LOOK_AT_FACTOR, 0.3, 0, 1},
        {"PlayerGhostMovementAcceleration", NUMBER, POSITIVE, &PLAYER_GHOST_MOVEMENT_ACCELERATION, 1800},
        {"PlayerGhostOffset", POINT, NONE, &PLAYER_GHOST_OFFSET, "0|0|-56"},
        {"PlayerHelperVelocity", NUMBER, POSITIVE, &PLAYER_HELPER_VELOCITY, 130},
        {"PlayerHelperOffset", POINT, NONE, &PLAYER_HELPER_OFFSET, "0|0|-104"},
        {"PlayerWeaponFireInterval", MS, POSITIVE, &PLAYER_WEAPON_FIRE_INTERVAL, 260},
        {"PlayerBottomOffset", NUMBER, NONE, &PLAYER_BOTTOM_OFFSET},
        // Every ball is one in play: a few splits reach the most.
        {"BallMaxCount", INTEGER, POSITIVE, &BALL_MAX_COUNT, 12, 0, 100},
        {"BallTimeToMaxSpeed", MS, POSITIVE, &BALL_TIME_TO_MAX_SPEED, 45000},
        // The slice the update is cut into: a divisor of the frame time.
        {"ThrottledUpdateInterval", MS, POSITIVE, &THROTTLED_UPDATE_INTERVAL, 5, 0, 1000},
        // Tries in one slice.
        {"EnemySpawnMaxTries", INTEGER, POSITIVE, &ENEMY_SPAWN_MAX_TRIES, 8, 0, 1000},
        {"CollisionTolerance", NUMBER, POSITIVE, &COLLISION_TOLERANCE, 1.5},
        {"BonusSpeed", NUMBER, POSITIVE, &BONUS_SPEED, 90},
        // Scales a slice's milliseconds, kept whole in an unsigned.
        {"BonusSpeedFactor", NUMBER, POSITIVE, &BONUS_SPEED_FACTOR, 1.5, 0, 100},
        {"BonusBulletSpeed", NUMBER, POSITIVE, &BONUS_BULLET_SPEED, 520},
        {"BonusBadStateTime", MS, POSITIVE, &BONUS_BAD_STATE_TIME, 8000},
        {"BonusSpeedStateTime", MS, POSITIVE, &BONUS_SPEED_STATE_TIME, 10000},
        {"BonusFreezeStateTime", MS, POSITIVE, &BONUS_FREEZE_STATE_TIME, 5000},
        {"BonusMagnetStateTime", MS, POSITIVE, &BONUS_MAGNET_STATE_TIME, 15000},
        {"BonusWeaponStateTime", MS, POSITIVE, &BONUS_WEAPON_STATE_TIME, 12000},
        {"BonusZoomStateTime", MS, POSITIVE, &BONUS_ZOOM_STATE_TIME, 10000},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

int QuenlowConstants::Check(JSONValue* document)
{
    QuenlowConstants scratch;
    return scratch.ReadAll(document) + QuenlowLevelData::CheckAll(document);
}
} // namespace Velmora
