#include "QuenlowConstants.h"

#include "Debug.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "QuenlowLevelData.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Velmora
{
namespace
{
// A camera flight holds the play: it lasts a few seconds at most.
const float FLIGHT_MAX = 10000.0f;
// A bonus state passes: the freeze and the bad balls hold the play while they last.
const float BONUS_STATE_MAX = 30000.0f;
// The safe chunk and face tolerance (the table's).
const unsigned INTERVAL_SAFE = 5;
const float TOLERANCE_SAFE = 1.5f;
const float SPEED_FACTOR_SAFE = 1.5f;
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
        {"ThrottledUpdateInterval", MS, POSITIVE, &THROTTLED_UPDATE_INTERVAL, INTERVAL_SAFE, 0, 1000},
        // Tries in one slice.
        {"EnemySpawnMaxTries", INTEGER, POSITIVE, &ENEMY_SPAWN_MAX_TRIES, 8, 0, 1000},
        // Bounded by each level's paddle and enemies (WorldFit).
        {"CollisionTolerance", NUMBER, POSITIVE, &COLLISION_TOLERANCE, TOLERANCE_SAFE},
        {"BonusSpeed", NUMBER, POSITIVE, &BONUS_SPEED, 90},
        // Scales a slice's milliseconds, kept whole in an unsigned.
        {"BonusSpeedFactor", NUMBER, POSITIVE, &BONUS_SPEED_FACTOR, SPEED_FACTOR_SAFE, 0, 100},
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
    int faults = scratch.ReadAll(document);
    // The game reads the levels "LevelData" holds, each in its world, and ends after the last
    // with data.
    faults += LevelDataPaths::CountCheck(document, VornLevelCheck::LevelCountGet(theFiles));
    const int count = QuenlowLevelData::CountGet(document);
    for (int i = 0; i < count; i++)
    {
        VornLevelCheck::Shape world;
        VornLevelCheck::ShapeLoad(theFiles, i + 1, &world);
        QuenlowLevelData level;
        faults += scratch.LevelRead(document, i, world, &level);
        if (world.definition)
        {
            world.definition->Deinit();
            delete world.definition;
        }
    }
    return faults;
}

int QuenlowConstants::WorldFit(const QuenlowLevelRoom& room, int index)
{
    if (!room.definition)
    {
        return 0;
    }
    int faults = 0;
    const float slowest = QuenlowLevelData::BallSpeedMinGet(room);
    char key[48];
    snprintf(key, sizeof(key), "LevelData/%i/BallSpeed", index);
    // The chunk alone, then stretched by the speed bonus, must leave a ball a speed from a cube a
    // second up to what it may move in a step.
    QuenlowLevelRoom fitted = room;
    fitted.stepMs = static_cast<float>(THROTTLED_UPDATE_INTERVAL);
    if (ConstReader::NoRoomWarn("ThrottledUpdateInterval", THROTTLED_UPDATE_INTERVAL, key, slowest,
                                QuenlowLevelData::BallSpeedMaxGet(fitted),
                                ("it reads as " + std::to_string(INTERVAL_SAFE)).c_str()))
    {
        THROTTLED_UPDATE_INTERVAL = INTERVAL_SAFE;
        faults++;
    }
    fitted.stepMs = BallStepMsGet();
    const float high = QuenlowLevelData::BallSpeedMaxGet(fitted);
    if (!(slowest < high))
    {
        // The safe factor when the chunk leaves it room, else none.
        fitted.stepMs = static_cast<float>(THROTTLED_UPDATE_INTERVAL) * SPEED_FACTOR_SAFE;
        const float factor = slowest < QuenlowLevelData::BallSpeedMaxGet(fitted) ? SPEED_FACTOR_SAFE : 1.0f;
        char outcome[48];
        snprintf(outcome, sizeof(outcome), "it reads as %.10g", static_cast<double>(factor));
        faults +=
            ConstReader::NoRoomWarn("BonusSpeedFactor", BONUS_SPEED_FACTOR, key, slowest, high, outcome);
        BONUS_SPEED_FACTOR = factor;
    }
    // A hit on the middle of a reflector's face is one on that face.
    const float halfSide = QuenlowLevelData::ReflectorHalfSideGet(room);
    if (halfSide > 0.0f && COLLISION_TOLERANCE > halfSide)
    {
        const float used = std::min(TOLERANCE_SAFE, halfSide / 2.0f);
        WarningPrintf(
            "Constant \"CollisionTolerance\" is %.10g; on level %i it must be at most %.10g, half the "
            "narrowest side of the paddle's and the enemies' collision boxes, or a ball hitting the "
            "middle of a face is taken for one hitting its side: it reads as %.10g.\n",
            static_cast<double>(COLLISION_TOLERANCE), index + 1, static_cast<double>(halfSide),
            static_cast<double>(used));
        COLLISION_TOLERANCE = used;
        faults++;
    }
    return faults;
}

int QuenlowConstants::LevelRead(JSONValue* document, int index, const VornLevelCheck::Shape& world,
                                QuenlowLevelData* level)
{
    int faults = 0;
    QuenlowLevelData::Room room;
    if (world.definition && world.columns > 0)
    {
        faults += WorldFit(
            QuenlowLevelData::RoomGet(world.definition, world.columns, world.rows, world.cubeSize, *this),
            index);
        room = QuenlowLevelData::RoomGet(world.definition, world.columns, world.rows, world.cubeSize, *this);
    }
    faults += level->Read(document, index, room);
    return faults + level->LayoutCheck();
}
} // namespace Velmora
