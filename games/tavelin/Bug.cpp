/*
 * Gives the bug kinds their common sprite handling, start places and drops. The sprite lives as
 * long as the bug: the constructor makes it parked, Init dresses it, Deinit parks it again and the
 * destructor releases it, so one bug can be started many times.
 */
#include "Bug.h"

#include "GameConstants.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "Player.h"
#include "SpritePlace.h"
#include "TavelinConstants.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
Bug::Bug() : sprite(SpritePlace::CreateParked(TavelinConstants::OUT_OF_PLAY_POSITION)) {}

Bug::~Bug()
{
    SpritePlace::Release(sprite);
}

void Bug::Init(int spriteTemplate)
{
    velocity = Point3<float>();
    recycle = false;
    SpritePlace::TemplateSet(sprite, spriteTemplate);
    SpritePlace::Park(sprite, TavelinConstants::OUT_OF_PLAY_POSITION);
    // The call is virtual and reaches the kind's own StateSet, by now with the sprite dressed and
    // parked.
    StateSet(BUG_STATE_0);
}

void Bug::Deinit()
{
    velocity = Point3<float>();
    SpritePlace::Park(sprite, TavelinConstants::OUT_OF_PLAY_POSITION);
}

void Bug::Update(unsigned dt)
{
    sprite->Update(dt);
}

void Bug::Recycle()
{
    Deinit();
}

Point3<float> Bug::PositionGet() const
{
    return SpritePlace::PositionGet(sprite);
}

void Bug::PositionSet(const Point3<float>& p)
{
    SpritePlace::PositionSet(sprite, p);
}

Point3<float> Bug::FarEdgeStartGet()
{
    const unsigned BEHIND_FAR_EDGE_MAX = 30;
    const Box2<float>& area = Constants().GAME_AREA;
    Point3<float> start;
    start.x = area.x + static_cast<float>(QuibMath::Random(static_cast<unsigned>(area.width)));
    start.y = Constants().GROUND_POSITION;
    // Smaller z is farther away: with area.y at -100, a draw of 12 starts the bug at -112.
    start.z = area.y - static_cast<float>(QuibMath::Random(BEHIND_FAR_EDGE_MAX));
    return start;
}

void Bug::Leave()
{
    recycle = true;
    sprite->visible = false;
}

void Bug::DropUpdate(unsigned dt)
{
    if (actionTimer > dt)
    {
        actionTimer -= dt;
        return;
    }
    // The timer restarts before the place is checked, so a refused drop also waits the full
    // interval before the next attempt.
    actionTimer = DROP_INTERVAL;
    MainGame& game = MainGame::instance;
    const Point3<float> p = PositionGet();
    if (game.CollidesWithNature(p) || SpritePlace::OverlapCheck(sprite, Player::instance.sprite) ||
        SpritePlace::PointInsideCheck(Constants().PLAYER_STARTING_POSITION, sprite))
    {
        return;
    }
    game.NatureRandomAddToWorld(p);
}
} // namespace Velmora
