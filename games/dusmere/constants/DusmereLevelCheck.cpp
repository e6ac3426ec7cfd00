/*
 * Decides whether a level can be won from its start, and picks another start cell when it cannot.
 * A level is first boiled down to a Ground, either from the loaded world or from its files; Check
 * then sees only that Ground and the constants. Check floods the grid from the level's start with
 * DusmereReach, then tries safe values for the constants (ConstantsMend), and only then searches
 * the other cubes for a start. The constants record is shared and written to, so a value mended
 * for one level holds for whatever is checked next with the same record. StartPointGet reads the
 * column and row that Check leaves behind.
 */
#include "DusmereLevelCheck.h"

#include "ConstReader.h"
#include "CubeTop.h"
#include "Debug.h"
#include "DusmereConstants.h"
#include "DusmereIds.h"
#include "DusmereReach.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "Vorn/VornLevelCheck.h"
#include "Vorn/VornManagerCommon.h"
#include "Vorn/VornMapFile.h"
#include "Vorn/VornMovingCube.h"
#include "Vorn/VornSprite.h"
#include "WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace Velmora
{
namespace
{
// The cell the world puts the start point in, as the world manager finds it; -1 over none.
int StartCellGet(const DusmereLevelCheck::Ground& ground)
{
    const Point2<float>& size = ground.cubeSize;
    // Written as a negated "above 0" so that a NaN size is refused as well; both sizes are
    // divisors below.
    if (!ground.startGiven || !(size.x > 0.0f && size.y > 0.0f))
    {
        return -1;
    }
    // Start points count in cells from the centre of the first one, hence the added half cell.
    // With cubes 40 wide, a start of 2.6 gives 20 + 104 = 124, and 124 / 40 = 3.1 is column 3; a
    // start of 2.4 gives 116 and column 2.
    const float x = size.x * 0.5f + ground.start.x * size.x;
    const float z = size.y * 0.5f + ground.start.y * size.y;
    // Must come before the truncation: trunc rounds towards zero, so a point just outside the grid
    // at -0.4 cells would otherwise count as column 0. NaN fails here too.
    if (!(x >= 0.0f && z >= 0.0f))
    {
        return -1;
    }
    const float column = std::trunc(x / size.x);
    const float row = std::trunc(z / size.y);
    // Compared as floats, before any conversion, because casting a float too large for an int is
    // undefined.
    if (!(column < static_cast<float>(ground.columns) && row < static_cast<float>(ground.rows)))
    {
        return -1;
    }
    return static_cast<int>(column) + static_cast<int>(row) * ground.columns;
}

// Why a run reaches no goal, to follow "reaches no goal cube": the doors and walls in the way, or
// else the steps.
std::string NoGoalWhyGet(const DusmereReach& reach, float maxChange)
{
    // Describes the run made last, so the caller has to call Run on this reach first.
    const std::string blockers = reach.BlockersGet();
    if (!blockers.empty())
    {
        return " (" + blockers + ")";
    }
    char text[96];
    snprintf(text, sizeof(text), " by steps of at most \"MaxAltitudeChange\" %.7g",
             static_cast<double>(maxChange));
    return text;
}

// The safe value of a constant of the record's table.
float SafeGet(DusmereConstants& constants, const char* key)
{
    // Matches by the key's text; a key that is not in the table yields 0, so the names passed in
    // have to be spelled as the table spells them.
    for (const ConstKey& entry : constants.KeysGet())
    {
        if (strcmp(entry.key, key) == 0)
        {
            return static_cast<float>(entry.safe.number);
        }
    }
    return 0.0f;
}

// A start that reaches no goal by the constants' values but would by the safe values of some of
// the constants that shape the ways (the climbing limit, the doors' distance): the fewest such
// constants, the table's first, are warned and read as their safe values. The number of faults.
int ConstantsMend(const DusmereLevelCheck::Ground& ground, int n, int start, const std::string& why,
                  DusmereConstants& constants)
{
    struct Trial
    {
        // One constant that may be mended. The value points into the caller's record, so writing
        // through it changes the constant itself; tried says whether the safe value could open a
        // way at all.
        const char* key;
        float* value;
        float safe;
        bool tried;
    };
    bool doors = false;
    for (const DusmereLevelCheck::Cell& cell : ground.cells)
    {
        doors = doors || (cell.cube && DusmereIds::DoorCubeCheck(cell.number));
    }
    Trial trials[] = {
        {"MaxAltitudeChange", &constants.MAX_ALTITUDE_CHANGE, SafeGet(constants, "MaxAltitudeChange"), false},
        {"DoorDistance", &constants.DOOR_DISTANCE, SafeGet(constants, "DoorDistance"), false},
    };
    // A larger step limit only opens more; a door's distance matters only with doors.
    trials[0].tried = *trials[0].value < trials[0].safe;
    // Either direction counts, unlike the step limit: a shorter or a longer distance may bring a
    // door's end within a step's reach.
    trials[1].tried = doors && *trials[1].value != trials[1].safe;
    const int count = static_cast<int>(sizeof(trials) / sizeof(trials[0]));
    // Each bit of set stands for one trial: 1 is the step limit alone, 2 the door distance alone,
    // 3 both. Counting up therefore tries single constants before the pair. That order holds for
    // two entries only; with a third, set 3 (two constants) would come before set 4 (one).
    for (int set = 1; set < 1 << count; set++)
    {
        bool usable = true;
        float values[2] = {};
        for (int k = 0; k < count; k++)
        {
            const bool in = (set >> k & 1) != 0;
            usable = usable && (!in || trials[k].tried);
            values[k] = in ? trials[k].safe : *trials[k].value;
        }
        // Skips a set that includes a constant not worth trying. When neither is, every set is
        // skipped and the function returns 0.
        if (!usable)
        {
            continue;
        }
        // The trial values go into a reach of their own; the record stays untouched until a set is
        // known to lead to a goal.
        DusmereReach reach(ground, values[0], values[1]);
        reach.Run(start);
        if (!reach.GoalCheck())
        {
            continue;
        }
        char given[64];
        snprintf(given, sizeof(given), "%.7g|%.7g", static_cast<double>(ground.start.x),
                 static_cast<double>(ground.start.y));
        int faults = 0;
        for (int k = 0; k < count; k++)
        {
            if (set >> k & 1)
            {
                // Warned before the value is overwritten, since the text quotes the old one.
                WarningPrintf(
                    "Constant \"%s\" is %.7g; with it level %d's \"PlayerStartPointInCubes\" \"%s\" "
                    "reaches no goal cube%s: it reads as %.7g.\n",
                    trials[k].key, static_cast<double>(*trials[k].value), n, given, why.c_str(),
                    static_cast<double>(trials[k].safe));
                *trials[k].value = trials[k].safe;
                faults++;
            }
        }
        // A door opens within its time at its new distance too.
        return faults + (set & 2 ? constants.RulesApply(nullptr) : 0);
    }
    // Nothing was changed, so a reach the caller built from these constants still agrees with
    // them.
    return 0;
}
} // namespace

void DusmereLevelCheck::SpriteRead(JSONValue* definition, int number, const Point3<float>& position,
                                   Ground* ground)
{
    JSONValue* spriteTemplate = VornManagerCommon::SpriteTemplateFind(definition, number);
    if (!spriteTemplate)
    {
        return;
    }
    if (DusmereIds::RhinoCheck(number))
    {
        // Stays all zero when the template has no "Skills" text; RideableCheck then decides on
        // those zeros.
        int skills[VornSprite::SKILL_COUNT] = {};
        if (const char* text = *spriteTemplate->Get("Skills"))
        {
            VornSprite::SkillsParse(text, skills);
        }
        if (!DusmereIds::RideableCheck(skills))
        {
            return;
        }
    }
    else if (!DusmereIds::KeyCheck(number))
    {
        return;
    }
    Sprite sprite;
    sprite.number = number;
    sprite.position = position;
    sprite.box = VornSprite::TemplateBoxRead(
        spriteTemplate, VornManagerCommon::CollisionDepthDefaultGet(definition), &sprite.wide);
    ground->sprites.push_back(sprite);
}

void DusmereLevelCheck::HeroRead(JSONValue* definition, Ground* ground)
{
    JSONValue* hero = VornManagerCommon::SpriteTemplateFind(definition, DusmereIds::HERO_TEMPLATE);
    // Assumed wide until a template says otherwise: TemplateBoxRead overwrites the flag only when
    // the template is found.
    ground->heroWide = true;
    if (hero)
    {
        ground->heroBox = VornSprite::TemplateBoxRead(
            hero, VornManagerCommon::CollisionDepthDefaultGet(definition), &ground->heroWide);
    }
}

DusmereLevelCheck::Ground DusmereLevelCheck::WorldGroundGet(VornManagerCommon& world)
{
    Ground ground;
    ground.columns = static_cast<int>(std::trunc(world.worldSizeInCubes.x));
    ground.rows = static_cast<int>(std::trunc(world.worldSizeInCubes.y));
    ground.cubeSize = world.cubeSizeInUnits;
    const int count = world.cubes.SizeGet();
    // Sized by the world's cube list and not by columns × rows; Check compares the two and turns
    // the ground down if they differ.
    ground.cells.resize(count > 0 ? count : 0);
    for (int i = 0; i < count; i++)
    {
        VornCubeCommon* cube = world.cubes[i];
        if (!cube)
        {
            // An empty place keeps the default Cell, whose cube flag is false, so indexes still
            // line up with the grid.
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
    // Sprites and the hero are read through their templates, which live in the definition; without
    // one the sprite list stays empty and the hero stays wide.
    if (definition)
    {
        for (int i = 0; i < world.sprites.SizeGet(); i++)
        {
            const VornSprite* sprite = world.sprites[i];
            // The sprite's third coordinate is kept in depth, apart from its two-part position.
            SpriteRead(definition, sprite->templateNumber,
                       Point3<float>(sprite->position.x, sprite->position.y, sprite->depth), &ground);
        }
        HeroRead(definition, &ground);
    }
    return ground;
}

bool DusmereLevelCheck::FilesGroundGet(FileManager* files, int n, Ground* ground)
{
    *ground = Ground();
    VornLevelCheck::Shape shape;
    VornMapFile map;
    // The ground has been reset by now, so a failed load leaves an empty one and not the previous
    // level's.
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
    // As the world makes them: the mood sprites (at the origin), then the map's.
    JSONValue* moods = shape.definition->Get("VornMoodSprites");
    // The array test sits in the loop condition, so a definition without a mood list simply makes
    // no passes.
    for (int i = 0; moods->ArrayCheck() && i < moods->SizeGet(); i++)
    {
        const char* name = *moods->Get(i)->Get("VornSpriteTemplate");
        JSONValue* mood = VornManagerCommon::SpriteTemplateFind(shape.definition, name);
        // The list names its templates while SpriteRead looks them up by Number, so an entry whose
        // template has no numeric Number is left out.
        if (mood && mood->Get("Number")->_valueType == JSONValue::TYPE_NUMBER)
        {
            SpriteRead(shape.definition, WholeNumber::IntRead(mood->Get("Number"), "Number"), Point3<float>(),
                       ground);
        }
    }
    for (int i = 0; i < map.sprites.SizeGet(); i++)
    {
        const VornMapFile::SpriteRecord& record = map.sprites[i];
        SpriteRead(shape.definition, record.number, Point3<float>(record.x, record.y, record.z), ground);
    }
    HeroRead(shape.definition, ground);
    // The definition is released here, so every read from it, the sprites and the hero included,
    // has to come earlier. The ground holds plain values only and outlives it.
    shape.definition->Deinit();
    delete shape.definition;
    map.Deinit();
    return true;
}

int DusmereLevelCheck::Check(const Ground& ground, int n, DusmereConstants& constants)
{
    // Cleared first so that a record used again carries nothing over; after the early return below
    // PlayableCheck is false.
    column = row = -1;
    moved = false;
    goal = false;
    // The rest divides by columns and indexes cells by column + row × columns, so a ground whose
    // cell count does not fit its grid is refused. This returns 0 faults although the level then
    // counts as not playable.
    if (ground.columns < 1 || ground.cells.size() != static_cast<size_t>(ground.columns) * ground.rows)
    {
        return 0;
    }
    const int count = static_cast<int>(ground.cells.size());
    bool goals = false;
    for (const Cell& cell : ground.cells)
    {
        goals = goals || (cell.cube && DusmereIds::GoalCubeCheck(cell.number));
    }
    goal = goals;
    int faults = 0;
    // The check goes on after this: a start is still settled, by the simpler rule that the cube
    // must not kill.
    if (!goals)
    {
        WarningPrintf("Level %d has no goal cube (Numbers 180 to 184): it can be lost but not won.\n", n);
        faults++;
    }
    const auto usable = [&](int i)
    {
        const Cell& cell = ground.cells[static_cast<size_t>(i)];
        return cell.cube && !DusmereIds::DeadlyCubeCheck(cell.number);
    };
    // Built once and run again for each candidate further down. That is sound because the search
    // is only reached when ConstantsMend has changed nothing.
    DusmereReach reach(ground, constants.MAX_ALTITUDE_CHANGE, constants.DOOR_DISTANCE);
    const int start = StartCellGet(ground);
    std::string noGoal;
    if (start >= 0 && usable(start))
    {
        if (goals)
        {
            reach.Run(start);
        }
        // Without goals the reach has not been run, so the first test has to settle it before
        // GoalCheck is asked.
        if (!goals || reach.GoalCheck())
        {
            column = start % ground.columns;
            row = start / ground.columns;
            return faults;
        }
        noGoal = NoGoalWhyGet(reach, constants.MAX_ALTITUDE_CHANGE);
        // A constant may be what keeps the start from the goals.
        const int mended = ConstantsMend(ground, n, start, noGoal, constants);
        // The level's own start is kept, so moved stays false and only the mended constants count
        // as faults.
        if (mended > 0)
        {
            column = start % ground.columns;
            row = start / ground.columns;
            return faults + mended;
        }
    }
    // The usable cube nearest the start from which a goal can be reached, a goal only when
    // nothing else will do. Every cell a failed cube reaches fails too.
    const Point2<float> from = ground.startGiven ? ground.start : Point2<float>();
    std::vector<std::pair<float, int>> order;
    for (int i = 0; i < count; i++)
    {
        if (!usable(i))
        {
            continue;
        }
        // Distances are in cells, as the start is, and are left squared because only their order
        // matters. From a start of 2|3, column 3, row 4 scores 2 and beats column 4, row 3, which
        // scores 1 × 4 = 4.
        const float dx = static_cast<float>(i % ground.columns) - from.x;
        const float dz = static_cast<float>(i / ground.columns) - from.y;
        // A local that hides the member of the same name. A goal is stored as count + i so that
        // one int carries both cell and kind: in a grid of 20 cells, goal cell 7 becomes 27, and
        // 27 % 20 gives 7 back.
        const bool goal = DusmereIds::GoalCubeCheck(ground.cells[static_cast<size_t>(i)].number);
        order.push_back({dx * dx + dz * dz, goal ? count + i : i});
    }
    // Plain cubes first, each kind nearest first, then in grid order.
    std::sort(order.begin(), order.end(),
              [count](const std::pair<float, int>& a, const std::pair<float, int>& b)
              {
                  // When just one of the two is a goal, the plain cube goes first whatever the
                  // distances. The index settles equal distances, so the choice does not depend on
                  // how the sort treats ties.
                  const bool goalA = a.second >= count;
                  const bool goalB = b.second >= count;
                  return goalA != goalB ? goalB
                                        : (a.first != b.first ? a.first < b.first : a.second < b.second);
              });
    std::vector<char> failed(static_cast<size_t>(count), 0);
    int best = -1;
    for (const std::pair<float, int>& candidate : order)
    {
        const int i = candidate.second % count;
        // With nothing to reach, the first candidate in order wins without a run.
        if (!goals)
        {
            best = i;
            break;
        }
        if (failed[static_cast<size_t>(i)])
        {
            continue;
        }
        reach.Run(i);
        if (reach.GoalCheck())
        {
            best = i;
            break;
        }
        // Spares repeated runs inside a closed-off area: if a run from cell 5 reaches 6 and 9 but
        // no goal, neither 6 nor 9 is run later.
        for (int j : reach.ReachedGet())
        {
            failed[static_cast<size_t>(j)] = 1;
        }
    }
    char why[1024];
    char given[64];
    snprintf(given, sizeof(given), "%.7g|%.7g", static_cast<double>(ground.start.x),
             static_cast<double>(ground.start.y));
    if (!ground.startGiven)
    {
        snprintf(why, sizeof(why), "Level %d has no \"PlayerStartPointInCubes\"", n);
    }
    else if (start < 0 || !ground.cells[static_cast<size_t>(start)].cube)
    {
        // This case is tested before the next one because start may be -1 here, which must not be
        // used as an index.
        snprintf(why, sizeof(why), "Level %d's \"PlayerStartPointInCubes\" \"%s\" stands over no cube", n,
                 given);
    }
    else if (DusmereIds::DeadlyCubeCheck(ground.cells[static_cast<size_t>(start)].number))
    {
        snprintf(why, sizeof(why),
                 "Level %d's \"PlayerStartPointInCubes\" \"%s\" stands on a deadly cube (Number %d)", n,
                 given, ground.cells[static_cast<size_t>(start)].number);
    }
    else
    {
        // Only a usable start in a level with goals gets this far, since the others returned or
        // matched above, so noGoal has been filled in.
        snprintf(why, sizeof(why), "Level %d's \"PlayerStartPointInCubes\" \"%s\" reaches no goal cube%s", n,
                 given, noGoal.c_str());
    }
    // Column and row are still -1 here, which makes PlayableCheck false.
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

int DusmereLevelCheck::CheckAll(FileManager* files, DusmereConstants& constants)
{
    int faults = 0;
    Ground ground;
    // Every level past the list is made of the parent files alone: the first stands for them all.
    const int walked = VornLevelCheck::WalkedLevelCountGet(files);
    // Loading is part of the loop condition, so the walk ends at the first level that fails to
    // load; the ground is rebuilt by each call.
    for (int n = 1; n <= walked && FilesGroundGet(files, n, &ground); n++)
    {
        DusmereLevelCheck check;
        // The same constants go to every level, so a value mended for level 2 is what level 3 is
        // checked with.
        faults += check.Check(ground, n, constants);
    }
    return faults;
}

Point3<float> DusmereLevelCheck::StartPointGet(VornManagerCommon& world) const
{
    const Point2<float>& size = world.cubeSizeInUnits;
    // The reverse of StartCellGet: column 3 of cubes 40 wide gives 20 + 120 = 140. It needs a
    // column and row of 0 or more, so call it only after Check has found a cell.
    Point3<float> point(size.x * 0.5f + static_cast<float>(column) * size.x, 0.0f,
                        size.y * 0.5f + static_cast<float>(row) * size.y);
    // The point must already have its x and z, as the cube is looked up by them; with no cube
    // there the altitude stays 0.
    if (VornCubeCommon* cube = world.CubeGet(point))
    {
        point.y = cube->FaceUpAltitudeGet();
    }
    return point;
}
} // namespace Velmora
