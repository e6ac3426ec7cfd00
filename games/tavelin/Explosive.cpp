/*
 * Places a bomb on a random clear spot and animates it. Init dresses the sprite and then looks for
 * a point from FarHalfPointDraw that touches no flower or rock; Update does nothing but advance
 * the animation.
 */
#include "Explosive.h"

#include "FreePlace.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "TavelinConstants.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
const int BOMB_SPRITE_TEMPLATE = 65;

// A point on the ground plane of the far half of the game area.
Point3<float> FarHalfPointDraw()
{
    const Box2<float>& area = Constants().GAME_AREA;
    const float x = area.x + static_cast<float>(QuibMath::Random(static_cast<unsigned>(area.width)));
    // Low z is the far side, so half the height covers the far half. The height is cut to a whole
    // number before halving: 201 gives draws up to 100.
    const float z = area.y + static_cast<float>(QuibMath::Random(static_cast<unsigned>(area.height) / 2));
    return Point3<float>(x, 0.0f, z);
}
} // namespace

Explosive::Explosive() : sprite(SpritePlace::CreateParked(TavelinConstants::OUT_OF_PLAY_POSITION)) {}

Explosive::~Explosive()
{
    SpritePlace::Release(sprite);
}

void Explosive::Init()
{
    SpritePlace::TemplateSet(sprite, BOMB_SPRITE_TEMPLATE);
    exploded = false;
    Point3<float> place;
    const bool found = FreePlace::Find(
        &place, FarHalfPointDraw,
        [](const Point3<float>& p) { return !MainGame::instance.CollidesWithNature(p); }, "a bomb");
    if (!found)
    {
        // With no clear spot the bomb is parked and counts as exploded from the start, so exploded
        // tells a caller whether Init placed it.
        Deinit();
        exploded = true;
        return;
    }
    SpritePlace::PositionSet(sprite, place);
}

void Explosive::Update(unsigned dt)
{
    sprite->Update(dt);
}

void Explosive::Deinit()
{
    SpritePlace::Park(sprite, TavelinConstants::OUT_OF_PLAY_POSITION);
}
} // namespace Velmora
