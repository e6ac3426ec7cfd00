#pragma once
// Points shown where a bubble popped or fruit was collected: a sprite ("Bonus<points>", or one
// of the templates 170 to 172) that rises and fades for "PopEffectDuration"; the points go to
// the score when it is made. Main thread only.
//
// Failures: when neither template exists there is no sprite (a developer message) but the
// points still count. Deinit may be called any number of times.

#include "ColorRGBA8.h"
#include "Point3.h"

namespace Velmora
{
class VornSprite;

class PopEffect
{
public:
    static constexpr int FALLBACK_FIRST = 170;
    static constexpr int FALLBACK_COUNT = 3;

    PopEffect() {}
    PopEffect(const PopEffect&) = delete;
    PopEffect& operator=(const PopEffect&) = delete;

    // At p; points below 0 show a fallback and score nothing.
    void Init(const Point3<float>& p, int points);
    void Deinit();
    void Update(unsigned ms);

    VornSprite* sprite = nullptr;
    unsigned time = 0;
    ColorRGBA8 color = COLOR_RGBA8_WHITE;
    // The points it gave (below 0: none).
    int points = 0;
};
} // namespace Velmora
