#include "RastivaLevelData.h"

#include "Debug.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "Vorn/VornLevelCheck.h"

#include <cctype>
#include <cmath>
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

bool CubeLetterCheck(char letter)
{
    return letter == 'X' || (letter != 0 && strchr(CUBE_LETTERS, letter) != nullptr);
}

// The height of a cell's two digits; 0 when they are not two digits from 01.
int HeightRead(const char* cell)
{
    const bool digits =
        isdigit(static_cast<unsigned char>(cell[1])) && isdigit(static_cast<unsigned char>(cell[2]));
    return digits ? 10 * (cell[1] - '0') + (cell[2] - '0') : 0;
}

// Whether a row holds anything but holes (a row that is not a string counts).
bool RowUsedCheck(JSONValue* element)
{
    if (element->_valueType != JSONValue::TYPE_STRING)
    {
        return true;
    }
    const char* text = *element;
    const size_t length = strlen(text) / CELL * CELL;
    for (size_t at = 0; at < length; at += CELL)
    {
        if (text[at] != ' ')
        {
            return true;
        }
    }
    return false;
}

// The cells of one row that share a fault and its value (a letter, or the two characters of a
// height): the first of them and how many there are, so that each value is warned once.
struct FaultGroup
{
    std::string value;
    std::string first;
    int column;
    int count;
};

void GroupAdd(std::vector<FaultGroup>* groups, const std::string& value, const char* cell, int column)
{
    for (FaultGroup& group : *groups)
    {
        if (group.value == value)
        {
            group.count++;
            return;
        }
    }
    groups->push_back({value, std::string(cell, CELL), column, 1});
}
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
    std::vector<Cell> written;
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
            written.push_back({column, row, cell[0], 10 * (cell[1] - '0') + (cell[2] - '0')});
        }
    }
    return written;
}

int RastivaLevelData::LayoutCheck(int columns, int rows)
{
    cells.clear();
    start = -1;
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
    const int count = layout->SizeGet();
    const int inside = rows > 0 && count > rows ? rows : count;
    int faults = 0;
    for (int row = 0; row < inside; row++)
    {
        faults += RowCheck(row, columns);
    }
    for (int row = inside; row < count; row++)
    {
        if (RowUsedCheck(layout->Get(row)))
        {
            WarningPrintf(
                "Constant \"%s\" has cells in row %i, past the world's %i rows; the rows from %i are "
                "left out.\n",
                key, row, rows, rows);
            faults++;
            break;
        }
    }
    return faults + StartCheck();
}

int RastivaLevelData::RowCheck(int row, int columns)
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
    std::vector<FaultGroup> letters;
    std::vector<FaultGroup> heights;
    int past = -1;
    for (int column = 0; column < length / CELL; column++)
    {
        const char* cell = text + column * CELL;
        if (cell[0] == ' ')
        {
            continue;
        }
        if (columns > 0 && column >= columns)
        {
            past = past < 0 ? column : past;
            continue;
        }
        if (!CubeLetterCheck(cell[0]))
        {
            GroupAdd(&letters, std::string(1, cell[0]), cell, column);
            continue;
        }
        int height = HeightRead(cell);
        if (height < 1)
        {
            GroupAdd(&heights, std::string(cell + 1, 2), cell, column);
            height = HEIGHT_SAFE;
        }
        cells.push_back({column, row, cell[0], height});
    }
    if (past >= 0)
    {
        WarningPrintf(
            "Constant \"%s/%i\" has the cell \"%.3s\" at column %i, past the world's %i columns; the "
            "cells from column %i are left out.\n",
            key, row, text + past * CELL, past, columns, columns);
        faults++;
    }
    for (const FaultGroup& group : letters)
    {
        if (group.count == 1)
        {
            WarningPrintf(
                "Constant \"%s/%i\" has the cell \"%s\" at column %i, whose letter is no cube of the "
                "game; it is left out.\n",
                key, row, group.first.c_str(), group.column);
        }
        else
        {
            WarningPrintf(
                "Constant \"%s/%i\" has %i cells of the letter '%s' (the first \"%s\" at column %i), "
                "which is no cube of the game; they are left out.\n",
                key, row, group.count, group.value.c_str(), group.first.c_str(), group.column);
        }
        faults++;
    }
    for (const FaultGroup& group : heights)
    {
        if (group.count == 1)
        {
            WarningPrintf(
                "Constant \"%s/%i\" has the cell \"%s\" at column %i, whose height is not two digits "
                "from 01; it stands at height %02i.\n",
                key, row, group.first.c_str(), group.column, HEIGHT_SAFE);
        }
        else
        {
            WarningPrintf("Constant \"%s/%i\" has %i cells of the height \"%s\" (the first \"%s\" at column "
                          "%i), which is not two digits from 01; they stand at height %02i.\n",
                          key, row, group.count, group.value.c_str(), group.first.c_str(), group.column,
                          HEIGHT_SAFE);
        }
        faults++;
    }
    return faults;
}

int RastivaLevelData::StartCheck()
{
    const char* key = paths.LastGet("Layout");
    int first = -1;
    int toFill = 0;
    for (size_t i = 0; i < cells.size(); i++)
    {
        const Cell& cell = cells[i];
        if (cell.letter == 'X')
        {
            continue;
        }
        first = first < 0 ? static_cast<int>(i) : first;
        start = start < 0 && cell.letter == 'A' ? static_cast<int>(i) : start;
        toFill += DoneCheck(CubeTypeGet(CubeTemplateGet(cell.letter, 1))) ? 0 : 1;
    }
    int faults = 0;
    if (start < 0)
    {
        start = first;
        if (first >= 0)
        {
            const Cell& cell = cells[first];
            WarningPrintf(
                "Constant \"%s\" has no 'A' cell; the level starts on its first cube, \"%c%02i\" at "
                "row %i, column %i.\n",
                key, cell.letter, cell.height, cell.row, cell.column);
        }
        else
        {
            WarningPrintf("Constant \"%s\" has no 'A' cell and no cube to start on.\n", key);
        }
        faults++;
    }
    if (toFill == 0)
    {
        WarningPrintf("Constant \"%s\" has no cube to fill; the level is won at the first landing.\n", key);
        faults++;
    }
    return faults;
}

int RastivaLevelData::CheckAll(JSONValue* document)
{
    const int count = LevelDataPaths::CountGet(document);
    if (count == 0)
    {
        WarningPrintf("Constant \"LevelData\" is not an array of levels; no level can be played.\n");
        return 1;
    }
    int faults = 0;
    for (int i = 0; i < count; i++)
    {
        // The world of the level's definition, when the game data hold its level list.
        const Point2<float> world =
            theFiles ? VornLevelCheck::WorldSizeGet(theFiles, i + 1) : Point2<float>(0.0f, 0.0f);
        RastivaLevelData level;
        faults += level.Read(document, i);
        faults +=
            level.LayoutCheck(static_cast<int>(std::trunc(world.x)), static_cast<int>(std::trunc(world.y)));
    }
    return faults;
}
} // namespace Velmora
