#include "QuenlowConstants.h"

#include "Debug.h"
#include "JSONValue.h"
#include "QuenlowLevelData.h"

namespace Velmora
{
std::vector<ConstKey> QuenlowConstants::KeysGet()
{
    using namespace ConstTableNames;
    return {
        {"CameraHeightDefault", NUMBER, NONE, &CAMERA_HEIGHT_DEFAULT},
        {"CameraFlyinDuration", MS, POSITIVE, &CAMERA_FLYIN_DURATION},
        {"CameraDeathDuration", MS, POSITIVE, &CAMERA_DEATH_DURATION},
        {"CameraFlyoutDuration", MS, POSITIVE, &CAMERA_FLYOUT_DURATION},
        {"CameraLookAtOffset", POINT, NONE, &CAMERA_LOOK_AT_OFFSET},
        {"CameraZoomLookAtOffset", POINT, NONE, &CAMERA_ZOOM_LOOK_AT_OFFSET},
        {"CameraOffset", POINT, NONE, &CAMERA_OFFSET},
        {"CameraZoomOffset", POINT, NONE, &CAMERA_ZOOM_OFFSET},
        {"CameraFlyinStartOffset", POINT, NONE, &CAMERA_FLYIN_START_OFFSET},
        {"CameraFlyinMiddleOffset", POINT, NONE, &CAMERA_FLYIN_MIDDLE_OFFSET},
        {"CameraFlyoutMiddleOffset", POINT, NONE, &CAMERA_FLYOUT_MIDDLE_OFFSET},
        {"CameraFlyoutEndOffset", POINT, NONE, &CAMERA_FLYOUT_END_OFFSET},
        {"CameraDeathMiddleOffset", POINT, NONE, &CAMERA_DEATH_MIDDLE_OFFSET},
        {"CameraDeathEndOffset", POINT, NONE, &CAMERA_DEATH_END_OFFSET},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET},
        {"PlayerMovementAcceleration", NUMBER, POSITIVE, &PLAYER_MOVEMENT_ACCELERATION},
        {"PlayerMovementDeceleration", NUMBER, POSITIVE, &PLAYER_MOVEMENT_DECELERATION},
        {"PlayerMaxVelocity", NUMBER, POSITIVE, &PLAYER_MAX_VELOCITY},
        {"PlayerBoundsDepthPercent", NUMBER, RANGE, &PLAYER_BOUNDS_DEPTH_PERCENT, 0.0f, 1.0f},
        {"PlayerLookAtFactor", NUMBER, RANGE, &PLAYER_LOOK_AT_FACTOR, 0.0f, 1.0f},
        {"PlayerGhostMovementAcceleration", NUMBER, POSITIVE, &PLAYER_GHOST_MOVEMENT_ACCELERATION},
        {"PlayerGhostOffset", POINT, NONE, &PLAYER_GHOST_OFFSET},
        {"PlayerHelperVelocity", NUMBER, POSITIVE, &PLAYER_HELPER_VELOCITY},
        {"PlayerHelperOffset", POINT, NONE, &PLAYER_HELPER_OFFSET},
        {"PlayerWeaponFireInterval", MS, POSITIVE, &PLAYER_WEAPON_FIRE_INTERVAL},
        {"PlayerBottomOffset", NUMBER, NONE, &PLAYER_BOTTOM_OFFSET},
        {"BallMaxCount", INTEGER, POSITIVE, &BALL_MAX_COUNT},
        {"BallTimeToMaxSpeed", MS, POSITIVE, &BALL_TIME_TO_MAX_SPEED},
        // 0 is mended by RulesApply, with its own warning.
        {"ThrottledUpdateInterval", MS, NONE, &THROTTLED_UPDATE_INTERVAL},
        {"EnemySpawnMaxTries", INTEGER, POSITIVE, &ENEMY_SPAWN_MAX_TRIES},
        {"CollisionTolerance", NUMBER, POSITIVE, &COLLISION_TOLERANCE},
        {"BonusSpeed", NUMBER, POSITIVE, &BONUS_SPEED},
        {"BonusSpeedFactor", NUMBER, POSITIVE, &BONUS_SPEED_FACTOR},
        {"BonusBulletSpeed", NUMBER, POSITIVE, &BONUS_BULLET_SPEED},
        {"BonusBadStateTime", MS, POSITIVE, &BONUS_BAD_STATE_TIME},
        {"BonusSpeedStateTime", MS, POSITIVE, &BONUS_SPEED_STATE_TIME},
        {"BonusFreezeStateTime", MS, POSITIVE, &BONUS_FREEZE_STATE_TIME},
        {"BonusMagnetStateTime", MS, POSITIVE, &BONUS_MAGNET_STATE_TIME},
        {"BonusWeaponStateTime", MS, POSITIVE, &BONUS_WEAPON_STATE_TIME},
        {"BonusZoomStateTime", MS, POSITIVE, &BONUS_ZOOM_STATE_TIME},
    };
}

int QuenlowConstants::Check(JSONValue* document)
{
    QuenlowConstants scratch;
    return scratch.ReadAll(document) + QuenlowLevelData::CheckAll(document);
}

int QuenlowConstants::RulesApply(JSONValue* document)
{
    if (THROTTLED_UPDATE_INTERVAL > 0)
    {
        return 0;
    }
    THROTTLED_UPDATE_INTERVAL = 1;
    if (!document || !document->ElementGet("ThrottledUpdateInterval"))
    {
        return 0; // the table has warned of the missing key
    }
    WarningPrintf("Constant \"ThrottledUpdateInterval\" is 0; it reads as 1.\n");
    return 1;
}
} // namespace Velmora
