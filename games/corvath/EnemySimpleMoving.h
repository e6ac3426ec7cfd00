#pragma once
// A saucer that wanders over the play strip: it moves in a straight line to a random place up
// and right or down and left of it, then by even chances moves on at once or waits a while
// (EnemyMoving's machine). Shoots aimed bullets. Main thread only.
//
// Failures: when no valid destination is drawn within FreePlace::ATTEMPTS draws the saucer keeps
// its place for that move. As EnemyMoving's otherwise; Deinit may be called any number of times.

#include "EnemyMoving.h"

namespace Velmora
{
struct EnemyKind;

class EnemySimpleMoving : public EnemyMoving
{
public:
    enum Type
    {
        TYPE_BLUE = 0,
        TYPE_RED = 1,
        TYPE_BLACK = 2
    };

    using EnemyMoving::Init;
    // The kind's template, weapon and type, at p, moving at once.
    void Init(const EnemyKind& kind, const Point3<float>& p);
    // Within the strip's edges, not above its top and not below the ground at q.
    bool IsValidLocation(const Point3<float>& q) const;

    Type type = TYPE_BLUE;
    Point3<float> moveStart;
    Point3<float> moveDestination;

protected:
    void DestinationClear() override;
    // The cleared destination (the world origin) when it is a valid place, else a drawn one.
    void DestinationDraw() override;
    void MovePlace(float t) override;
};
} // namespace Velmora
