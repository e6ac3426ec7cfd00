/*
 * Advances the shown score and its pulse by elapsed time, and settles both once the score is
 * reached.
 */
#include "RollingScore.h"

namespace Velmora
{
void RollingScore::Update(unsigned dt, float scroll, float maximumScaleOffset)
{
    if (shown < static_cast<float>(score))
    {
        shown += scroll * static_cast<float>(dt);
        scale += scaleRate * static_cast<float>(dt);
        // The rate's sign is tested too, so a scale still out of range after a turn is not turned
        // back.
        bool overTop = scaleRate > 0.0f && scale > scaleBase + maximumScaleOffset;
        bool underBase = scaleRate < 0.0f && scale < scaleBase;
        if (overTop || underBase)
        {
            scaleRate = -scaleRate;
        }
    }
    // Catches a step that overshot, and shows a lowered score at once.
    if (shown >= static_cast<float>(score))
    {
        shown = static_cast<float>(score);
        scale = scaleBase;
    }
}

void RollingScore::Reset(float rate)
{
    scaleRate = rate;
    scale = 1.0f;
    shown = static_cast<float>(score);
}
} // namespace Velmora
