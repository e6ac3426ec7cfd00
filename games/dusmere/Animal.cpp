#include "Animal.h"

#include "MainGame.h"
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

VornManagerOpenGL& World()
{
    return VornManagerOpenGL::instance;
}

// Whether the step between two edge altitudes can be walked.
bool StepWalkableCheck(float from, float to)
{
    return std::fabs(from - to) <= MainGame::instance.MAX_ALTITUDE_CHANGE;
}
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
    const float padding = MainGame::instance.PLAYER_CUBE_BOUNDARY_PADDING;
    if (p.x > here.x)
    {
        if (p.x <= cube->vertices[3].x - padding)
        {
            return true;
        }
        VornCubeCommon* right = World().AdjacentRightCubeGet(cube);
        return right && StepWalkableCheck(cube->FaceUpRightAltitudeGet(), right->FaceUpLeftAltitudeGet());
    }
    if (p.x < here.x)
    {
        if (p.x >= cube->vertices[0].x + padding)
        {
            return true;
        }
        VornCubeCommon* left = World().AdjacentLeftCubeGet(cube);
        return left && StepWalkableCheck(cube->FaceUpLeftAltitudeGet(), left->FaceUpRightAltitudeGet());
    }
    return false;
}
} // namespace Velmora
