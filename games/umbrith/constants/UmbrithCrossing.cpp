/*
 * Checks from a level's data alone whether its player can start, reach a goal and do so in time.
 * Load copies the map into a grid of cube numbers and tops plus the start, logs and bonuses. Check
 * then settles the start cell, and only with one goes on to search the grid breadth-first by hops,
 * counting water as passable where a log may lie. The fewest hops found are at last weighed
 * against the level's time. Every fault prints a warning and adds to the returned count.
 */
#include "UmbrithCrossing.h"

#include "Allocator.h"
#include "Debug.h"
#include "JSONValue.h"
#include "UmbrithIds.h"
#include "UmbrithLane.h"
#include "Vorn/VornLevelCheck.h"
#include "Vorn/VornManagerCommon.h"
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
// Read with the same index d as STEP_COLUMNS: d = 1 is column +0, row +1. Neighbour relies on the
// two tables staying in step.
const int STEP_ROWS[4] = {0, 1, 0, -1};

// The collision box of the log template of Number, as a world sprite reads it (a width its
// animation sets is not known here: 0); an empty box at the sprite's point without the template.
Box3<float> LogBoxGet(JSONValue* definition, int number)
{
    JSONValue* logTemplate = VornManagerCommon::SpriteTemplateFind(definition, number);
    return logTemplate ? VornSprite::TemplateCollisionBoxGet(logTemplate, Point2<float>(), 0.0f)
                       : Box3<float>();
}
} // namespace

// The result is reset before anything is read, so a failed load leaves an empty record, which
// Check passes over without a fault. On success the record holds its own copies and needs neither
// the map nor the definition afterwards.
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
    // numbers and tops grow together, one entry for each map cell, so that cell = column + row *
    // columns indexes both. Check compares their sizes with the grid before the searches use them.
    for (int i = 0; i < map.cells.SizeGet(); i++)
    {
        const VornLevelCheck::CellCube cube = VornLevelCheck::CellCubeGet(shape, map, i);
        c.numbers.push_back(cube.number);
        c.tops.push_back(cube.TopGet());
    }
    for (int i = 0; i < map.sprites.SizeGet(); i++)
    {
        const VornMapFile::SpriteRecord& sprite = map.sprites[i];
        // The first player sprite in the map's order gives the start; later ones are passed over.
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
        if (sprite.number >= UmbrithIds::NUMBER_BONUS_FIRST && sprite.number <= UmbrithIds::NUMBER_BONUS_LAST)
        {
            c.bonuses.push_back({sprite.number, Point3<float>(sprite.x, sprite.y, sprite.z)});
        }
    }
    // Entry 0 is the log along x and entry 1 the log along z, the order of the skills that hold
    // the speeds. LanesGet picks the box by its lane's skill index.
    c.logBoxes[0] = LogBoxGet(shape.definition, UmbrithIds::NUMBER_LOG_ALONG_X);
    c.logBoxes[1] = LogBoxGet(shape.definition, UmbrithIds::NUMBER_LOG_ALONG_Z);
    if (!c.playerFound && shape.definition->Point2FCheck("PlayerStartPointInCubes"))
    {
        // Where the world manager puts its start point.
        const Point2<float> cells = *shape.definition->Get("PlayerStartPointInCubes");
        c.startPointFound = true;
        // The half cube puts the point in the middle of its cell: with cubes 20 wide, cell 3 gives
        // x = 20 * 3.5 = 70.
        c.start = Point3<float>(c.cubeWidth * (0.5f + cells.x), 0.0f, c.cubeDepth * (0.5f + cells.y));
    }
    // The definition is deleted here, so the log boxes and the start point have to be read before
    // this.
    map.Deinit();
    shape.definition->Deinit();
    delete shape.definition;
    return true;
}

// Gives the cell one step away in direction d, or -1 off the grid. Column and row are tested apart
// because the cell index alone would wrap: with 10 columns, the left neighbour of cell 20 would
// come out as cell 19, the far end of the row before.
int UmbrithCrossing::Neighbour(int cell, int d) const
{
    const int column = cell % columns + STEP_COLUMNS[d];
    const int row = cell / columns + STEP_ROWS[d];
    return column >= 0 && column < columns && row >= 0 && row < rows ? column + row * columns : -1;
}

// Takes -1 for b, so Neighbour's result can be passed straight in, but a has to be a real cell. An
// empty target is refused, a rise of exactly STEP_UP_LIMIT passes, and a drop passes at any depth.
// Water is not looked at here; Reach leaves that to its passable list.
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
    // Compared as floats before the casts, since converting a value too large for an int is
    // undefined.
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

// A cube counts only if it exists, is not water and has at least one hop leading off it. The hop
// may lead onto water, because a log could be there; whether one comes is settled later in
// WinCheck.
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

// Starts each run afresh, as startCell and moved are results of the run before. The size test
// keeps the later unchecked indexing within both lists. WinCheck runs only with a start cell, from
// which Reach begins its search.
int UmbrithCrossing::Check(const UmbrithLevelData& data, const UmbrithConstants& constants)
{
    startCell = -1;
    moved = false;
    if (columns < 1 || rows < 1 || numbers.size() != static_cast<size_t>(columns * rows) ||
        tops.size() != numbers.size())
    {
        return 0;
    }
    const int faults = StartCheck();
    return faults + (startCell >= 0 ? WinCheck(data, constants) : 0);
}

// Compares x and z only and counts touching edges as covered. With cubes 20 wide, a box from x =
// 40 to 60 covers columns 1, 2 and 3: column 1 ends at 40 and column 3 begins at 60. An empty box
// can still cover the cell its point lies in.
bool UmbrithCrossing::BoxCoversCheck(const Box3<float>& box, int cell) const
{
    const float x = cubeWidth * static_cast<float>(cell % columns);
    const float z = cubeDepth * static_cast<float>(cell / columns);
    return box.x <= x + cubeWidth && x <= box.x + box.width && box.z <= z + cubeDepth &&
           z <= box.z + box.depth;
}

// Walks from a spawn cube, itself included, one cell at a time in its lane's direction until the
// grid ends or a cell is empty. Vehicle and log lanes are followed alike; a cube that is no spawn
// cube gives an empty list.
std::vector<int> UmbrithCrossing::LaneCellsGet(int cell) const
{
    std::vector<int> cells;
    const UmbrithLane::Kind kind = UmbrithLane::KindGet(numbers[static_cast<size_t>(cell)]);
    if (kind.record < 0)
    {
        return cells;
    }
    // Its objects are released once no cube lies under them.
    int column = cell % columns;
    int row = cell / columns;
    while (column >= 0 && column < columns && row >= 0 && row < rows &&
           numbers[static_cast<size_t>(column + row * columns)] != 0)
    {
        cells.push_back(column + row * columns);
        column += UmbrithLane::ColumnStepGet(kind.direction);
        row += UmbrithLane::RowStepGet(kind.direction);
    }
    return cells;
}

// Sets startCell and returns 0 to 2 faults: one for a map without a player sprite, one for a start
// that cannot be used. In the second case the nearest suitable cube takes over and moved is set;
// if there is none, startCell stays -1 and the level goes unsearched.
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
    // The cells the traffic runs over: roads and rivers.
    std::vector<bool> onLane(numbers.size(), false);
    for (int cell = 0; cell < columns * rows; cell++)
    {
        for (int at : LaneCellsGet(cell))
        {
            onLane[static_cast<size_t>(at)] = true;
        }
    }
    // The nearest cube the player can stand on and leave, measured from where it stands: off the
    // lanes where there is one, where no vehicle comes.
    int anyCell = -1;
    // Distances are left squared, which orders the cells the same without a root.
    float anyDistance = 0.0f;
    float offDistance = 0.0f;
    for (int cell = 0; cell < columns * rows; cell++)
    {
        const Point3<float> centre = CellCentreGet(cell);
        const float dx = centre.x - start.x;
        const float dz = centre.z - start.z;
        const float distance = dx * dx + dz * dz;
        // Not the goal, nor a cube traffic spawns onto.
        const int number = numbers[static_cast<size_t>(cell)];
        const bool quiet = number != UmbrithIds::CUBE_GOAL && UmbrithLane::KindGet(number).record < 0;
        if (!quiet || !StandCheck(cell))
        {
            continue;
        }
        // The strict comparison keeps the earlier cell on a tie, so the same map gives the same
        // start each time.
        if (anyCell < 0 || distance < anyDistance)
        {
            anyCell = cell;
            anyDistance = distance;
        }
        if (!onLane[static_cast<size_t>(cell)] && (startCell < 0 || distance < offDistance))
        {
            startCell = cell;
            offDistance = distance;
        }
    }
    // Noted before the next line may put a lane cell into startCell, because the warning words the
    // two cases differently.
    const bool offLanes = startCell >= 0;
    startCell = offLanes ? startCell : anyCell;
    // The negative test comes first, as under would otherwise index the list with -1.
    const char* what = under < 0 || numbers[static_cast<size_t>(under)] == 0 ? "stands over no cube"
                       : numbers[static_cast<size_t>(under)] == UmbrithIds::CUBE_WATER
                           ? "stands on water"
                           : "stands on a cube no hop leaves";
    // A start off the grid has no cell, so its column is worked out for the message. Rounding down
    // matters below 0: x = -5 with cubes 20 wide gives column -1, where truncation would name
    // column 0.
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
        "to stand on and leave%s, column %i, row %i.\n",
        level, column, row, what, offLanes ? " off the roads and rivers" : " (each lies on a road or river)",
        startCell % columns, startCell / columns);
    return faults + 1;
}

// Breadth-first search from startCell. Each entry of the result is the fewest hops to that cell,
// or -1 where the hops do not lead. Cells are taken in order of distance, so the first arrival is
// the shortest and is never overwritten. The start itself is not tested against passable.
std::vector<int> UmbrithCrossing::Reach(const std::vector<bool>& passable) const
{
    std::vector<int> hops(numbers.size(), -1);
    std::vector<int> queue = {startCell};
    hops[static_cast<size_t>(startCell)] = 0;
    // The queue is walked by index because push_back may move its storage and would invalidate an
    // iterator.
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

bool UmbrithCrossing::BonusCheck(int kind, const UmbrithConstants& constants) const
{
    return BonusCountGet(kind, constants) > 0;
}

// Gives the most bonuses of a kind the map could yield, not the number to expect. One time bonus
// and one surprise count as 2 for the time kind, and the same surprise counts again when another
// kind is asked for.
int UmbrithCrossing::BonusCountGet(int kind, const UmbrithConstants& constants) const
{
    // Nothing drops at a chance of 0; the surprise gives any other kind.
    int count = 0;
    for (const Bonus& bonus : bonuses)
    {
        count += constants.BONUS_DROP_CHANCE > 0 &&
                         (bonus.number == kind || bonus.number == UmbrithIds::BONUS_KIND_SURPRISE)
                     ? 1
                     : 0;
    }
    return count;
}

// Milliseconds on the lanes' own clock at which the level's time is out, with every possible time
// bonus taken. A time of 60, a fly-in of 2000 and one bonus of 15000 give 77000 on top of the
// pre-run. The 0 for a level without a time means no end, and LanesGet tests for it.
double UmbrithCrossing::LaneTimeEndGet(const UmbrithLevelData& data, const UmbrithConstants& constants) const
{
    if (data.time == 0)
    {
        return 0.0;
    }
    // The lanes run before the level shows and through the fly-in; the level's time runs after.
    const double bonusTime = std::max(constants.BONUS_TIME, 0);
    return static_cast<double>(UmbrithLane::PRE_RUN_TIME) + constants.CAMERA_FLYIN_DURATION +
           data.time * 1000.0 + BonusCountGet(UmbrithIds::BONUS_KIND_TIME, constants) * bonusTime;
}

// Gives three views of the log lanes. The result holds a bit for each record whose lane crosses
// the cell, so records 0 and 2 make 1 + 4 = 5. covered tells where a log may lie, and causes says
// for each record why its lane falls short, empty when it does not.
std::vector<int> UmbrithCrossing::LanesGet(const UmbrithLevelData& data, const UmbrithConstants& constants,
                                           std::vector<bool>* covered, std::string* causes) const
{
    std::vector<int> lanes(numbers.size(), 0);
    covered->assign(numbers.size(), false);
    // A lane's first try comes when the lanes have run its delay: before the level's time is out,
    // a log may come, whatever its chance.
    const double end = LaneTimeEndGet(data, constants);
    bool works[UmbrithLevelData::MAX_LOG_DATA_COUNT];
    for (int record = 0; record < UmbrithLevelData::MAX_LOG_DATA_COUNT; record++)
    {
        const ArrowData& lane = data.logArrowData[record];
        const std::string key =
            "\"LevelData/" + std::to_string(level - 1) + "/LogArrowData/" + std::to_string(record);
        const bool late = end > 0.0 && lane.delay >= end;
        // A lane of speed 0 still works in this sense: it makes its one log, which covers cells
        // near the spawn cube. Its cause is written all the same, as the rest of the lane stays
        // without logs.
        works[record] = lane.chance > 0 && !late;
        char text[320] = "";
        if (lane.chance <= 0)
        {
            snprintf(text, sizeof(text), "%s/Random\" is %i: its lane spawns no log", key.c_str(),
                     lane.chance);
        }
        else if (late)
        {
            snprintf(
                text, sizeof(text),
                "%s/Delay\" is %i: its first log comes when the lanes have run %.1f s, after the level's "
                "time is out (%.1f s with the lanes' run before play%s)",
                key.c_str(), lane.delay, lane.delay / 1000.0, end / 1000.0,
                BonusCheck(UmbrithIds::BONUS_KIND_TIME, constants) ? ", the fly-in and the time bonuses"
                                                                   : " and the fly-in");
        }
        else if (lane.speed <= 0)
        {
            snprintf(text, sizeof(text), "%s/Speed\" is %i: its logs stand where they spawn", key.c_str(),
                     lane.speed);
        }
        causes[record] = text;
    }
    for (int cell = 0; cell < columns * rows; cell++)
    {
        const UmbrithLane::Kind kind = UmbrithLane::KindGet(numbers[static_cast<size_t>(cell)]);
        if (kind.record < 0 || kind.car)
        {
            continue;
        }
        const std::vector<int> cells = LaneCellsGet(cell);
        const bool moving = data.logArrowData[kind.record].speed > 0;
        for (int at : cells)
        {
            // The lane's bit is set even when no log will come, so that WinCheck can tell a
            // failing lane from a river without one. Several lanes may cross a cell, and one that
            // works is enough to cover it.
            lanes[static_cast<size_t>(at)] |= 1 << kind.record;
            (*covered)[static_cast<size_t>(at)] =
                (*covered)[static_cast<size_t>(at)] || (works[kind.record] && moving);
        }
        if (!works[kind.record] || moving)
        {
            continue;
        }
        // Logs that stand where they spawn lie over the cells their box covers there.
        const Point3<float> at = UmbrithLane::SpawnPointGet(CellCentreGet(cell), cubeWidth);
        // The box was measured from the sprite's point, so adding the spawn point places it. A
        // long log can reach past its own cell, which is why the whole grid is tested.
        const Box3<float>& box = logBoxes[UmbrithLane::SkillGet(kind.direction)];
        const Box3<float> placed(at.x + box.x, at.y + box.y, at.z + box.z, box.width, box.height, box.depth);
        for (int other = 0; other < columns * rows; other++)
        {
            (*covered)[static_cast<size_t>(other)] =
                (*covered)[static_cast<size_t>(other)] || BoxCoversCheck(placed, other);
        }
    }
    return lanes;
}

// Returns 1 at the first reason the level cannot be won by plain hopping, otherwise the result of
// TimeCheck. The order goes from no goal at all, through no way by hops, to a river without logs,
// so that the warning names the most basic cause.
int UmbrithCrossing::WinCheck(const UmbrithLevelData& data, const UmbrithConstants& constants)
{
    if (std::find(numbers.begin(), numbers.end(), static_cast<int>(UmbrithIds::CUBE_GOAL)) == numbers.end())
    {
        WarningPrintf("Level %i has no goal cube (template Number %i): it cannot be won.\n", level,
                      UmbrithIds::CUBE_GOAL);
        return 1;
    }
    std::string causes[UmbrithLevelData::MAX_LOG_DATA_COUNT];
    std::vector<bool> covered;
    const std::vector<int> lanes = LanesGet(data, constants, &covered, causes);
    std::vector<bool> passable(numbers.size(), true);
    std::vector<bool> wet(numbers.size(), false);
    for (size_t at = 0; at < numbers.size(); at++)
    {
        // A log of a lane, or one the map puts over the cell.
        bool logged = covered[at];
        for (const Box3<float>& log : logs)
        {
            logged = logged || BoxCoversCheck(log, static_cast<int>(at));
        }
        wet[at] = numbers[at] == UmbrithIds::CUBE_WATER;
        // Dry cells are passable even on a road: traffic is a matter of timing, which this search
        // leaves out.
        passable[at] = !wet[at] || logged;
    }
    // The fewest hops to a goal, on logs and, with the walk-on-water bonus, over any water.
    const auto nearest = [this](const std::vector<int>& hops)
    {
        int fewest = -1;
        for (size_t at = 0; at < numbers.size(); at++)
        {
            if (numbers[at] == UmbrithIds::CUBE_GOAL && hops[at] >= 0 && (fewest < 0 || hops[at] < fewest))
            {
                fewest = hops[at];
            }
        }
        return fewest;
    };
    const std::vector<int> hops = Reach(passable);
    const int crossing = nearest(hops);
    // With every cell passable only gaps, steps and the grid's edge still stop a hop. A goal out
    // of reach here is out of reach with the walk-on-water bonus too.
    const int dry = nearest(Reach(std::vector<bool>(numbers.size(), true)));
    if (dry < 0)
    {
        WarningPrintf(
            "Level %i cannot be won: no goal cube can be reached from the player's start by hops.\n", level);
        return 1;
    }
    // The walk-on-water bonus, once it has dropped where the hops reach, carries the player over
    // every river.
    bool walk = false;
    for (const Bonus& bonus : bonuses)
    {
        const int cell = CellAt(bonus.at);
        // The bonus helps only where the player can get to it without it, so its cell is looked up
        // in the search that needs logs. The cell test comes before the indexing because a bonus
        // may lie off the grid.
        walk = walk || (BonusCheck(UmbrithIds::BONUS_KIND_WALK_ON_WATER, constants) &&
                        (bonus.number == UmbrithIds::BONUS_KIND_WALK_ON_WATER ||
                         bonus.number == UmbrithIds::BONUS_KIND_SURPRISE) &&
                        cell >= 0 && hops[static_cast<size_t>(cell)] >= 0);
    }
    if (crossing < 0)
    {
        // The river cells at the edge of what can be reached: the lanes over them that fail, and
        // the rows no lane serves.
        std::string text;
        std::vector<int> named;
        for (size_t at = 0; at < numbers.size(); at++)
        {
            bool edge = false;
            // Only water that no log covers enters the loop. It is an edge cell when a reached
            // neighbour could hop onto it, so rivers further on, which are not the first obstacle,
            // go unnamed.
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
                // A record is named once, however many edge cells its lane crosses. The shift is
                // done before the mask: lanes 5 has bit 2 set, as 5 >> 2 is 1.
                if ((lanes[at] >> record & 1) && !causes[record].empty() &&
                    std::find(named.begin(), named.end(), record) == named.end())
                {
                    named.push_back(record);
                    text += (text.empty() ? "" : "; ") + causes[record];
                }
            }
            // Rows are moved past the record numbers so both fit in one list: with 4 records, row
            // 2 is stored as 6 and cannot be taken for a record.
            const int bare = UmbrithLevelData::MAX_LOG_DATA_COUNT + row;
            if (edge && lanes[at] == 0 && std::find(named.begin(), named.end(), bare) == named.end())
            {
                named.push_back(bare);
                text += (text.empty() ? "the river in row " : "; the river in row ") + std::to_string(row) +
                        " has no log lane";
            }
        }
        WarningPrintf("Level %i %s: %s.\n", level,
                      walk ? "can be won only with the walk-on-water bonus" : "cannot be won", text.c_str());
        return 1;
    }
    // With the bonus in reach the way straight over the water counts if it is shorter: 14 hops by
    // logs and 9 over water give 9. This is a lower bound, as the detour to the bonus is not
    // added.
    return TimeCheck(data, constants, walk ? std::min(crossing, dry) : crossing);
}

// Compares the time with the bare hops, without any waiting for logs or traffic, so a fault means
// that even perfect play is too slow.
int UmbrithCrossing::TimeCheck(const UmbrithLevelData& data, const UmbrithConstants& constants,
                               int hops) const
{
    const unsigned hop = constants.PLAYER_MOVEMENT_DURATION;
    const double need = static_cast<double>(hops) * hop;
    // The time has to be longer than the hops, not equal. 24 hops of 170 ms need 4080 ms: a time
    // of 5 passes and 4 goes on to the warning. A time of 0 is never too short.
    if (data.time == 0 || static_cast<double>(data.time) * 1000.0 > need)
    {
        return 0;
    }
    // Time bonuses lengthen the level's time; the fast bonus speeds the hops up.
    const double most = data.time * 1000.0 + BonusCountGet(UmbrithIds::BONUS_KIND_TIME, constants) *
                                                 static_cast<double>(std::max(constants.BONUS_TIME, 0));
    // One fast bonus is taken to last the whole way, and a factor below 1 counts as 1. At 1.6 the
    // 4080 ms above shrink to 2550, so a time of 4 can be won only with the bonus.
    const double fast = BonusCheck(UmbrithIds::BONUS_KIND_FAST, constants)
                            ? std::max(static_cast<double>(constants.BONUS_SPEED_UP_FACTOR), 1.0)
                            : 1.0;
    WarningPrintf("Constant \"LevelData/%i/Time\" is %u; the shortest crossing of level %i takes %i hops of "
                  "%u ms (\"PlayerMovementDuration\"), %.2f s: the level %s.\n",
                  level - 1, data.time, level, hops, hop, need / 1000.0,
                  most > need / fast ? "can be won only with its time or fast bonuses" : "cannot be won");
    return 1;
}
} // namespace Velmora
