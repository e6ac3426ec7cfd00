/*
 * Moves a sprite along x over the cube grid, one time slice per Update. The position lives in the
 * sprite and is read and written through SpritePlace, so the object keeps no copy of it. Update
 * works out the next point, asks CanMove, and then either places the sprite at surface height or
 * reverses the speed. Init comes first, since it supplies the sprite.
 */
#include "Animal.h"

#include "CubeNeighbour.h"
#include "CubeTop.h"
#include "DusmereConstants.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cmath>

namespace Velmora
{
namespace
{
// Animals keep this far behind the middle of their row of cubes.
const float ROW_OFFSET = 2.0f;
} // namespace

void Animal::Init(VornSprite* s)
{
    heightOffset = 0.0f;
    sprite = s;
    if (!sprite)
    {
        return;
    }
    Point3<float> p = PositionGet();
    VornCubeCommon* cube = World().CubeGet(p);
    if (!cube)
    {
        return;
    }
    const float middle = cube->CentreGet().z;
    // With the middle at 100, a z of 101 becomes 98, while 103 is far enough away and stays.
    if (std::fabs(p.z - middle) < ROW_OFFSET)
    {
        p.z = middle - ROW_OFFSET;
        PositionSet(p);
    }
}

void Animal::Deinit()
{
    sprite = nullptr;
}

void Animal::Update(unsigned ms)
{
    if (!sprite)
    {
        return;
    }
    Point3<float> p = PositionGet();
    p.x += velocity * static_cast<float>(ms) / 1000.0f;
    if (!CanMove(p))
    {
        // Turns about and stays put in this slice.
        VelocitySet(-velocity);
        return;
    }
    // The height comes from the cube at the new point, so crossing an edge takes the neighbour's
    // surface at once; over no cube the base is 0.
    VornCubeCommon* cube = World().CubeGet(p);
    p.y = (cube ? cube->FaceUpAltitudeGet(p) : 0.0f) + heightOffset;
    PositionSet(p);
}

VornSprite* Animal::SpriteGet()
{
    return sprite;
}

void Animal::PositionSet(const Point3<float>& p)
{
    SpritePlace::PositionSet(sprite, p);
}

Point3<float> Animal::PositionGet()
{
    return SpritePlace::PositionGet(sprite);
}

void Animal::VelocitySet(float v)
{
    velocity = v;
    if (sprite)
    {
        sprite->flipX = v < 0.0f;
    }
}

bool Animal::CanMove(const Point3<float>& p)
{
    if (!sprite)
    {
        return false;
    }
    const Point3<float> here = PositionGet();
    VornCubeCommon* cube = World().CubeGet(here);
    if (!cube)
    {
        return false;
    }
    const float padding = Constants().PLAYER_CUBE_BOUNDARY_PADDING;
    const float maxChange = Constants().MAX_ALTITUDE_CHANGE;
    if (p.x > here.x)
    {
        return p.x <= CubeTop::RightGet(cube) - padding ||
               CubeNeighbour::ROWS[CubeNeighbour::RIGHT].StepWalkableCheck(World(), cube, maxChange);
    }
    if (p.x < here.x)
    {
        return p.x >= CubeTop::LeftGet(cube) + padding ||
               CubeNeighbour::ROWS[CubeNeighbour::LEFT].StepWalkableCheck(World(), cube, maxChange);
    }
    // An unchanged x is refused, so Update never places an animal of speed 0 anew.
    return false;
}
} // namespace Velmora
