#include "PellivarConstants.h"

namespace Velmora
{
std::vector<ConstKey> PellivarConstants::KeysGet()
{
    using namespace ConstTableNames;
    // An alpha from 0 to 255; a count of objects made at a level's start, which may be 0.
    const float ALPHA_MAX = 255.0f;
    const float COUNT_MAX = 1000.0f;
    // The walk's animation advances by whole steps of distance x this rate: its bound keeps them
    // within an unsigned.
    const float MAGIC_MAX = 1000.0f;
    return {
        // The game flow and the level.
        {"GravityAcceleration", NUMBER, POSITIVE, &GRAVITY_ACCELERATION, 1050},
        {"FallVelocityMax", NUMBER, POSITIVE, &FALL_VELOCITY_MAX, 460},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL, 2.5},
        {"PlayerScoreMaximumScaleOffset", NUMBER, NONE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET},
        // 0 or below gives no extra lives.
        {"PlayerScoreExtraLife", INTEGER, POSITIVE, &PLAYER_SCORE_EXTRA_LIFE, 10000},
        {"PlayerCollectionTime", MS, POSITIVE, &PLAYER_COLLECTION_TIME, 7000},
        {"PlayerCollectionDelay", MS, NONE, &PLAYER_COLLECTION_DELAY},
        {"CameraOffset", POINT, NONE, &CAMERA_OFFSET, "0|60|680"},
        {"CameraLevelStartOffset", POINT, NONE, &CAMERA_LEVEL_START_OFFSET, "0|260|980"},
        {"CameraLevelEndOffset", POINT, NONE, &CAMERA_LEVEL_END_OFFSET, "0|160|860"},
        {"CameraDyingOffset", POINT, NONE, &CAMERA_DYING_OFFSET, "0|30|330"},
        {"CameraLookAtOffset", POINT, NONE, &CAMERA_LOOK_AT_OFFSET, "0|80|0"},
        {"LevelStartDuration", MS, POSITIVE, &LEVEL_START_DURATION, 2200},
        {"LevelEndDuration", MS, POSITIVE, &LEVEL_END_DURATION, 2800},
        {"DyingDuration", MS, POSITIVE, &DYING_DURATION, 2000},
        {"FadeInDuration", MS, NONE, &FADE_IN_DURATION},
        {"FadeOutDuration", MS, NONE, &FADE_OUT_DURATION},
        {"BackgroundBubbleStartPositionOffset", POINT, NONE, &BACKGROUND_BUBBLE_START_POSITION_OFFSET,
         "0|190|-48"},
        {"BackgroundBubbleMaxAltitudeOffset", NUMBER, NONE, &BACKGROUND_BUBBLE_MAX_ALTITUDE_OFFSET},
        {"BackgroundBubbleSinFactorMin", NUMBER, NONE, &BACKGROUND_BUBBLE_SIN_FACTOR_MIN},
        {"BackgroundBubbleSinFactorDeviation", NUMBER, NONE, &BACKGROUND_BUBBLE_SIN_FACTOR_DEVIATION},
        {"BackgroundBubbleXPositionOffset", NUMBER, NONE, &BACKGROUND_BUBBLE_X_POSITION_OFFSET},
        {"BackgroundBubbleYVelocityMin", NUMBER, NONE, &BACKGROUND_BUBBLE_Y_VELOCITY_MIN},
        {"BackgroundBubbleYVelocityDeviation", NUMBER, NONE, &BACKGROUND_BUBBLE_Y_VELOCITY_DEVIATION},
        {"BackgroundBubbleAngleSpeedMin", NUMBER, NONE, &BACKGROUND_BUBBLE_ANGLE_SPEED_MIN},
        {"BackgroundBubbleAngleSpeedDeviation", NUMBER, NONE, &BACKGROUND_BUBBLE_ANGLE_SPEED_DEVIATION},
        {"BackgroundBubbleScaleMin", NUMBER, NONE, &BACKGROUND_BUBBLE_SCALE_MIN},
        {"BackgroundBubbleScaleDeviation", NUMBER, NONE, &BACKGROUND_BUBBLE_SCALE_DEVIATION},
        {"BackgroundBubbleSpawnTimeMin", MS, NONE, &BACKGROUND_BUBBLE_SPAWN_TIME_MIN},
        {"BackgroundBubbleSpawnTimeDeviation", MS, NONE, &BACKGROUND_BUBBLE_SPAWN_TIME_DEVIATION},
        {"BackgroundBubblePoolSize", INTEGER, RANGE, &BACKGROUND_BUBBLE_POOL_SIZE, 14, 0, COUNT_MAX},
        {"ParticleBubbleEffect", TEXT, NONE, &PARTICLE_BUBBLE_EFFECT},
        {"ParticleFruitEffect", TEXT, NONE, &PARTICLE_FRUIT_EFFECT},
        {"ParticleDevilEffect", TEXT, NONE, &PARTICLE_DEVIL_EFFECT},
        // The hero and its bubbles.
        {"PlayerLevelStartOffset", POINT, NONE, &PLAYER_LEVEL_START_OFFSET, "0|240|0"},
        {"PlayerLevelEndOffset", POINT, NONE, &PLAYER_LEVEL_END_OFFSET, "0|340|0"},
        {"PlayerAnimationMagic", NUMBER, POSITIVE, &PLAYER_ANIMATION_MAGIC, 14, 0, MAGIC_MAX},
        {"PlayerMovementSpeed", NUMBER, POSITIVE, &PLAYER_MOVEMENT_SPEED, 104},
        {"PlayerShootBubbleOffset", POINT, NONE, &PLAYER_SHOOT_BUBBLE_OFFSET, "18|2|0"},
        {"PlayerJumpVelocity", NUMBER, POSITIVE, &PLAYER_JUMP_VELOCITY, 420},
        {"PlayerBubbleInterval", MS, NONE, &PLAYER_BUBBLE_INTERVAL},
        {"PlayerInvincibleAlpha", INTEGER, RANGE, &PLAYER_INVINCIBLE_ALPHA, 120, 0, ALPHA_MAX},
        {"PlayerInvincibleTime", MS, NONE, &PLAYER_INVINCIBLE_TIME},
        {"BubbleAlpha", INTEGER, RANGE, &BUBBLE_ALPHA, 215, 0, ALPHA_MAX},
        {"BubblePoolSize", INTEGER, RANGE, &BUBBLE_POOL_SIZE, 8, 1, COUNT_MAX},
        {"BubbleStartingVelocity", POINT, NONE, &BUBBLE_STARTING_VELOCITY, "170|0|0"},
        {"BubbleEndingVelocity", POINT, NONE, &BUBBLE_ENDING_VELOCITY, "0|10|0"},
        {"BubbleLifeDuration", MS, RANGE, &BUBBLE_LIFE_DURATION, 12000, BUBBLE_LIFE_DURATION_LEAST,
         ConstReader::VALUE_MAX},
        {"BubbleWarningTime", MS, NONE, &BUBBLE_WARNING_TIME},
        {"BubbleFlashInterval", MS, NONE, &BUBBLE_FLASH_INTERVAL},
        {"BubbleScaleRate", NUMBER, POSITIVE, &BUBBLE_SCALE_RATE, 0.005},
        {"BubbleMaxAltitudeOffset", NUMBER, NONE, &BUBBLE_MAX_ALTITUDE_OFFSET},
        // The enemies, the devil, the fruit and the pop effects.
        {"EnemyVelocityRobot", NUMBER, NONE, &ENEMY_VELOCITY_ROBOT},
        {"EnemyVelocitySpring", NUMBER, NONE, &ENEMY_VELOCITY_SPRING},
        {"EnemyVelocityBee", NUMBER, NONE, &ENEMY_VELOCITY_BEE},
        {"EnemyVelocityFish", NUMBER, NONE, &ENEMY_VELOCITY_FISH},
        {"EnemyVelocityDevil", NUMBER, NONE, &ENEMY_VELOCITY_DEVIL},
        {"EnemyMaxAltitude", NUMBER, NONE, &ENEMY_MAX_ALTITUDE},
        {"EnemyBounceFactor", NUMBER, NONE, &ENEMY_BOUNCE_FACTOR},
        {"EnemyDiabloInterval", MS, POSITIVE, &ENEMY_DIABLO_INTERVAL, 30000},
        {"EnemyInactiveAlpha", INTEGER, RANGE, &ENEMY_INACTIVE_ALPHA, 110, 0, ALPHA_MAX},
        {"EnemyInactiveTime", MS, NONE, &ENEMY_INACTIVE_TIME},
        {"FruitBounceCount", INTEGER, NONE, &FRUIT_BOUNCE_COUNT},
        {"FruitFlashTime", MS, NONE, &FRUIT_FLASH_TIME},
        {"FruitIdleTime", MS, NONE, &FRUIT_IDLE_TIME},
        // The flashing takes the resting time modulo this interval.
        {"FruitFlashInterval", MS, POSITIVE, &FRUIT_FLASH_INTERVAL, 150},
        // A divisor of a hop's length: at least a unit per second.
        {"FruitSpeed", NUMBER, RANGE, &FRUIT_SPEED, 260, 1, ConstReader::VALUE_MAX},
        // 0 ends a pop effect at once.
        {"PopEffectDuration", MS, POSITIVE, &POP_EFFECT_DURATION, 1000},
        {"PopEffectVelocity", NUMBER, NONE, &POP_EFFECT_VELOCITY},
    };
}

int PellivarConstants::RulesApply(JSONValue*)
{
    return ConstReader::AtMostMend("PlayerCollectionDelay", &PLAYER_COLLECTION_DELAY, "PlayerCollectionTime",
                                   PLAYER_COLLECTION_TIME,
                                   "the collection time is not cut short when the last fruit is gone") +
           ConstReader::AtMostMend("FadeOutDuration", &FADE_OUT_DURATION, "LevelEndDuration",
                                   LEVEL_END_DURATION, "the level's end fades out over its whole length");
}
} // namespace Velmora
