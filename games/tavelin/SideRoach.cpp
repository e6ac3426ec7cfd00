/*
 * Walks a bug across the board along x at a fixed depth. Init picks a side and sets look and
 * direction to match, Update steps x until it passes either edge, and Recycle runs Deinit before
 * MainGame gets the object back.
 */
#include "SideRoach.h"

#include "BugKind.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "TavelinConstants.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
void SideRoach::Init()
{
    Bug::Init(BugKind::KINDS[BugKind::SIDE_ROACH].TemplateDraw());
    MainGame& game = MainGame::instance;
    const Box2<float>& area = Constants().GAME_AREA;
    const Box2<float>& half = game.playerMovementArea;
    Point3<float> start;
    // The draw's lowest bit picks the side; start and velocity must both follow it, or the bug
    // would walk straight off the edge it starts on.
    fromRight = (QuibMath::Random() & 1) != 0;
    start.x = fromRight ? area.x + area.width : area.x;
    velocity.x = fromRight ? -game.bugBaseSpeed : game.bugBaseSpeed;
    // The look faces left; one coming from the left is mirrored.
    sprite->flipX = !fromRight;
    start.z = half.y + static_cast<float>(QuibMath::Random(static_cast<unsigned>(half.height)));
    start.y = Constants().GROUND_POSITION;
    velocity.y = 0.0f;
    velocity.z = 0.0f;
    points = BugKind::KINDS[BugKind::SIDE_ROACH].points;
    PositionSet(start);
}

void SideRoach::Deinit()
{
    Bug::Deinit();
}

void SideRoach::Update(unsigned dt)
{
    Bug::Update(dt);
    const Point3<float> next = PositionGet() + velocity * (static_cast<float>(dt) / 1000.0f);
    DropUpdate(dt);
    const Box2<float>& area = Constants().GAME_AREA;
    // The comparisons are strict, so a bug standing exactly on its starting edge has not left.
    if (next.x > area.x + area.width || next.x < area.x)
    {
        Leave();
        return;
    }
    PositionSet(next);
}

void SideRoach::Recycle()
{
    Deinit();
    MainGame::instance.SideRoachRecycle(this);
}
} // namespace Velmora
