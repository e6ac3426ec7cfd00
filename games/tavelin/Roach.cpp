/*
 * Sends a bug straight down the board in z. Init places it at the point FarEdgeStartGet returns,
 * Update moves it by velocity times seconds and counts down its drops, and Recycle runs Deinit
 * before handing the object to MainGame.
 */
#include "Roach.h"

#include "BugKind.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "TavelinConstants.h"

namespace Velmora
{
void Roach::Init()
{
    Bug::Init(BugKind::KINDS[BugKind::ROACH].TemplateDraw());
    MainGame& game = MainGame::instance;
    const Point3<float> start = FarEdgeStartGet();
    velocity = Point3<float>(0.0f, 0.0f, game.bugBaseSpeed);
    actionTimer = Bug::DROP_INTERVAL;
    points = BugKind::KINDS[BugKind::ROACH].points;
    PositionSet(start);
}

void Roach::Deinit()
{
    Bug::Deinit();
}

void Roach::Update(unsigned dt)
{
    Bug::Update(dt);
    const Point3<float> next = PositionGet() + velocity * (static_cast<float>(dt) / 1000.0f);
    DropUpdate(dt);
    const Box2<float>& area = Constants().GAME_AREA;
    // GAME_AREA is a flat box whose y and height measure depth, so they are compared with z.
    if (next.z > area.y + area.height)
    {
        Leave();
        return;
    }
    PositionSet(next);
}

void Roach::Recycle()
{
    Deinit();
    MainGame::instance.RoachRecycle(this);
}
} // namespace Velmora
