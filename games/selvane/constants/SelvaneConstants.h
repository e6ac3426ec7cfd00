#pragma once
// Selvane's constants from "Scripts/Consts": every key the playing screen reads, with its kind,
// its check and the field it is stored in, listed once in KeysGet. The playing screen reads
// through ReadAll; the data tests and datacheck's Selvane module check a data set with the same
// table (Check). A plain record (no engine state); main thread only.
//
// "Level" and "Difficulty" index the tunes, the levels and the block colours, and "CubeSize" is
// the board's cell: a "Level" outside 1-5 or past the levels of the level list (levelsListed,
// when known) or a "Difficulty" outside 1-3 is clamped to the nearer bound (a missing one reads
// as 1 and 2), and a "CubeSize" missing, of 0 or less or above CUBE_SIZE_MAX reads as 16. The
// columns must arrive (RulesApply): a negative "BlockVelocityMultiplier" (stages slowing down
// until the columns stand still) reads as 0, and a "BlockVelocityZStart" that leaves the first
// stage's columns slower than FALL_CELLS_MIN cells a second reads as the start that gives them
// that speed. Nothing bounds how fast a stage's columns fall: the column falls a cell at a time.
//
// Failures: ReadAll warns once, naming the key and the value, for each key missing or holding a
// value the game cannot use, and stores a value it can (ConstReader). It returns the number of
// faults and changes no document.

#include "CameraConstants.h"
#include "ConstReader.h"
#include "Point3.h"

#include <string>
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

    // The board (10 x 13 cells from the origin, with its rims) stays within the 1000 units of a
    // level's default far plane: its far corner lies 16.4 cells out.
    static constexpr int CUBE_SIZE_MAX = 60;
    // The slowest fall of the first stage's columns, in cells a second: a column crosses the
    // board's 12 rows within two minutes.
    static constexpr float FALL_CELLS_MIN = 0.1f;
    // The stage a game starts at.
    static constexpr int STAGE_FIRST = 1;

    // The table over this record's fields (the camera's after "CameraHeightDefault"); "Level"
    // within levelsListed when it is known.
    std::vector<ConstKey> KeysGet();
    // The columns' speeds that arrive, each fault warned once; the number of faults.
    int RulesApply(JSONValue* document);
    // ReadAll into a record of its own, "Level" bounded by the level list of the game data
    // (datacheck's module); the number of faults.
    static int Check(JSONValue* document);
    // FALL_CELLS_MIN cells of CUBE_SIZE a second.
    float FallSpeedMinGet() const;
    // The columns' speed at a stage: stage x multiplier + start.
    float StageSpeedGet(int stage) const;

    // The levels of the level list, which "Level" must not pass; 0 when not known. Set before
    // ReadAll.
    int levelsListed = 0;
    // What bounds "Level" when the level list does, named in its warning.
    std::string levelBoundsFrom;

    Point3<float> CAMERA_START_POSITION;
    // Read and not used (as the camera's fly-out, which is prepared and never started).
    float CAMERA_HEIGHT_DEFAULT = 0.0f;
    // The Vorn level and its tune, 1 to 5 and within the level list (written by the main menu).
    int LEVEL = LEVEL_MIN;
    // Cell size in world units, from 1 to CUBE_SIZE_MAX.
    int CUBE_SIZE = 1;
    int BLOCKS_TO_CLEAR_START = 0;
    // Units a second at stage 0, above 0; with the multiplier at least the slowest fall.
    float BLOCK_VELOCITY_Z_START = 0.0f;
    // Units a second added per stage, 0 or more.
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
