/*
 * Binds the names of Dusmere's constants to the fields that hold them, with the kind, the value
 * and the limits of each, and settles what a single row cannot express. KeysGet supplies the rows,
 * RulesApply corrects a door too slow for its distance, and Check reads a document into an object
 * of its own and then tests the levels against those values. BarrelMovementDurationGet turns a
 * speed read this way into a time, with a fallback for numbers that make no usable duration.
 */
#include "DusmereConstants.h"

#include "Debug.h"
#include "DusmereLevelCheck.h"
#include "FileManager.h"
#include "Fireworks.h"

namespace Velmora
{
// The rows hold the addresses of this object's fields, so they must not be used after the object
// is gone, and two objects have separate rows.
std::vector<ConstKey> DusmereConstants::KeysGet()
{
    using namespace ConstTableNames;
    // The walk's animation advances by whole steps of distance x this rate: its bound keeps them
    // within an int.
    const float MAGIC_MAX = 1000.0f;
    // The camera's rows come first and Dusmere's own are appended to them, so a new constant
    // belongs in the list below.
    std::vector<ConstKey> keys = CameraKeysGet();
    // A row gives the name, the kind, the rule, the field and the value, then the lower and upper
    // limit where it has them. The value of a point or box is written as one text with its numbers
    // parted by bars.
    const std::vector<ConstKey> rest = {
        {"MaxAltitudeChange", NUMBER, POSITIVE, &MAX_ALTITUDE_CHANGE, 10},
        {"PlayerAcceleration", NUMBER, RANGE, &PLAYER_ACCELERATION, 900, ACCELERATION_MIN,
         ConstReader::VALUE_MAX},
        {"PlayerDeceleration", NUMBER, POSITIVE, &PLAYER_DECELERATION, 520, 0, DECELERATION_MAX},
        {"PlayerGravity", NUMBER, RANGE, &PLAYER_GRAVITY, 640, GRAVITY_MIN, GRAVITY_MAX},
        {"PlayerMaxVelocity", NUMBER, RANGE, &PLAYER_MAX_VELOCITY, 112, SPEED_MIN, SPEED_MAX},
        {"PlayerNudgeVelocity", NUMBER, POSITIVE, &PLAYER_NUDGE_VELOCITY, 40},
        {"PlayerRhinoCollisionMinVelocity", NUMBER, POSITIVE, &PLAYER_RHINO_COLLISION_MIN_VELOCITY, 100, 0,
         WALL_BREAK_SPEED_MAX},
        {"PlayerRhinoMaxVelocity", NUMBER, RANGE, &PLAYER_RHINO_MAX_VELOCITY, 190, RIDE_SPEED_MIN, SPEED_MAX},
        {"PlayerHorizontalBounceVelocityFactor", NUMBER, POSITIVE, &PLAYER_HORIZONTAL_BOUNCE_VELOCITY_FACTOR,
         0.55},
        {"PlayerJumpVelocity", NUMBER, POSITIVE, &PLAYER_JUMP_VELOCITY, 200, 0, VERTICAL_SPEED_MAX},
        {"PlayerBounceVelocity", NUMBER, POSITIVE, &PLAYER_BOUNCE_VELOCITY, 240, 0, VERTICAL_SPEED_MAX},
        {"PlayerDismountVelocity", NUMBER, POSITIVE, &PLAYER_DISMOUNT_VELOCITY, 170, 0, VERTICAL_SPEED_MAX},
        {"PlayerRhinoCooldownTime", MS, POSITIVE, &PLAYER_RHINO_COOLDOWN_TIME, 700, 0, RHINO_COOLDOWN_MAX},
        {"PlayerAnimationMagic", NUMBER, POSITIVE, &PLAYER_ANIMATION_MAGIC, 12, 0, MAGIC_MAX},
        {"PlayerCubeBoundaryPadding", NUMBER, RANGE, &PLAYER_CUBE_BOUNDARY_PADDING, 6, PADDING_MIN,
         ConstReader::VALUE_MAX},
        {"PlayerCubeCollisionPadding", NUMBER, POSITIVE, &PLAYER_CUBE_COLLISION_PADDING, 4},
        {"PlayerRideRhinoOffset", ConstKind::POINT2, NONE, &PLAYER_RIDE_RHINO_OFFSET, "0|24"},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL, 1.5},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE, 0.002},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, 0.3},
        {"PlayerRotationDelay", MS, POSITIVE, &PLAYER_ROTATION_DELAY, 45},
        {"PlayerLiftAltitudeChange", NUMBER, POSITIVE, &PLAYER_LIFT_ALTITUDE_CHANGE, 10},
        // A divisor of the score.
        {"PlayerScoreExtraLife", INTEGER, POSITIVE, &PLAYER_SCORE_EXTRA_LIFE, 10000},
        {"FireworksBox", ConstKind::BOX3, POSITIVE, &FIREWORKS_BOX, "-70|40|-40|140|70|20"},
        {"FireworksCount", INTEGER, POSITIVE, &FIREWORKS_COUNT, 8, 0, Fireworks::COUNT_MAX},
        // 0: the won state lasts one slice.
        {"FireworksStateTime", MS, RANGE, &FIREWORKS_STATE_TIME, 3000, 0, FIREWORKS_STATE_TIME_MAX},
        // A divisor of a cube's width: at least a unit per second.
        {"BarrelMaxVelocity", NUMBER, RANGE, &BARREL_MAX_VELOCITY, 80, 1, SPEED_MAX},
        {"DustParticleEmitterDelay", MS, POSITIVE, &DUST_PARTICLE_EMITTER_DELAY, 140},
        {"MonkeyThrowDelay", MS, POSITIVE, &MONKEY_THROW_DELAY, 2600},
        {"DoorVelocity", NUMBER, POSITIVE, &DOOR_VELOCITY, 28},
        {"DoorDistance", NUMBER, POSITIVE, &DOOR_DISTANCE, 32},
        {"BoneAnimationDuration", MS, POSITIVE, &BONE_ANIMATION_DURATION, 700},
        {"BoneAnimationOffset", POINT, NONE, &BONE_ANIMATION_OFFSET, "0|48|-10"},
        {"RhinoCollisionFactor", NUMBER, POSITIVE, &RHINO_COLLISION_FACTOR, 0.45},
        // A wall hit by a ridden rhino sinks, at least a unit a slice: at 0 or above it never breaks.
        {"RhinoCollisionOffset", NUMBER, RANGE, &RHINO_COLLISION_OFFSET, -12, -ConstReader::VALUE_MAX, -1},
        {"BirdVerticalDistance", NUMBER, POSITIVE, &BIRD_VERTICAL_DISTANCE, 26},
        {"BirdCollisionFactor", NUMBER, POSITIVE, &BIRD_COLLISION_FACTOR, 0.5},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

int DusmereConstants::Check(JSONValue* document)
{
    // A separate object takes the values, so checking a document leaves the constants of this one
    // as they are.
    DusmereConstants scratch;
    // Must come before the level check, which is handed the values read here. The faults of both
    // are added up.
    const int faults = scratch.ReadAll(document);
    return faults + DusmereLevelCheck::CheckAll(theFiles, scratch);
}

int DusmereConstants::RulesApply(JSONValue*)
{
    // The speed at which the door needs exactly the longest time allowed. It depends on
    // DOOR_DISTANCE, so both door values must have been read before this. As an example of the
    // relation, 32 units at 28 per second take about 1.14 s.
    const float slowest = DOOR_DISTANCE / DOOR_OPENING_SECONDS_MAX;
    if (DOOR_VELOCITY >= slowest)
    {
        return 0;
    }
    WarningPrintf("Constant \"DoorVelocity\" is %.7g; it must be at least %.7g (\"DoorDistance\" %.7g in "
                  "%.7g s): it reads as %.7g.\n",
                  static_cast<double>(DOOR_VELOCITY), static_cast<double>(slowest),
                  static_cast<double>(DOOR_DISTANCE), static_cast<double>(DOOR_OPENING_SECONDS_MAX),
                  static_cast<double>(slowest));
    // Raised after the warning, which still has to print the value as it was read. The result 1
    // counts as one fault.
    DOOR_VELOCITY = slowest;
    return 1;
}

unsigned DusmereConstants::BarrelMovementDurationGet(float cubeWidth) const
{
    // Written as a negated comparison so that NaN is caught along with 0 and negative speeds,
    // before the division.
    if (!(BARREL_MAX_VELOCITY > 0.0f))
    {
        return 1000;
    }
    // The time to cross one cube in milliseconds: a width of 64 at a speed of 80 gives 800. A
    // result that is negative, NaN or above VALUE_MAX becomes 1000, because converting a float
    // outside the range of unsigned is undefined.
    const float ms = cubeWidth / BARREL_MAX_VELOCITY * 1000.0f;
    // A level's cube width is data too.
    return ms >= 0.0f && ms <= ConstReader::VALUE_MAX ? static_cast<unsigned>(ms) : 1000u;
}
} // namespace Velmora
