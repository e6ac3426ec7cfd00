#include "QuenlowConstants.h"

#include "QuenlowLevelData.h"

#include <algorithm>

namespace Velmora
{
namespace
{
// A camera flight holds the play: it lasts a few seconds at most.
const float FLIGHT_MAX = 10000.0f;
// A bonus state passes: the freeze and the bad balls hold the play while they last.
const float BONUS_STATE_MAX = 30000.0f;
// A paddle that can be steered under a ball: it gains and keeps at least this speed (units/s and
// units/s^2); below it the paddle creeps or, by the float's grain, stands still.
const float PADDLE_SPEED_MIN = 100.0f;
} // namespace

std::vector<ConstKey> QuenlowConstants::KeysGet()
{
    using namespace ConstTableNames;
    std::vector<ConstKey> keys = {
        {"CameraHeightDefault", NUMBER, NONE, &CAMERA_HEIGHT_DEFAULT},
    };
    std::vector<ConstKey> camera = CameraKeysGet();
    for (ConstKey& key : camera)
    {
        key.high = key.kind == MS ? FLIGHT_MAX : key.high;
    }
    keys.insert(keys.end(), camera.begin(), camera.end());
    const std::vector<ConstKey> rest = {
        {"CameraDeathDuration", MS, POSITIVE, &CAMERA_DEATH_DURATION, 2000, 0, FLIGHT_MAX},
        {"CameraZoomLookAtOffset", POINT, NONE, &CAMERA_ZOOM_LOOK_AT_OFFSET, "0|0|-120"},
        {"CameraZoomOffset", POINT, NONE, &CAMERA_ZOOM_OFFSET, "0|250|250"},
        {"CameraDeathMiddleOffset", POINT, NONE, &CAMERA_DEATH_MIDDLE_OFFSET, "0|320|260"},
        {"CameraDeathEndOffset", POINT, NONE, &CAMERA_DEATH_END_OFFSET, "0|700|520"},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL, 2},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE, 0.002},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, 0.3},
        {"PlayerMovementAcceleration", NUMBER, RANGE, &PLAYER_MOVEMENT_ACCELERATION, 2600, PADDLE_SPEED_MIN,
         ConstReader::VALUE_MAX},
        {"PlayerMovementDeceleration", NUMBER, POSITIVE, &PLAYER_MOVEMENT_DECELERATION, 3000},
        {"PlayerMaxVelocity", NUMBER, RANGE, &PLAYER_MAX_VELOCITY, 440, PADDLE_SPEED_MIN,
         ConstReader::VALUE_MAX},
        {"PlayerBoundsDepthPercent", NUMBER, RANGE, &PLAYER_BOUNDS_DEPTH_PERCENT, 0.22, 0, 1},
        {"PlayerLookAtFactor", NUMBER, RANGE, &PLAYER_LOOK_AT_FACTOR, 0.3, 0, 1},
        {"PlayerGhostMovementAcceleration", NUMBER, POSITIVE, &PLAYER_GHOST_MOVEMENT_ACCELERATION, 1800},
        {"PlayerGhostOffset", POINT, NONE, &PLAYER_GHOST_OFFSET, "0|0|-56"},
        {"PlayerHelperVelocity", NUMBER, POSITIVE, &PLAYER_HELPER_VELOCITY, 130},
        {"PlayerHelperOffset", POINT, NONE, &PLAYER_HELPER_OFFSET, "0|0|-104"},
        {"PlayerWeaponFireInterval", MS, POSITIVE, &PLAYER_WEAPON_FIRE_INTERVAL, 260},
        // Bounded by each level's board (QuenlowLevelData).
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
        {"BonusBadStateTime", MS, POSITIVE, &BONUS_BAD_STATE_TIME, 8000, 0, BONUS_STATE_MAX},
        {"BonusSpeedStateTime", MS, POSITIVE, &BONUS_SPEED_STATE_TIME, 10000, 0, BONUS_STATE_MAX},
        {"BonusFreezeStateTime", MS, POSITIVE, &BONUS_FREEZE_STATE_TIME, 5000, 0, BONUS_STATE_MAX},
        {"BonusMagnetStateTime", MS, POSITIVE, &BONUS_MAGNET_STATE_TIME, 15000, 0, BONUS_STATE_MAX},
        {"BonusWeaponStateTime", MS, POSITIVE, &BONUS_WEAPON_STATE_TIME, 12000, 0, BONUS_STATE_MAX},
        {"BonusZoomStateTime", MS, POSITIVE, &BONUS_ZOOM_STATE_TIME, 10000, 0, BONUS_STATE_MAX},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

float QuenlowConstants::BallStepMsGet() const
{
    return static_cast<float>(THROTTLED_UPDATE_INTERVAL) * std::max(1.0f, BONUS_SPEED_FACTOR);
}

int QuenlowConstants::Check(JSONValue* document)
{
    QuenlowConstants scratch;
    const int faults = scratch.ReadAll(document);
    return faults + QuenlowLevelData::CheckAll(document, scratch.BallStepMsGet(),
                                               scratch.PLAYER_BOUNDS_DEPTH_PERCENT,
                                               scratch.PLAYER_BOTTOM_OFFSET);
}
} // namespace Velmora
