#pragma once
// A tank that patrols the ground along the strip: it drives to a random x within the strip's
// edges (facing its way), keeping to the cubes' tops, then by even chances waits a while or
// drives on (EnemyMoving's machine). Shoots fast aimed bullets. Main thread only.
//
// Failures: when no destination within the strip is drawn in FreePlace::ATTEMPTS draws the tank
// keeps its place for that drive. As EnemyMoving's otherwise; Deinit may be called any number of
// times.

#include "EnemyMoving.h"

namespace Velmora
{
struct EnemyKind;

class EnemyTankMoving : public EnemyMoving
{
public:
    using EnemyMoving::Init;
    // The kind's template ("TankSimple") and weapon (fast shots), on the ground at p's x and
    // depth, driving at once.
    void Init(const EnemyKind& kind, const Point3<float>& p);
    // Whether x lies within the strip's edges.
    bool IsValidLocationX(float x) const;

    float startX = 0.0f;
    float destinationX = 0.0f;

protected:
    // p's x and depth at the ground's height there.
    void GroundPlaceSet(const Point3<float>& p);
    void DestinationClear() override;
    // x = 0 when it lies within the strip (the facing kept), else a drawn x facing its way.
    void DestinationDraw() override;
    void MovePlace(float t) override;
};
} // namespace Velmora
