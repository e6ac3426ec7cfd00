#pragma once
// One level's parameters from element index of the constant array "LevelData" (level index + 1):
// the twelve keys the board set-up reads, listed once in KeysGet as paths
// ("LevelData/<index>/<key>"), so that every warning names the level; the layout's characters and
// the cube templates and kinds they give; and the bounds the level's world sets (Room). The
// playing screen reads a level as it sets it up, datacheck's Quenlow module every level, both
// through QuenlowConstants::LevelRead (Read and LayoutCheck in the level's world). A plain record
// (no engine state); main thread only.
//
// Failures: Read warns once, naming the key and the value, for each key missing or holding a value
// the game cannot use, and stores a value it can (ConstReader; a missing layout reads as null).
// With a room, its bounds come from the level's world and from the constants the room names: a
// board must fit the world (two borders beside it, the paddle's row in front of it); a ball may
// neither pass a cube nor the paddle in one step ("ThrottledUpdateInterval" stretched by
// "BonusSpeedFactor") nor crawl (a cube a second), and the speeds' warnings name the keys their
// top comes from (a ball faster than the paddle can follow is kept: it plays, if hard); the paddle's offset
// must keep it in its share of the board; and a floor or border type or a layout character whose cube
// template the definition lacks is warned once (a missing block is built as floor, a missing floor type takes
// the first floor type there is, a missing border is left out). LayoutCheck warns once for each
// layout row that is not a string, a row or a characters the board leaves out, a row holding
// characters outside the layout table (built as floor; one warning for the row), a layout without
// a block to break and one whose blocks indestructible ones wall in (the level cannot be won; one
// warning). Each returns its number of faults and changes no document.

#include "Box3.h"
#include "ConstReader.h"
#include "LevelDataPaths.h"
#include "QuenlowConstants.h"
#include "Point2.h"

#include <string>
#include <vector>

namespace Velmora
{
class JSONValue;

// What a level's bounds depend on besides its own keys: the world it is built in and the
// constants of the paddle and the update.
struct QuenlowLevelRoom
{
    // The level's definition (its cube and sprite templates); null when unknown, and then
    // nothing is fitted.
    JSONValue* definition = nullptr;
    // The world's grid in cubes and the size of a cube in units.
    int columns = 0;
    int rows = 0;
    float cubeWidth = 0.0f;
    float cubeDepth = 0.0f;
    // The depth given to a sprite's collision box when its template has none.
    float defaultCollisionDepth = 0.0f;
    // The longest time a ball moves in one step: a chunk ("ThrottledUpdateInterval", interval)
    // stretched by the speed bonus ("BonusSpeedFactor", speedFactor, when above 1).
    float stepMs = 0.0f;
    unsigned interval = 0;
    float speedFactor = 0.0f;
    // "PlayerBoundsDepthPercent" and "PlayerBottomOffset".
    float depthShare = 0.0f;
    float bottomOffset = 0.0f;
};

struct QuenlowLevelData
{
    // Cube kinds by template Number.
    enum CubeKind
    {
        KIND_FLOOR = 0,
        KIND_BORDER = 1,
        KIND_INDESTRUCTIBLE = 2,
        KIND_BREAKABLE = 3,
        KIND_TWO_HIT = 4
    };

    // What a level's bounds depend on besides its own keys.
    typedef QuenlowLevelRoom Room;

    // The table over this record's fields for element index of "LevelData", its bounds set by
    // the room when it is known.
    std::vector<ConstKey> KeysGet(int index, const Room& room = Room());
    // Every entry of the table for element index (the ball speeds last, their bounds set by the
    // board read), then (with a known room) the paddle's offset and the cube templates (see the
    // class comment); the number of faults.
    int Read(JSONValue* document, int index, const Room& room = Room());
    // The layout read last against the board it builds; the number of faults.
    int LayoutCheck() const;
    // The room of a world: its definition (not null), grid and cube size, with the constants'.
    static Room RoomGet(JSONValue* definition, int columns, int rows, Point2<float> cubeSize,
                        const QuenlowConstants& constants);
    // The fastest ball speed a room's step allows (the ball passes neither a cube nor the paddle
    // in one step), and the slowest (a cube a second).
    static float BallSpeedMaxGet(const Room& room);
    static float BallSpeedMinGet(const Room& room);
    // Half the narrowest side, across or along, of the collision boxes a ball is reflected by (the
    // paddle and the enemies) in a room's definition; 0 when it has none.
    static float ReflectorHalfSideGet(const Room& room);
    // The number of elements of "LevelData"; 0 when it is not an array.
    static int CountGet(JSONValue* document);

    // The cube template of a layout character on a level of floor type floorType; the floor's for
    // a character outside the layout table.
    static int LayoutTemplateGet(int character, int floorType);
    static int FloorTemplateGet(int floorType) { return floorType * 10 + 90; }
    static int BorderTemplateGet(int borderType) { return borderType * 10 + 130; }
    static CubeKind CubeKindGet(int number);

    int levelWidth = 0;
    int levelHeight = 0;
    float ballSpeed = 0.0f;
    float maxBallSpeed = 0.0f;
    int floorType = 0;
    int borderType = 0;
    int bonusPercentage = 0;
    // Read and not used.
    int enemiesType = 0;
    // Units of 10 ms.
    int enemyFrequency = 0;
    // Tenths of a unit per second.
    int enemySpeed = 0;
    int maxEnemies = 0;
    // One string per board row from the far end; owned by the document, null when absent.
    JSONValue* layout = nullptr;
    // The paddle's distance from the board's near edge on this level ("PlayerBottomOffset" as
    // Read leaves it with a room; 0 without one).
    float bottomOffset = 0.0f;

private:
    // Whether character is one of the layout table's.
    static bool LayoutCharacterCheck(int character);
    // Warns about one layout row; whether it holds a block to break, into *blocks.
    int RowCheck(int row, bool* blocks) const;
    // The one warning of a row holding count characters outside the table, odd the distinct ones.
    void OddCharactersWarn(int row, const std::string& odd, int count) const;
    // The paddle's offset within its share of the board.
    int OffsetFit(const Room& room);
    // The cube templates the board needs against the definition's.
    int TemplatesFit(const Room& room);
    // Warns about blocks no ball can reach; the number of faults, 0 or 1.
    int WalledBlocksCheck() const;
    // Layout row's text as the board builds it ("" for a row past the layout or not a string).
    const char* RowTextGet(int row) const;
    // The cube template of Number in the definition, or null.
    static JSONValue* CubeTemplateFind(JSONValue* definition, int number);
    // The depth of the paddle's collision box, as a world sprite reads it; 0 without a paddle.
    static float PaddleDepthGet(const Room& room);
    // A sprite template's collision box as a world sprite reads it.
    static Box3<float> CollisionBoxGet(const Room& room, JSONValue* spriteTemplate);

    // The element of "LevelData" read last.
    int index = 0;

    // The keys' paths, which the table points into.
    LevelDataPaths paths;
    // The keys the ball speeds' top comes from, with their values, which the table points into.
    std::string speedBoundsFrom;
};
} // namespace Velmora
