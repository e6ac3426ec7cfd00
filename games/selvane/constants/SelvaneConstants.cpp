#include "SelvaneConstants.h"

#include "Debug.h"

namespace Velmora
{
const Point3<float> SelvaneConstants::OUT_OF_PLAY_POSITION(9999.0f, 9999.0f, 9999.0f);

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
        {"CubeSize", INTEGER, POSITIVE, &CUBE_SIZE, 16, 0, CUBE_SIZE_MAX},
        {"BlocksToClearStart", INTEGER, POSITIVE, &BLOCKS_TO_CLEAR_START, 12},
        {"BlockVelocityZStart", NUMBER, POSITIVE, &BLOCK_VELOCITY_Z_START, 14},
        // Held from 0 to the rate that reaches the fastest fall at stage SPEED_RAMP_STAGES by
        // RulesApply.
        {"BlockVelocityMultiplier", NUMBER, NONE, &BLOCK_VELOCITY_MULTIPLIER, 4},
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

int SelvaneConstants::RulesApply(JSONValue*)
{
    int faults = 0;
    const float fastest = FallSpeedMaxGet();
    if (BLOCK_VELOCITY_Z_START > fastest)
    {
        WarningPrintf("Constant \"BlockVelocityZStart\" is %.7g; it must be at most %.7g (%.7g cells of "
                      "\"CubeSize\" %d a second, the fastest fall): it reads as %.7g.\n",
                      static_cast<double>(BLOCK_VELOCITY_Z_START), static_cast<double>(fastest),
                      static_cast<double>(FALL_CELLS_MAX), CUBE_SIZE, static_cast<double>(fastest));
        BLOCK_VELOCITY_Z_START = fastest;
        faults++;
    }
    // Below 0 the columns would slow down stage by stage until they stood still.
    const float ramp = fastest / static_cast<float>(SPEED_RAMP_STAGES);
    if (BLOCK_VELOCITY_MULTIPLIER < 0.0f || BLOCK_VELOCITY_MULTIPLIER > ramp)
    {
        const float used = BLOCK_VELOCITY_MULTIPLIER < 0.0f ? 0.0f : ramp;
        WarningPrintf("Constant \"BlockVelocityMultiplier\" is %.7g; it must lie from 0 to %.7g (a "
                      "%dth of the fastest fall, %.7g units a second, per stage): it reads as %.7g.\n",
                      static_cast<double>(BLOCK_VELOCITY_MULTIPLIER), static_cast<double>(ramp),
                      SPEED_RAMP_STAGES, static_cast<double>(fastest), static_cast<double>(used));
        BLOCK_VELOCITY_MULTIPLIER = used;
        faults++;
    }
    return faults;
}

float SelvaneConstants::FallSpeedMaxGet() const
{
    return FALL_CELLS_MAX * static_cast<float>(CUBE_SIZE);
}

float SelvaneConstants::StageSpeedGet(int stage) const
{
    const float speed = static_cast<float>(stage) * BLOCK_VELOCITY_MULTIPLIER + BLOCK_VELOCITY_Z_START;
    const float fastest = FallSpeedMaxGet();
    return speed < fastest ? speed : fastest;
}
} // namespace Velmora
