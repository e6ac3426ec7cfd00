#include "PellivarConstants.h"

#include "FileManager.h"
#include "PellivarFiles.h"
#include "PellivarLevelCheck.h"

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
    // Waits that stall play beyond these: the level's start, end and the dying pose.
    const float STATE_MS_MAX = 10000.0f;
    // Speeds a 10 ms slice follows: at most 10 units a slice, a third of a cube and half an enemy,
    // so that no step passes a wall, a gap or a sprite it should meet. A fall of at most 8 units a
    // slice meets every platform's top within the 8 units below it that lie in its row; a walk of
    // 16 units/s and a fall of 100 still move the hero across the cave and down a tier within
    // seconds. A gravity of 5000 still lets a jump leave the ground.
    const float SPEED_MAX = 1000.0f;
    const float FALL_MAX = 800.0f;
    const float FALL_LEAST = 100.0f;
    const float WALK_LEAST = 16.0f;
    // A lower gravity makes the jump higher. At 500 the jump of 340 rises 114 units: from the first
    // level's first tier (tiers 40 apart, rows 32 deep) it lands the hero on the top tier, past the
    // ledge of the second that the top one covers, whose enemy a bubble blown as he rises past it
    // traps; the level is cleared in play. At 400 (143 units) it was not.
    const float GRAVITY_LEAST = 500.0f;
    const float GRAVITY_MAX = 5000.0f;
    // A bubble's ceiling within reach of the screen.
    const float BUBBLE_CEILING_MAX = 1000.0f;
    // A bubble grows to full size (when it can be popped) within about 2 s.
    const float BUBBLE_GROWTH_LEAST = 1.0f / 2048.0f;
    return {
        // The game flow and the level.
        {"GravityAcceleration", NUMBER, RANGE, &GRAVITY_ACCELERATION, 1050, GRAVITY_LEAST, GRAVITY_MAX},
        {"FallVelocityMax", NUMBER, RANGE, &FALL_VELOCITY_MAX, 460, FALL_LEAST, FALL_MAX},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL, 2.5},
        {"PlayerScoreMaximumScaleOffset", NUMBER, NONE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET},
        // 0 or below gives no extra lives.
        {"PlayerScoreExtraLife", INTEGER, POSITIVE, &PLAYER_SCORE_EXTRA_LIFE, 10000},
        {"PlayerCollectionTime", MS, POSITIVE, &PLAYER_COLLECTION_TIME, 7000},
        {"PlayerCollectionDelay", MS, NONE, &PLAYER_COLLECTION_DELAY},
        {"CameraOffset", POINT, NONE, &CAMERA_OFFSET, "0|30|605"},
        {"CameraLevelStartOffset", POINT, NONE, &CAMERA_LEVEL_START_OFFSET, "0|230|905"},
        {"CameraLevelEndOffset", POINT, NONE, &CAMERA_LEVEL_END_OFFSET, "0|130|785"},
        {"CameraDyingOffset", POINT, NONE, &CAMERA_DYING_OFFSET, "0|30|330"},
        {"CameraLookAtOffset", POINT, NONE, &CAMERA_LOOK_AT_OFFSET, "0|-15|0"},
        {"LevelStartDuration", MS, POSITIVE, &LEVEL_START_DURATION, 2200, 0, STATE_MS_MAX},
        {"LevelEndDuration", MS, POSITIVE, &LEVEL_END_DURATION, 2800, 0, STATE_MS_MAX},
        {"DyingDuration", MS, POSITIVE, &DYING_DURATION, 2000, 0, STATE_MS_MAX},
        {"FadeInDuration", MS, NONE, &FADE_IN_DURATION},
        {"FadeOutDuration", MS, NONE, &FADE_OUT_DURATION},
        {"BackgroundBubbleStartPositionOffset", POINT, NONE, &BACKGROUND_BUBBLE_START_POSITION_OFFSET,
         "0|222|-48"},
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
        {PellivarFiles::BUBBLE_DOCUMENT_KEY, TEXT, NONE, &PARTICLE_BUBBLE_EFFECT},
        {PellivarFiles::FRUIT_DOCUMENT_KEY, TEXT, NONE, &PARTICLE_FRUIT_EFFECT},
        {PellivarFiles::DEVIL_DOCUMENT_KEY, TEXT, NONE, &PARTICLE_DEVIL_EFFECT},
        // The hero and its bubbles.
        {"PlayerLevelStartOffset", POINT, NONE, &PLAYER_LEVEL_START_OFFSET, "0|240|0"},
        {"PlayerLevelEndOffset", POINT, NONE, &PLAYER_LEVEL_END_OFFSET, "0|340|0"},
        {"PlayerAnimationMagic", NUMBER, POSITIVE, &PLAYER_ANIMATION_MAGIC, 14, 0, MAGIC_MAX},
        {"PlayerMovementSpeed", NUMBER, RANGE, &PLAYER_MOVEMENT_SPEED, 104, WALK_LEAST, SPEED_MAX},
        {"PlayerShootBubbleOffset", POINT, NONE, &PLAYER_SHOOT_BUBBLE_OFFSET, "18|2|0"},
        // Its least is the rise to a level's next tier, which that level's check asks
        // (PellivarLevelCheck).
        {"PlayerJumpVelocity", NUMBER, POSITIVE, &PLAYER_JUMP_VELOCITY, 340, 0, SPEED_MAX},
        {"PlayerBubbleInterval", MS, NONE, &PLAYER_BUBBLE_INTERVAL},
        {"PlayerInvincibleAlpha", INTEGER, RANGE, &PLAYER_INVINCIBLE_ALPHA, 120, 0, ALPHA_MAX},
        {"PlayerInvincibleTime", MS, NONE, &PLAYER_INVINCIBLE_TIME},
        {"BubbleAlpha", INTEGER, RANGE, &BUBBLE_ALPHA, 215, 0, ALPHA_MAX},
        {"BubblePoolSize", INTEGER, RANGE, &BUBBLE_POOL_SIZE, 8, 1, COUNT_MAX},
        {"BubbleStartingVelocity", POINT, RANGE, &BUBBLE_STARTING_VELOCITY, "170|0|0", -SPEED_MAX, SPEED_MAX},
        {"BubbleEndingVelocity", POINT, RANGE, &BUBBLE_ENDING_VELOCITY, "0|10|0", -SPEED_MAX, SPEED_MAX},
        {"BubbleLifeDuration", MS, RANGE, &BUBBLE_LIFE_DURATION, 12000, BUBBLE_LIFE_DURATION_LEAST,
         ConstReader::VALUE_MAX},
        {"BubbleWarningTime", MS, NONE, &BUBBLE_WARNING_TIME},
        {"BubbleFlashInterval", MS, NONE, &BUBBLE_FLASH_INTERVAL},
        {"BubbleScaleRate", NUMBER, RANGE, &BUBBLE_SCALE_RATE, 0.005, BUBBLE_GROWTH_LEAST,
         ConstReader::VALUE_MAX},
        {"BubbleMaxAltitudeOffset", NUMBER, RANGE, &BUBBLE_MAX_ALTITUDE_OFFSET, 40, 0, BUBBLE_CEILING_MAX},
        // The enemies, the devil, the fruit and the pop effects.
        {"EnemyVelocityRobot", NUMBER, RANGE, &ENEMY_VELOCITY_ROBOT, 36, -SPEED_MAX, SPEED_MAX},
        {"EnemyVelocitySpring", NUMBER, RANGE, &ENEMY_VELOCITY_SPRING, 42, -SPEED_MAX, SPEED_MAX},
        {"EnemyVelocityBee", NUMBER, RANGE, &ENEMY_VELOCITY_BEE, 58, -SPEED_MAX, SPEED_MAX},
        {"EnemyVelocityFish", NUMBER, RANGE, &ENEMY_VELOCITY_FISH, 50, -SPEED_MAX, SPEED_MAX},
        {"EnemyVelocityDevil", NUMBER, RANGE, &ENEMY_VELOCITY_DEVIL, 30, -SPEED_MAX, SPEED_MAX},
        // A spring bounces from its ground up to this height: below 0 it sinks into its ground.
        {"EnemyMaxAltitude", NUMBER, RANGE, &ENEMY_MAX_ALTITUDE, 18, 0, ConstReader::VALUE_MAX},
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

int PellivarConstants::Check(JSONValue* document)
{
    PellivarConstants scratch;
    return scratch.ReadAll(document) + PellivarLevelCheck::CheckAll(theFiles, scratch);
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
