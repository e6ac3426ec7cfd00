#include "RastivaLevelData.h"

#include "Debug.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "Vorn/VornLevelCheck.h"
#include "Vorn/VornMapFile.h"
#include "WholeNumber.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace Velmora
{
namespace
{
const char* const LEVEL_KEYS[] = {"LevelType", "Frequency", "Enemies", "BlockType", "Layout"};
const int LEVEL_KEY_COUNT = sizeof(LEVEL_KEYS) / sizeof(LEVEL_KEYS[0]);
// "LevelType" picks one of the level tunes "Music/Music1" to "Music/Music5".
const float LEVEL_TYPE_MAX = 5.0f;
// Four sets of twenty templates; a fifth would put 'T' on the platform's 100.
const float BLOCK_TYPE_MAX = 4.0f;
const int CELL = 3;

// The height of a cell's two digits; -1 when they are not two digits.
int HeightRead(const char* cell)
{
    const bool digits =
        isdigit(static_cast<unsigned char>(cell[1])) && isdigit(static_cast<unsigned char>(cell[2]));
    return digits ? 10 * (cell[1] - '0') + (cell[2] - '0') : -1;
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
    if (!enemies[0])
    {
        if (level && level->ElementGet("Enemies"))
        {
            WarningPrintf("Constant \"%s\" is empty; nothing spawns.\n", paths[2]);
            return 1;
        }
        return 0;
    }
    // Each character that is not a digit named once, in its first place.
    std::string others;
    for (const char* at = enemies; *at; at++)
    {
        if (!isdigit(static_cast<unsigned char>(*at)) && others.find(*at) == std::string::npos)
        {
            others += *at;
        }
    }
    if (others.empty())
    {
        return 0;
    }
    std::string named;
    for (size_t i = 0; i < others.size(); i++)
    {
        named += (i == 0 ? "'" : i + 1 < others.size() ? ", '" : " and '") + std::string(1, others[i]) + "'";
    }
    WarningPrintf("Constant \"%s\" holds %s, which %s; %s nothing.\n", paths[2], named.c_str(),
                  others.size() == 1 ? "is not a digit" : "are not digits",
                  others.size() == 1 ? "it spawns" : "they spawn");
    return 1;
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

int RastivaLevelData::LayoutCheck(int columns, int rows, const std::set<int>* templates)
{
    WorldGrid world;
    world.columns = columns;
    world.rows = rows;
    world.templates = templates;
    return LayoutCheck(world);
}

int RastivaLevelData::LayoutCheck(const WorldGrid& world)
{
    const int rows = world.rows;
    cells.clear();
    start = -1;
    wonAtStart = false;
    // Without rows no cube stands to land on: the level is won as it starts.
    if (!layout)
    {
        wonAtStart = true;
        return 0; // warned by Read
    }
    const char* key = paths.LastGet("Layout");
    if (!layout->ArrayCheck())
    {
        WarningPrintf("Constant \"%s\" is not an array of rows; the level has no cube to stand on and is won "
                      "as it starts.\n",
                      key);
        wonAtStart = true;
        return 1;
    }
    const int count = layout->SizeGet();
    const int inside = rows > 0 && count > rows ? rows : count;
    int faults = 0;
    for (int row = 0; row < inside; row++)
    {
        faults += RowCheck(row, world);
    }
    for (int row = inside; row < count; row++)
    {
        if (RowUsedCheck(layout->Get(row)))
        {
            WarningPrintf(
                "Constant \"%s\" has cells in row %i, past the world's %i rows; the rows from %i are left "
                "out.\n",
                key, row, rows, rows);
            faults++;
            break;
        }
    }
    faults += StartCheck(world);
    return faults + ReachCheck(world);
}

int RastivaLevelData::RowCheck(int row, const WorldGrid& world)
{
    const int columns = world.columns;
    const std::set<int>* templates = world.templates;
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
    std::vector<FaultGroup> missing;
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
        const bool platform = cell[0] == 'X';
        const int number = platform ? PLATFORM_CUBE : CubeTemplateGet(cell[0], blockType);
        if (!platform && number >= 1 && NeverFilledCheck(CubeTypeGet(number)))
        {
            GroupAdd(&letters, std::string(1, cell[0]), cell, column);
            continue;
        }
        int height = HeightRead(cell);
        const bool unread = height < 0;
        height = unread ? HEIGHT_SAFE : height;
        // The cube is made with its template, or the shadowed variant while the cube before it in
        // grid order (the last of the row before, for column 0), the layout's or else the map's,
        // stands higher: the level must have the one, and the other too when the cell starts
        // shadowed.
        int lacking = number;
        bool lacks = number < 1 || (templates && !templates->count(number));
        if (!lacks && !platform && templates)
        {
            lacking = number + SHADOWED_STEP;
            lacks = LeftHigherCheck(world, column, row, height) && !templates->count(lacking);
        }
        if (lacks)
        {
            GroupAdd(&missing, std::to_string(lacking), cell, column);
            continue;
        }
        if (unread)
        {
            GroupAdd(&heights, std::string(cell + 1, 2), cell, column);
        }
        cells.push_back({column, row, cell[0], height});
    }
    if (past >= 0)
    {
        WarningPrintf(
            "Constant \"%s/%i\" has the cell \"%.3s\" at column %i, past the world's %i columns; the cells "
            "from column %i are left out.\n",
            key, row, text + past * CELL, past, columns, columns);
        faults++;
    }
    for (const FaultGroup& group : letters)
    {
        if (group.count == 1)
        {
            WarningPrintf(
                "Constant \"%s/%i\" has the cell \"%s\" at column %i, whose cube can never be filled; it is "
                "left out.\n",
                key, row, group.first.c_str(), group.column);
        }
        else
        {
            WarningPrintf(
                "Constant \"%s/%i\" has %i cells of the letter '%s' (the first \"%s\" at column %i), whose "
                "cube can never be filled; they are left out.\n",
                key, row, group.count, group.value.c_str(), group.first.c_str(), group.column);
        }
        faults++;
    }
    for (const FaultGroup& group : missing)
    {
        if (group.count == 1)
        {
            WarningPrintf("Constant \"%s/%i\" has the cell \"%s\" at column %i, whose cube template %s the "
                          "level does not have; it is left out.\n",
                          key, row, group.first.c_str(), group.column, group.value.c_str());
        }
        else
        {
            WarningPrintf(
                "Constant \"%s/%i\" has %i cells of the cube template %s (the first \"%s\" at column %i), "
                "which the level does not have; they are left out.\n",
                key, row, group.count, group.value.c_str(), group.first.c_str(), group.column);
        }
        faults++;
    }
    for (const FaultGroup& group : heights)
    {
        if (group.count == 1)
        {
            WarningPrintf(
                "Constant \"%s/%i\" has the cell \"%s\" at column %i, whose height is not two digits; it "
                "stands at height %02i.\n",
                key, row, group.first.c_str(), group.column, HEIGHT_SAFE);
        }
        else
        {
            WarningPrintf("Constant \"%s/%i\" has %i cells of the height \"%s\" (the first \"%s\" at column "
                          "%i), which is not two digits; they stand at height %02i.\n",
                          key, row, group.count, group.value.c_str(), group.first.c_str(), group.column,
                          HEIGHT_SAFE);
        }
        faults++;
    }
    return faults;
}

namespace
{
typedef std::pair<int, int> Place;
// What stands in a place once the layout is built: a kept cell (its index in cells) or the map's
// own cube.
const int MAP_CUBE = -1;
typedef std::map<Place, int> Places;

// The kept cells and, where none stands, the map's cubes, by place.
Places PlacesGet(const std::vector<RastivaLevelData::Cell>& cells, const RastivaLevelData::WorldGrid& world)
{
    Places places;
    for (const auto& cube : world.mapCubes)
    {
        if (world.columns > 0 && cube.first >= 0)
        {
            places[{cube.first % world.columns, cube.first / world.columns}] = MAP_CUBE;
        }
    }
    for (size_t i = 0; i < cells.size(); i++)
    {
        places[{cells[i].column, cells[i].row}] = static_cast<int>(i);
    }
    return places;
}

// The places with a cube beside a place (front, right, back, left).
std::vector<Place> BesideGet(const Places& places, const Place& at)
{
    std::vector<Place> beside;
    for (const Place& next : {Place{at.first, at.second + 1}, Place{at.first + 1, at.second},
                              Place{at.first, at.second - 1}, Place{at.first - 1, at.second}})
    {
        if (places.count(next))
        {
            beside.push_back(next);
        }
    }
    return beside;
}

Place PlaceGet(const RastivaLevelData::Cell& cell)
{
    return {cell.column, cell.row};
}
} // namespace

bool RastivaLevelData::LeftHigherCheck(const WorldGrid& world, int column, int row, int height) const
{
    // The cube a cell compares with: the previous one in grid order.
    const bool known = world.columns > 0;
    const int index = column + world.columns * row;
    if (!cells.empty())
    {
        const Cell& before = cells.back();
        const bool left = known ? before.column + world.columns * before.row == index - 1
                                : before.row == row && before.column == column - 1;
        if (left)
        {
            return before.height > height;
        }
    }
    auto map = known ? world.mapCubes.find(index - 1) : world.mapCubes.end();
    return map != world.mapCubes.end() && map->second > static_cast<float>(height) * world.cubeWidth;
}

int RastivaLevelData::StartCheck(const WorldGrid& world)
{
    const char* key = paths.LastGet("Layout");
    const Places places = PlacesGet(cells, world);
    // The first cube, the first 'A', and the first of each with a cube beside it to hop to.
    int firstCube = -1;
    int firstA = -1;
    int leavableCube = -1;
    int leavableA = -1;
    for (size_t i = 0; i < cells.size(); i++)
    {
        const Cell& cell = cells[i];
        if (cell.letter == 'X')
        {
            continue;
        }
        const int at = static_cast<int>(i);
        const bool leavable = !BesideGet(places, PlaceGet(cell)).empty();
        firstCube = firstCube < 0 ? at : firstCube;
        leavableCube = leavableCube < 0 && leavable ? at : leavableCube;
        firstA = firstA < 0 && cell.letter == 'A' ? at : firstA;
        leavableA = leavableA < 0 && leavable && cell.letter == 'A' ? at : leavableA;
    }
    start = leavableA >= 0 ? leavableA : leavableCube >= 0 ? leavableCube : firstA >= 0 ? firstA : firstCube;
    if (start < 0 || start == firstA)
    {
        return 0; // no cube: warned by ReachCheck
    }
    const Cell& cell = cells[start];
    const char* which = start == leavableA   ? "its first 'A' cell with a cube beside it"
                        : start == firstCube ? "its first cube"
                                             : "its first cube with a cube beside it";
    if (firstA < 0)
    {
        WarningPrintf(
            "Constant \"%s\" has no 'A' cell; the level starts on %s, \"%c%02i\" at row %i, column %i.\n",
            key, which, cell.letter, cell.height, cell.row, cell.column);
    }
    else
    {
        const Cell& a = cells[firstA];
        WarningPrintf("Constant \"%s\" has its first 'A' cell, \"A%02i\" at row %i, column %i, with no cube "
                      "beside it to hop to; the level starts on %s, \"%c%02i\" at row %i, column %i.\n",
                      key, a.height, a.row, a.column, which, cell.letter, cell.height, cell.row, cell.column);
    }
    return 1;
}

int RastivaLevelData::ReachCheck(const WorldGrid& world)
{
    const char* key = paths.LastGet("Layout");
    if (start < 0)
    {
        WarningPrintf("Constant \"%s\" has no cube to stand on; the level is won as it starts.\n", key);
        wonAtStart = true;
        return 1;
    }
    const Places places = PlacesGet(cells, world);
    const auto platformCheck = [this, &places](const Place& at)
    {
        const int kept = places.at(at);
        return kept != MAP_CUBE && cells[kept].letter == 'X';
    };
    // The places hops reach from the start; a platform carries the player back to the start, so
    // no hop leads on from one.
    const Place from = PlaceGet(cells[start]);
    std::set<Place> reached = {from};
    std::vector<Place> todo = {from};
    while (!todo.empty())
    {
        const Place at = todo.back();
        todo.pop_back();
        if (platformCheck(at))
        {
            continue;
        }
        for (const Place& next : BesideGet(places, at))
        {
            if (reached.insert(next).second)
            {
                todo.push_back(next);
            }
        }
    }
    // The landings on the start: any number from a cube beside it, else one after each platform's
    // ride.
    int startLandings = 0;
    for (const Place& next : BesideGet(places, from))
    {
        startLandings = platformCheck(next) ? startLandings + 1 : INT_MAX;
        if (startLandings == INT_MAX)
        {
            break;
        }
    }
    // Cubes to fill out of reach are left out (the start stays: the player stands on it).
    std::vector<Cell> kept;
    int outOfReach = 0;
    const Cell* firstOut = nullptr;
    const size_t startAt = static_cast<size_t>(start);
    for (size_t i = 0; i < cells.size(); i++)
    {
        const Cell& cell = cells[i];
        const bool toFill =
            cell.letter != 'X' && LandingsToFillGet(CubeTypeGet(CubeTemplateGet(cell.letter, blockType))) > 0;
        if (toFill && !reached.count(PlaceGet(cell)))
        {
            firstOut = firstOut ? firstOut : &cell;
            outOfReach++;
            continue;
        }
        start = i == startAt ? static_cast<int>(kept.size()) : start;
        kept.push_back(cell);
    }
    int faults = 0;
    if (outOfReach == 1)
    {
        WarningPrintf(
            "Constant \"%s\" has the cube to fill \"%c%02i\" at row %i, column %i, which no hop from the "
            "start reaches; it is left out.\n",
            key, firstOut->letter, firstOut->height, firstOut->row, firstOut->column);
        faults++;
    }
    else if (outOfReach > 1)
    {
        WarningPrintf("Constant \"%s\" has %i cubes to fill that no hop from the start reaches (the first "
                      "\"%c%02i\" at row %i, column %i); they are left out.\n",
                      key, outOfReach, firstOut->letter, firstOut->height, firstOut->row, firstOut->column);
        faults++;
    }
    cells.swap(kept);
    // What is left to fill, and whether a landing can fill it.
    int toFill = 0;
    int fillable = 0;
    for (size_t i = 0; i < cells.size(); i++)
    {
        if (cells[i].letter == 'X')
        {
            continue;
        }
        const int landings = LandingsToFillGet(CubeTypeGet(CubeTemplateGet(cells[i].letter, blockType)));
        const bool isStart = static_cast<int>(i) == start;
        toFill += landings > 0 ? 1 : 0;
        fillable += landings > 0 && (!isStart || landings <= startLandings) ? 1 : 0;
    }
    if (fillable > 0)
    {
        return faults;
    }
    if (toFill == 0 && startLandings > 0)
    {
        WarningPrintf("Constant \"%s\" has no cube to fill; the level is won at the first landing.\n", key);
    }
    else
    {
        WarningPrintf("Constant \"%s\" has no cube to fill that a landing can reach; the level is won as it "
                      "starts.\n",
                      key);
        wonAtStart = true;
    }
    return faults + 1;
}

std::set<int> RastivaLevelData::CubeTemplatesGet(JSONValue* definition)
{
    std::set<int> numbers;
    JSONValue* list = definition ? definition->Get("VornCubeTemplates") : nullptr;
    for (int i = 0; list && list->ArrayCheck() && i < list->SizeGet(); i++)
    {
        // As the world finds a template: a number, compared as an int.
        JSONValue* number = list->Get(i)->Get("Number");
        if (number->_valueType == JSONValue::TYPE_NUMBER)
        {
            numbers.insert(WholeNumber::IntRead(number, "Number"));
        }
    }
    return numbers;
}

bool RastivaLevelData::WorldGridGet(FileManager* files, int n, WorldGrid* world, std::set<int>* templates)
{
    *world = WorldGrid();
    templates->clear();
    VornLevelCheck::Shape shape;
    VornMapFile map;
    if (!files || !VornLevelCheck::ShapeLoad(files, n, &shape, &map))
    {
        return false;
    }
    *templates = CubeTemplatesGet(shape.definition);
    world->templates = templates;
    world->columns = shape.columns;
    world->rows = shape.rows;
    world->cubeWidth = shape.cubeSize.x;
    for (int i = 0; i < map.cells.SizeGet(); i++)
    {
        // Read as the world makes the cell's cube.
        const VornLevelCheck::CellCube cube = VornLevelCheck::CellCubeGet(shape, map, i);
        if (cube.cubeTemplate)
        {
            world->mapCubes[i] = cube.TopGet();
        }
    }
    map.Deinit();
    shape.definition->Deinit();
    delete shape.definition;
    return true;
}

int RastivaLevelData::CheckAll(JSONValue* document)
{
    const int listed = theFiles ? VornLevelCheck::LevelCountGet(theFiles) : 0;
    int faults = LevelDataPaths::CountCheck(document, listed);
    const int count = LevelDataPaths::CountGet(document);
    for (int i = 0; i < count; i++)
    {
        // The world of the level, when the game data hold its level list and the world manager
        // would load the level; else its size alone, when the definition gives it.
        WorldGrid world;
        std::set<int> templates;
        if (!WorldGridGet(theFiles, i + 1, &world, &templates) && theFiles)
        {
            const Point2<float> size = VornLevelCheck::WorldSizeGet(theFiles, i + 1);
            world.columns = static_cast<int>(std::trunc(size.x));
            world.rows = static_cast<int>(std::trunc(size.y));
        }
        RastivaLevelData level;
        faults += level.Read(document, i);
        faults += level.LayoutCheck(world);
    }
    return faults;
}
} // namespace Velmora
