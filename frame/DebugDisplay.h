#pragma once
// The developer overlay's state: a font, a position, a running average of the frame time and
// the polygon counts. Only Init is used: the overlay never draws. Main thread only.

#include "Point2.h"

namespace Velmora
{
class Font;

class DebugDisplay
{
public:
    static const int WARM_UP_FRAMES = 2;

    // Stores the font (not counted) and the position, clears the averages and counts, sets the
    // warm-up and makes the overlay visible.
    void Init(Font* newFont, const Point2<float>& newPosition);

    bool visible = false;
    int warmUpFrames = 0;
    float frameTimeAverage = 0.0f;
    int polygonCount = 0;
    int polygonCountMax = 0;
    Font* font = nullptr;
    Point2<float> position;
};
} // namespace Velmora
