#include "PellivarConstants.h"

#include "Debug.h"

namespace Velmora
{
std::vector<ConstKey> PellivarConstants::KeysGet()
{
    using namespace ConstTableNames;
    // An alpha from 0 to 255; a count that may be 0.
    const float ALPHA_MAX = 255.0f;
    const float COUNT_MAX = 1000.0f;
    return {
        // The game flow and the level.
        {"GravityAcceleration", NUMBER, POSITIVE, &GRAVITY_ACCELERATION},
        {"FallVelocityMax", NUMBER, POSITIVE, &FALL_VELOCITY_MAX},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL},
        {"PlayerScoreMaximumScaleOffset", NUMBER, NONE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET},
        // 0 or below gives no extra lives.
        {"PlayerScoreExtraLife", INTEGER, POSITIVE, &PLAYER_SCORE_EXTRA_LIFE},
        {"PlayerCollectionTime", MS, POSITIVE, &PLAYER_COLLECTION_TIME},
        {"PlayerCollectionDelay", MS, NONE, &PLAYER_COLLECTION_DELAY},
        {"CameraOffset", POINT, NONE, &CAMERA_OFFSET},
        {"CameraLevelStartOffset", POINT, NONE, &CAMERA_LEVEL_START_OFFSET},
        {"CameraLevelEndOffset", POINT, NONE, &CAMERA_LEVEL_END_OFFSET},
        {"CameraDyingOffset", POINT, NONE, &CAMERA_DYING_OFFSET},
        {"CameraLookAtOffset", POINT, NONE, &CAMERA_LOOK_AT_OFFSET},
        {"LevelStartDuration", MS, POSITIVE, &LEVEL_START_DURATION},
        {"LevelEndDuration", MS, POSITIVE, &LEVEL_END_DURATION},
        {"DyingDuration", MS, POSITIVE, &DYING_DURATION},
        {"FadeInDuration", MS, NONE, &FADE_IN_DURATION},
        {"FadeOutDuration", MS, NONE, &FADE_OUT_DURATION},
        {"BackgroundBubbleStartPositionOffset", POINT, NONE, &BACKGROUND_BUBBLE_START_POSITION_OFFSET},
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
        {"BackgroundBubblePoolSize", INTEGER, RANGE, &BACKGROUND_BUBBLE_POOL_SIZE, 0.0f, COUNT_MAX},
        {"ParticleBubbleEffect", TEXT, NONE, &PARTICLE_BUBBLE_EFFECT},
        {"ParticleFruitEffect", TEXT, NONE, &PARTICLE_FRUIT_EFFECT},
        {"ParticleDevilEffect", TEXT, NONE, &PARTICLE_DEVIL_EFFECT},
        // The hero and its bubbles.
        {"PlayerLevelStartOffset", POINT, NONE, &PLAYER_LEVEL_START_OFFSET},
        {"PlayerLevelEndOffset", POINT, NONE, &PLAYER_LEVEL_END_OFFSET},
        {"PlayerAnimationMagic", NUMBER, POSITIVE, &PLAYER_ANIMATION_MAGIC},
        {"PlayerMovementSpeed", NUMBER, POSITIVE, &PLAYER_MOVEMENT_SPEED},
        {"PlayerShootBubbleOffset", POINT, NONE, &PLAYER_SHOOT_BUBBLE_OFFSET},
        {"PlayerJumpVelocity", NUMBER, POSITIVE, &PLAYER_JUMP_VELOCITY},
        {"PlayerBubbleInterval", MS, NONE, &PLAYER_BUBBLE_INTERVAL},
        {"PlayerInvincibleAlpha", INTEGER, RANGE, &PLAYER_INVINCIBLE_ALPHA, 0.0f, ALPHA_MAX},
        {"PlayerInvincibleTime", MS, NONE, &PLAYER_INVINCIBLE_TIME},
        {"BubbleAlpha", INTEGER, RANGE, &BUBBLE_ALPHA, 0.0f, ALPHA_MAX},
        {"BubblePoolSize", INTEGER, RANGE, &BUBBLE_POOL_SIZE, 1.0f, COUNT_MAX},
        {"BubbleStartingVelocity", POINT, NONE, &BUBBLE_STARTING_VELOCITY},
        {"BubbleEndingVelocity", POINT, NONE, &BUBBLE_ENDING_VELOCITY},
        // Below the least value it is read as that value (RulesApply).
        {"BubbleLifeDuration", MS, NONE, &BUBBLE_LIFE_DURATION},
        {"BubbleWarningTime", MS, NONE, &BUBBLE_WARNING_TIME},
        {"BubbleFlashInterval", MS, NONE, &BUBBLE_FLASH_INTERVAL},
        {"BubbleScaleRate", NUMBER, POSITIVE, &BUBBLE_SCALE_RATE},
        {"BubbleMaxAltitudeOffset", NUMBER, NONE, &BUBBLE_MAX_ALTITUDE_OFFSET},
        // The enemies, the devil, the fruit and the pop effects.
        {"EnemyVelocityRobot", NUMBER, NONE, &ENEMY_VELOCITY_ROBOT},
        {"EnemyVelocitySpring", NUMBER, NONE, &ENEMY_VELOCITY_SPRING},
        {"EnemyVelocityBee", NUMBER, NONE, &ENEMY_VELOCITY_BEE},
        {"EnemyVelocityFish", NUMBER, NONE, &ENEMY_VELOCITY_FISH},
        {"EnemyVelocityDevil", NUMBER, NONE, &ENEMY_VELOCITY_DEVIL},
        {"EnemyMaxAltitude", NUMBER, NONE, &ENEMY_MAX_ALTITUDE},
        {"EnemyBounceFactor", NUMBER, NONE, &ENEMY_BOUNCE_FACTOR},
        {"EnemyDiabloInterval", MS, POSITIVE, &ENEMY_DIABLO_INTERVAL},
        {"EnemyInactiveAlpha", INTEGER, RANGE, &ENEMY_INACTIVE_ALPHA, 0.0f, ALPHA_MAX},
        {"EnemyInactiveTime", MS, NONE, &ENEMY_INACTIVE_TIME},
        {"FruitBounceCount", INTEGER, NONE, &FRUIT_BOUNCE_COUNT},
        {"FruitFlashTime", MS, NONE, &FRUIT_FLASH_TIME},
        {"FruitIdleTime", MS, NONE, &FRUIT_IDLE_TIME},
        // The flashing takes the resting time modulo this interval.
        {"FruitFlashInterval", MS, POSITIVE, &FRUIT_FLASH_INTERVAL},
        // 0 or below makes a hop last 0 ms.
        {"FruitSpeed", NUMBER, POSITIVE, &FRUIT_SPEED},
        // 0 ends a pop effect at once.
        {"PopEffectDuration", MS, POSITIVE, &POP_EFFECT_DURATION},
        {"PopEffectVelocity", NUMBER, NONE, &POP_EFFECT_VELOCITY},
    };
}

int PellivarConstants::RulesApply(JSONValue*)
{
    int faults = 0;
    if (BUBBLE_LIFE_DURATION < BUBBLE_LIFE_DURATION_LEAST)
    {
        WarningPrintf("Constant \"BubbleLifeDuration\" is below %u; it is read as %u.\n",
                      BUBBLE_LIFE_DURATION_LEAST, BUBBLE_LIFE_DURATION_LEAST);
        BUBBLE_LIFE_DURATION = BUBBLE_LIFE_DURATION_LEAST;
        faults++;
    }
    if (PLAYER_COLLECTION_DELAY > PLAYER_COLLECTION_TIME)
    {
        WarningPrintf("Constant \"PlayerCollectionDelay\" is above \"PlayerCollectionTime\"; the collection "
                      "time is not cut short when the last fruit is gone.\n");
        faults++;
    }
    if (FADE_OUT_DURATION > LEVEL_END_DURATION)
    {
        WarningPrintf("Constant \"FadeOutDuration\" is above \"LevelEndDuration\"; the level's end does not "
                      "fade out.\n");
        faults++;
    }
    return faults;
}
} // namespace Velmora
