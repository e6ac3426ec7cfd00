/*
 * Puts the overlay in its starting state; calling Init again restarts the average, counts and
 * warm-up.
 */
#include "DebugDisplay.h"

namespace Velmora
{
void DebugDisplay::Init(Font* newFont, const Point2<float>& newPosition)
{
    font = newFont;
    position = newPosition;
    frameTimeAverage = 0.0f;
    polygonCount = 0;
    polygonCountMax = 0;
    warmUpFrames = WARM_UP_FRAMES;
    visible = true;
}
} // namespace Velmora
