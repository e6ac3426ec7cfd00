#include "TavelinConstants.h"

#include "FloorPlans.h"

namespace Velmora
{
std::vector<ConstKey> TavelinConstants::KeysGet()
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
        {"GameArea", ConstKind::BOX, POSITIVE, &GAME_AREA},
        {"GroundPosition", NUMBER, NONE, &GROUND_POSITION},
        {"LevelUpWaitDuration", MS, POSITIVE, &LEVEL_UP_WAIT_DURATION},
        {"WaitToResetDuration", MS, POSITIVE, &WAIT_TO_RESET_DURATION},
        {"BoardSize", INTEGER, RANGE, &BOARD_SIZE, 1, FloorPlans::BOARD_SIZE_MAX},
        {"BonusWaitDuration", MS, POSITIVE, &BONUS_APPEAR_WAIT_DURATION},
        {"PlayerAcceleration", NUMBER, POSITIVE, &PLAYER_ACCELERATION},
        {"PlayerDeceleration", NUMBER, POSITIVE, &PLAYER_DECELERATION},
        {"PlayerMaxVelocity", NUMBER, POSITIVE, &PLAYER_MAX_VELOCITY},
        {"PlayerJumpVelocity", NUMBER, POSITIVE, &PLAYER_JUMP_VELOCITY},
        {"PlayerAnimationMagic", NUMBER, POSITIVE, &PLAYER_ANIMATION_MAGIC},
        {"PlayerStartingPosition", POINT, NONE, &PLAYER_STARTING_POSITION},
        {"PlayerShootWaitDuration", MS, POSITIVE, &PLAYER_SHOOT_WAIT_DURATION_MAX},
        {"PlayerJumpsPerLevel", INTEGER, NONE, &PLAYER_JUMPS_PER_LEVEL},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET},
        {"GameFont", TEXT, NONE, &GAME_FONT},
        {"TextTransition", ConstKind::MEMBER, NONE, &TEXT_TRANSITION},
        {"LevelData", ConstKind::MEMBER, NONE, &LEVEL_DATA},
    };
}
} // namespace Velmora
