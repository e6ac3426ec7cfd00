#include "UmbrithCrossing.h"

#include "Allocator.h"
#include "Debug.h"
#include "JSONValue.h"
#include "UmbrithIds.h"
#include "Vorn/VornLevelCheck.h"
#include "Vorn/VornMapFile.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Velmora
{
namespace
{
// Grid steps of the directions a hop takes: right (+x), front (+z), left, back.
const int STEP_COLUMNS[4] = {1, 0, -1, 0};
const int STEP_ROWS[4] = {0, 1, 0, -1};
// The grid step of a log lane's direction (0 towards -z, 1 +z, 2 +x, 3 -x).
const int LANE_COLUMNS[4] = {0, 0, 1, -1};
const int LANE_ROWS[4] = {-1, 1, 0, 0};

bool LogSpawnCheck(int number)
{
    return number >= UmbrithIds::CUBE_LOG_SPAWN_FIRST && number <= UmbrithIds::CUBE_LOG_SPAWN_LAST;
}

// The collision box of the log template of Number, as a world sprite reads it (a width its
// animation sets is not known here: 0); an empty box at the sprite's point without the template.
Box3<float> LogBoxGet(JSONValue* definition, int number)
{
    JSONValue* templates = definition->Get("VornSpriteTemplates");
    for (int i = 0; templates->ArrayCheck() && i < templates->SizeGet(); i++)
    {
        JSONValue* element = templates->Get(i);
        if (element->Get("Number")->_valueType != JSONValue::TYPE_NUMBER ||
            static_cast<int>(*element->Get("Number")) != number)
        {
            continue;
        }
        return VornSprite::TemplateCollisionBoxGet(element, Point2<float>(), 0.0f);
    }
    return Box3<float>();
}
} // namespace

bool UmbrithCrossing::Load(FileManager* files, int n, UmbrithCrossing* crossing)
{
    *crossing = UmbrithCrossing();
    VornLevelCheck::Shape shape;
    VornMapFile map;
    if (!VornLevelCheck::ShapeLoad(files, n, &shape, &map))
    {
        return false;
    }
    UmbrithCrossing& c = *crossing;
    c.level = n;
    c.columns = shape.columns;
    c.rows = shape.rows;
    c.cubeWidth = shape.cubeSize.x;
    c.cubeDepth = shape.cubeSize.y;
    for (int i = 0; i < map.cells.SizeGet(); i++)
    {
        const VornLevelCheck::CellCube cube = VornLevelCheck::CellCubeGet(shape, map, i);
        c.numbers.push_back(cube.number);
        c.tops.push_back(cube.TopGet());
    }
    for (int i = 0; i < map.sprites.SizeGet(); i++)
    {
        const VornMapFile::SpriteRecord& sprite = map.sprites[i];
        if (!c.playerFound && sprite.number >= UmbrithIds::NUMBER_PLAYER_FIRST &&
            sprite.number <= UmbrithIds::NUMBER_PLAYER_LAST)
        {
            c.playerFound = true;
            c.start = Point3<float>(sprite.x, sprite.y, sprite.z);
        }
        if (sprite.number == UmbrithIds::NUMBER_LOG_ALONG_X ||
            sprite.number == UmbrithIds::NUMBER_LOG_ALONG_Z)
        {
            // Its template's box at its place; without one, the point it stands on.
            const Box3<float> box = LogBoxGet(shape.definition, sprite.number);
            c.logs.push_back(Box3<float>(sprite.x + box.x, sprite.y + box.y, sprite.z + box.z, box.width,
                                         box.height, box.depth));
        }
    }
    if (!c.playerFound && shape.definition->Point2FCheck("PlayerStartPointInCubes"))
    {
        // Where the world manager puts its start point.
        const Point2<float> cells = *shape.definition->Get("PlayerStartPointInCubes");
        c.startPointFound = true;
        c.start = Point3<float>(c.cubeWidth * (0.5f + cells.x), 0.0f, c.cubeDepth * (0.5f + cells.y));
    }
    map.Deinit();
    shape.definition->Deinit();
    delete shape.definition;
    return true;
}

int UmbrithCrossing::Neighbour(int cell, int d) const
{
    const int column = cell % columns + STEP_COLUMNS[d];
    const int row = cell / columns + STEP_ROWS[d];
    return column >= 0 && column < columns && row >= 0 && row < rows ? column + row * columns : -1;
}

bool UmbrithCrossing::HopCheck(int a, int b) const
{
    return b >= 0 && numbers[static_cast<size_t>(b)] != 0 &&
           !(tops[static_cast<size_t>(b)] - tops[static_cast<size_t>(a)] > STEP_UP_LIMIT);
}

int UmbrithCrossing::CellAt(const Point3<float>& p) const
{
    // As the world finds the cube under a point: truncated, nothing below 0 (NaN included).
    if (!(p.x >= 0.0f && p.z >= 0.0f) || !(cubeWidth > 0.0f && cubeDepth > 0.0f))
    {
        return -1;
    }
    const float column = std::trunc(p.x / cubeWidth);
    const float row = std::trunc(p.z / cubeDepth);
    if (!(column < static_cast<float>(columns) && row < static_cast<float>(rows)))
    {
        return -1;
    }
    return static_cast<int>(column) + static_cast<int>(row) * columns;
}

Point3<float> UmbrithCrossing::CellCentreGet(int cell) const
{
    return Point3<float>(cubeWidth * (0.5f + static_cast<float>(cell % columns)),
                         tops[static_cast<size_t>(cell)],
                         cubeDepth * (0.5f + static_cast<float>(cell / columns)));
}

bool UmbrithCrossing::StandCheck(int cell) const
{
    if (cell < 0 || numbers[static_cast<size_t>(cell)] == 0 ||
        numbers[static_cast<size_t>(cell)] == UmbrithIds::CUBE_WATER)
    {
        return false;
    }
    for (int d = 0; d < 4; d++)
    {
        if (HopCheck(cell, Neighbour(cell, d)))
        {
            return true;
        }
    }
    return false;
}

int UmbrithCrossing::Check(const UmbrithLevelData& data, unsigned hop)
{
    startCell = -1;
    moved = false;
    if (columns < 1 || rows < 1 || numbers.size() != static_cast<size_t>(columns * rows) ||
        tops.size() != numbers.size())
    {
        return 0;
    }
    const int faults = StartCheck();
    return faults + (startCell >= 0 ? WinCheck(data, hop) : 0);
}

int UmbrithCrossing::StartCheck()
{
    int faults = 0;
    if (!playerFound)
    {
        if (!startPointFound)
        {
            start = Point3<float>(cubeWidth * 0.5f, 0.0f, cubeDepth * 0.5f);
        }
        const int cell = CellAt(start);
        WarningPrintf(
            "Level %i's map has no player sprite (template Number %i to %i): the player starts at %s, "
            "column %i, row %i.\n",
            level, UmbrithIds::NUMBER_PLAYER_FIRST, UmbrithIds::NUMBER_PLAYER_LAST,
            startPointFound ? "the definition's \"PlayerStartPointInCubes\"" : "the grid's first cell",
            cell >= 0 ? cell % columns : -1, cell >= 0 ? cell / columns : -1);
        faults++;
    }
    const int under = CellAt(start);
    if (StandCheck(under))
    {
        startCell = under;
        return faults;
    }
    // The nearest cube the player can stand on and leave, measured from where it stands.
    float best = 0.0f;
    for (int cell = 0; cell < columns * rows; cell++)
    {
        const Point3<float> centre = CellCentreGet(cell);
        const float dx = centre.x - start.x;
        const float dz = centre.z - start.z;
        const float distance = dx * dx + dz * dz;
        // Not the goal, nor a cube traffic spawns onto.
        const int number = numbers[static_cast<size_t>(cell)];
        const bool quiet =
            number != UmbrithIds::CUBE_GOAL && !LogSpawnCheck(number) &&
            !(number >= UmbrithIds::CUBE_CAR_SPAWN_FIRST && number <= UmbrithIds::CUBE_CAR_SPAWN_LAST);
        if (quiet && StandCheck(cell) && (startCell < 0 || distance < best))
        {
            startCell = cell;
            best = distance;
        }
    }
    const char* what = under < 0 || numbers[static_cast<size_t>(under)] == 0 ? "stands over no cube"
                       : numbers[static_cast<size_t>(under)] == UmbrithIds::CUBE_WATER
                           ? "stands on water"
                           : "stands on a cube no hop leaves";
    const int column =
        CellAt(start) >= 0 ? under % columns : static_cast<int>(std::floor(start.x / cubeWidth));
    const int row = CellAt(start) >= 0 ? under / columns : static_cast<int>(std::floor(start.z / cubeDepth));
    if (startCell < 0)
    {
        WarningPrintf(
            "Level %i: the player's start (column %i, row %i) %s, and no cube is one to stand on and "
            "leave: the level cannot be played.\n",
            level, column, row, what);
        return faults + 1;
    }
    moved = true;
    WarningPrintf(
        "Level %i: the player's start (column %i, row %i) %s: the player starts on the nearest cube "
        "to stand on and leave, column %i, row %i.\n",
        level, column, row, what, startCell % columns, startCell / columns);
    return faults + 1;
}

std::vector<int> UmbrithCrossing::Reach(const std::vector<bool>& passable) const
{
    std::vector<int> hops(numbers.size(), -1);
    std::vector<int> queue = {startCell};
    hops[static_cast<size_t>(startCell)] = 0;
    for (size_t next = 0; next < queue.size(); next++)
    {
        const int cell = queue[next];
        // The goal ends a crossing.
        if (numbers[static_cast<size_t>(cell)] == UmbrithIds::CUBE_GOAL)
        {
            continue;
        }
        for (int d = 0; d < 4; d++)
        {
            const int to = Neighbour(cell, d);
            if (HopCheck(cell, to) && hops[static_cast<size_t>(to)] < 0 && passable[static_cast<size_t>(to)])
            {
                hops[static_cast<size_t>(to)] = hops[static_cast<size_t>(cell)] + 1;
                queue.push_back(to);
            }
        }
    }
    return hops;
}

std::vector<int> UmbrithCrossing::LanesGet(const UmbrithLevelData& data, std::string* causes) const
{
    std::vector<int> lanes(numbers.size(), 0);
    for (int record = 0; record < UmbrithLevelData::MAX_LOG_DATA_COUNT; record++)
    {
        // A lane works when its logs drift and come, on average, at least once in the level's
        // time: one attempt after its delay, then one every second (or delay) until one spawns.
        const ArrowData& lane = data.logArrowData[record];
        const std::string key =
            "\"LevelData/" + std::to_string(level - 1) + "/LogArrowData/" + std::to_string(record);
        const double every =
            lane.chance > 0 ? lane.delay + (100.0 / lane.chance - 1.0) * std::min(lane.delay, 1000) : 0.0;
        char text[200] = "";
        if (lane.speed <= 0)
        {
            snprintf(text, sizeof(text), "%s/Speed\" is %i: its logs stand where they spawn", key.c_str(),
                     lane.speed);
        }
        else if (lane.chance <= 0)
        {
            snprintf(text, sizeof(text), "%s/Random\" is %i: its lane spawns no log", key.c_str(),
                     lane.chance);
        }
        else if (data.time > 0 && every > data.time * 1000.0)
        {
            snprintf(text, sizeof(text),
                     "%s/Random\" is %i: its logs come about every %.1f s, less often than once in the "
                     "level's %u s",
                     key.c_str(), lane.chance, every / 1000.0, data.time);
        }
        causes[record] = text;
    }
    for (int cell = 0; cell < columns * rows; cell++)
    {
        const int number = numbers[static_cast<size_t>(cell)];
        if (!LogSpawnCheck(number))
        {
            continue;
        }
        const int record = (number - UmbrithIds::CUBE_LOG_SPAWN_FIRST) / 4;
        const int direction = (number - UmbrithIds::CUBE_LOG_SPAWN_FIRST) % 4;
        // The cells its logs drift over, until the lane leaves the cubes.
        int column = cell % columns;
        int row = cell / columns;
        while (column >= 0 && column < columns && row >= 0 && row < rows &&
               numbers[static_cast<size_t>(column + row * columns)] != 0)
        {
            lanes[static_cast<size_t>(column + row * columns)] |= 1 << record;
            column += LANE_COLUMNS[direction];
            row += LANE_ROWS[direction];
        }
    }
    return lanes;
}

int UmbrithCrossing::WinCheck(const UmbrithLevelData& data, unsigned hop)
{
    if (std::find(numbers.begin(), numbers.end(), static_cast<int>(UmbrithIds::CUBE_GOAL)) == numbers.end())
    {
        WarningPrintf("Level %i has no goal cube (template Number %i): it cannot be won.\n", level,
                      UmbrithIds::CUBE_GOAL);
        return 1;
    }
    std::string causes[UmbrithLevelData::MAX_LOG_DATA_COUNT];
    const std::vector<int> lanes = LanesGet(data, causes);
    std::vector<bool> passable(numbers.size(), true);
    std::vector<bool> wet(numbers.size(), false);
    for (size_t at = 0; at < numbers.size(); at++)
    {
        bool logged = false;
        for (int record = 0; record < UmbrithLevelData::MAX_LOG_DATA_COUNT; record++)
        {
            logged = logged || ((lanes[at] >> record & 1) && causes[record].empty());
        }
        // A log the map puts over the cell.
        const float x = cubeWidth * static_cast<float>(static_cast<int>(at) % columns);
        const float z = cubeDepth * static_cast<float>(static_cast<int>(at) / columns);
        for (const Box3<float>& log : logs)
        {
            logged = logged || (log.x <= x + cubeWidth && x <= log.x + log.width && log.z <= z + cubeDepth &&
                                z <= log.z + log.depth);
        }
        wet[at] = numbers[at] == UmbrithIds::CUBE_WATER;
        passable[at] = !wet[at] || logged;
    }
    const std::vector<int> hops = Reach(passable);
    int crossing = -1;
    for (size_t at = 0; at < numbers.size(); at++)
    {
        if (numbers[at] == UmbrithIds::CUBE_GOAL && hops[at] >= 0 && (crossing < 0 || hops[at] < crossing))
        {
            crossing = hops[at];
        }
    }
    if (crossing < 0)
    {
        const std::vector<int> dry = Reach(std::vector<bool>(numbers.size(), true));
        bool reachable = false;
        for (size_t at = 0; at < numbers.size(); at++)
        {
            reachable = reachable || (numbers[at] == UmbrithIds::CUBE_GOAL && dry[at] >= 0);
        }
        if (!reachable)
        {
            WarningPrintf(
                "Level %i cannot be won: no goal cube can be reached from the player's start by hops.\n",
                level);
            return 1;
        }
        // The river cells at the edge of what can be reached: the lanes over them that fail, and
        // the rows no lane serves.
        std::string text;
        std::vector<int> named;
        for (size_t at = 0; at < numbers.size(); at++)
        {
            bool edge = false;
            for (int d = 0; d < 4 && wet[at] && !passable[at] && !edge; d++)
            {
                const int from = Neighbour(static_cast<int>(at), d);
                edge =
                    from >= 0 && hops[static_cast<size_t>(from)] >= 0 && HopCheck(from, static_cast<int>(at));
            }
            // Records as 0 to 3, rows from 4 on.
            const int row = static_cast<int>(at) / columns;
            for (int record = 0; edge && record < UmbrithLevelData::MAX_LOG_DATA_COUNT; record++)
            {
                if ((lanes[at] >> record & 1) && std::find(named.begin(), named.end(), record) == named.end())
                {
                    named.push_back(record);
                    text += (text.empty() ? "" : "; ") + causes[record];
                }
            }
            const int bare = UmbrithLevelData::MAX_LOG_DATA_COUNT + row;
            if (edge && lanes[at] == 0 && std::find(named.begin(), named.end(), bare) == named.end())
            {
                named.push_back(bare);
                text += (text.empty() ? "the river in row " : "; the river in row ") + std::to_string(row) +
                        " has no log lane";
            }
        }
        WarningPrintf("Level %i cannot be won: %s.\n", level, text.c_str());
        return 1;
    }
    if (data.time > 0 && static_cast<double>(data.time) * 1000.0 <= static_cast<double>(crossing) * hop)
    {
        WarningPrintf(
            "Constant \"LevelData/%i/Time\" is %u; the shortest crossing of level %i takes %i hops of "
            "%u ms (\"PlayerMovementDuration\"), %.2f s: the level cannot be won.\n",
            level - 1, data.time, level, crossing, hop, static_cast<double>(crossing) * hop / 1000.0);
        return 1;
    }
    return 0;
}
} // namespace Velmora
