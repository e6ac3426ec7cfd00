#pragma once
// A simple player of Dusmere for the whole-game test and the benchmark: each frame it plans a
// walk over the cube grid (breadth first, through cells joined by a walkable step, around deadly
// cubes and the cells where creatures, hazards and barrels are) to the nearest key, bone or gem
// still lying about, or else to a goal cube, and holds the arrow keys towards the next cell's
// middle. It jumps over a creature or hazard right ahead and when it has made no headway for a
// while. It neither rides nor breaks walls: a level whose goal only a ride reaches leaves it
// without a way (StuckCheck). Header only (the benchmark uses it too); main thread only; it
// changes nothing in the game.

#include "Animal.h"
#include "Barrel.h"
#include "BotKeys.h"
#include "MainGame.h"
#include "Player.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cmath>
#include <deque>
#include <vector>

namespace Velmora
{
namespace TestSupport
{
class DusmereBot
{
public:
    // Within this of the next cell's middle on an axis the bot stops pressing along it.
    static constexpr float NEAR = 5.0f;
    // A creature or hazard closer than this ahead is jumped over.
    static constexpr float DANGER = 42.0f;
    // Milliseconds without getting closer before the bot jumps.
    static const unsigned STUCK_MS = 1200;

    // Game time without any way to a target after which the bot is stuck.
    static const unsigned WAYLESS_MS = 20000;

    // Whether the bot has found no way to any target for WAYLESS_MS of play.
    bool StuckCheck() const { return waylessTime >= WAYLESS_MS; }

    // The keys to hold in the next frame of ms.
    BotKeys Choose(unsigned ms)
    {
        BotKeys keys;
        const Player& player = Player::instance;
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        if (!player.sprite || world.cubes.SizeGet() == 0)
        {
            return keys;
        }
        const Point3<float> p = SpritePlace::PositionGet(player.sprite);
        const int here = world.CubeIndexGet(p);
        const int next = NextCellGet(here);
        if (next < 0)
        {
            waylessTime += player.state == Player::PLAYER_WALKING ? ms : 0;
            return keys;
        }
        waylessTime = 0;
        const Point3<float> aim = world.CubeGet(next)->CentreGet();
        const float dx = aim.x - p.x;
        const float dz = aim.z - p.z;
        keys.right = dx > NEAR;
        keys.left = dx < -NEAR;
        keys.down = dz > NEAR;
        keys.up = dz < -NEAR;
        ProgressTrack(ms, here, next, std::sqrt(dx * dx + dz * dz));
        // A fresh press: the game jumps on the press, not while held.
        const bool jump = (DangerAheadCheck(p, dx, dz) || stuckTime >= STUCK_MS) && !jumpHeld;
        keys.action = jump;
        jumpHeld = jump;
        if (jump)
        {
            stuckTime = 0;
        }
        return keys;
    }

    // The first cell after here on a shortest walk to the nearest target, here itself when
    // already on a target, or -1 when none can be reached.
    int NextCellGet(int here)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        const int count = world.cubes.SizeGet();
        if (here < 0 || here >= count || !world.cubes[here])
        {
            return -1;
        }
        std::vector<bool> target(static_cast<size_t>(count), false);
        bool any = TargetsMark(&target, true);
        if (!any)
        {
            any = TargetsMark(&target, false);
        }
        if (!any)
        {
            return -1;
        }
        std::vector<bool> blocked = BlockedGet(here);
        std::vector<int> from(static_cast<size_t>(count), -2);
        std::deque<int> queue{here};
        from[here] = -1;
        while (!queue.empty())
        {
            const int cell = queue.front();
            queue.pop_front();
            if (target[cell])
            {
                return FirstStepGet(from, here, cell);
            }
            for (int neighbour : WalkableNeighboursGet(cell))
            {
                if (from[neighbour] == -2 && !blocked[neighbour])
                {
                    from[neighbour] = cell;
                    queue.push_back(neighbour);
                }
            }
        }
        return -1;
    }

private:
    static VornCubeCommon* Cube(int index) { return VornManagerOpenGL::instance.CubeGet(index); }

    static bool DeadlyCheck(int number)
    {
        return (number >= 165 && number <= 169) || (number >= 175 && number <= 179);
    }
    static bool GoalCheck(int number) { return number >= 180 && number <= 184; }
    static bool TreasureCheck(int number) { return number >= 20 && number <= 30; }
    static bool HazardCheck(int number)
    {
        return (number >= 40 && number <= 79) || (number >= 85 && number <= 89) ||
               (number >= 102 && number <= 113);
    }

    // Marks the cells of the items still lying about (or of the goals); whether any.
    static bool TargetsMark(std::vector<bool>* target, bool items)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        bool any = false;
        if (items)
        {
            for (int i = 0; i < world.sprites.SizeGet(); i++)
            {
                const VornSprite* sprite = world.sprites[i];
                if (sprite->canCollide && sprite->visible && TreasureCheck(sprite->templateNumber))
                {
                    const int cell = world.CubeIndexGet(SpritePlace::PositionGet(sprite));
                    if (cell >= 0 && cell < world.cubes.SizeGet() && world.cubes[cell])
                    {
                        (*target)[cell] = true;
                        any = true;
                    }
                }
            }
            return any;
        }
        for (int i = 0; i < world.cubes.SizeGet(); i++)
        {
            if (world.cubes[i] && GoalCheck(world.cubes[i]->templateNumber))
            {
                (*target)[i] = true;
                any = true;
            }
        }
        return any;
    }

    // Deadly cells and those where a creature, hazard or barrel stands, the hero's own cell
    // excepted.
    static std::vector<bool> BlockedGet(int here)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        std::vector<bool> blocked(static_cast<size_t>(world.cubes.SizeGet()), false);
        for (int i = 0; i < world.cubes.SizeGet(); i++)
        {
            blocked[i] = !world.cubes[i] || DeadlyCheck(world.cubes[i]->templateNumber);
        }
        for (int i = 0; i < world.sprites.SizeGet(); i++)
        {
            const VornSprite* sprite = world.sprites[i];
            if (sprite->visible && sprite->canCollide && HazardCheck(sprite->templateNumber))
            {
                const int cell = world.CubeIndexGet(SpritePlace::PositionGet(sprite));
                if (cell >= 0 && cell < static_cast<int>(blocked.size()) && cell != here)
                {
                    blocked[cell] = true;
                }
            }
        }
        return blocked;
    }

    // The four side neighbours joined to cell by a step the hero can walk.
    static std::vector<int> WalkableNeighboursGet(int cell)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        VornCubeCommon* c = Cube(cell);
        const float limit = MainGame::instance.MAX_ALTITUDE_CHANGE;
        std::vector<int> out;
        struct Side
        {
            VornCubeCommon* neighbour;
            float mine;
            float theirs;
        };
        VornCubeCommon* right = world.AdjacentRightCubeGet(c);
        VornCubeCommon* left = world.AdjacentLeftCubeGet(c);
        VornCubeCommon* back = world.AdjacentBackCubeGet(c);
        VornCubeCommon* front = world.AdjacentFrontCubeGet(c);
        const Side sides[] = {
            {right, c->FaceUpRightAltitudeGet(), right ? right->FaceUpLeftAltitudeGet() : 0.0f},
            {left, c->FaceUpLeftAltitudeGet(), left ? left->FaceUpRightAltitudeGet() : 0.0f},
            {back, c->FaceUpBackAltitudeGet(), back ? back->FaceUpFrontAltitudeGet() : 0.0f},
            {front, c->FaceUpFrontAltitudeGet(), front ? front->FaceUpBackAltitudeGet() : 0.0f},
        };
        for (const Side& side : sides)
        {
            if (side.neighbour && std::fabs(side.mine - side.theirs) <= limit)
            {
                out.push_back(side.neighbour->gridIndex);
            }
        }
        return out;
    }

    static int FirstStepGet(const std::vector<int>& from, int here, int cell)
    {
        while (from[cell] != here && from[cell] >= 0)
        {
            cell = from[cell];
        }
        return cell;
    }

    // Whether a creature, hazard or barrel is close ahead (in the direction of travel).
    static bool DangerAheadCheck(const Point3<float>& p, float dx, float dz)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        for (int i = 0; i < world.sprites.SizeGet(); i++)
        {
            const VornSprite* sprite = world.sprites[i];
            if (!sprite->visible || !sprite->canCollide || !HazardCheck(sprite->templateNumber))
            {
                continue;
            }
            const Point3<float> s = SpritePlace::PositionGet(sprite);
            const float ex = s.x - p.x;
            const float ez = s.z - p.z;
            if (ex * ex + ez * ez < DANGER * DANGER && ex * dx + ez * dz >= 0.0f)
            {
                return true;
            }
        }
        return false;
    }

    void ProgressTrack(unsigned ms, int here, int next, float distance)
    {
        if (here != lastCell || next != lastNext || distance < bestDistance - 1.0f)
        {
            lastCell = here;
            lastNext = next;
            bestDistance = distance;
            stuckTime = 0;
            return;
        }
        stuckTime += ms;
    }

    bool jumpHeld = false;
    unsigned stuckTime = 0;
    unsigned waylessTime = 0;
    int lastCell = -1;
    int lastNext = -1;
    float bestDistance = 0.0f;
};
} // namespace TestSupport
} // namespace Velmora
