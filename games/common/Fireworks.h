#pragma once
// A shower of world particle effects from one effect document, scattered over a box and started
// after random delays; the world manager owns (and deletes, once finished) every effect. Main
// thread only.

#include "Box3.h"
#include "Point3.h"

namespace Velmora
{
class JSONValue;

class Fireworks
{
public:
    // The most effects a game's constants may ask of one shower: every one is a world effect of
    // its own.
    static constexpr int COUNT_MAX = 100;

    // count effects, each at base + box's corner + (Random(width), Random(height),
    // Random(depth)) with each extent truncated to an integer (a negative extent draws 0), and a
    // start delay of Random(delayRange) ms. Nothing for a count below 1.
    static void Start(JSONValue* effect, const Point3<float>& base, const Box3<float>& box, int count,
                      unsigned delayRange);
    // Random(trunc(extent)); a drawn 0 for an extent below 1.
    static float OffsetDraw(float extent);
};
} // namespace Velmora
