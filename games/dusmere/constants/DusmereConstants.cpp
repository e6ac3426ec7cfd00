#include "DusmereConstants.h"

namespace Velmora
{
std::vector<ConstKey> DusmereConstants::KeysGet()
{
    using namespace ConstTableNames;
    return {
        {"CameraFlyinDuration", MS, POSITIVE, &CAMERA_FLYIN_DURATION},
        {"CameraFlyoutDuration", MS, POSITIVE, &CAMERA_FLYOUT_DURATION},
        {"CameraLookAtOffset", POINT, NONE, &CAMERA_LOOK_AT_OFFSET},
        {"CameraOffset", POINT, NONE, &CAMERA_OFFSET},
        {"CameraFlyinStartOffset", POINT, NONE, &CAMERA_FLYIN_START_OFFSET},
        {"CameraFlyinMiddleOffset", POINT, NONE, &CAMERA_FLYIN_MIDDLE_OFFSET},
        {"CameraFlyoutMiddleOffset", POINT, NONE, &CAMERA_FLYOUT_MIDDLE_OFFSET},
        {"CameraFlyoutEndOffset", POINT, NONE, &CAMERA_FLYOUT_END_OFFSET},
        {"MaxAltitudeChange", NUMBER, POSITIVE, &MAX_ALTITUDE_CHANGE},
        {"PlayerAcceleration", NUMBER, POSITIVE, &PLAYER_ACCELERATION},
        {"PlayerDeceleration", NUMBER, POSITIVE, &PLAYER_DECELERATION},
        {"PlayerGravity", NUMBER, POSITIVE, &PLAYER_GRAVITY},
        {"PlayerMaxVelocity", NUMBER, POSITIVE, &PLAYER_MAX_VELOCITY},
        {"PlayerNudgeVelocity", NUMBER, POSITIVE, &PLAYER_NUDGE_VELOCITY},
        {"PlayerRhinoCollisionMinVelocity", NUMBER, POSITIVE, &PLAYER_RHINO_COLLISION_MIN_VELOCITY},
        {"PlayerRhinoMaxVelocity", NUMBER, POSITIVE, &PLAYER_RHINO_MAX_VELOCITY},
        {"PlayerHorizontalBounceVelocityFactor", NUMBER, POSITIVE, &PLAYER_HORIZONTAL_BOUNCE_VELOCITY_FACTOR},
        {"PlayerJumpVelocity", NUMBER, POSITIVE, &PLAYER_JUMP_VELOCITY},
        {"PlayerBounceVelocity", NUMBER, POSITIVE, &PLAYER_BOUNCE_VELOCITY},
        {"PlayerDismountVelocity", NUMBER, POSITIVE, &PLAYER_DISMOUNT_VELOCITY},
        {"PlayerRhinoCooldownTime", MS, POSITIVE, &PLAYER_RHINO_COOLDOWN_TIME},
        {"PlayerAnimationMagic", NUMBER, POSITIVE, &PLAYER_ANIMATION_MAGIC},
        {"PlayerCubeBoundaryPadding", NUMBER, POSITIVE, &PLAYER_CUBE_BOUNDARY_PADDING},
        {"PlayerCubeCollisionPadding", NUMBER, POSITIVE, &PLAYER_CUBE_COLLISION_PADDING},
        {"PlayerRideRhinoOffset", ConstKind::POINT2, NONE, &PLAYER_RIDE_RHINO_OFFSET},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET},
        {"PlayerRotationDelay", MS, POSITIVE, &PLAYER_ROTATION_DELAY},
        {"PlayerLiftAltitudeChange", NUMBER, POSITIVE, &PLAYER_LIFT_ALTITUDE_CHANGE},
        // A divisor: at or below 0 no extra lives are given.
        {"PlayerScoreExtraLife", INTEGER, POSITIVE, &PLAYER_SCORE_EXTRA_LIFE},
        {"FireworksBox", ConstKind::BOX3, POSITIVE, &FIREWORKS_BOX},
        {"FireworksCount", INTEGER, POSITIVE, &FIREWORKS_COUNT},
        // 0: the won state lasts one slice.
        {"FireworksStateTime", MS, NONE, &FIREWORKS_STATE_TIME},
        // A divisor: at or below 0 barrels move one cube per second.
        {"BarrelMaxVelocity", NUMBER, POSITIVE, &BARREL_MAX_VELOCITY},
        {"DustParticleEmitterDelay", MS, POSITIVE, &DUST_PARTICLE_EMITTER_DELAY},
        {"MonkeyThrowDelay", MS, POSITIVE, &MONKEY_THROW_DELAY},
        {"DoorVelocity", NUMBER, POSITIVE, &DOOR_VELOCITY},
        {"DoorDistance", NUMBER, POSITIVE, &DOOR_DISTANCE},
        {"BoneAnimationDuration", MS, POSITIVE, &BONE_ANIMATION_DURATION},
        {"BoneAnimationOffset", POINT, NONE, &BONE_ANIMATION_OFFSET},
        {"RhinoCollisionFactor", NUMBER, POSITIVE, &RHINO_COLLISION_FACTOR},
        // Negative: a wall hit by a ridden rhino sinks.
        {"RhinoCollisionOffset", NUMBER, NONE, &RHINO_COLLISION_OFFSET},
        {"BirdVerticalDistance", NUMBER, POSITIVE, &BIRD_VERTICAL_DISTANCE},
        {"BirdCollisionFactor", NUMBER, POSITIVE, &BIRD_COLLISION_FACTOR},
    };
}

unsigned DusmereConstants::BarrelMovementDurationGet(float cubeWidth) const
{
    if (!(BARREL_MAX_VELOCITY > 0.0f))
    {
        return 1000;
    }
    return static_cast<unsigned>(cubeWidth / BARREL_MAX_VELOCITY * 1000.0f);
}
} // namespace Velmora
