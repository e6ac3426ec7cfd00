#include "TavelinConstants.h"

#include "FloorPlans.h"

namespace Velmora
{
std::vector<ConstKey> TavelinConstants::KeysGet()
{
    using namespace ConstTableNames;
    // The walk's animation advances by whole steps of distance x this rate: its bound keeps them
    // within an unsigned.
    const float MAGIC_MAX = 1000.0f;
    std::vector<ConstKey> keys = CameraKeysGet();
    const std::vector<ConstKey> rest = {
        {"GameArea", ConstKind::BOX, POSITIVE, &GAME_AREA, "24|104|104|104"},
        {"GroundPosition", NUMBER, NONE, &GROUND_POSITION},
        {"LevelUpWaitDuration", MS, POSITIVE, &LEVEL_UP_WAIT_DURATION, 2000},
        {"WaitToResetDuration", MS, POSITIVE, &WAIT_TO_RESET_DURATION, 2500},
        {"BoardSize", INTEGER, RANGE, &BOARD_SIZE, FloorPlans::BOARD_SIZE_MAX, 1, FloorPlans::BOARD_SIZE_MAX},
        {"BonusWaitDuration", MS, POSITIVE, &BONUS_APPEAR_WAIT_DURATION, 15000},
        {"PlayerAcceleration", NUMBER, POSITIVE, &PLAYER_ACCELERATION, 600},
        {"PlayerDeceleration", NUMBER, POSITIVE, &PLAYER_DECELERATION, 400},
        {"PlayerMaxVelocity", NUMBER, POSITIVE, &PLAYER_MAX_VELOCITY, 60},
        {"PlayerJumpVelocity", NUMBER, POSITIVE, &PLAYER_JUMP_VELOCITY, 90},
        {"PlayerAnimationMagic", NUMBER, POSITIVE, &PLAYER_ANIMATION_MAGIC, 30, 0, MAGIC_MAX},
        {"PlayerStartingPosition", POINT, NONE, &PLAYER_STARTING_POSITION},
        {"PlayerShootWaitDuration", MS, POSITIVE, &PLAYER_SHOOT_WAIT_DURATION_MAX, 250},
        {"PlayerJumpsPerLevel", INTEGER, RANGE, &PLAYER_JUMPS_PER_LEVEL, 3, 0, 1000},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL, 0.5},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE, 0.002},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, 0.25},
        {"GameFont", TEXT, NONE, &GAME_FONT},
        {"TextTransition", ConstKind::MEMBER, NONE, &TEXT_TRANSITION},
        {"LevelData", ConstKind::MEMBER, NONE, &LEVEL_DATA},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}
} // namespace Velmora
