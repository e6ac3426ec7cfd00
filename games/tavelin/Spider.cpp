/*
 * Moves a bug across the board at constant x speed while its z speed flips sign at random
 * intervals. Init draws the side, depth, first z speed and first interval; Update steps the
 * position, runs the countdown and calls Leave once x passes an edge.
 */
#include "Spider.h"

#include "BugKind.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "TavelinConstants.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
const float ACROSS_SPEED = 10.0f;
const unsigned DEPTH_SPEED_EXTRA = 20;
const unsigned DEPTH_SPEED_START = 10;
const unsigned TURN_INTERVAL_MAX = 3000;
} // namespace

void Spider::Init()
{
    Bug::Init(BugKind::KINDS[BugKind::SPIDER].TemplateDraw());
    MainGame& game = MainGame::instance;
    const Box2<float>& area = Constants().GAME_AREA;
    const Box2<float>& half = game.playerMovementArea;
    Point3<float> start;
    fromRight = (QuibMath::Random() & 1) != 0;
    start.x = fromRight ? area.x + area.width : area.x;
    velocity.x = fromRight ? -ACROSS_SPEED : ACROSS_SPEED;
    start.z = half.y + static_cast<float>(QuibMath::Random(static_cast<unsigned>(half.height)));
    start.y = Constants().GROUND_POSITION;
    velocity.y = 0.0f;
    // The unsigned draw plus 10 is at least 10, so the first leg heads toward larger z, the near
    // edge.
    velocity.z = static_cast<float>(QuibMath::Random(DEPTH_SPEED_EXTRA) + DEPTH_SPEED_START);
    actionTimer = QuibMath::Random(TURN_INTERVAL_MAX);
    points = BugKind::KINDS[BugKind::SPIDER].points;
    PositionSet(start);
}

void Spider::Deinit()
{
    Bug::Deinit();
}

void Spider::Update(unsigned dt)
{
    Bug::Update(dt);
    MainGame& game = MainGame::instance;
    const Point3<float> next = PositionGet() + velocity * (static_cast<float>(dt) / 1000.0f);
    // Comparing first keeps the unsigned countdown from wrapping: 500 with a dt of 16 becomes 484,
    // while 16 or less turns the spider now.
    if (actionTimer > dt)
    {
        actionTimer -= dt;
    }
    else
    {
        // The depth direction turns; the new speed shows from the next frame.
        actionTimer = QuibMath::Random(TURN_INTERVAL_MAX);
        const float speed = static_cast<float>(QuibMath::Random(DEPTH_SPEED_EXTRA)) + game.bugBaseSpeed;
        // Only the sign of the old speed matters; its size is replaced by the new draw.
        velocity.z = velocity.z < 0.0f ? speed : -speed;
    }
    const Box2<float>& area = Constants().GAME_AREA;
    if (next.x > area.x + area.width || next.x < area.x)
    {
        Leave();
        return;
    }
    PositionSet(next);
}

void Spider::Recycle()
{
    Deinit();
    MainGame::instance.SpiderRecycle(this);
}
} // namespace Velmora
