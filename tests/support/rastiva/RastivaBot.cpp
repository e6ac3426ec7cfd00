/*
 * Picks one arrow key at a time by a cheapest-way search over the world's cubes. Choose finds the
 * cube under the standing player, DirectionChoose marks the dangerous cells and runs Dijkstra's
 * algorithm from that cube, and the first hop of the best way becomes the key. The danger marks
 * are rebuilt for each search, while the generator's seed carries on from one search to the next.
 */
#include "RastivaBot.h"

#include "Cube.h"
#include "CubeHop.h"
#include "MainGame.h"
#include "NPC.h"
#include "Player.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"

#include <functional>
#include <queue>

namespace Velmora
{
namespace TestSupport
{
namespace
{
// A plain hop costs 1, a lit bulb 1 + 6 = 7 and a dangerous cell 1 + 60 = 61, so a detour over 60
// plain cells still beats crossing one dangerous cell.
const int COST_STEP = 1;
const int COST_LIT_BULB = 6;
const int COST_DANGER = 60;
const int BULB_LIT_TYPE = 13;
// Creatures in play that make the escape platform worth taking.
const size_t PLATFORM_CREATURES = 3;
} // namespace

BotKeys RastivaBot::Choose()
{
    BotKeys keys;
    Player& player = Player::instance;
    MainGame& game = MainGame::instance;
    const bool play = game.state == MainGame::STATE_PLAY || game.state == MainGame::STATE_CLOCK;
    // No key is given during a hop, so each search starts from a cube the player has settled on.
    if (!play || player.state != Player::PLAYER_PLAYING || !player.movementTransition.FinishedCheck())
    {
        return keys;
    }
    VornCubeCommon* here = VornManagerOpenGL::instance.CubeGet(player.position);
    if (!here)
    {
        return keys;
    }
    switch (DirectionChoose(here->gridIndex))
    {
        case CubeHop::FRONT:
            keys.down = true;
            break;
        case CubeHop::RIGHT:
            keys.right = true;
            break;
        case CubeHop::BACK:
            keys.up = true;
            break;
        case CubeHop::LEFT:
            keys.left = true;
            break;
        default:
            break;
    }
    return keys;
}

int RastivaBot::DirectionChoose(int start)
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int cells = world.cubes.SizeGet();
    // Must come before the search, since both the check of the start cell and StepCostGet read the
    // marks.
    DangerMark(cells);
    std::vector<int> cost(cells, INT32_MAX);
    // For each cell reached, the direction of the hop that leaves the start on the cheapest way
    // found so far.
    std::vector<int> first(cells, -1);
    typedef std::pair<int, int> Entry; // cost, cell
    // std::greater puts the lowest cost on top; the default order would give the highest.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    cost[start] = 0;
    open.push(Entry(0, start));
    int best = -1;
    int bestCost = INT32_MAX;
    const bool platformWanted = MainGame::instance.npcs.size() >= PLATFORM_CREATURES;
    // In danger, a platform next to the player is taken at once, however few creatures are about.
    if (danger[start])
    {
        const int way = PlatformNextGet(world.cubes[start]);
        if (way >= 0)
        {
            return way;
        }
    }
    while (!open.empty())
    {
        const Entry e = open.top();
        open.pop();
        // A cell is pushed again whenever a cheaper way to it turns up, so outdated entries remain
        // in the queue and are dropped here.
        if (e.first > cost[e.second])
        {
            continue;
        }
        // The start is no target, as no first hop leads to it. Entries come out in rising cost, so
        // the first target accepted is not displaced by a later one.
        if (e.second != start && TargetCheck(e.second) && e.first < bestCost)
        {
            bestCost = e.first;
            best = e.second;
        }
        VornCubeCommon* cube = world.cubes[e.second];
        // Only a strictly cheaper way replaces an earlier one, so the order of trying settles
        // ties. With four directions and an order of 2, the tries go 2, 3, 0, 1.
        const int order = static_cast<int>(Draw() % CubeHop::DIRECTION_COUNT);
        for (int k = 0; k < CubeHop::DIRECTION_COUNT; k++)
        {
            const int d = (order + k) % CubeHop::DIRECTION_COUNT;
            VornCubeCommon* next = CubeHop::NeighbourGet(cube, d);
            if (!next)
            {
                continue;
            }
            if (next->templateNumber == NPC::PLATFORM_CUBE_NUMBER)
            {
                // A way home worth a tally, never a way through.
                const int c = e.first + COST_STEP;
                // The platform is never pushed on the queue, so no way continues across it. A
                // target that costs less can still replace it later.
                if (platformWanted && c < bestCost)
                {
                    bestCost = c;
                    best = next->gridIndex;
                    first[best] = e.second == start ? d : first[e.second];
                }
                continue;
            }
            const int c = e.first + StepCostGet(next->gridIndex);
            if (c < cost[next->gridIndex])
            {
                cost[next->gridIndex] = c;
                // A hop from the start is itself the first hop; further out, the one that began
                // the way is handed on.
                first[next->gridIndex] = e.second == start ? d : first[e.second];
                open.push(Entry(c, next->gridIndex));
            }
        }
    }
    if (best >= 0)
    {
        return first[best];
    }
    // Nothing to fill from here: any safe neighbour.
    VornCubeCommon* cube = world.cubes[start];
    for (int d = 0; d < CubeHop::DIRECTION_COUNT; d++)
    {
        VornCubeCommon* next = CubeHop::NeighbourGet(cube, d);
        if (next && next->templateNumber != NPC::PLATFORM_CUBE_NUMBER && !danger[next->gridIndex])
        {
            return d;
        }
    }
    // No arrow matches -1, so the player stays where it is when every neighbour is missing, a
    // platform or in danger.
    return -1;
}

int RastivaBot::PlatformNextGet(VornCubeCommon* cube)
{
    for (int d = 0; d < CubeHop::DIRECTION_COUNT; d++)
    {
        VornCubeCommon* next = CubeHop::NeighbourGet(cube, d);
        if (next && next->templateNumber == NPC::PLATFORM_CUBE_NUMBER)
        {
            return d;
        }
    }
    return -1;
}

bool RastivaBot::TargetCheck(int cell)
{
    VornCubeCommon* cube = VornManagerOpenGL::instance.cubes[cell];
    const Cube* game = cube ? MainGame::instance.CubeFind(cube) : nullptr;
    return game && !game->done && Cube::UpgradeStepGet(game->type) != 0;
}

int RastivaBot::StepCostGet(int cell) const
{
    int c = COST_STEP;
    VornCubeCommon* cube = VornManagerOpenGL::instance.cubes[cell];
    const Cube* game = cube ? MainGame::instance.CubeFind(cube) : nullptr;
    if (game && game->type == BULB_LIT_TYPE)
    {
        c += COST_LIT_BULB;
    }
    return c + (danger[cell] ? COST_DANGER : 0);
}

void RastivaBot::DangerMark(int cells)
{
    danger.assign(cells, false);
    MainGame& game = MainGame::instance;
    if (game.state == MainGame::STATE_CLOCK)
    {
        return;
    }
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int width = static_cast<int>(world.worldSizeInCubes.x);
    for (NPC* npc : game.npcs)
    {
        const int n = npc->templateNumber;
        if (n != MainGame::NUMBER_DEADLY_1 && n != MainGame::NUMBER_DEADLY_2 &&
            n != MainGame::NUMBER_DEADLY_3)
        {
            continue;
        }
        // Where it is and where it is going.
        for (const Point3<float>& p : {npc->PositionGet(), npc->moveTo})
        {
            const int cell = world.CubeIndexGet(p);
            if (cell < 0)
            {
                continue;
            }
            const int column = cell % width;
            const int row = cell / width;
            for (int dz = -1; dz <= 1; dz++)
            {
                for (int dx = -1; dx <= 1; dx++)
                {
                    const int c = column + dx;
                    const int r = row + dz;
                    // The column needs its own check, or the mark would wrap into another row: at
                    // width 10, column 10 of row 2 would be index 30, which is column 0 of row 3.
                    if (c >= 0 && c < width && r >= 0 && r * width + c < cells)
                    {
                        danger[r * width + c] = true;
                    }
                }
            }
        }
    }
}

uint32_t RastivaBot::Draw()
{
    // A linear congruential step that relies on unsigned wrap-around. The upper 16 bits are
    // returned, as the low bits of such a generator repeat in short cycles.
    seed = seed * 1664525u + 1013904223u;
    return seed >> 16;
}
} // namespace TestSupport
} // namespace Velmora
