/*
 * Finds the cells of a level's grid the hero can get to, by a flood fill that alternates with a
 * look at the sprites. Run clears the former marks, floods from the start over the edges
 * CrossCheck lets through, then asks SpritesTouch whether a reached cell opens a door or gives a
 * rider; if so, the reached cells are queued again. The marks, opened doors, broken walls and
 * rider stay after the run for GoalCheck and BlockersGet, which belong after Run.
 */
#include "DusmereReach.h"

#include "DusmereIds.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Velmora
{
namespace
{
using ReachCell = DusmereLevelCheck::Cell;
using ReachSprite = DusmereLevelCheck::Sprite;

// The step to the neighbour on each side, in cells, and the neighbour's edge that meets it.
const int REACH_STEP_COLUMNS[DusmereLevelCheck::SIDE_COUNT] = {1, -1, 0, 0};
const int REACH_STEP_ROWS[DusmereLevelCheck::SIDE_COUNT] = {0, 0, -1, 1};
const int REACH_FACING[DusmereLevelCheck::SIDE_COUNT] = {DusmereLevelCheck::LEFT, DusmereLevelCheck::RIGHT,
                                                         DusmereLevelCheck::FRONT, DusmereLevelCheck::BACK};
// A rhino keeps up to this much less deep than it was placed (behind the middle of its row).
const float RHINO_DEPTH_SLACK = 4.0f;

// The cells a closed span of x (or z) from lo to hi lies over, from first to last of count cells
// of the size; false when none does.
bool SpanGet(float lo, float hi, float size, int count, int* first, int* last)
{
    if (!(lo <= hi) || !(size > 0.0f))
    {
        return false;
    }
    // Floor, not truncation: a span from -20 to -5 over cells of 32 ends in cell -1 and is
    // rejected, where truncation would give cell 0.
    const double from = std::floor(static_cast<double>(lo) / size);
    const double to = std::floor(static_cast<double>(hi) / size);
    // Tested and clamped while still double, since casting an out-of-range value to int is
    // undefined. With size 32 and count 10, a span from -5 to 70 gives -1 and 2, clamped to cells
    // 0 to 2.
    if (!(to >= 0.0 && from < count))
    {
        return false;
    }
    *first = from < 0.0 ? 0 : static_cast<int>(from);
    *last = to >= count ? count - 1 : static_cast<int>(to);
    return true;
}
} // namespace

DusmereReach::DusmereReach(const DusmereLevelCheck::Ground& ground, float maxChange, float doorDistance)
    : ground(ground), maxChange(maxChange), doorDistance(doorDistance)
{
}

// Column and row are checked apart, so a step off the end of a row does not wrap: with 10 columns,
// the cell right of 19 would be in column 10 and gives -1, not cell 20.
int DusmereReach::NeighbourGet(int cell, int side) const
{
    const int column = cell % ground.columns + REACH_STEP_COLUMNS[side];
    const int row = cell / ground.columns + REACH_STEP_ROWS[side];
    if (column < 0 || row < 0 || column >= ground.columns || row >= ground.rows)
    {
        return -1;
    }
    return column + row * ground.columns;
}

bool DusmereReach::DoorOpenedCheck(int cell) const
{
    const int number = ground.cells[static_cast<size_t>(cell)].number;
    return DusmereIds::DoorCubeCheck(number) && doorsOpen[number - DusmereIds::DOOR_FIRST];
}

int DusmereReach::EdgesGet(int cell, int side, float out[2]) const
{
    const ReachCell& c = ground.cells[static_cast<size_t>(cell)];
    out[0] = c.edges[side];
    if (!DoorOpenedCheck(cell))
    {
        return 1;
    }
    // The whole cube moves: every edge by the door's distance.
    out[1] = c.edges[side] + DusmereIds::DoorOpenedOffsetGet(c.number, doorDistance);
    return 2;
}

bool DusmereReach::CrossCheck(int from, int side, int to, bool breaking)
{
    const ReachCell& a = ground.cells[static_cast<size_t>(from)];
    const ReachCell& b = ground.cells[static_cast<size_t>(to)];
    if (!a.cube || !b.cube)
    {
        return false;
    }
    // A moving cube or a broken wall at either end skips the height test, but only after both
    // cells are known to have a cube.
    if (a.moving || b.moving || wallsOpen[static_cast<size_t>(from)] || wallsOpen[static_cast<size_t>(to)])
    {
        return true;
    }
    const int facing = REACH_FACING[side];
    float here[2];
    float there[2];
    const int hereCount = EdgesGet(from, side, here);
    const int thereCount = EdgesGet(to, facing, there);
    // A rider pushing along x lowers a wall that stands higher than its own cube's edge until it
    // no longer does.
    if (breaking && rider && (side == DusmereLevelCheck::RIGHT || side == DusmereLevelCheck::LEFT) &&
        DusmereIds::WallCubeCheck(b.number))
    {
        for (int i = 0; i < hereCount; i++)
        {
            if (DusmereIds::WallAboveCheck(b.edges[facing], here[i]))
            {
                // Flood marks this cell as reached once true is returned, which is why Run can
                // clear wallsOpen through reachedList alone. A caller that passes breaking must
                // mark the cell too.
                wallsOpen[static_cast<size_t>(to)] = 1;
                return true;
            }
        }
    }
    // One pair of heights within the step is enough: two opened doors side by side give four
    // pairs, each door taken as closed or as opened.
    for (int i = 0; i < hereCount; i++)
    {
        for (int j = 0; j < thereCount; j++)
        {
            if (!DusmereIds::StepTooHighCheck(here[i], there[j], maxChange))
            {
                return true;
            }
        }
    }
    return false;
}

void DusmereReach::Flood()
{
    while (!todo.empty())
    {
        const int i = todo.back();
        todo.pop_back();
        for (int side = 0; side < DusmereLevelCheck::SIDE_COUNT; side++)
        {
            const int j = NeighbourGet(i, side);
            if (j >= 0 && !reached[static_cast<size_t>(j)] && CrossCheck(i, side, j, true))
            {
                reached[static_cast<size_t>(j)] = 1;
                reachedList.push_back(j);
                todo.push_back(j);
            }
        }
    }
}

// Works out which hero positions would touch the sprite, then looks for a reached cell under them.
// A cell counts as soon as part of it lies in the span.
bool DusmereReach::TouchCheck(const ReachSprite& sprite, float x0, float x1, float slack) const
{
    const Box3<float>& hero = ground.heroBox;
    const Box3<float>& box = sprite.box;
    const float z = sprite.position.z;
    const float tolerance = VornSprite::COLLISION_DEPTH_TOLERANCE + slack;
    // The hero's depth: within the tolerance of the sprite's, the two boxes meeting along z.
    const float zLow = std::max(z - tolerance, z - slack + box.z - hero.z - hero.depth);
    // With the sprite at z 100, no slack, its box from -10 with depth 20 and the hero's from -5
    // with depth 10, the boxes meet for a hero z from 85 to 115; the tolerance may narrow that
    // further.
    const float zHigh = std::min(z + tolerance, z + slack + box.z + box.depth - hero.z);
    int rowFirst = 0;
    int rowLast = 0;
    if (!SpanGet(zLow, zHigh, ground.cubeSize.y, ground.rows, &rowFirst, &rowLast))
    {
        return false;
    }
    int columnFirst = 0;
    int columnLast = ground.columns - 1;
    // When either one is wide, x is not tested and the full rows count. Otherwise the span covers
    // the sprite's whole way from x0 to x1 at once.
    if (!sprite.wide && !ground.heroWide &&
        !SpanGet(x0 + box.x - hero.x - hero.width, x1 + box.x + box.width - hero.x, ground.cubeSize.x,
                 ground.columns, &columnFirst, &columnLast))
    {
        return false;
    }
    for (int row = rowFirst; row <= rowLast; row++)
    {
        for (int column = columnFirst; column <= columnLast; column++)
        {
            if (reached[static_cast<size_t>(column + row * ground.columns)])
            {
                return true;
            }
        }
    }
    return false;
}

// Extends left and right from the cube under the sprite while the next one can be crossed. Off the
// grid or over no cube, both ends stay at the sprite's x. Doors opened meanwhile can lengthen the
// walk between two rounds of Run.
void DusmereReach::WalkGet(const ReachSprite& sprite, float* x0, float* x1)
{
    *x0 = *x1 = sprite.position.x;
    const Point2<float>& size = ground.cubeSize;
    const float x = sprite.position.x;
    const float z = sprite.position.z;
    // The cube under it, as the world finds it.
    if (!(x >= 0.0f && z >= 0.0f && x / size.x < ground.columns && z / size.y < ground.rows))
    {
        return;
    }
    const int column = static_cast<int>(x / size.x);
    const int row = static_cast<int>(z / size.y);
    int left = column + row * ground.columns;
    int right = left;
    if (!ground.cells[static_cast<size_t>(left)].cube)
    {
        return;
    }
    // Passing false keeps the rhino's walk from breaking walls, which would change the state of
    // the hero's run. The grid's edge, where NeighbourGet gives -1, ends the loop at the latest.
    for (int next = NeighbourGet(left, DusmereLevelCheck::LEFT);
         next >= 0 && CrossCheck(left, DusmereLevelCheck::LEFT, next, false);
         next = NeighbourGet(left, DusmereLevelCheck::LEFT))
    {
        left = next;
    }
    for (int next = NeighbourGet(right, DusmereLevelCheck::RIGHT);
         next >= 0 && CrossCheck(right, DusmereLevelCheck::RIGHT, next, false);
         next = NeighbourGet(right, DusmereLevelCheck::RIGHT))
    {
        right = next;
    }
    *x0 = static_cast<float>(left % ground.columns) * size.x;
    *x1 = static_cast<float>(right % ground.columns + 1) * size.x;
}

// Gives true only for something newly opened, since Run repeats on true. A sprite that is no key
// is handled as a rhino, so the ground's list must hold no third kind.
bool DusmereReach::SpritesTouch()
{
    bool opened = false;
    for (const ReachSprite& sprite : ground.sprites)
    {
        if (DusmereIds::KeyCheck(sprite.number))
        {
            bool& open = doorsOpen[DusmereIds::KeyDoorGet(sprite.number) - DusmereIds::DOOR_FIRST];
            if (!open && TouchCheck(sprite, sprite.position.x, sprite.position.x, 0.0f))
            {
                open = opened = true;
            }
        }
        else if (!rider)
        {
            float x0 = 0.0f;
            float x1 = 0.0f;
            WalkGet(sprite, &x0, &x1);
            if (TouchCheck(sprite, x0, x1, RHINO_DEPTH_SLACK))
            {
                rider = opened = true;
            }
        }
    }
    return opened;
}

void DusmereReach::Run(int start)
{
    const size_t count = ground.cells.size();
    // A run costs what it reaches: only the last run's marks are cleared.
    if (reached.size() != count)
    {
        reached.assign(count, 0);
        wallsOpen.assign(count, 0);
    }
    for (int i : reachedList)
    {
        reached[static_cast<size_t>(i)] = 0;
        wallsOpen[static_cast<size_t>(i)] = 0;
    }
    // Reset before start is checked, so a start outside the grid leaves an empty result instead of
    // the last one.
    reachedList.clear();
    todo.clear();
    std::fill(doorsOpen, doorsOpen + DOOR_KINDS, false);
    rider = false;
    if (start < 0 || static_cast<size_t>(start) >= count)
    {
        return;
    }
    reached[static_cast<size_t>(start)] = 1;
    reachedList.push_back(start);
    todo.push_back(start);
    // Ends because a further round needs a door kind or the rider newly opened, and neither is
    // undone during a run: at most 5 rounds open something, so there are at most 6 floods.
    for (;;)
    {
        Flood();
        if (!SpritesTouch())
        {
            return;
        }
        // What opened may open a way from any cell reached.
        todo = reachedList;
    }
}

bool DusmereReach::GoalCheck() const
{
    for (int i : reachedList)
    {
        if (DusmereIds::GoalCubeCheck(ground.cells[static_cast<size_t>(i)].number))
        {
            return true;
        }
    }
    return false;
}

std::string DusmereReach::BlockersGet() const
{
    std::string out;
    bool named[DOOR_KINDS] = {};
    bool wallNamed = false;
    const auto add = [&out](const char* text)
    {
        out += out.empty() ? "" : "; ";
        out += text;
    };
    for (size_t i = 0; i < ground.cells.size(); i++)
    {
        const ReachCell& cell = ground.cells[i];
        const bool door = DusmereIds::DoorCubeCheck(cell.number);
        const bool wall = DusmereIds::WallCubeCheck(cell.number) && !wallsOpen[i];
        // A moving cube is left out because CrossCheck lets it pass at any height. The door test
        // must come before the index into named, which holds door Numbers only.
        if (!cell.cube || cell.moving || !(door || wall) ||
            (door && named[cell.number - DusmereIds::DOOR_FIRST]) || (wall && wallNamed))
        {
            continue;
        }
        // Beside (or on) what was reached, and with a cube beyond it that was not.
        bool beside = reached[i] != 0;
        bool beyond = false;
        for (int side = 0; side < DusmereLevelCheck::SIDE_COUNT; side++)
        {
            const int j = NeighbourGet(static_cast<int>(i), side);
            beside = beside || (j >= 0 && reached[static_cast<size_t>(j)]);
            beyond = beyond || (j >= 0 && !reached[static_cast<size_t>(j)] &&
                                ground.cells[static_cast<size_t>(j)].cube);
        }
        // An unreached door or wall beside a reached cell is named. A reached one is named only if
        // an unreached cube lies next to it, as otherwise it holds nothing back.
        if (!beside || (reached[i] && !beyond))
        {
            continue;
        }
        char text[192];
        const int column = static_cast<int>(i) % ground.columns;
        const int row = static_cast<int>(i) / ground.columns;
        if (wall)
        {
            // A rider breaks only a wall it pushes against along x, higher than its own cube.
            snprintf(
                text, sizeof(text),
                rider
                    ? "the breakable wall of Number %d at column %d, row %d is pushed by no rider along its "
                      "row from a lower cube"
                    : "the breakable wall of Number %d at column %d, row %d has no rider: no rhino that can "
                      "be ridden is within the hero's reach",
                cell.number, column, row);
            wallNamed = true;
        }
        else if (!doorsOpen[cell.number - DusmereIds::DOOR_FIRST])
        {
            snprintf(text, sizeof(text),
                     "the door of Number %d at column %d, row %d opens with no key the hero can reach",
                     cell.number, column, row);
        }
        else
        {
            // The key was touched and the last flood tried the door at both of its heights, so the
            // step is what remains to report.
            snprintf(text, sizeof(text),
                     "the door of Number %d at column %d, row %d ends out of a step's reach once open "
                     "(\"DoorDistance\" %.7g)",
                     cell.number, column, row, static_cast<double>(doorDistance));
        }
        if (door)
        {
            named[cell.number - DusmereIds::DOOR_FIRST] = true;
        }
        add(text);
    }
    return out;
}
} // namespace Velmora
