/*
 * Moves a creature by timed hops: a step either advances the current hop or, once that is over,
 * looks at the cube below and sets the next one. Both movers, DownhillStep and WalkUpdate, draw
 * their target in HopToNeighbour; only the downhill one also goes over edges and falls.
 * MovementSet records the ends of each hop, from which Update works out the facing before the
 * hop's start time has passed. FacingShow turns a changed facing into an animation, so it depends
 * on direction and previousDirection as Update left them.
 */
#include "NPC.h"

#include "CubeHop.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "RastivaConstants.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeCommon.h"

namespace Velmora
{
void NPC::Deinit()
{
    VornSprite::Deinit();
}

void NPC::Init(JSONValue* spriteTemplate)
{
    MainGame& game = MainGame::instance;
    VornManagerOpenGL& world = World();
    direction = 0;
    previousDirection = 0;
    fallVelocity = Constants().NPC_FALL_START_VELOCITY;
    moveDuration = Constants().NPC_TRANSITION_DURATION_DEFAULT;
    const Point3<float> above = game.startPoint + Constants().NPC_START_POSITION_OFFSET;
    // The first drop: straight down onto the start cube, from its first update on.
    movementTransition.Start(0, Constants().NPC_INIT_TIME, nullptr);
    // With the control point on the start, the curve covers the square of its parameter: halfway
    // through it the creature has dropped only a quarter of the way, so it speeds up like a
    // falling body.
    movementTransition.beginValue = above;
    movementTransition.control = above;
    movementTransition.endValue = game.startPoint;
    moveFrom = above;
    moveTo = game.startPoint;
    VornSprite::Init(world.levelSpriteFile, spriteTemplate);
    // The sprite's set-up starts it at the origin.
    PositionSet(above);
    updateEnabled = false;
    world.sprites.Add(this);
}

void NPC::Update(unsigned ms)
{
    // A hop set and not yet begun (the first drop starts at 0 and never counts).
    if (!movementTransition.FinishedCheck() && movementTransition.elapsed < movementTransition.start)
    {
        const int facing = CubeHop::FacingGet(moveFrom, moveTo);
        // The old facing is kept so that FacingShow can see the change. A negative facing leaves
        // direction as it was, and then no new animation is due.
        previousDirection = direction;
        if (facing >= 0)
        {
            direction = facing;
        }
    }
    VornSprite::Update(ms);
}

void NPC::MovementUpdate(unsigned ms)
{
    DownhillStep(ms);
}

bool NPC::DownhillStep(unsigned ms)
{
    if (!HopFinishedCheck())
    {
        // The update that ends a hop also returns here, so the next hop is chosen one update later
        // at the earliest.
        HopAdvance(ms);
        return false;
    }
    VornCubeCommon* cube = CubeUnderGet();
    if (!cube)
    {
        Point3<float> p = PositionGet();
        // fallVelocity carries over from one update to the next, which is what makes the fall
        // accelerate.
        CubeHop::FallStep(&fallVelocity, &p.y, ms);
        PositionSet(p);
        return false;
    }
    const bool every[CubeHop::DIRECTION_COUNT] = {true, true, true, true};
    // The edge is tried only when no neighbour will do, and the result is true only when both
    // fail.
    return !HopToNeighbour(cube, every, true) && !HopOverEdge(cube);
}

void NPC::MovementSet(const Point3<float>& from, const Point3<float>& to, Progression* progression)
{
    // The start of 1 ms leaves elapsed below start until the hop is first advanced; Update relies
    // on that gap to take the facing.
    CubeHop::ArcStart(&movementTransition, from, to, Constants().NPC_MOVEMENT_ASCENT, 1, moveDuration,
                      progression);
    moveFrom = from;
    moveTo = to;
}

Point3<float> NPC::PositionGet() const
{
    return SpritePlace::PositionGet(this);
}

void NPC::PositionSet(const Point3<float>& p)
{
    SpritePlace::PositionSet(this, p);
}

VornCubeCommon* NPC::CubeUnderGet() const
{
    return World().CubeGet(PositionGet());
}

void NPC::HopAdvance(unsigned ms)
{
    movementTransition.Update(ms);
    PositionSet(movementTransition.ValueGet());
}

bool NPC::HopToNeighbour(VornCubeCommon* cube, const bool directions[4], bool levelOrLowerOnly)
{
    VornCubeCommon* candidates[CubeHop::DIRECTION_COUNT];
    unsigned count = 0;
    const float here = cube->FaceUpAltitudeGet();
    for (int d = 0; d < CubeHop::DIRECTION_COUNT; d++)
    {
        VornCubeCommon* next = directions[d] ? CubeHop::NeighbourGet(cube, d) : nullptr;
        if (!next || next->templateNumber == PLATFORM_CUBE_NUMBER)
        {
            continue;
        }
        if (levelOrLowerOnly && next->FaceUpAltitudeGet() > here)
        {
            continue;
        }
        // Usable neighbours are packed at the front so that one draw is fair among them. From
        // altitude 6 with neighbours at 6, 3 and 9, a downhill hop draws between the first two.
        candidates[count++] = next;
    }
    if (count == 0)
    {
        return false;
    }
    VornCubeCommon* target = candidates[QuibMath::Random(count)];
    MovementSet(PositionGet(), target->CentreGet(), &ProgressionLinear::instance);
    return true;
}

void NPC::WalkUpdate(unsigned ms, const bool directions[4])
{
    if (!HopFinishedCheck())
    {
        HopAdvance(ms);
        return;
    }
    // In the air over no cube the enemy waits: it never falls.
    if (VornCubeCommon* cube = CubeUnderGet())
    {
        // The result is not needed: without a hop the transition stays finished and the next
        // update draws again.
        HopToNeighbour(cube, directions, false);
    }
}

void NPC::FacingShow(const char* const* views)
{
    if (direction == previousDirection)
    {
        return;
    }
    // Indexed by direction; left (3) shares the right view, and flipX below tells the two apart.
    const char* const names[CubeHop::DIRECTION_COUNT] = {views[0], views[1], views[2], views[1]};
    if (direction >= 0 && direction < CubeHop::DIRECTION_COUNT)
    {
        VornSprite::AnimationSet(World().levelSpriteFile, names[direction]);
        flipX = direction == CubeHop::LEFT;
    }
    // Marks the change as shown, so the animation is not restarted on every update.
    previousDirection = direction;
}

bool NPC::HopOverEdge(VornCubeCommon* cube)
{
    int edges[CubeHop::DIRECTION_COUNT];
    unsigned count = 0;
    for (int d = 0; d < CubeHop::DIRECTION_COUNT; d++)
    {
        // Only a missing neighbour counts as an edge; a platform or a higher cube blocks that
        // side.
        if (!CubeHop::NeighbourGet(cube, d))
        {
            edges[count++] = d;
        }
    }
    if (count == 0)
    {
        // Boxed in: the creature waits and tries again next update.
        return false;
    }
    const Point3<float> here = PositionGet();
    // The target cell has no cube beside this one, so once the hop ends DownhillStep goes over to
    // the fall.
    MovementSet(here, CubeHop::CellStep(here, edges[QuibMath::Random(count)]), &ProgressionLinear::instance);
    return true;
}
} // namespace Velmora
