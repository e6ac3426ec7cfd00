/*
 * Flies a bug down the board in z while the sine of a running angle sways it in x. Init draws a
 * random starting angle; Update advances the angle, tests the new depth and only then writes the
 * position.
 */
#include "Wasp.h"

#include "BugKind.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "TavelinConstants.h"

namespace Velmora
{
namespace
{
// Degrees per second, and the sideways step at the top of the wobble (units per frame).
const float WASP_WOBBLE_RATE = 200.0f;
const float WASP_WOBBLE_WIDTH = 0.65f;
} // namespace

void Wasp::Init()
{
    Bug::Init(BugKind::KINDS[BugKind::WASP].TemplateDraw());
    MainGame& game = MainGame::instance;
    const Point3<float> start = FarEdgeStartGet();
    velocity = Point3<float>(0.0f, 0.0f, game.bugBaseSpeed);
    wobbleAngle = static_cast<float>(QuibMath::Random(360));
    points = BugKind::KINDS[BugKind::WASP].points;
    PositionSet(start);
}

void Wasp::Deinit()
{
    Bug::Deinit();
}

void Wasp::Update(unsigned dt)
{
    Bug::Update(dt);
    const float t = static_cast<float>(dt) / 1000.0f;
    wobbleAngle += WASP_WOBBLE_RATE * t;
    if (wobbleAngle > 360.0f)
    {
        // The excess is dropped, not carried over: 359 plus 3.2 for a 16 ms frame restarts at 0,
        // not 2.2.
        wobbleAngle = 0.0f;
    }
    Point3<float> p = PositionGet();
    const float nextZ = p.z + velocity.z * t;
    const Box2<float>& area = Constants().GAME_AREA;
    if (nextZ > area.y + area.height)
    {
        Leave();
        return;
    }
    // The velocity part is scaled by t, but the wobble is added whole once per call, up to 0.65
    // either way.
    p.x += velocity.x * t + WASP_WOBBLE_WIDTH * QuibMath::Sin(wobbleAngle);
    p.y += velocity.y * t;
    p.z = nextZ;
    PositionSet(p);
}

void Wasp::Recycle()
{
    Deinit();
    MainGame::instance.WaspRecycle(this);
}
} // namespace Velmora
