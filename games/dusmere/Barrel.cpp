/*
 * Moves a thrown barrel by mixing two motions: a timed glide gives x and z, while gravity and the
 * surface below give the altitude. Activate starts the first glide; each Update then fades the
 * sprite in, advances the glide, applies the fall and, when the glide has ended, has
 * NextPositionGet choose the next target. That choice depends on onGround from the same slice and
 * on lastPosition, the point of the previous choice. Init must come before Activate, because it
 * obtains the sprite that holds the position.
 */
#include "Barrel.h"

#include "Debug.h"
#include "DusmereConstants.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
const char* const Barrel::TEMPLATE_NAME = "SpriteTemplate111";

namespace
{
const ColorRGBA8 WHITE_TRANSPARENT(255, 255, 255, 0);

// A neighbour a barrel may roll onto, and the edges the step between them is measured at.
struct Side
{
    // Member pointers let one loop treat all four sides alike; each row pairs an edge of the cube
    // with the touching edge of its neighbour.
    VornCubeCommon* (VornManagerCommon::*neighbourGet)(VornCubeCommon*);
    float (VornCubeCommon::*edgeGet)() const;
    float (VornCubeCommon::*oppositeEdgeGet)() const;
};

// Left, right, back, front: the order the candidates are counted in.
const Side SIDES[] = {
    {&VornManagerCommon::AdjacentLeftCubeGet, &VornCubeCommon::FaceUpLeftAltitudeGet,
     &VornCubeCommon::FaceUpRightAltitudeGet},
    {&VornManagerCommon::AdjacentRightCubeGet, &VornCubeCommon::FaceUpRightAltitudeGet,
     &VornCubeCommon::FaceUpLeftAltitudeGet},
    {&VornManagerCommon::AdjacentBackCubeGet, &VornCubeCommon::FaceUpBackAltitudeGet,
     &VornCubeCommon::FaceUpFrontAltitudeGet},
    {&VornManagerCommon::AdjacentFrontCubeGet, &VornCubeCommon::FaceUpFrontAltitudeGet,
     &VornCubeCommon::FaceUpBackAltitudeGet},
};
const int SIDE_COUNT = static_cast<int>(sizeof(SIDES) / sizeof(SIDES[0]));
} // namespace

void Barrel::Init()
{
    sprite = World().SpriteAdd(TEMPLATE_NAME);
    PositionSet(Point3<float>(0.0f, 0.0f, 0.0f));
    if (sprite)
    {
        sprite->visible = false;
    }
    velocityY = 0.0f;
    color = WHITE_TRANSPARENT;
    dustTime = 0;
    active = false;
    onGround = false;
    const Point3<float> here = PositionGet();
    GlideStart(here, here, 0);
}

void Barrel::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
}

void Barrel::Activate(const Point3<float>& p, bool forwardThrow)
{
    velocityY = 0.0f;
    color = World().FadeToBlackColorGet(p, WHITE_TRANSPARENT);
    dustTime = 0;
    active = true;
    onGround = false;
    forward = forwardThrow;
    if (sprite)
    {
        sprite->visible = true;
    }
    PositionSet(p);
    // The throw point counts as where the barrel came from, so the first choice leaves out the
    // cube under it and RollOnGet has a direction to continue.
    lastPosition = p;
    VornCubeCommon* cube = World().CubeGet(p);
    VornCubeCommon* front = cube ? World().AdjacentFrontCubeGet(cube) : nullptr;
    if (!front)
    {
        DebugPrintf("FAIL\n");
        // No stale glide: the barrel starts where it was thrown.
        GlideStart(p, p, 0);
        return;
    }
    GlideStart(p, front->CentreGet(), Constants().BARREL_MOVEMENT_DURATION);
}

void Barrel::ActiveSet(bool on)
{
    active = on;
    if (!on && sprite)
    {
        sprite->visible = false;
    }
}

void Barrel::Update(unsigned ms)
{
    const Point3<float> from = PositionGet();
    FadeIn(ms);
    // This tests the altitude before the slice's fall, so a barrel that drops below the limit now
    // leaves play in the next update.
    if (from.y < FALL_LIMIT)
    {
        // Out of the world: the playing screen returns it to the pool.
        active = false;
        return;
    }
    movement.Update(ms);
    const Point3<float> to = FallApply(ms, from.y, movement.ValueGet());
    // Placed before the next target is chosen, because NextPositionGet reads the position back
    // from the sprite.
    PositionSet(to);
    if (movement.FinishedCheck())
    {
        GlideStart(from, NextPositionGet(), Constants().BARREL_MOVEMENT_DURATION);
    }
    DustUpdate(ms, from, to);
}

Point3<float> Barrel::NextPositionGet()
{
    const Point3<float> here = PositionGet();
    Point3<float> target;
    VornCubeCommon* cube = World().CubeGet(here);
    VornCubeCommon* next = nullptr;
    if (forward)
    {
        // The cube size is a 2D value of width and depth, so its y is the step along z.
        target = here + Point3<float>(0.0f, 0.0f, World().cubeSizeInUnits.y);
    }
    else if (cube && onGround && (next = DownhillNeighbourGet(cube)) != nullptr)
    {
        target = next->CentreGet();
    }
    else
    {
        target = RollOnGet(here);
    }
    // Overwritten only after the target is chosen, since DownhillNeighbourGet and RollOnGet both
    // need the old value.
    lastPosition = here;
    return target;
}

VornCubeCommon* Barrel::DownhillNeighbourGet(VornCubeCommon* cube)
{
    VornCubeCommon* candidates[SIDE_COUNT] = {};
    int count = 0;
    VornCubeCommon* cameFrom = World().CubeGet(lastPosition);
    const float level = cube->FaceUpAltitudeGet();
    const float maximumDrop = Constants().MAX_ALTITUDE_CHANGE;
    for (const Side& side : SIDES)
    {
        VornCubeCommon* neighbour = (World().*side.neighbourGet)(cube);
        if (!neighbour || neighbour == cameFrom || neighbour->FaceUpAltitudeGet() > level)
        {
            continue;
        }
        // The drop is signed: with edges at 40 and 25 it is 15, which passes a maximum of 20 but
        // not one of 10. A neighbour's edge above this one gives a negative drop and passes, so
        // higher cubes are kept out by the altitude test before it.
        const float drop = (cube->*side.edgeGet)() - (neighbour->*side.oppositeEdgeGet)();
        if (drop <= maximumDrop)
        {
            candidates[count++] = neighbour;
        }
    }
    if (count == 0)
    {
        return nullptr;
    }
    return candidates[QuibMath::Random(static_cast<unsigned>(count))];
}

Point3<float> Barrel::RollOnGet(const Point3<float>& p) const
{
    const Point2<float> cell = World().cubeSizeInUnits;
    Point3<float> target = p;
    // A difference in x decides before one in z, so the barrel continues along one axis only.
    // Coming from x 100 to 200 with cells 100 wide, it heads for 300. If both are equal, p itself
    // is returned.
    if (lastPosition.x > p.x)
    {
        target.x -= cell.x;
    }
    else if (lastPosition.x < p.x)
    {
        target.x += cell.x;
    }
    else if (lastPosition.z > p.z)
    {
        target.z -= cell.y;
    }
    else if (lastPosition.z < p.z)
    {
        target.z += cell.y;
    }
    return target;
}

Point3<float> Barrel::PositionGet() const
{
    return SpritePlace::PositionGet(sprite);
}

void Barrel::PositionSet(const Point3<float>& p)
{
    SpritePlace::PositionSet(sprite, p);
}

void Barrel::GlideStart(const Point3<float>& from, const Point3<float>& to, unsigned duration)
{
    movement.Start(0, duration, &ProgressionLinear::instance);
    movement.beginValue = from;
    movement.endValue = to;
}

void Barrel::FadeIn(unsigned ms)
{
    if (color.alpha >= 255)
    {
        return;
    }
    // Alpha grows by one per millisecond, so a full fade from 0 takes 255 ms. The sum is capped
    // before it is narrowed to a byte: 250 plus 16 gives 255 instead of wrapping to 10.
    const unsigned grown = color.alpha + ms;
    color.alpha = static_cast<unsigned char>(grown > 255 ? 255 : grown);
    if (sprite)
    {
        sprite->color = color;
    }
}

Point3<float> Barrel::FallApply(unsigned ms, float fromY, Point3<float> glide)
{
    const float t = static_cast<float>(ms) / 1000.0f;
    // The speed changes before it is used: from rest, a gravity of 1000 over 20 ms gives a speed
    // of -20 and a fall of 0.4.
    velocityY -= Constants().PLAYER_GRAVITY * t;
    glide.y = fromY + velocityY * t;
    onGround = false;
    VornCubeCommon* cube = World().CubeGet(glide);
    if (!cube)
    {
        return glide;
    }
    const float ground = cube->FaceUpAltitudeGet(glide);
    // The window reaches both ways: with the ground at 100, a barrel at 97.5 is lifted onto it,
    // while one at 96.5 goes on falling.
    if (ground - glide.y > -LANDING_DISTANCE && ground - glide.y < LANDING_DISTANCE)
    {
        velocityY = 0.0f;
        glide.y = ground;
        onGround = true;
    }
    return glide;
}

void Barrel::DustUpdate(unsigned ms, const Point3<float>& from, const Point3<float>& to)
{
    dustTime += ms;
    const unsigned delay = Constants().DUST_PARTICLE_EMITTER_DELAY;
    if (!onGround || dustTime < delay)
    {
        return;
    }
    // Keeps the remainder so that the rhythm holds: 130 ms against a delay of 100 leaves 30
    // towards the next puff.
    dustTime -= delay;
    const float behind = to.z >= from.z ? -DUST_DEPTH_OFFSET : DUST_DEPTH_OFFSET;
    MainGame::instance.DustParticleEffectAdd(Point3<float>(from.x, from.y, from.z + behind));
}
} // namespace Velmora
