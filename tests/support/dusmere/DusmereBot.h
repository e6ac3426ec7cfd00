#pragma once
// A simple player of Dusmere for the whole-game test and the benchmark: each frame it plans a
// walk over the cube grid (breadth first, through cells joined by a walkable step, around deadly
// cubes and the cells where creatures, hazards and barrels are, a bird's side neighbours too) to
// the nearest key, bone or gem it can reach, or else to a goal cube, and holds the arrow keys
// towards the next cell's middle. It jumps over a creature or hazard right ahead and when it has
// made no headway for a while. Where no walk leads on, it rides: it walks into the row of a
// saddled rhino whose row holds a breakable wall standing high (while the rhino is not at hand
// there), waits there for a jump that comes down on the rhino's back, then charges the wall
// (backing off and charging again while it stands) and gets off as soon as a walk leads on. A
// level it finds no way through leaves it stuck (StuckCheck). Header only (the benchmark uses it
// too); main thread only; it changes nothing in the game.

#include "Animal.h"
#include "Barrel.h"
#include "Box3.h"
#include "BotKeys.h"
#include "MainGame.h"
#include "Player.h"
#include "Rhino.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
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
    // The cells this many cube widths either side of a bird are kept clear of.
    static constexpr float BIRD_REACH = 0.75f;
    // The rhino's row is entered only with the rhino at least this many cube widths away.
    static constexpr float RHINO_CLEARANCE = 1.5f;
    // A sprite this far below the surface under it has fallen off the world.
    static constexpr float FALLEN_DEPTH = 40.0f;
    // Milliseconds without getting closer before the bot jumps.
    static const unsigned STUCK_MS = 1200;

    // Game time without any way to a target, or spent on one ride, after which the bot is stuck.
    static const unsigned WAYLESS_MS = 20000;
    static const unsigned RIDE_PLAN_MS = 60000;
    // Slices looked ahead for a jump onto a rhino, and how soon a rhino's touch is fled by a hop.
    static const int JUMP_SLICES = 120;
    static constexpr float FLEE_S = 0.25f;
    // A rider this close to the wall's edge and slower than the breaking speed backs off until
    // this far from it, then charges again.
    static constexpr float CHARGE_CLOSE = 14.0f;
    static constexpr float CHARGE_RUN = 30.0f;

    // Whether the bot has found no way to any target for WAYLESS_MS of play, or spent
    // RIDE_PLAN_MS on one ride.
    bool StuckCheck() const { return waylessTime >= WAYLESS_MS || rideTime >= RIDE_PLAN_MS; }

    // How many times the bot got on a rhino.
    int mounts = 0;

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
        if (player.state == Player::PLAYER_RIDING)
        {
            mounts += riding ? 0 : 1;
            riding = true;
            rideTime += ms;
            return RideChoose(here, p);
        }
        riding = false;
        const int next = NextCellGet(here);
        if (next < 0)
        {
            if (player.state == Player::PLAYER_WALKING && MountChoose(here, &keys))
            {
                rideTime += ms;
                return keys;
            }
            waylessTime += player.state == Player::PLAYER_WALKING ? ms : 0;
            return keys;
        }
        waylessTime = 0;
        rideTime = 0;
        const Point3<float> aim = world.CubeGet(next)->CentreGet();
        const float dx = aim.x - p.x;
        const float dz = aim.z - p.z;
        keys.right = dx > NEAR;
        keys.left = dx < -NEAR;
        keys.down = dz > NEAR;
        keys.up = dz < -NEAR;
        ProgressTrack(ms, here, next, std::sqrt(dx * dx + dz * dz));
        keys.action = Press(DangerAheadCheck(p, dx, dz) || stuckTime >= STUCK_MS);
        if (keys.action)
        {
            stuckTime = 0;
        }
        return keys;
    }

    // The first cell after here on a shortest walk to the nearest item it can reach, or else to
    // a goal; here itself when already on a target, or -1 when none can be reached.
    int NextCellGet(int here)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        const int count = world.cubes.SizeGet();
        if (here < 0 || here >= count || !world.cubes[here])
        {
            return -1;
        }
        for (bool items : {true, false})
        {
            std::vector<bool> target(static_cast<size_t>(count), false);
            if (TargetsMark(&target, items))
            {
                const int next = WalkStepGet(here, target);
                if (next >= 0)
                {
                    return next;
                }
            }
        }
        return -1;
    }

private:
    // A fresh press: the game takes the action key on the press, not while held.
    bool Press(bool wanted)
    {
        const bool press = wanted && !jumpHeld;
        jumpHeld = press;
        return press;
    }

    // The first cell after here on a shortest walk to a target cell, here itself when on one, or
    // -1 when none can be reached.
    int WalkStepGet(int here, const std::vector<bool>& target)
    {
        const int count = VornManagerOpenGL::instance.cubes.SizeGet();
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
                return cell == here ? here : FirstStepGet(from, here, cell);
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

    // Riding ------------------------------------------------------------------------------------

    static float CubeWidth() { return VornManagerOpenGL::instance.cubeSizeInUnits.x; }

    // Whether the step from cube a to its side neighbour b (b right of a when right) is walkable.
    static bool SideStepCheck(VornCubeCommon* a, VornCubeCommon* b, bool right)
    {
        const float mine = right ? a->FaceUpRightAltitudeGet() : a->FaceUpLeftAltitudeGet();
        const float theirs = right ? b->FaceUpLeftAltitudeGet() : b->FaceUpRightAltitudeGet();
        return std::fabs(mine - theirs) <= MainGame::instance.MAX_ALTITUDE_CHANGE;
    }

    // Whether b, the side neighbour of a, is a breakable wall standing higher than a at their edge.
    static bool WallUpCheck(VornCubeCommon* a, VornCubeCommon* b, bool right)
    {
        const float mine = right ? a->FaceUpRightAltitudeGet() : a->FaceUpLeftAltitudeGet();
        const float theirs = right ? b->FaceUpLeftAltitudeGet() : b->FaceUpRightAltitudeGet();
        return b && MainGame::WallCubeCheck(b->templateNumber) && theirs > mine;
    }

    // The cube a rider on cube reaches first on that side with a standing wall next to it (the
    // wall's side then faces it), or null: the ride goes along the row over walkable steps.
    static VornCubeCommon* WallFacingGet(VornCubeCommon* cube, bool right)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        for (VornCubeCommon* c = cube; c;)
        {
            VornCubeCommon* n = right ? world.AdjacentRightCubeGet(c) : world.AdjacentLeftCubeGet(c);
            if (!n)
            {
                return nullptr;
            }
            if (WallUpCheck(c, n, right))
            {
                return c;
            }
            if (!SideStepCheck(c, n, right))
            {
                return nullptr;
            }
            c = n;
        }
        return nullptr;
    }

    // The cells of the rhino's row a walker reaches from its cell along the row, and whether a
    // standing wall closes that stretch on either side.
    static bool RhinoStretchGet(const Rhino& rhino, std::vector<bool>* stretch)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        VornCubeCommon* cube = world.CubeGet(SpritePlace::PositionGet(rhino.sprite));
        if (!cube)
        {
            return false;
        }
        bool wall = false;
        for (bool right : {true, false})
        {
            for (VornCubeCommon* c = cube; c;)
            {
                (*stretch)[c->gridIndex] = !MainGame::DeadlyCubeCheck(c->templateNumber);
                VornCubeCommon* n = right ? world.AdjacentRightCubeGet(c) : world.AdjacentLeftCubeGet(c);
                wall = wall || (n && WallUpCheck(c, n, right));
                c = n && SideStepCheck(c, n, right) ? n : nullptr;
            }
        }
        return wall;
    }

    // On foot with no walk leading on: towards the row of a saddled rhino that has a standing
    // wall, and once in it the jump that lands on the rhino (or a hop from its touch). False
    // when no rhino offers a ride.
    bool MountChoose(int here, BotKeys* keys)
    {
        const int count = VornManagerOpenGL::instance.cubes.SizeGet();
        for (const Rhino* rhino : MainGame::instance.rhinos)
        {
            if (!rhino->rideable || !rhino->sprite || !rhino->sprite->visible)
            {
                continue;
            }
            std::vector<bool> stretch(static_cast<size_t>(count), false);
            if (!RhinoStretchGet(*rhino, &stretch))
            {
                continue;
            }
            const int next = WalkStepGet(here, stretch);
            if (next < 0)
            {
                continue;
            }
            const Point3<float> aim = VornManagerOpenGL::instance.CubeGet(next)->CentreGet();
            if (next != here && stretch[next] &&
                std::fabs(SpritePlace::PositionGet(rhino->sprite).x - aim.x) < RHINO_CLEARANCE * CubeWidth())
            {
                // Not into the row while the rhino is at hand there.
                keys->action = Press(false);
                return true;
            }
            if (next != here)
            {
                const Point3<float> p = SpritePlace::PositionGet(Player::instance.sprite);
                keys->right = aim.x - p.x > NEAR;
                keys->left = aim.x - p.x < -NEAR;
                keys->down = aim.z - p.z > NEAR;
                keys->up = aim.z - p.z < -NEAR;
                keys->action = Press(false);
                return true;
            }
            const JumpOutcome jump = JumpOutcomeGet(*rhino);
            keys->action = Press(Player::instance.grounded &&
                                 (jump == JUMP_MOUNTS || (jump == JUMP_CLEAR && TouchSoonCheck(*rhino))));
            if (!keys->action)
            {
                // Into the rhino's track, where the jump can land on its back.
                const float dz = SpritePlace::PositionGet(rhino->sprite).z -
                                 SpritePlace::PositionGet(Player::instance.sprite).z;
                keys->down = dz > NEAR;
                keys->up = dz < -NEAR;
            }
            return true;
        }
        return false;
    }

    enum JumpOutcome
    {
        JUMP_MOUNTS,
        JUMP_KILLS,
        JUMP_CLEAR
    };

    // What a jump now does, the hero keeping its speed and the rhino walking on: the first touch
    // on the way down within the rhino's top share mounts; a deeper touch kills.
    static JumpOutcome JumpOutcomeGet(const Rhino& rhino)
    {
        const MainGame& game = MainGame::instance;
        const Player& player = Player::instance;
        const Box3<float> hero = player.sprite->CollisionBoxWorldGet();
        const Box3<float> animal = rhino.sprite->CollisionBoxWorldGet();
        const float dt = 0.016f;
        float rise = 0.0f;
        float vy = game.PLAYER_JUMP_VELOCITY;
        for (int i = 1; i <= JUMP_SLICES && rise >= 0.0f; ++i)
        {
            vy -= game.PLAYER_GRAVITY * dt;
            rise += vy * dt;
            const float t = static_cast<float>(i) * dt;
            Box3<float> h = hero;
            h.x += player.velocityX * t;
            h.y += rise;
            h.z += player.velocityZ * t;
            Box3<float> a = animal;
            a.x += rhino.velocity * t;
            const Point3<float> overlap = OverlapGet(h, a);
            if (overlap.x < 0.0f || overlap.y < 0.0f || overlap.z < 0.0f)
            {
                continue;
            }
            if (overlap.y > a.height * game.RHINO_COLLISION_FACTOR)
            {
                return JUMP_KILLS;
            }
            if (vy <= 0.0f)
            {
                return JUMP_MOUNTS;
            }
        }
        return JUMP_CLEAR;
    }

    // Whether the rhino, walking on, touches the standing hero within FLEE_S.
    static bool TouchSoonCheck(const Rhino& rhino)
    {
        Box3<float> a = rhino.sprite->CollisionBoxWorldGet();
        a.x += rhino.velocity * FLEE_S * (rhino.velocity > 0.0f ? 0.0f : 1.0f);
        a.width += std::fabs(rhino.velocity) * FLEE_S;
        const Point3<float> overlap = OverlapGet(Player::instance.sprite->CollisionBoxWorldGet(), a);
        return overlap.x >= 0.0f && overlap.y >= 0.0f && overlap.z >= 0.0f;
    }

    static Point3<float> OverlapGet(const Box3<float>& p, const Box3<float>& q)
    {
        return Point3<float>(std::min(p.x + p.width, q.x + q.width) - std::max(p.x, q.x),
                             std::min(p.y + p.height, q.y + q.height) - std::max(p.y, q.y),
                             std::min(p.z + p.depth, q.z + q.depth) - std::max(p.z, q.z));
    }

    // Riding: off as soon as a walk leads on; otherwise charges at the nearest standing wall of
    // the row, backing off while it still stands; off when the row has none.
    BotKeys RideChoose(int here, const Point3<float>& p)
    {
        BotKeys keys;
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        VornCubeCommon* cube = here >= 0 && here < world.cubes.SizeGet() ? world.cubes[here] : nullptr;
        if (!cube || NextCellGet(here) >= 0)
        {
            keys.action = Press(true);
            return keys;
        }
        VornCubeCommon* rightEnd = WallFacingGet(cube, true);
        VornCubeCommon* leftEnd = WallFacingGet(cube, false);
        if (!rightEnd && !leftEnd)
        {
            keys.action = Press(true);
            return keys;
        }
        // The wall's edge and how far the rider is from it.
        const float half = CubeWidth() / 2.0f;
        const float rightEdge = rightEnd ? rightEnd->CentreGet().x + half : 0.0f;
        const float leftEdge = leftEnd ? leftEnd->CentreGet().x - half : 0.0f;
        const bool right = rightEnd && (!leftEnd || rightEdge - p.x <= p.x - leftEdge);
        const float distance = right ? rightEdge - p.x : p.x - leftEdge;
        const float speed = right ? Player::instance.velocityX : -Player::instance.velocityX;
        const float minimum = MainGame::instance.PLAYER_RHINO_COLLISION_MIN_VELOCITY;
        if (!backingOff && distance < CHARGE_CLOSE && speed < minimum)
        {
            backingOff = true;
        }
        else if (backingOff && (distance >= CHARGE_RUN || (speed > -1.0f && distance > CHARGE_CLOSE)))
        {
            backingOff = false;
        }
        const bool towardsRight = right != backingOff;
        keys.right = towardsRight;
        keys.left = !towardsRight;
        keys.action = Press(false);
        return keys;
    }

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

    // Whether the sprite has fallen off the world: below the top of the cube under it (a barrel
    // rolled off an edge) and out of the hero's reach.
    static bool FallenCheck(const VornSprite* sprite)
    {
        const Point3<float> p = SpritePlace::PositionGet(sprite);
        VornCubeCommon* cube = VornManagerOpenGL::instance.CubeGet(p);
        return !cube || p.y < cube->FaceUpAltitudeGet(p) - FALLEN_DEPTH;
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
            if (sprite->visible && sprite->canCollide && HazardCheck(sprite->templateNumber) &&
                !FallenCheck(sprite))
            {
                // A bird flies fast along x: the cells beside it are taken too.
                const float reach =
                    MainGame::BirdCheck(sprite->templateNumber) ? BIRD_REACH * CubeWidth() : 0.0f;
                const Point3<float> at = SpritePlace::PositionGet(sprite);
                for (float dx : {-reach, 0.0f, reach})
                {
                    const int cell = world.CubeIndexGet(Point3<float>(at.x + dx, at.y, at.z));
                    if (cell >= 0 && cell < static_cast<int>(blocked.size()) && cell != here)
                    {
                        blocked[cell] = true;
                    }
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
            if (!sprite->visible || !sprite->canCollide || !HazardCheck(sprite->templateNumber) ||
                FallenCheck(sprite))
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
    bool riding = false;
    bool backingOff = false;
    unsigned stuckTime = 0;
    unsigned waylessTime = 0;
    unsigned rideTime = 0;
    int lastCell = -1;
    int lastNext = -1;
    float bestDistance = 0.0f;
};
} // namespace TestSupport
} // namespace Velmora
