#include "DusmereLevelCheck.h"

#include "CubeTop.h"
#include "Debug.h"
#include "DusmereIds.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "Vorn/VornLevelCheck.h"
#include "Vorn/VornManagerCommon.h"
#include "Vorn/VornMapFile.h"
#include "Vorn/VornMovingCube.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace Velmora
{
namespace
{
// The step to the neighbour on each side, in cells, and the neighbour's edge that meets it.
const int STEP_COLUMNS[DusmereLevelCheck::SIDE_COUNT] = {1, -1, 0, 0};
const int STEP_ROWS[DusmereLevelCheck::SIDE_COUNT] = {0, 0, -1, 1};
const DusmereLevelCheck::Side FACING[DusmereLevelCheck::SIDE_COUNT] = {
    DusmereLevelCheck::LEFT, DusmereLevelCheck::RIGHT, DusmereLevelCheck::FRONT, DusmereLevelCheck::BACK};

// Whether the hero may cross from cell a to cell b beside it on a's side: a cube that moves or
// opens (a door, a breakable wall) may make any step one it climbs.
bool CrossableCheck(const DusmereLevelCheck::Cell& a, DusmereLevelCheck::Side side,
                    const DusmereLevelCheck::Cell& b, float maxChange)
{
    if (!a.cube || !b.cube)
    {
        return false;
    }
    for (const DusmereLevelCheck::Cell* cell : {&a, &b})
    {
        if (cell->moving || DusmereIds::DoorCubeCheck(cell->number) ||
            DusmereIds::WallCubeCheck(cell->number))
        {
            return true;
        }
    }
    // As the guard strips judge a step: only one too high keeps the hero back.
    return !(std::fabs(a.edges[side] - b.edges[FACING[side]]) > maxChange);
}

// The cells from which the hero reaches a goal cube (every goal cube and what is crossable to
// one); goals is set when the level has one.
std::vector<char> GoalReachGet(const DusmereLevelCheck::Ground& ground, float maxChange, bool* goals)
{
    const int count = static_cast<int>(ground.cells.size());
    std::vector<char> reaches(count, 0);
    std::vector<int> todo;
    for (int i = 0; i < count; i++)
    {
        if (ground.cells[i].cube && DusmereIds::GoalCubeCheck(ground.cells[i].number))
        {
            reaches[i] = 1;
            todo.push_back(i);
        }
    }
    *goals = !todo.empty();
    while (!todo.empty())
    {
        const int i = todo.back();
        todo.pop_back();
        const int column = i % ground.columns;
        const int row = i / ground.columns;
        for (int side = 0; side < DusmereLevelCheck::SIDE_COUNT; side++)
        {
            const int c = column + STEP_COLUMNS[side];
            const int r = row + STEP_ROWS[side];
            const int j = c + r * ground.columns;
            if (c < 0 || r < 0 || c >= ground.columns || r >= ground.rows || reaches[j])
            {
                continue;
            }
            // From j back to i: the same pair of edges.
            const DusmereLevelCheck::Side back = FACING[side];
            if (CrossableCheck(ground.cells[j], back, ground.cells[i], maxChange))
            {
                reaches[j] = 1;
                todo.push_back(j);
            }
        }
    }
    return reaches;
}

// The cell the world puts the start point in, as the world manager finds it; -1 over none.
int StartCellGet(const DusmereLevelCheck::Ground& ground)
{
    const Point2<float>& size = ground.cubeSize;
    if (!ground.startGiven || !(size.x > 0.0f && size.y > 0.0f))
    {
        return -1;
    }
    const float x = size.x * 0.5f + ground.start.x * size.x;
    const float z = size.y * 0.5f + ground.start.y * size.y;
    if (!(x >= 0.0f && z >= 0.0f))
    {
        return -1;
    }
    const float column = std::trunc(x / size.x);
    const float row = std::trunc(z / size.y);
    if (!(column < static_cast<float>(ground.columns) && row < static_cast<float>(ground.rows)))
    {
        return -1;
    }
    return static_cast<int>(column) + static_cast<int>(row) * ground.columns;
}
} // namespace

DusmereLevelCheck::Ground DusmereLevelCheck::WorldGroundGet(VornManagerCommon& world)
{
    Ground ground;
    ground.columns = static_cast<int>(std::trunc(world.worldSizeInCubes.x));
    ground.rows = static_cast<int>(std::trunc(world.worldSizeInCubes.y));
    ground.cubeSize = world.cubeSizeInUnits;
    const int count = world.cubes.SizeGet();
    ground.cells.resize(count > 0 ? count : 0);
    for (int i = 0; i < count; i++)
    {
        VornCubeCommon* cube = world.cubes[i];
        if (!cube)
        {
            continue;
        }
        Cell& cell = ground.cells[i];
        cell.cube = true;
        cell.number = cube->templateNumber;
        cell.moving = dynamic_cast<VornMovingCube*>(cube) != nullptr;
        cell.edges[RIGHT] = CubeTop::RightEdgeTopGet(cube);
        cell.edges[LEFT] = CubeTop::LeftEdgeTopGet(cube);
        cell.edges[BACK] = CubeTop::BackEdgeTopGet(cube);
        cell.edges[FRONT] = CubeTop::FrontEdgeTopGet(cube);
    }
    JSONValue* definition = world.levelDefinition;
    ground.startGiven = definition && definition->Point2FCheck("PlayerStartPointInCubes");
    if (ground.startGiven)
    {
        ground.start = *definition->Get("PlayerStartPointInCubes");
    }
    return ground;
}

bool DusmereLevelCheck::FilesGroundGet(FileManager* files, int n, Ground* ground)
{
    *ground = Ground();
    VornLevelCheck::Shape shape;
    VornMapFile map;
    if (!files || !VornLevelCheck::ShapeLoad(files, n, &shape, &map))
    {
        return false;
    }
    ground->columns = shape.columns;
    ground->rows = shape.rows;
    ground->cubeSize = shape.cubeSize;
    ground->cells.resize(map.cells.SizeGet());
    for (int i = 0; i < map.cells.SizeGet(); i++)
    {
        const VornLevelCheck::CellCube cube = VornLevelCheck::CellCubeGet(shape, map, i);
        if (!cube.cubeTemplate)
        {
            continue;
        }
        Cell& cell = ground->cells[i];
        cell.cube = true;
        cell.number = cube.number;
        cell.moving = cube.moving;
        cell.edges[RIGHT] = cube.TopGet(VornCubeCommon::TOP_RIGHT_EDGE);
        cell.edges[LEFT] = cube.TopGet(VornCubeCommon::TOP_LEFT_EDGE);
        cell.edges[BACK] = cube.TopGet(VornCubeCommon::TOP_BACK_EDGE);
        cell.edges[FRONT] = cube.TopGet(VornCubeCommon::TOP_FRONT_EDGE);
    }
    ground->startGiven = shape.definition->Point2FCheck("PlayerStartPointInCubes");
    if (ground->startGiven)
    {
        ground->start = *shape.definition->Get("PlayerStartPointInCubes");
    }
    shape.definition->Deinit();
    delete shape.definition;
    map.Deinit();
    return true;
}

int DusmereLevelCheck::Check(const Ground& ground, int n, float maxAltitudeChange)
{
    column = row = -1;
    moved = false;
    if (ground.columns < 1 || ground.cells.size() != static_cast<size_t>(ground.columns) * ground.rows)
    {
        return 0;
    }
    bool goals = false;
    const std::vector<char> reaches = GoalReachGet(ground, maxAltitudeChange, &goals);
    int faults = 0;
    if (!goals)
    {
        WarningPrintf("Level %d has no goal cube (Numbers 180 to 184): it can be lost but not won.\n", n);
        faults++;
    }
    const auto usable = [&](int i)
    {
        const Cell& cell = ground.cells[i];
        return cell.cube && !DusmereIds::DeadlyCubeCheck(cell.number) && (!goals || reaches[i]);
    };
    const int start = StartCellGet(ground);
    if (start >= 0 && usable(start))
    {
        column = start % ground.columns;
        row = start / ground.columns;
        return faults;
    }
    // The usable cube nearest the start, a goal only when nothing else will do.
    const Point2<float> from = ground.startGiven ? ground.start : Point2<float>();
    int best = -1;
    float bestDistance = 0.0f;
    bool bestGoal = true;
    for (int i = 0; i < static_cast<int>(ground.cells.size()); i++)
    {
        if (!usable(i))
        {
            continue;
        }
        const float dx = static_cast<float>(i % ground.columns) - from.x;
        const float dz = static_cast<float>(i / ground.columns) - from.y;
        const float distance = dx * dx + dz * dz;
        const bool goal = DusmereIds::GoalCubeCheck(ground.cells[i].number);
        if (best < 0 || (bestGoal && !goal) || (goal == bestGoal && distance < bestDistance))
        {
            best = i;
            bestDistance = distance;
            bestGoal = goal;
        }
    }
    char why[256];
    char given[64];
    snprintf(given, sizeof(given), "%.7g|%.7g", static_cast<double>(ground.start.x),
             static_cast<double>(ground.start.y));
    if (!ground.startGiven)
    {
        snprintf(why, sizeof(why), "Level %d has no \"PlayerStartPointInCubes\"", n);
    }
    else if (start < 0 || !ground.cells[start].cube)
    {
        snprintf(why, sizeof(why), "Level %d's \"PlayerStartPointInCubes\" \"%s\" stands over no cube", n,
                 given);
    }
    else if (DusmereIds::DeadlyCubeCheck(ground.cells[start].number))
    {
        snprintf(why, sizeof(why),
                 "Level %d's \"PlayerStartPointInCubes\" \"%s\" stands on a deadly cube (Number %d)", n,
                 given, ground.cells[start].number);
    }
    else
    {
        snprintf(why, sizeof(why),
                 "Level %d's \"PlayerStartPointInCubes\" \"%s\" reaches no goal cube by steps of at most "
                 "\"MaxAltitudeChange\" %.7g",
                 n, given, static_cast<double>(maxAltitudeChange));
    }
    if (best < 0)
    {
        WarningPrintf("%s; there is no cube to start on instead.\n", why);
        return faults + 1;
    }
    column = best % ground.columns;
    row = best / ground.columns;
    moved = true;
    WarningPrintf("%s; the hero starts on column %d, row %d, the nearest cube %s.\n", why, column, row,
                  goals ? "from which a goal can be reached" : "that does not kill");
    return faults + 1;
}

int DusmereLevelCheck::CheckAll(FileManager* files, float maxAltitudeChange)
{
    int faults = 0;
    Ground ground;
    for (int n = 1; FilesGroundGet(files, n, &ground); n++)
    {
        DusmereLevelCheck check;
        faults += check.Check(ground, n, maxAltitudeChange);
    }
    return faults;
}

Point3<float> DusmereLevelCheck::StartPointGet(VornManagerCommon& world) const
{
    const Point2<float>& size = world.cubeSizeInUnits;
    Point3<float> point(size.x * 0.5f + static_cast<float>(column) * size.x, 0.0f,
                        size.y * 0.5f + static_cast<float>(row) * size.y);
    if (VornCubeCommon* cube = world.CubeGet(point))
    {
        point.y = cube->FaceUpAltitudeGet();
    }
    return point;
}
} // namespace Velmora
