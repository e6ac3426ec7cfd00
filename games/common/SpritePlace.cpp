/*
 * Translates between a sprite's own fields, where x and y sit in its position and z in its depth,
 * and the single 3D point that game objects work with. The box tests turn collision boxes into
 * corner and size and leave the comparison to the shared box rules. New sprites are initialised
 * first and then put in the world manager's table; letting one go only sets flags on it, so the
 * object still exists when the call returns.
 */
#include "SpritePlace.h"

#include "BoxRules.h"
#include "GameAccess.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
// Reads the sprite without a null check, so callers test their pointers first.
void BoxGet(const VornSprite* sprite, Point3<float>* corner, Point3<float>* size)
{
    Box3<float> box = sprite->CollisionBoxWorldGet();
    *corner = Point3<float>(box.x, box.y, box.z);
    *size = Point3<float>(box.width, box.height, box.depth);
}
} // namespace

Point3<float> SpritePlace::PositionGet(const VornSprite* sprite)
{
    if (!sprite)
    {
        return Point3<float>(0.0f, 0.0f, 0.0f);
    }
    return Point3<float>(sprite->position.x, sprite->position.y, sprite->depth);
}

void SpritePlace::PositionSet(VornSprite* sprite, const Point3<float>& point)
{
    if (!sprite)
    {
        return;
    }
    sprite->position.x = point.x;
    sprite->position.y = point.y;
    sprite->depth = point.z;
}

bool SpritePlace::PointInsideCheck(const Point3<float>& point, const VornSprite* sprite)
{
    if (!sprite)
    {
        return false;
    }
    Point3<float> corner, size;
    BoxGet(sprite, &corner, &size);
    return BoxRules::PointInside(point, corner, size);
}

bool SpritePlace::OverlapCheck(const VornSprite* a, const VornSprite* b)
{
    if (!a || !b)
    {
        return false;
    }
    Point3<float> cornerA, sizeA, cornerB, sizeB;
    BoxGet(a, &cornerA, &sizeA);
    BoxGet(b, &cornerB, &sizeB);
    return BoxRules::Overlap(cornerA, sizeA, cornerB, sizeB);
}

void SpritePlace::Park(VornSprite* sprite, const Point3<float>& outOfPlay)
{
    PositionSet(sprite, outOfPlay);
}

void SpritePlace::Release(VornSprite* sprite)
{
    if (!sprite)
    {
        return;
    }
    sprite->visible = false;
    sprite->canCollide = false;
    sprite->removeRequested = true;
}

namespace
{
VornSprite* CreateFrom(JSONValue* spriteTemplate)
{
    VornManagerOpenGL& world = World();
    VornSprite* sprite = new VornSprite;
    sprite->Init(world.levelSpriteFile, spriteTemplate);
    // From here the world manager's table refers to the sprite as well, so it is let go through
    // Release and not with a direct delete.
    world.sprites.Add(sprite);
    return sprite;
}
} // namespace

VornSprite* SpritePlace::Create(int templateNumber)
{
    return CreateFrom(World().SpriteTemplateGet(templateNumber));
}

VornSprite* SpritePlace::Create(const char* templateName)
{
    return CreateFrom(World().SpriteTemplateGet(templateName));
}

void SpritePlace::TemplateSet(VornSprite* sprite, int templateNumber)
{
    if (!sprite)
    {
        return;
    }
    VornManagerOpenGL& world = World();
    // The point is saved before Init, which makes the sprite anew, and written back afterwards.
    // The number is also assigned after Init, so it holds whatever Init did with the template.
    const Point3<float> point = PositionGet(sprite);
    sprite->Init(world.levelSpriteFile, world.SpriteTemplateGet(templateNumber));
    sprite->templateNumber = templateNumber;
    PositionSet(sprite, point);
}

VornSprite* SpritePlace::CreateParked(const Point3<float>& outOfPlay)
{
    VornSprite* sprite = new VornSprite;
    // The qualified call picks the base class's Init without arguments, which needs no sprite file
    // or template.
    sprite->Sprite::Init();
    sprite->visible = false;
    Park(sprite, outOfPlay);
    World().sprites.Add(sprite);
    return sprite;
}
} // namespace Velmora
