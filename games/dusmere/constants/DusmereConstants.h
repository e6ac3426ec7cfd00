#pragma once
// Dusmere's constants from "Scripts/Consts": every key the playing screen reads, with its kind,
// its check and the field it is stored in, listed once in KeysGet. The playing screen reads
// through ReadAll; the data tests and datacheck's Dusmere module check a data set with the same
// table. A plain record (no engine state); main thread only.
//
// The bounds keep a hero that moves, a step of one 16 ms slice that the guard strips of a cube's
// edge hold (so that the collision step sees every wall), thrust above friction, jumps that come
// down, walls a rider breaks and waits of sensible length; RulesApply keeps doors that open
// within ten seconds.
//
// Failures: ReadAll warns once, naming the key and the value, for each key missing or holding a
// value the game cannot use, and stores a value it can (ConstReader); it returns the number of
// faults and changes no document. What a level needs of its own (a goal, a start the hero can
// leave for it) is DusmereLevelCheck's, which Check runs on every level too; it may read
// "MaxAltitudeChange" and "DoorDistance" as their safe values when a level needs them.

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
    // The longest slice of play, in milliseconds.
    static constexpr float SLICE_MS = 16.0f;
    // The narrowest guard strip.
    static constexpr float PADDING_MIN = 2.0f;
    // The fastest walk, ride or roll: a slice's step fits in the two narrowest guard strips at a
    // cube's edge (its own and its too-high neighbour's), so that no step lands on a wall.
    static constexpr float SPEED_MAX = 2.0f * PADDING_MIN * 1000.0f / SLICE_MS;
    // The slowest top speed of a hero that can move.
    static constexpr float SPEED_MIN = 20.0f;
    // A rider at full speed breaks walls: the riding speed is at least RIDE_SPEED_MIN and the
    // least speed that breaks a wall at most nine tenths of it.
    static constexpr float RIDE_SPEED_MIN = 120.0f;
    static constexpr float WALL_BREAK_SPEED_MAX = RIDE_SPEED_MIN * 0.9f;
    // Thrust beats friction by at least 100 units/s², so that a held key gathers speed up to
    // the fastest top speed within 2.5 s.
    static constexpr float DECELERATION_MAX = 600.0f;
    static constexpr float ACCELERATION_MIN = DECELERATION_MAX + 100.0f;
    // The fastest jump, bounce or dismount upwards.
    static constexpr float VERTICAL_SPEED_MAX = 500.0f;
    // The weakest gravity: the fastest jump lands within 10 s.
    static constexpr float GRAVITY_MIN = 2.0f * VERTICAL_SPEED_MAX / 10.0f;
    // The strongest gravity: a barrel resting on a cube drops less than its 3-unit landing reach
    // in a slice (3 / 0.016^2 is about 11700).
    static constexpr float GRAVITY_MAX = 10000.0f;
    // The longest wait after a dismount before a rhino can be ridden again.
    static constexpr unsigned RHINO_COOLDOWN_MAX = 5000;
    // The longest won state.
    static constexpr unsigned FIREWORKS_STATE_TIME_MAX = 10000;
    // A door moves its whole distance within this time.
    static constexpr float DOOR_OPENING_SECONDS_MAX = 10.0f;

    // The table over this record's fields (the camera's first).
    std::vector<ConstKey> KeysGet();
    // ReadAll into a record of its own, then every level of the game data's level list
    // (DusmereLevelCheck::CheckAll; datacheck's module); the number of faults.
    static int Check(JSONValue* document);
    // A door opens within DOOR_OPENING_SECONDS_MAX: a slower "DoorVelocity" is warned once and
    // reads as the speed that does; the number of faults, 0 or 1.
    int RulesApply(JSONValue* document);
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
