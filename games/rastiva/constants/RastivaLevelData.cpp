#include "RastivaLevelData.h"

#include "Debug.h"
#include "JSONValue.h"

#include <cctype>
#include <cstring>

namespace Velmora
{
namespace
{
const char* const LEVEL_KEYS[] = {"LevelType", "Frequency", "Enemies", "BlockType", "Layout"};
const int LEVEL_KEY_COUNT = sizeof(LEVEL_KEYS) / sizeof(LEVEL_KEYS[0]);
// The letters of the cubes the game draws: boxes, a star, a bulb, the half-filled star and the
// filled looks.
const char* const CUBE_LETTERS = "ABCDIJKLM";
// "LevelType" picks one of the level tunes "Music/Music1" to "Music/Music5".
const float LEVEL_TYPE_MAX = 5.0f;
// Four sets of twenty templates; a fifth would put 'T' on the platform's 100.
const float BLOCK_TYPE_MAX = 4.0f;
const int CELL = 3;
} // namespace

std::vector<ConstKey> RastivaLevelData::KeysGet(int index)
{
    paths.Make(index, LEVEL_KEYS, LEVEL_KEY_COUNT);
    using namespace ConstTableNames;
    return {
        {paths[0], INTEGER, RANGE, &levelType, 1, 1, LEVEL_TYPE_MAX},
        // The spawn interval, which the spawn time is taken modulo.
        {paths[1], MS, POSITIVE, &frequency, 6000},
        {paths[2], TEXT, NONE, &enemies},
        {paths[3], INTEGER, RANGE, &blockType, 1, 1, BLOCK_TYPE_MAX},
        {paths[4], ConstKind::MEMBER, NONE, &layout},
    };
}

int RastivaLevelData::Read(JSONValue* document, int index)
{
    const int faults = ConstReader(document).ReadAll(KeysGet(index));
    return faults + RulesApply(document ? document->Get("LevelData")->Get(index) : nullptr);
}

int RastivaLevelData::RulesApply(JSONValue* level)
{
    int faults = 0;
    if (!enemies[0])
    {
        if (level && level->ElementGet("Enemies"))
        {
            WarningPrintf("Constant \"%s\" is empty; nothing spawns.\n", paths[2]);
            faults++;
        }
        return faults;
    }
    for (const char* at = enemies; *at; at++)
    {
        if (!isdigit(static_cast<unsigned char>(*at)))
        {
            WarningPrintf("Constant \"%s\" holds '%c', which is not a digit; it spawns nothing.\n", paths[2],
                          *at);
            faults++;
        }
    }
    return faults;
}

std::vector<RastivaLevelData::Cell> RastivaLevelData::CellsGet() const
{
    std::vector<Cell> cells;
    for (int row = 0; layout && layout->ArrayCheck() && row < layout->SizeGet(); row++)
    {
        JSONValue* element = layout->Get(row);
        if (element->_valueType != JSONValue::TYPE_STRING)
        {
            continue;
        }
        const char* text = *element;
        const int count = static_cast<int>(strlen(text)) / CELL;
        for (int column = 0; column < count; column++)
        {
            const char* cell = text + column * CELL;
            cells.push_back({column, row, cell[0], 10 * (cell[1] - '0') + (cell[2] - '0')});
        }
    }
    return cells;
}

int RastivaLevelData::LayoutCheck() const
{
    if (!layout)
    {
        return 0; // warned by Read
    }
    const char* key = paths.LastGet("Layout");
    if (!layout->ArrayCheck())
    {
        WarningPrintf("Constant \"%s\" is not an array of rows; the level has no cube.\n", key);
        return 1;
    }
    int faults = 0;
    int cubes = 0;
    bool start = false;
    for (int row = 0; row < layout->SizeGet(); row++)
    {
        faults += RowCheck(row, &cubes, &start);
    }
    if (!start)
    {
        WarningPrintf("Constant \"%s\" has no 'A' cell; the level has no starting cube.\n", key);
        faults++;
    }
    if (cubes == 0)
    {
        WarningPrintf("Constant \"%s\" has no cube to fill; the level is won at the first landing.\n", key);
        faults++;
    }
    return faults;
}

int RastivaLevelData::RowCheck(int row, int* cubes, bool* start) const
{
    const char* key = paths.LastGet("Layout");
    JSONValue* element = layout->Get(row);
    if (element->_valueType != JSONValue::TYPE_STRING)
    {
        WarningPrintf("Constant \"%s/%i\" is not a string; the row has no cube.\n", key, row);
        return 1;
    }
    const char* text = *element;
    const int length = static_cast<int>(strlen(text));
    int faults = 0;
    if (length % CELL != 0)
    {
        WarningPrintf("Constant \"%s/%i\" ends in a partial cell, which is ignored.\n", key, row);
        faults++;
    }
    for (int column = 0; column < length / CELL; column++)
    {
        faults += CellCheck(row, text + column * CELL, cubes, start);
    }
    return faults;
}

int RastivaLevelData::CellCheck(int row, const char* cell, int* cubes, bool* start) const
{
    const char* key = paths.LastGet("Layout");
    const char letter = cell[0];
    if (letter == ' ')
    {
        return 0;
    }
    int faults = 0;
    const bool digits =
        isdigit(static_cast<unsigned char>(cell[1])) && isdigit(static_cast<unsigned char>(cell[2]));
    if (!digits || (cell[1] == '0' && cell[2] == '0'))
    {
        WarningPrintf("Constant \"%s/%i\" has the cell \"%.3s\", whose height is not two digits from 01.\n",
                      key, row, cell);
        faults++;
    }
    if (letter == 'X')
    {
        return faults;
    }
    if (!strchr(CUBE_LETTERS, letter))
    {
        WarningPrintf("Constant \"%s/%i\" has the cell \"%.3s\", whose letter is no cube of the game.\n", key,
                      row, cell);
        return faults + 1;
    }
    *start = *start || letter == 'A';
    *cubes += DoneCheck(CubeTypeGet(CubeTemplateGet(letter, 1))) ? 0 : 1;
    return faults;
}

int RastivaLevelData::CheckAll(JSONValue* document)
{
    return LevelDataPaths::CheckAll<RastivaLevelData>(document);
}
} // namespace Velmora
