#include "PellivarBubbleFlight.h"

#include "PellivarConstants.h"

#include <algorithm>

namespace Velmora
{
namespace
{
// The curve's control point pulls the sideways speed back by this divisor.
const float CONTROL_DIVISOR = -5.0f;
} // namespace

void PellivarBubbleFlight::CurveStart(Curve* curve, const PellivarConstants& constants, bool left)
{
    Point3<float> s = constants.BUBBLE_STARTING_VELOCITY;
    Point3<float> e = constants.BUBBLE_ENDING_VELOCITY;
    if (left)
    {
        s.x = -s.x;
        e.x = -e.x;
    }
    curve->Start(0, constants.BUBBLE_LIFE_DURATION / 3, &ProgressionLinear::instance);
    curve->beginValue = s;
    curve->control = Point3<float>(s.x / CONTROL_DIVISOR, e.y / 2.0f, 0.0f);
    curve->endValue = e;
}

float PellivarBubbleFlight::AltitudeStep(float y, float speed, unsigned ms, float ceiling)
{
    return std::min(ceiling, y + speed * (static_cast<float>(ms) / 1000.0f));
}

bool PellivarBubbleFlight::TrapRiseGet(const PellivarConstants& constants, float ceiling, float* low,
                                       float* high)
{
    bool traps = false;
    auto take = [&](float y)
    {
        *low = traps ? std::min(*low, y) : y;
        *high = traps ? std::max(*high, y) : y;
        traps = true;
    };
    Curve curve;
    CurveStart(&curve, constants, false);
    Point3<float> velocity;
    float y = 0.0f;
    // As a bubble's slice: its life, then its velocity on the curve, then its altitude.
    for (unsigned life = SLICE_MS; life < constants.BUBBLE_LIFE_DURATION; life += SLICE_MS)
    {
        if (curve.FinishedCheck())
        {
            // From here on it flies straight at the ending velocity, to its last slice's altitude.
            if (TrapsCheck(velocity))
            {
                const unsigned rest =
                    (constants.BUBBLE_LIFE_DURATION - 1 - life) / SLICE_MS * SLICE_MS + SLICE_MS;
                take(y);
                take(AltitudeStep(y, velocity.y, rest, ceiling));
            }
            break;
        }
        curve.Update(SLICE_MS);
        velocity = curve.ValueGet();
        y = AltitudeStep(y, velocity.y, SLICE_MS, ceiling);
        if (TrapsCheck(velocity))
        {
            take(y);
        }
    }
    return traps;
}
} // namespace Velmora
