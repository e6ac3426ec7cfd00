#pragma once
// One level's parameters from element index of the constant array "LevelData" (level index + 1):
// the twelve keys the board set-up reads, listed once in KeysGet as paths
// ("LevelData/<index>/<key>"), so that every warning names the level; the layout's characters and
// the cube templates and kinds they give. The playing screen reads a level through Read; the data
// tests and datacheck's Quenlow module check every level with CheckAll. A plain record (no engine
// state); main thread only.
//
// Failures: Read warns once, naming the key and the value, for each key missing or holding a value
// the game cannot use, and stores a value it can (ConstReader; a missing layout reads as null);
// LayoutCheck warns for each layout row that is not a string, a row or a character the board
// leaves out, a character outside the layout table (built as floor) and a layout without a block
// to break. Each returns its number of faults and changes no document.

#include "ConstReader.h"
#include "LevelDataPaths.h"

#include <string>
#include <vector>

namespace Velmora
{
class JSONValue;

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

    // The table over this record's fields for element index of "LevelData".
    std::vector<ConstKey> KeysGet(int index);
    // Every entry of the table for element index; the number of faults.
    int Read(JSONValue* document, int index);
    // The layout read last against the board it builds; the number of faults.
    int LayoutCheck() const;
    // Read and LayoutCheck of every element of "LevelData", which must be a non-empty array; the
    // number of faults.
    static int CheckAll(JSONValue* document);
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

private:
    // Whether character is one of the layout table's.
    static bool LayoutCharacterCheck(int character);
    // Warns about one layout row; whether it holds a block to break, into *blocks.
    int RowCheck(int row, bool* blocks) const;

    // The keys' paths, which the table points into.
    LevelDataPaths paths;
};
} // namespace Velmora
