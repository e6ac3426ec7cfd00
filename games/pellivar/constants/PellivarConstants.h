#pragma once
// Pellivar's constants from "Scripts/Consts": every key the playing screen, the hero, its bubbles,
// the enemies, the fruit and the pop effects read, with its kind, its check and the field it is
// stored in, listed once in KeysGet. The playing screen reads through ReadAll; the data tests and
// datacheck's Pellivar module check a data set with the same table and, through Check, every
// level of the set's level list (PellivarLevelCheck). A plain record (no engine state); main
// thread only.
//
// Failures: ReadAll warns once, naming the key and the value, for each key missing or holding a
// value the game cannot use, and stores a value it can (ConstReader): "BubbleLifeDuration" below
// BUBBLE_LIFE_DURATION_LEAST reads as that least value, a negative pool size as 0 (the bubbles
// the hero blows: 1); durations that would stall play, speeds a 10 ms slice cannot follow or
// that leave the hero unable to move read as the nearest bound (the table names each). Then
// "PlayerCollectionDelay" above "PlayerCollectionTime" and "FadeOutDuration" above
// "LevelEndDuration" are warned and read as that limit. It returns the number of faults and
// changes no document. A jump too weak to reach a level's next tier is that level's check's.

#include "ConstReader.h"
#include "Point3.h"

#include <vector>

namespace Velmora
{
class JSONValue;

struct PellivarConstants : ConstRecord<PellivarConstants>
{
    // The shortest bubble life: its velocity curve (a third of it) lasts at least 1 ms.
    static constexpr unsigned BUBBLE_LIFE_DURATION_LEAST = 3;

    // The table over this record's fields.
    std::vector<ConstKey> KeysGet();
    // ReadAll into a record of its own, then every level of the level list behind theFiles
    // (datacheck's module); the number of faults.
    static int Check(JSONValue* document);

    // The game flow and the level.
    float GRAVITY_ACCELERATION = 0.0f;
    float FALL_VELOCITY_MAX = 0.0f;
    float PLAYER_SCORE_SCROLL = 0.0f;
    float PLAYER_SCORE_MAXIMUM_SCALE_OFFSET = 0.0f;
    int PLAYER_SCORE_EXTRA_LIFE = 0;
    unsigned PLAYER_COLLECTION_TIME = 0;
    unsigned PLAYER_COLLECTION_DELAY = 0;
    Point3<float> CAMERA_OFFSET;
    Point3<float> CAMERA_LEVEL_START_OFFSET;
    Point3<float> CAMERA_LEVEL_END_OFFSET;
    Point3<float> CAMERA_DYING_OFFSET;
    Point3<float> CAMERA_LOOK_AT_OFFSET;
    unsigned LEVEL_START_DURATION = 0;
    unsigned LEVEL_END_DURATION = 0;
    unsigned DYING_DURATION = 0;
    unsigned FADE_IN_DURATION = 0;
    unsigned FADE_OUT_DURATION = 0;
    Point3<float> BACKGROUND_BUBBLE_START_POSITION_OFFSET;
    float BACKGROUND_BUBBLE_MAX_ALTITUDE_OFFSET = 0.0f;
    float BACKGROUND_BUBBLE_SIN_FACTOR_MIN = 0.0f;
    float BACKGROUND_BUBBLE_SIN_FACTOR_DEVIATION = 0.0f;
    float BACKGROUND_BUBBLE_X_POSITION_OFFSET = 0.0f;
    float BACKGROUND_BUBBLE_Y_VELOCITY_MIN = 0.0f;
    float BACKGROUND_BUBBLE_Y_VELOCITY_DEVIATION = 0.0f;
    float BACKGROUND_BUBBLE_ANGLE_SPEED_MIN = 0.0f;
    float BACKGROUND_BUBBLE_ANGLE_SPEED_DEVIATION = 0.0f;
    float BACKGROUND_BUBBLE_SCALE_MIN = 0.0f;
    float BACKGROUND_BUBBLE_SCALE_DEVIATION = 0.0f;
    unsigned BACKGROUND_BUBBLE_SPAWN_TIME_MIN = 0;
    unsigned BACKGROUND_BUBBLE_SPAWN_TIME_DEVIATION = 0;
    int BACKGROUND_BUBBLE_POOL_SIZE = 0;
    // Particle effect file names, owned by the constants document ("" when absent).
    const char* PARTICLE_BUBBLE_EFFECT = "";
    const char* PARTICLE_FRUIT_EFFECT = "";
    const char* PARTICLE_DEVIL_EFFECT = "";

    // The hero and its bubbles.
    Point3<float> PLAYER_LEVEL_START_OFFSET;
    Point3<float> PLAYER_LEVEL_END_OFFSET;
    float PLAYER_ANIMATION_MAGIC = 0.0f;
    float PLAYER_MOVEMENT_SPEED = 0.0f;
    Point3<float> PLAYER_SHOOT_BUBBLE_OFFSET;
    float PLAYER_JUMP_VELOCITY = 0.0f;
    unsigned PLAYER_BUBBLE_INTERVAL = 0;
    int PLAYER_INVINCIBLE_ALPHA = 0;
    unsigned PLAYER_INVINCIBLE_TIME = 0;
    int BUBBLE_ALPHA = 0;
    int BUBBLE_POOL_SIZE = 0;
    Point3<float> BUBBLE_STARTING_VELOCITY;
    Point3<float> BUBBLE_ENDING_VELOCITY;
    unsigned BUBBLE_LIFE_DURATION = 0;
    unsigned BUBBLE_WARNING_TIME = 0;
    unsigned BUBBLE_FLASH_INTERVAL = 0;
    float BUBBLE_SCALE_RATE = 0.0f;
    float BUBBLE_MAX_ALTITUDE_OFFSET = 0.0f;

    // The enemies, the devil, the fruit and the pop effects.
    float ENEMY_VELOCITY_ROBOT = 0.0f;
    float ENEMY_VELOCITY_SPRING = 0.0f;
    float ENEMY_VELOCITY_BEE = 0.0f;
    float ENEMY_VELOCITY_FISH = 0.0f;
    float ENEMY_VELOCITY_DEVIL = 0.0f;
    float ENEMY_MAX_ALTITUDE = 0.0f;
    float ENEMY_BOUNCE_FACTOR = 0.0f;
    unsigned ENEMY_DIABLO_INTERVAL = 0;
    int ENEMY_INACTIVE_ALPHA = 0;
    unsigned ENEMY_INACTIVE_TIME = 0;
    int FRUIT_BOUNCE_COUNT = 0;
    unsigned FRUIT_FLASH_TIME = 0;
    unsigned FRUIT_IDLE_TIME = 0;
    unsigned FRUIT_FLASH_INTERVAL = 0;
    float FRUIT_SPEED = 0.0f;
    unsigned POP_EFFECT_DURATION = 0;
    float POP_EFFECT_VELOCITY = 0.0f;

private:
    friend struct ConstRecord<PellivarConstants>;
    // ReadAll's last step: the rules between entries, each fault warned; the number of faults.
    int RulesApply(JSONValue* document);
};
} // namespace Velmora
