#pragma once
// How a bubble the hero blows flies: its velocity curve, from "BubbleStartingVelocity" (across
// mirrored for a bubble blown to the left) through a control point that pulls the sideways speed
// back and holds half the ending rise, to "BubbleEndingVelocity" over a third of its life; its
// altitude after a slice, never above its ceiling; whether it can trap an enemy (while it rises
// slower than TRAP_RISE_MAX); and how far above the point it is blown from it flies while it can.
// The hero's bubbles (Bubble) fly by it, and the level check asks it how high a bubble traps. A
// plain record; main thread only.
//
// Failures: none. A life of less than 3 ms gives a curve of no length (the ending velocity at
// once); a bubble that never traps has no rise.

#include "Point3.h"
#include "TimedTransition.h"

namespace Velmora
{
struct PellivarConstants;

class PellivarBubbleFlight
{
public:
    using Curve = TimedTransitionBezierQuadratic<Point3<float>>;
    // A bubble rising at least this fast traps no enemy.
    static constexpr float TRAP_RISE_MAX = 1.0f;
    // The game's slice.
    static constexpr unsigned SLICE_MS = 10;

    // curve restarted for a bubble blown towards the left when left.
    static void CurveStart(Curve* curve, const PellivarConstants& constants, bool left);
    // The altitude a slice of ms takes a bubble to from y at the vertical speed, at most ceiling.
    static float AltitudeStep(float y, float speed, unsigned ms, float ceiling);
    // Whether a bubble flying at velocity can trap an enemy.
    static bool TrapsCheck(const Point3<float>& velocity) { return velocity.y < TRAP_RISE_MAX; }
    // The least and the most a bubble rises above the point it is blown from while it can trap,
    // slice by slice through its life, with its ceiling that far above the point; false when it
    // never can.
    static bool TrapRiseGet(const PellivarConstants& constants, float ceiling, float* low, float* high);
};
} // namespace Velmora
