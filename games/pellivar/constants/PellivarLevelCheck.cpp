#include "PellivarLevelCheck.h"

#include "Debug.h"
#include "JSONValue.h"
#include "PellivarBubbleFlight.h"
#include "PellivarConstants.h"
#include "PellivarIds.h"
#include "PellivarPlatforms.h"
#include "Vorn/VornLevelCheck.h"
#include "Vorn/VornManagerCommon.h"
#include "Vorn/VornMapFile.h"
#include "Vorn/VornSprite.h"
#include "WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>

namespace Velmora
{
namespace
{
// The game's slice, and the rising speed from which the hero is not on the ground.
const float SLICE_SECONDS = 0.010f;
const float RISING_FAST = 5.0f;
// The most velocities tried above the estimate a level's tiers give: a few whole steps reach.
const int VELOCITY_TRIES_MAX = 1000;
const float NO_ALTITUDE = std::numeric_limits<float>::infinity();

// A cube that carries the hero and the enemies: one that makes a platform.
bool CarriesCheck(int number)
{
    return number != PellivarLevelShape::NO_CUBE && PellivarPlatforms::MakesCheck(number);
}

// The enemies a level must be rid of to be won: devils aside.
bool EnemyToWinCheck(int number)
{
    return number >= PellivarIds::ENEMY_FIRST && number < PellivarIds::DEVIL_FIRST;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    return text;
}

// The cell of a point of the world, as the world manager finds it; false outside the grid.
bool CellAt(const PellivarLevelShape& shape, float x, float z, int* column, int* row)
{
    if (!(x >= 0.0f && z >= 0.0f && shape.cubeSize.x > 0.0f && shape.cubeSize.y > 0.0f))
    {
        return false;
    }
    const float c = std::trunc(x / shape.cubeSize.x);
    const float r = std::trunc(z / shape.cubeSize.y);
    if (!(c < static_cast<float>(shape.columns) && r < static_cast<float>(shape.rows)))
    {
        return false;
    }
    *column = static_cast<int>(c);
    *row = static_cast<int>(r);
    return true;
}

// The altitudes an enemy may come to stand at: its lowest and highest, or none (it falls for ever,
// or onto cubes that carry no one, which it names); on the cube under it, that cube's stand depth,
// else the depth of the altitude it lands at.
struct EnemyGround
{
    // The cube the enemy is set on or whose top its fall may end on: one that carries it widens
    // its altitudes, one that does not is named.
    void CubeTake(const PellivarLevelShape::Cell& cell)
    {
        if (!CarriesCheck(cell.number))
        {
            passThrough = passThrough || cell.number == PellivarIds::CUBE_PASS_THROUGH;
            wall = wall || cell.number == PellivarIds::CUBE_WALL;
            return;
        }
        stands = true;
        low = std::min(low, cell.top);
        high = std::max(high, cell.top);
    }

    bool stands = false;
    float low = NO_ALTITUDE;
    float high = -NO_ALTITUDE;
    bool onCube = false;
    float cubeZ = 0.0f;
    // Cubes that carry no one that it is set on or may land on.
    bool passThrough = false;
    bool wall = false;
};

// An altitude an enemy stands at, where it stands and its box: what a bubble must meet to trap it.
struct EnemyStand
{
    float altitude = 0.0f;
    float z = 0.0f;
    bool boxKnown = false;
    Box3<float> box;
};

// How a bubble blown at the top of a jump traps: its box, and the altitude of the bubbles' ceiling
// (the highest platform's, raised by "BubbleMaxAltitudeOffset"); none without the box.
struct BubbleTrap
{
    bool known = false;
    Box3<float> box;
    float ceiling = 0.0f;
};

// The rules of a level's moves over its shape.
class LevelRules
{
public:
    LevelRules(const PellivarLevelShape& shape) : shape(shape)
    {
        rowTops.resize(static_cast<size_t>(std::max(0, shape.rows)));
        for (size_t i = 0; i < shape.cells.size(); ++i)
        {
            const PellivarLevelShape::Cell& cell = shape.cells[i];
            if (cell.number == PellivarLevelShape::NO_CUBE)
            {
                continue;
            }
            platforms.CubeAdd(cell.number, cell.top, cell.backZ, cell.frontZ);
            const size_t row = i / static_cast<size_t>(shape.columns);
            if (CarriesCheck(cell.number) && row < rowTops.size())
            {
                rowTops[row].push_back(cell.top);
            }
        }
        platforms.Sort();
        for (std::vector<float>& tops : rowTops)
        {
            std::sort(tops.begin(), tops.end());
            tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
        }
    }

    // Where a jump lands the hero, by the game's landing rule: in the air he takes the depth of
    // his altitude and, from his jump's top on, lands on the cube of that depth's row under him
    // whose top is at or above him. Into another row his depth takes him as he rises and falls;
    // in his own row he is over his own cube, and steps onto a higher one only once he has risen
    // over it. The row he lands in, the altitude at which he meets it on his way down and the top
    // he lands on (the highest of that row: where he comes down is his to choose).
    struct Landing
    {
        int row = -1;
        float met = -NO_ALTITUDE;
        float top = 0.0f;
    };

    // The least rise from platform i that lands the hero on a higher cube, and that cube's top
    // (NO_ALTITUDE when none does).
    float RiseNeededGet(size_t i, float* to) const
    {
        const float from = platforms.list[i].altitude;
        const int own = OwnRowGet(i);
        float least = NO_ALTITUDE;
        const std::vector<float>& tops = RowTopsGet(own);
        const auto over = std::upper_bound(tops.begin(), tops.end(), from + PellivarPlatforms::MERGE);
        if (over != tops.end())
        {
            least = std::max(0.0f, *over - from - PellivarPlatforms::MERGE);
            *to = *over;
        }
        RowsWalk(from, NO_ALTITUDE,
                 [&](int row, float low, float)
                 {
                     if (!(low - from < least))
                     {
                         return false;
                     }
                     const std::vector<float>& there = RowTopsGet(row);
                     if (row == own || !LandsCheck(there, low, from))
                     {
                         return true;
                     }
                     least = low - from;
                     *to = *std::max(
                         std::lower_bound(there.begin(), there.end(), low),
                         std::upper_bound(there.begin(), there.end(), from + PellivarPlatforms::MERGE));
                     return false;
                 });
        return least;
    }

    // Where a jump rising rise from platform i lands the hero: of the rows his depth takes him into
    // below a cube's top there, the one he meets first on his way down (his own row's top when
    // none).
    Landing LandingGet(size_t i, float rise) const
    {
        const float from = platforms.list[i].altitude;
        const float top = from + rise;
        const int own = OwnRowGet(i);
        Landing landing;
        landing.row = own;
        landing.top = from;
        const std::vector<float>& tops = RowTopsGet(own);
        const auto over = std::lower_bound(tops.begin(), tops.end(), top + PellivarPlatforms::MERGE);
        if (over != tops.begin() && *(over - 1) > from + PellivarPlatforms::MERGE)
        {
            landing.met = std::min(top, *(over - 1));
            landing.top = *(over - 1);
        }
        RowsWalk(from, top,
                 [&](int row, float low, float high)
                 {
                     const std::vector<float>& there = RowTopsGet(row);
                     if (row == own || !LandsCheck(there, low, from))
                     {
                         return true;
                     }
                     const float met = std::min(high, there.back());
                     if (met > landing.met || (met == landing.met && there.back() > landing.top))
                     {
                         landing.row = row;
                         landing.met = met;
                         landing.top = there.back();
                     }
                     return true;
                 });
        return landing;
    }

    // The altitude of the highest platform the hero reaches from altitude low: landing from each
    // platform he reaches on a higher one, and from the highest walking or falling down to the
    // ones between.
    float ClimbGet(float low, float rise) const
    {
        const std::vector<PlatformData>& list = platforms.list;
        float reached = low;
        for (size_t i = list.size(); i-- > 0;)
        {
            if (list[i].altitude < low - PellivarPlatforms::MERGE)
            {
                continue;
            }
            if (list[i].altitude > reached + PellivarPlatforms::MERGE)
            {
                break;
            }
            reached = std::max(reached, LandingGet(i, rise).top);
        }
        return reached;
    }

    // The largest of the least rises that land the hero higher from each platform from altitude
    // low up to below altitude high, with the two altitudes of that step; 0 without a step.
    float TierRiseGet(float low, float high, float* from, float* to) const
    {
        const std::vector<PlatformData>& list = platforms.list;
        // From the lowest platform up: of equal steps the lowest is named.
        float most = 0.0f;
        bool any = false;
        for (size_t i = list.size(); i-- > 0;)
        {
            if (list[i].altitude < low - PellivarPlatforms::MERGE ||
                list[i].altitude >= high - PellivarPlatforms::MERGE)
            {
                continue;
            }
            float top = 0.0f;
            const float rise = RiseNeededGet(i, &top);
            if (rise < NO_ALTITUDE && (rise > most || !any))
            {
                most = rise;
                *from = list[i].altitude;
                *to = top;
                any = true;
            }
        }
        return most;
    }

    // Whether the hero standing on the cell moves on to another one by walking, walking off and
    // falling, or jumping with a rise of jumpRise.
    bool LeaveCheck(int column, int row, float jumpRise) const
    {
        const float top = shape.CellGet(column, row)->top;
        for (int side : {-1, 1})
        {
            const PellivarLevelShape::Cell* next = shape.CellGet(column + side, row);
            if (!next || next->number == PellivarLevelShape::NO_CUBE ||
                next->top > top + PellivarPlatforms::MERGE)
            {
                continue;
            }
            if (next->number != PellivarIds::CUBE_PASS_THROUGH || FallCatchCheck(column + side, top))
            {
                return true;
            }
        }
        return JumpLandCheck(column, top, jumpRise);
    }

    // Where an enemy at the point comes to stand: on the cube under it, or over none on a cube its
    // fall may end on, when that cube carries it. The game sets it on whatever cube it is over or
    // its fall meets: on a pass-through cube or a wall it walks below the floor or on the rock, out
    // of every bubble's and the hero's reach, and stands nowhere. It falls straight down: each
    // slice it takes the depth of the altitude it had and looks for a cube there, a walk's step to
    // either side, whose top the slice's fall reaches. A cube can catch it only in a row it falls
    // through, and only from below the least altitude at which it looks at that row by more than
    // a slice's fall. Where a cube that carries it may catch it, it may stand there.
    EnemyGround EnemyGroundGet(const Point3<float>& at, const PellivarConstants& constants) const
    {
        EnemyGround ground;
        int column = -1, row = -1;
        const PellivarLevelShape::Cell* under =
            CellAt(shape, at.x, at.z, &column, &row) ? shape.CellGet(column, row) : nullptr;
        if (under && under->number != PellivarLevelShape::NO_CUBE)
        {
            ground.CubeTake(*under);
            ground.onCube = true;
            ground.cubeZ = under->frontZ - PellivarPlatforms::IN_FRONT;
            return ground;
        }
        const float step =
            std::max({std::fabs(constants.ENEMY_VELOCITY_ROBOT), std::fabs(constants.ENEMY_VELOCITY_SPRING),
                      std::fabs(constants.ENEMY_VELOCITY_BEE), std::fabs(constants.ENEMY_VELOCITY_FISH)}) *
                SLICE_SECONDS +
            PellivarPlatforms::MERGE;
        const float drop = std::fabs(constants.FALL_VELOCITY_MAX) * SLICE_SECONDS + PellivarPlatforms::MERGE;
        const float width = shape.cubeSize.x;
        const float depth = shape.cubeSize.y;
        const float columns = static_cast<float>(shape.columns);
        const float left = (at.x - step) / width;
        const float right = (at.x + step) / width;
        if (!(width > 0.0f && depth > 0.0f && right >= 0.0f && left < columns))
        {
            return ground;
        }
        const int first = left <= 0.0f ? 0 : static_cast<int>(left);
        const int last = right >= columns ? shape.columns - 1 : static_cast<int>(right);
        for (int r = 0; r < shape.rows; ++r)
        {
            const float back = static_cast<float>(r) * depth - PellivarPlatforms::MERGE;
            const float front = static_cast<float>(r + 1) * depth + PellivarPlatforms::MERGE;
            // Its first look is from its own depth.
            float lowest = platforms.LowestAtDepthGet(back, front, at.y, at.z);
            if (at.z >= back && at.z <= front)
            {
                lowest = std::min(lowest, at.y);
            }
            for (int c = first; c <= last && lowest < NO_ALTITUDE; ++c)
            {
                const PellivarLevelShape::Cell* cell = shape.CellGet(c, r);
                if (cell->number != PellivarLevelShape::NO_CUBE && cell->top >= lowest - drop)
                {
                    ground.CubeTake(*cell);
                }
            }
        }
        return ground;
    }

    // The depth at which anything at the altitude stands.
    float DepthGet(float y) const { return platforms.DepthGet(y, 0.0f); }
    // The highest altitude of the bubbles.
    float CeilingGet(const PellivarConstants& constants) const
    {
        return (platforms.list.empty() ? 0.0f : platforms.list.front().altitude) +
               constants.BUBBLE_MAX_ALTITUDE_OFFSET;
    }

    // Whether the hero reaches every stand: landing on its tier on his way up from altitude low
    // (each next platform whose step a jump rising rise clears), or from a tier on that way with
    // a bubble he blows at his jump's top.
    bool ReachCheck(float low, float rise, const std::vector<EnemyStand>& stands, const BubbleTrap& trap,
                    const PellivarConstants& constants) const
    {
        const std::vector<PlatformData>& list = platforms.list;
        const float climb = ClimbGet(low, rise);
        std::vector<float> tiers{low};
        for (size_t i = list.size(); i-- > 0;)
        {
            if (list[i].altitude > low + PellivarPlatforms::MERGE &&
                list[i].altitude <= climb + PellivarPlatforms::MERGE)
            {
                tiers.push_back(list[i].altitude);
            }
        }
        for (const EnemyStand& stand : stands)
        {
            bool reached = stand.altitude <= climb + PellivarPlatforms::MERGE;
            for (size_t t = 0; t < tiers.size() && !reached; ++t)
            {
                reached = BubbleReachCheck(tiers[t] + rise, stand, trap, constants);
            }
            if (!reached)
            {
                return false;
            }
        }
        return true;
    }

private:
    // Whether a bubble the hero blows at altitude top traps an enemy at the stand: one of the
    // altitudes the bubble flies through while it can trap (its flight) puts its box over the
    // enemy's, and the depth it stands at there within the collision's reach of the enemy's.
    // Where each stands across is left aside: the hero walks, the bubble drifts and the enemy
    // walks its ledge.
    bool BubbleReachCheck(float top, const EnemyStand& stand, const BubbleTrap& trap,
                          const PellivarConstants& constants) const
    {
        if (!trap.known || !stand.boxKnown)
        {
            return false;
        }
        const float blown = top + constants.PLAYER_SHOOT_BUBBLE_OFFSET.y;
        float low = 0.0f, high = 0.0f;
        if (!PellivarBubbleFlight::TrapRiseGet(constants, trap.ceiling - blown, &low, &high))
        {
            return false;
        }
        // The bubble's points whose box meets the enemy's across the altitude (strictly).
        const Box3<float>& bubble = trap.box;
        const Box3<float>& enemy = stand.box;
        const float under = stand.altitude + enemy.y - bubble.y - bubble.height;
        const float over = stand.altitude + enemy.y + enemy.height - bubble.y;
        if (!(blown + low < over && under < blown + high))
        {
            return false;
        }
        const float from = std::max(blown + low, under);
        const float to = std::min(blown + high, over);
        // The depths whose box meets the enemy's, within the tolerance.
        const float tolerance = VornSprite::COLLISION_DEPTH_TOLERANCE;
        const float zLow = std::max(stand.z + enemy.z - bubble.z - bubble.depth, stand.z - tolerance);
        const float zHigh = std::min(stand.z + enemy.z + enemy.depth - bubble.z, stand.z + tolerance);
        // The depth runs linearly between the platforms' altitudes: piece by piece.
        std::vector<float> at{from};
        for (size_t i = platforms.list.size(); i-- > 0;)
        {
            const float y = platforms.list[i].altitude;
            at.push_back(y > from && y < to ? y : from);
        }
        at.push_back(to);
        std::sort(at.begin(), at.end());
        for (size_t i = 1; i < at.size(); ++i)
        {
            const float z0 = DepthGet(at[i - 1]);
            const float z1 = DepthGet(at[i]);
            if (std::max(std::min(z0, z1), zLow) < std::min(std::max(z0, z1), zHigh))
            {
                return true;
            }
        }
        return false;
    }
    // The row whose cells lie at the platform's depth (-1 for none).
    int RowOf(const PlatformData& platform) const
    {
        const float row = std::trunc((platform.backZ + platform.frontZ) * 0.5f / shape.cubeSize.y);
        return row >= 0.0f && row < static_cast<float>(shape.rows) ? static_cast<int>(row) : -1;
    }
    // Whether something below the altitude catches the hero falling in the column: a cube that
    // is not pass-through in the row of a lower platform (below the lowest, he stays in its row).
    bool FallCatchCheck(int column, float altitude) const
    {
        for (const PlatformData& platform : platforms.list)
        {
            if (platform.altitude >= altitude - PellivarPlatforms::MERGE)
            {
                continue;
            }
            const PellivarLevelShape::Cell* cell = shape.CellGet(column, RowOf(platform));
            if (cell && cell->number != PellivarLevelShape::NO_CUBE &&
                cell->number != PellivarIds::CUBE_PASS_THROUGH)
            {
                return true;
            }
        }
        return false;
    }
    // Whether a jump from the altitude in the column lands the hero on a higher cube within the
    // columns he drifts: one of the row he lands in, at or above him there (in his own row, one he
    // rises over).
    bool JumpLandCheck(int column, float altitude, float jumpRise) const
    {
        const std::vector<PlatformData>& list = platforms.list;
        for (size_t i = list.size(); i-- > 0;)
        {
            if (std::fabs(list[i].altitude - altitude) > PellivarPlatforms::MERGE)
            {
                continue;
            }
            const Landing landing = LandingGet(i, jumpRise);
            if (!(landing.top > altitude + PellivarPlatforms::MERGE))
            {
                return false;
            }
            for (int c = column - PellivarLevelCheck::DRIFT_COLUMNS;
                 c <= column + PellivarLevelCheck::DRIFT_COLUMNS; ++c)
            {
                const PellivarLevelShape::Cell* cell = shape.CellGet(c, landing.row);
                if (cell && CarriesCheck(cell->number) && cell->top >= landing.met &&
                    cell->top > altitude + PellivarPlatforms::MERGE &&
                    (landing.row != OwnRowGet(i) ||
                     cell->top < altitude + jumpRise + PellivarPlatforms::MERGE))
                {
                    return true;
                }
            }
            return false;
        }
        return false;
    }

    // The grid's row at depth z, -1 outside it.
    int RowAtDepthGet(float z) const
    {
        const int row = RowNumberGet(z);
        return row < shape.rows ? row : -1;
    }
    // The row at depth z, counted on beyond the grid's back (-1) and front (its row count).
    int RowNumberGet(float z) const
    {
        const float depth = shape.cubeSize.y;
        if (!(depth > 0.0f && z >= 0.0f))
        {
            return -1;
        }
        const float row = std::trunc(z / depth);
        return row < static_cast<float>(shape.rows) ? static_cast<int>(row) : shape.rows;
    }
    // The row of the depth anything standing on platform i has.
    int OwnRowGet(size_t i) const
    {
        return RowAtDepthGet(platforms.list[i].frontZ - PellivarPlatforms::IN_FRONT);
    }
    // The tops of the cubes of a row that carry, lowest first (none outside the grid).
    const std::vector<float>& RowTopsGet(int row) const
    {
        static const std::vector<float> NONE;
        return row >= 0 && row < static_cast<int>(rowTops.size()) ? rowTops[static_cast<size_t>(row)] : NONE;
    }
    // Whether the hero, jumping from altitude from, lands on a cube of a row with these tops that
    // he is in from altitude low up: one at or above him there, and higher than whence he came.
    static bool LandsCheck(const std::vector<float>& tops, float low, float from)
    {
        return !tops.empty() && tops.back() >= low && tops.back() > from + PellivarPlatforms::MERGE;
    }
    // Each stretch of altitudes from `from` up to `to` over which the depth in the air lies in one
    // row of the grid (-1 outside it), lowest first: visit(row, low, high), which ends the walk by
    // returning false.
    template <class Visit>
    void RowsWalk(float from, float to, Visit visit) const
    {
        const float depth = shape.cubeSize.y;
        platforms.StretchesWalk(from, to, 0.0f,
                                [&](float low, float high, float z0, float z1)
                                {
                                    const int first = RowNumberGet(z0);
                                    const int last = RowNumberGet(z1);
                                    const int step = last > first ? 1 : -1;
                                    float entered = low;
                                    for (int row = first;; row += step)
                                    {
                                        // Where the depth leaves the row, towards the next.
                                        const float edge =
                                            static_cast<float>(step > 0 ? row + 1 : row) * depth;
                                        const float left =
                                            row == last ? high : low + (edge - z0) / (z1 - z0) * (high - low);
                                        if (!visit(row < shape.rows ? row : -1, entered, left))
                                        {
                                            return false;
                                        }
                                        if (row == last)
                                        {
                                            return true;
                                        }
                                        entered = left;
                                    }
                                });
    }

    const PellivarLevelShape& shape;
    PellivarPlatforms platforms;
    // By row, the tops of its cubes that carry, lowest first.
    std::vector<std::vector<float>> rowTops;
};

// The least whole velocity whose jump rises above rise (from the unsliced jump's, a little less).
float JumpVelocityFind(float rise, const PellivarConstants& constants)
{
    float velocity = std::floor(std::sqrt(std::max(0.0f, 2.0f * constants.GRAVITY_ACCELERATION * rise)));
    for (int i = 0; i < VELOCITY_TRIES_MAX && !(PellivarLevelCheck::JumpRiseGet(velocity, constants) > rise);
         ++i)
    {
        velocity += 1.0f;
    }
    return velocity;
}

// The collision box a sprite made from the template takes about its point, when the template gives
// it whole (a box or an extent), as the sprite reads it; false otherwise.
bool TemplateBoxGet(JSONValue* spriteTemplate, Box3<float>* box)
{
    JSONValue* given = spriteTemplate ? spriteTemplate->Get("CollisionBox") : nullptr;
    if (!given || !(given->Box3FCheck() || given->Point3FCheck()))
    {
        return false;
    }
    // Neither form takes the sprite's size or the world's depth.
    *box = VornSprite::TemplateCollisionBoxGet(spriteTemplate, Point2<float>(), 0.0f);
    return true;
}

// The kinds of cube that carry no one, as the words name them: pass-through cubes, walls or both.
std::string CubesNotCarryingGet(bool passThrough, bool wall)
{
    const std::string p = passThrough ? "a pass-through cube (Number 2)" : "";
    const std::string w = wall ? "a wall (Number 3)" : "";
    return p + (passThrough && wall ? " or " : "") + w;
}

// Why a cell's cube does not carry anyone ("" when it does).
std::string CubeFaultGet(const PellivarLevelShape::Cell* cell)
{
    if (!cell)
    {
        return "outside the world";
    }
    if (cell->number == PellivarLevelShape::NO_CUBE)
    {
        return "over no cube";
    }
    const std::string kind = CubesNotCarryingGet(cell->number == PellivarIds::CUBE_PASS_THROUGH,
                                                 cell->number == PellivarIds::CUBE_WALL);
    return kind.empty() ? "" : "over " + kind;
}

// The start's cell, or the cell the level takes instead (with the warning); false when none.
bool StartFind(const PellivarLevelShape& shape, const LevelRules& rules, float jumpRise,
               PellivarLevelPlay* play, std::vector<std::string>* faults)
{
    // The start point as the world manager places it.
    const Point2<float> at = shape.startGiven ? Point2<float>(shape.cubeSize.x * (0.5f + shape.start.x),
                                                              shape.cubeSize.y * (0.5f + shape.start.y))
                                              : Point2<float>(0.0f, 0.0f);
    int column = -1, row = -1;
    const bool inside = CellAt(shape, at.x, at.y, &column, &row);
    const PellivarLevelShape::Cell* cell = shape.startGiven && inside ? shape.CellGet(column, row) : nullptr;
    auto usable = [&](int c, int r)
    { return CarriesCheck(shape.CellGet(c, r)->number) && rules.LeaveCheck(c, r, jumpRise); };
    if (cell && usable(column, row))
    {
        play->startColumn = column;
        play->startRow = row;
        return true;
    }
    std::string what = !shape.startGiven ? "is missing"
                                         : Format("is %g|%g, ", static_cast<double>(shape.start.x),
                                                  static_cast<double>(shape.start.y));
    if (shape.startGiven && !inside)
    {
        what += Format("outside the world of %i x %i cubes", shape.columns, shape.rows);
    }
    else if (shape.startGiven)
    {
        const std::string fault = CubeFaultGet(cell);
        what += !fault.empty() ? fault : "a cube the hero cannot leave by walking, falling or jumping";
    }
    bool found = false;
    // Over no cube the hero starts, as ever, on the cube in the middle of the front-most row that
    // has one, when he can start there.
    if (!cell || cell->number == PellivarLevelShape::NO_CUBE)
    {
        for (int r = shape.rows - 1; r >= 0 && !found; --r)
        {
            int left = -1, right = -1;
            for (int c = 0; c < shape.columns; ++c)
            {
                if (shape.CellGet(c, r)->number != PellivarLevelShape::NO_CUBE)
                {
                    left = left < 0 ? c : left;
                    right = c;
                }
            }
            if (left < 0)
            {
                continue;
            }
            const float middle = (static_cast<float>(left + right) + 1.0f) * 0.5f * shape.cubeSize.x;
            int c = 0, unused = 0;
            if (CellAt(shape, middle, (static_cast<float>(r) + 0.5f) * shape.cubeSize.y, &c, &unused) &&
                usable(c, r))
            {
                play->startColumn = c;
                play->startRow = r;
                found = true;
            }
            break;
        }
    }
    // Otherwise on the usable cell nearest to the start point; of cells as near, the one further
    // to the front, then to the left.
    float nearest = std::numeric_limits<float>::max();
    for (int r = shape.rows - 1; r >= 0 && !found; --r)
    {
        for (int c = 0; c < shape.columns; ++c)
        {
            const float dx = shape.cubeSize.x * (static_cast<float>(c) + 0.5f) - at.x;
            const float dz = shape.cubeSize.y * (static_cast<float>(r) + 0.5f) - at.y;
            const float distance = dx * dx + dz * dz;
            if (distance < nearest && usable(c, r))
            {
                nearest = distance;
                play->startColumn = c;
                play->startRow = r;
            }
        }
    }
    found = found || nearest < std::numeric_limits<float>::max();
    if (found)
    {
        faults->push_back(Format("Level %i: \"PlayerStartPointInCubes\" %s; the hero starts at %i|%i.",
                                 shape.level, what.c_str(), play->startColumn, play->startRow));
    }
    else
    {
        faults->push_back(
            Format("Level %i: \"PlayerStartPointInCubes\" %s, and no cube of the level carries the "
                   "hero where he can move on; the level is not played.",
                   shape.level, what.c_str()));
    }
    return found;
}
} // namespace

const PellivarLevelShape::Cell* PellivarLevelShape::CellGet(int column, int row) const
{
    if (column < 0 || row < 0 || column >= columns || row >= rows)
    {
        return nullptr;
    }
    return &cells[static_cast<size_t>(column + row * columns)];
}

bool PellivarLevelShape::Load(FileManager* files, int n)
{
    *this = PellivarLevelShape();
    VornLevelCheck::Shape loaded;
    VornMapFile map;
    if (!VornLevelCheck::ShapeLoad(files, n, &loaded, &map))
    {
        return false;
    }
    JSONValue* definition = loaded.definition;
    level = n;
    columns = loaded.columns;
    rows = loaded.rows;
    cubeSize = loaded.cubeSize;
    startGiven = definition->Point2FCheck("PlayerStartPointInCubes");
    start = startGiven ? static_cast<Point2<float>>(*definition->Get("PlayerStartPointInCubes"))
                       : Point2<float>();
    // The Numbers of the map's cubes and their tops, as the world makes them.
    JSONValue* spriteTemplates = definition->Get("VornSpriteTemplates");
    cells.resize(static_cast<size_t>(columns * rows));
    for (int i = 0; i < map.cells.SizeGet() && i < columns * rows; ++i)
    {
        const VornLevelCheck::CellCube cube = VornLevelCheck::CellCubeGet(loaded, map, i);
        Cell& cell = cells[static_cast<size_t>(i)];
        cell.number = cube.cubeTemplate ? cube.number : NO_CUBE;
        cell.top = cube.TopGet();
        // Corner 0 is the top's front-left, 1 its back-left.
        cell.frontZ = cube.corners[0].z;
        cell.backZ = cube.corners[1].z;
    }
    for (int i = 0; i < map.sprites.SizeGet(); ++i)
    {
        const VornMapFile::SpriteRecord& record = map.sprites[i];
        bool templated = false;
        for (int t = 0; t < spriteTemplates->SizeGet() && !templated; ++t)
        {
            JSONValue* number = spriteTemplates->Get(t)->Get("Number");
            templated = number->_valueType == JSONValue::TYPE_NUMBER &&
                        WholeNumber::IntRead(number, "Number") == record.number;
        }
        if (templated)
        {
            sprites.push_back(Sprite{record.number, Point3<float>(record.x, record.y, record.z)});
        }
    }
    BoxesRead(definition);
    map.Deinit();
    definition->Deinit();
    delete definition;
    return true;
}

void PellivarLevelShape::BoxesRead(JSONValue* definition)
{
    for (Sprite& sprite : sprites)
    {
        sprite.boxKnown =
            TemplateBoxGet(VornManagerCommon::SpriteTemplateFind(definition, sprite.number), &sprite.box);
    }
    bubbleBoxKnown = TemplateBoxGet(
        VornManagerCommon::SpriteTemplateFind(definition, PellivarIds::BUBBLE_TEMPLATE), &bubbleBox);
}

float PellivarLevelCheck::JumpRiseGet(float velocity, const PellivarConstants& constants)
{
    // The jump shows from the slice after the key: each slice takes the gravity off the speed,
    // then moves. One that does not rise fast after its first slice stays on the ground; else the
    // hero rises through every slice whose speed is still above 0 (the fall's cap is no bound on
    // the way up).
    const double step = static_cast<double>(constants.GRAVITY_ACCELERATION) * SLICE_SECONDS;
    const double speed = velocity;
    if (!(speed - step >= RISING_FAST))
    {
        return 0.0f;
    }
    if (!(step > 0.0))
    {
        return std::numeric_limits<float>::max();
    }
    // The slices that still rise: 1 to n, with speed - n * step > 0.
    const double n = std::ceil(speed / step) - 1.0;
    return static_cast<float>(SLICE_SECONDS * (n * speed - step * n * (n + 1.0) / 2.0));
}

PellivarLevelPlay PellivarLevelCheck::Check(const PellivarLevelShape& shape,
                                            const PellivarConstants& constants,
                                            std::vector<std::string>* faults)
{
    PellivarLevelPlay play;
    const LevelRules rules(shape);
    // Where the enemies the level must be rid of come to stand; one that never does is left out.
    float low = NO_ALTITUDE, high = -NO_ALTITUDE;
    std::vector<EnemyStand> stands;
    std::vector<std::string> enemyFaults;
    for (size_t i = 0; i < shape.sprites.size(); ++i)
    {
        const PellivarLevelShape::Sprite& sprite = shape.sprites[i];
        if (!EnemyToWinCheck(sprite.number))
        {
            continue;
        }
        int column = -1, row = -1;
        const bool inside = CellAt(shape, sprite.position.x, sprite.position.z, &column, &row);
        const PellivarLevelShape::Cell* under = inside ? shape.CellGet(column, row) : nullptr;
        const EnemyGround ground = rules.EnemyGroundGet(sprite.position, constants);
        if (ground.stands)
        {
            low = std::min(low, ground.low);
            high = std::max(high, ground.high);
            for (float altitude : {ground.low, ground.high})
            {
                const float z = ground.onCube ? ground.cubeZ : rules.DepthGet(altitude);
                stands.push_back(EnemyStand{altitude, z, sprite.boxKnown, sprite.box});
            }
            continue;
        }
        // Over a cube it is set on it; over none its fall ends on cubes that carry no one, or never.
        std::string fault = CubeFaultGet(under);
        if (!ground.onCube)
        {
            const std::string landing = CubesNotCarryingGet(ground.passThrough, ground.wall);
            fault += landing.empty() ? ", and no cube below it catches its fall: it would fall for ever"
                                     : ", and its fall ends on " + landing;
        }
        play.enemiesLeftOut.push_back(static_cast<int>(i));
        enemyFaults.push_back(Format(
            "Level %i: the enemy of Number %i at %g|%g|%g stands %s; it is left out, "
            "so that the level can be won.",
            shape.level, sprite.number, static_cast<double>(sprite.position.x),
            static_cast<double>(sprite.position.y), static_cast<double>(sprite.position.z), fault.c_str()));
    }
    // The jump reaches each next tier up on the way from the start (the given one, when its cube
    // carries the hero) to the enemies.
    int column = -1, row = -1;
    const PellivarLevelShape::Cell* given =
        shape.startGiven && CellAt(shape, shape.cubeSize.x * (0.5f + shape.start.x),
                                   shape.cubeSize.y * (0.5f + shape.start.y), &column, &row)
            ? shape.CellGet(column, row)
            : nullptr;
    if (given && CarriesCheck(given->number))
    {
        low = std::min(low, given->top);
    }
    play.jumpVelocity = constants.PLAYER_JUMP_VELOCITY;
    const float rise = JumpRiseGet(play.jumpVelocity, constants);
    BubbleTrap trap;
    trap.known = shape.bubbleBoxKnown;
    trap.box = shape.bubbleBox;
    trap.ceiling = rules.CeilingGet(constants);
    float from = 0.0f, to = 0.0f, needed = 0.0f;
    bool raised = false;
    bool kept = false;
    auto jumpFit = [&]()
    {
        needed = rules.TierRiseGet(low, high, &from, &to);
        if (!(to > from) || rise > needed)
        {
            return;
        }
        // The hero does not land on every tier on the way; where his bubbles still trap the
        // enemies he does not reach, the jump stays.
        if (rules.ReachCheck(low, rise, stands, trap, constants))
        {
            kept = !raised;
            return;
        }
        play.jumpVelocity = JumpVelocityFind(needed, constants);
        raised = true;
        kept = false;
    };
    jumpFit();
    // A start the hero can use; one lower than the way asked for lengthens it (the jump only
    // grows, so the hero still leaves that start).
    std::vector<std::string> startFaults;
    play.playable = StartFind(shape, rules, JumpRiseGet(play.jumpVelocity, constants), &play, &startFaults);
    if (play.playable && shape.CellGet(play.startColumn, play.startRow)->top < low)
    {
        low = shape.CellGet(play.startColumn, play.startRow)->top;
        jumpFit();
    }
    if (raised || kept)
    {
        // Floats, shown to their own precision.
        const std::string outcome =
            raised
                ? Format(": in level %i it reads as %.7g.", shape.level,
                         static_cast<double>(play.jumpVelocity))
                : std::string(", but a bubble blown at the jump's top traps the enemies he does not reach: "
                              "it is kept.");
        faults->push_back(
            Format("Constant \"PlayerJumpVelocity\" is %.7g; with \"GravityAcceleration\" %.7g a "
                   "jump rises %.4g units, not above the %.4g units level %i's next tier asks (from "
                   "altitude %g to %g)%s",
                   static_cast<double>(constants.PLAYER_JUMP_VELOCITY),
                   static_cast<double>(constants.GRAVITY_ACCELERATION), static_cast<double>(rise),
                   static_cast<double>(needed), shape.level, static_cast<double>(from),
                   static_cast<double>(to), outcome.c_str()));
    }
    faults->insert(faults->end(), startFaults.begin(), startFaults.end());
    faults->insert(faults->end(), enemyFaults.begin(), enemyFaults.end());
    return play;
}

int PellivarLevelCheck::CheckAll(FileManager* files, const PellivarConstants& constants)
{
    int faults = 0;
    PellivarLevelShape shape;
    // The listed levels and the first past them, which stands for all the others of the count (one
    // the world manager would not load is the level check's to report).
    const int walked = VornLevelCheck::WalkedLevelCountGet(files);
    for (int n = 1; n <= walked; ++n)
    {
        if (!shape.Load(files, n))
        {
            continue;
        }
        std::vector<std::string> found;
        Check(shape, constants, &found);
        for (const std::string& fault : found)
        {
            WarningPrintf("%s\n", fault.c_str());
        }
        faults += static_cast<int>(found.size());
    }
    return faults;
}
} // namespace Velmora
