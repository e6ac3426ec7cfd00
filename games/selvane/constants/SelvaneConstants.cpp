#include "SelvaneConstants.h"

namespace Velmora
{
std::vector<ConstKey> SelvaneConstants::KeysGet()
{
    using namespace ConstTableNames;
    std::vector<ConstKey> keys = {
        {"CameraStartPosition", POINT, NONE, &CAMERA_START_POSITION},
        {"CameraHeightDefault", NUMBER, NONE, &CAMERA_HEIGHT_DEFAULT},
    };
    const std::vector<ConstKey> camera = CameraKeysGet();
    keys.insert(keys.end(), camera.begin(), camera.end());
    // "Level" and "Difficulty" index the tunes, the levels and the block colours; "CubeSize" is
    // the board's cell.
    const std::vector<ConstKey> rest = {
        {"Level", INTEGER, RANGE, &LEVEL, LEVEL_MIN, LEVEL_MIN, LEVEL_MAX},
        {"CubeSize", INTEGER, POSITIVE, &CUBE_SIZE, 16},
        {"BlocksToClearStart", INTEGER, POSITIVE, &BLOCKS_TO_CLEAR_START, 12},
        {"BlockVelocityZStart", NUMBER, POSITIVE, &BLOCK_VELOCITY_Z_START, 14},
        {"BlockVelocityMultiplier", NUMBER, NONE, &BLOCK_VELOCITY_MULTIPLIER},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL, 1.5},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE, 0.002},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, 0.3},
        {"GameFont", TEXT, NONE, &GAME_FONT},
        {"TextTransition", ConstKind::MEMBER, NONE, &TEXT_TRANSITION},
        {"Difficulty", INTEGER, RANGE, &DIFFICULTY, 2, DIFFICULTY_MIN, DIFFICULTY_MAX},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}
} // namespace Velmora
