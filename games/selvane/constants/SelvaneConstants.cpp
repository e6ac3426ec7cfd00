#include "SelvaneConstants.h"

#include "Debug.h"

namespace Velmora
{
namespace
{
// value kept from low to high; false, with a warning naming the key, when it had to move.
bool IntClamp(const char* key, int low, int high, int* value)
{
    if (*value >= low && *value <= high)
    {
        return true;
    }
    const int mended = *value < low ? low : high;
    WarningPrintf("Constant \"%s\" is %d; it must lie from %d to %d: it reads as %d.\n", key, *value, low,
                  high, mended);
    *value = mended;
    return false;
}
} // namespace

std::vector<ConstKey> SelvaneConstants::KeysGet()
{
    using namespace ConstTableNames;
    // "Level", "Difficulty" and "CubeSize" are brought into their ranges after the table
    // (RulesApply).
    return {
        {"CameraStartPosition", POINT, NONE, &CAMERA_START_POSITION},
        {"CameraHeightDefault", NUMBER, NONE, &CAMERA_HEIGHT_DEFAULT},
        {"CameraFlyinDuration", MS, POSITIVE, &CAMERA_FLYIN_DURATION},
        {"CameraFlyoutDuration", MS, POSITIVE, &CAMERA_FLYOUT_DURATION},
        {"CameraLookAtOffset", POINT, NONE, &CAMERA_LOOK_AT_OFFSET},
        {"CameraOffset", POINT, NONE, &CAMERA_OFFSET},
        {"CameraFlyinStartOffset", POINT, NONE, &CAMERA_FLYIN_START_OFFSET},
        {"CameraFlyinMiddleOffset", POINT, NONE, &CAMERA_FLYIN_MIDDLE_OFFSET},
        {"CameraFlyoutMiddleOffset", POINT, NONE, &CAMERA_FLYOUT_MIDDLE_OFFSET},
        {"CameraFlyoutEndOffset", POINT, NONE, &CAMERA_FLYOUT_END_OFFSET},
        {"Level", INTEGER, NONE, &LEVEL},
        {"CubeSize", INTEGER, NONE, &CUBE_SIZE},
        {"BlocksToClearStart", INTEGER, POSITIVE, &BLOCKS_TO_CLEAR_START},
        {"BlockVelocityZStart", NUMBER, POSITIVE, &BLOCK_VELOCITY_Z_START},
        {"BlockVelocityMultiplier", NUMBER, NONE, &BLOCK_VELOCITY_MULTIPLIER},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET},
        {"GameFont", TEXT, NONE, &GAME_FONT},
        {"TextTransition", ConstKind::MEMBER, NONE, &TEXT_TRANSITION},
        {"Difficulty", INTEGER, NONE, &DIFFICULTY},
    };
}

int SelvaneConstants::RulesApply(JSONValue*)
{
    int faults = 0;
    faults += IntClamp("Level", LEVEL_MIN, LEVEL_MAX, &LEVEL) ? 0 : 1;
    faults += IntClamp("Difficulty", DIFFICULTY_MIN, DIFFICULTY_MAX, &DIFFICULTY) ? 0 : 1;
    if (CUBE_SIZE <= 0)
    {
        WarningPrintf("Constant \"CubeSize\" is %d; it must be above 0: it reads as 1.\n", CUBE_SIZE);
        CUBE_SIZE = 1;
        faults++;
    }
    return faults;
}
} // namespace Velmora
