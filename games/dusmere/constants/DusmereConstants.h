#pragma once
// Dusmere's constants from "Scripts/Consts": every key the playing screen reads, with its kind,
// its check and the field it is stored in, listed once in KeysGet. The playing screen reads
// through ReadAll; the data tests and datacheck's Dusmere module check a data set with the same
// table. A plain record (no engine state); main thread only.
//
// Failures: ReadAll warns once, naming the key and the value, for each key missing or holding a
// value the game cannot use, and stores a value it can (ConstReader); it returns the number of
// faults and changes no document.

#include "Box3.h"
#include "CameraConstants.h"
#include "ConstReader.h"
#include "Point2.h"
#include "Point3.h"

#include <vector>

namespace Velmora
{
class JSONValue;

struct DusmereConstants : ConstRecord<DusmereConstants>, CameraConstants
{
    // The table over this record's fields (the camera's first).
    std::vector<ConstKey> KeysGet();
    // The time a barrel takes to cross a cube of the given width: trunc(width / speed × 1000),
    // or 1000 ms when the speed is not above 0 or the time is not from 0 to
    // ConstReader::VALUE_MAX.
    unsigned BarrelMovementDurationGet(float cubeWidth) const;

    float MAX_ALTITUDE_CHANGE = 0.0f;
    float PLAYER_ACCELERATION = 0.0f;
    float PLAYER_DECELERATION = 0.0f;
    float PLAYER_GRAVITY = 0.0f;
    float PLAYER_MAX_VELOCITY = 0.0f;
    float PLAYER_NUDGE_VELOCITY = 0.0f;
    float PLAYER_RHINO_COLLISION_MIN_VELOCITY = 0.0f;
    float PLAYER_RHINO_MAX_VELOCITY = 0.0f;
    float PLAYER_HORIZONTAL_BOUNCE_VELOCITY_FACTOR = 0.0f;
    float PLAYER_JUMP_VELOCITY = 0.0f;
    float PLAYER_BOUNCE_VELOCITY = 0.0f;
    float PLAYER_DISMOUNT_VELOCITY = 0.0f;
    unsigned PLAYER_RHINO_COOLDOWN_TIME = 0;
    float PLAYER_ANIMATION_MAGIC = 0.0f;
    float PLAYER_CUBE_BOUNDARY_PADDING = 0.0f;
    float PLAYER_CUBE_COLLISION_PADDING = 0.0f;
    Point2<float> PLAYER_RIDE_RHINO_OFFSET;
    float PLAYER_SCORE_SCROLL = 0.0f;
    float PLAYER_SCORE_SCALE_RATE = 0.0f;
    float PLAYER_SCORE_MAXIMUM_SCALE_OFFSET = 0.0f;
    unsigned PLAYER_ROTATION_DELAY = 0;
    float PLAYER_LIFT_ALTITUDE_CHANGE = 0.0f;
    int PLAYER_SCORE_EXTRA_LIFE = 0;
    Box3<float> FIREWORKS_BOX;
    int FIREWORKS_COUNT = 0;
    unsigned FIREWORKS_STATE_TIME = 0;
    float BARREL_MAX_VELOCITY = 0.0f;
    unsigned DUST_PARTICLE_EMITTER_DELAY = 0;
    unsigned MONKEY_THROW_DELAY = 0;
    float DOOR_VELOCITY = 0.0f;
    float DOOR_DISTANCE = 0.0f;
    unsigned BONE_ANIMATION_DURATION = 0;
    Point3<float> BONE_ANIMATION_OFFSET;
    float RHINO_COLLISION_FACTOR = 0.0f;
    float RHINO_COLLISION_OFFSET = 0.0f;
    float BIRD_VERTICAL_DISTANCE = 0.0f;
    float BIRD_COLLISION_FACTOR = 0.0f;
    // Computed by every level start (BarrelMovementDurationGet of the level's cube width).
    unsigned BARREL_MOVEMENT_DURATION = 0;
};
} // namespace Velmora
