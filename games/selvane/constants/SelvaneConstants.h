#pragma once
// Selvane's constants from "Scripts/Consts": every key the playing screen reads, with its kind,
// its check and the field it is stored in, listed once in KeysGet. The playing screen reads
// through ReadAll; the data tests and datacheck's Selvane module check a data set with the same
// table. A plain record (no engine state); main thread only.
//
// "Level" and "Difficulty" index the tunes, the levels and the block colours, and "CubeSize" is
// the board's cell: a "Level" outside 1-5 or a "Difficulty" outside 1-3 is clamped to the nearer
// bound (a missing one reads as 1 and 2), and a "CubeSize" missing or of 0 or less reads as 16.
//
// Failures: ReadAll warns once, naming the key and the value, for each key missing or holding a
// value the game cannot use, and stores a value it can (ConstReader). It returns the number of
// faults and changes no document.

#include "CameraConstants.h"
#include "ConstReader.h"
#include "Point3.h"

#include <vector>

namespace Velmora
{
class JSONValue;

struct SelvaneConstants : ConstRecord<SelvaneConstants>, CameraConstants
{
    // Where objects that are not in play wait.
    static const Point3<float> OUT_OF_PLAY_POSITION;

    static constexpr int LEVEL_MIN = 1;
    static constexpr int LEVEL_MAX = 5;
    static constexpr int DIFFICULTY_MIN = 1;
    static constexpr int DIFFICULTY_MAX = 3;

    // The table over this record's fields (the camera's after "CameraHeightDefault").
    std::vector<ConstKey> KeysGet();

    Point3<float> CAMERA_START_POSITION;
    // Read and not used (as the camera's fly-out, which is prepared and never started).
    float CAMERA_HEIGHT_DEFAULT = 0.0f;
    // The Vorn level and its tune, 1 to 5 (written by the main menu).
    int LEVEL = LEVEL_MIN;
    // Cell size in world units, above 0.
    int CUBE_SIZE = 1;
    int BLOCKS_TO_CLEAR_START = 0;
    float BLOCK_VELOCITY_Z_START = 0.0f;
    float BLOCK_VELOCITY_MULTIPLIER = 0.0f;
    float PLAYER_SCORE_SCROLL = 0.0f;
    float PLAYER_SCORE_SCALE_RATE = 0.0f;
    float PLAYER_SCORE_MAXIMUM_SCALE_OFFSET = 0.0f;
    // Owned by the constants document.
    const char* GAME_FONT = "";
    JSONValue* TEXT_TRANSITION = nullptr;
    // 1 easy, 2 normal, 3 hard (written by the main menu): DIFFICULTY + 3 colours in play.
    int DIFFICULTY = DIFFICULTY_MIN;
};
} // namespace Velmora
