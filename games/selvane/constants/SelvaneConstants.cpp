/*
 * Ties each constant's key to its check, its default and the field that receives it, then mends
 * speeds that are valid one by one but too slow together. KeysGet builds the table for one record,
 * and levelsListed must be set before that, as it decides the upper bound of "Level". RulesApply
 * works on the stored fields, so they must be filled before it runs. Check does the whole reading
 * on a record of its own.
 */
#include "SelvaneConstants.h"

#include "Debug.h"
#include "FileManager.h"
#include "SelvaneFiles.h"
#include "Vorn/VornLevelCheck.h"

namespace Velmora
{
const Point3<float> SelvaneConstants::OUT_OF_PLAY_POSITION(9999.0f, 9999.0f, 9999.0f);

std::vector<ConstKey> SelvaneConstants::KeysGet()
{
    using namespace ConstTableNames;
    // The entries point into this very object, so the table serves this record only and must not
    // outlive it.
    std::vector<ConstKey> keys = {
        {"CameraStartPosition", POINT, NONE, &CAMERA_START_POSITION},
        {"CameraHeightDefault", NUMBER, NONE, &CAMERA_HEIGHT_DEFAULT},
    };
    const std::vector<ConstKey> camera = CameraKeysGet();
    keys.insert(keys.end(), camera.begin(), camera.end());
    // "Level" and "Difficulty" index the tunes, the levels and the block colours; "CubeSize" is
    // the board's cell. A level list of fewer than LEVEL_MAX levels bounds "Level" by its own.
    const bool listBounds = levelsListed >= LEVEL_MIN && levelsListed < LEVEL_MAX;
    // With 3 levels listed "Level" may be 1 to 3; with 0 (not known) or with 5 and more listed it
    // may be 1 to 5.
    const int levelHigh = listBounds ? levelsListed : LEVEL_MAX;
    // Kept in a member because the table holds only a pointer to its characters: a local string
    // would be gone when KeysGet returns.
    levelBoundsFrom = "the level list's " + std::to_string(levelsListed) + " levels";
    const std::vector<ConstKey> rest = {
        {"Level", INTEGER, RANGE, &LEVEL, LEVEL_MIN, LEVEL_MIN, static_cast<float>(levelHigh),
         listBounds ? levelBoundsFrom.c_str() : nullptr},
        {"CubeSize", INTEGER, POSITIVE, &CUBE_SIZE, 16, 0, CUBE_SIZE_MAX},
        {"BlocksToClearStart", INTEGER, POSITIVE, &BLOCKS_TO_CLEAR_START, 12},
        {"BlockVelocityZStart", NUMBER, POSITIVE, &BLOCK_VELOCITY_Z_START, 14},
        // 0 or more, by RulesApply.
        {"BlockVelocityMultiplier", NUMBER, NONE, &BLOCK_VELOCITY_MULTIPLIER, 4},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL, 1.5},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE, 0.002},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, 0.3},
        {SelvaneFiles::FONT_KEYS[0], TEXT, NONE, &GAME_FONT},
        {"TextTransition", ConstKind::MEMBER, NONE, &TEXT_TRANSITION},
        {"Difficulty", INTEGER, RANGE, &DIFFICULTY, 2, DIFFICULTY_MIN, DIFFICULTY_MAX},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

int SelvaneConstants::RulesApply(JSONValue*)
{
    int faults = 0;
    // Mended before the start speed, whose test and replacement both use the multiplier.
    if (BLOCK_VELOCITY_MULTIPLIER < 0.0f)
    {
        WarningPrintf("Constant \"BlockVelocityMultiplier\" is %.7g; it must be at least 0, or the columns "
                      "slow down stage by stage until they stand still: it reads as 0.\n",
                      static_cast<double>(BLOCK_VELOCITY_MULTIPLIER));
        BLOCK_VELOCITY_MULTIPLIER = 0.0f;
        faults++;
    }
    // Later stages only fall faster: the first stage's columns must arrive.
    const float slowest = FallSpeedMinGet();
    const float first = StageSpeedGet(STAGE_FIRST);
    if (first < slowest)
    {
        // StageSpeedGet solved for the start. With cells of 16 the slowest fall is 1.6; a
        // multiplier of 0.5 and a start of 0.1 give 0.6, so the start becomes 1.6 - 0.5 = 1.1.
        const float start = slowest - static_cast<float>(STAGE_FIRST) * BLOCK_VELOCITY_MULTIPLIER;
        WarningPrintf(
            "Constant \"BlockVelocityZStart\" is %.7g; with \"BlockVelocityMultiplier\" %.7g the first "
            "stage's columns fall %.7g units a second, and they must fall at least %.7g (%.7g cells of "
            "\"CubeSize\" %d a second): it reads as %.7g.\n",
            static_cast<double>(BLOCK_VELOCITY_Z_START), static_cast<double>(BLOCK_VELOCITY_MULTIPLIER),
            static_cast<double>(first), static_cast<double>(slowest), static_cast<double>(FALL_CELLS_MIN),
            CUBE_SIZE, static_cast<double>(start));
        BLOCK_VELOCITY_Z_START = start;
        faults++;
    }
    return faults;
}

int SelvaneConstants::Check(JSONValue* document)
{
    // A scratch record keeps the check from touching the constants a game is playing with.
    SelvaneConstants scratch;
    scratch.levelsListed = VornLevelCheck::LevelCountGet(theFiles);
    return scratch.ReadAll(document);
}

float SelvaneConstants::FallSpeedMinGet() const
{
    return FALL_CELLS_MIN * static_cast<float>(CUBE_SIZE);
}

float SelvaneConstants::StageSpeedGet(int stage) const
{
    // With a multiplier of 4 and a start of 14, stage 1 falls at 18 units a second and stage 3 at
    // 26.
    return static_cast<float>(stage) * BLOCK_VELOCITY_MULTIPLIER + BLOCK_VELOCITY_Z_START;
}
} // namespace Velmora
