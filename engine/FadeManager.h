#pragma once
// The full-screen fade: one colour drawn over the whole game view, moving from the colour shown
// to a target colour over a number of milliseconds. Drawn last in every frame; the widget
// toolkit ignores the mouse while it runs and screens wait for it. Main thread only.

#include "Box2.h"
#include "ColorRGBA8.h"

namespace Velmora
{
class FadeManager
{
public:
    // Not fading, transparent, over the screen's game size.
    void Init();
    // Fades from the colour shown now to colour over the time.
    void FadeToColor(const ColorRGBA8& colour, unsigned int milliseconds);
    // Stops any fade and shows the colour at once.
    void ColorSet(const ColorRGBA8& colour);
    // The colour shown now.
    ColorRGBA8 ColorCurrentGet() const;
    // Advances a running fade; it ends when its time has passed.
    void Update(unsigned int milliseconds);
    // Fills the area with the current colour unless it is fully transparent.
    void Draw();

    static FadeManager instance;

    Box2<float> area;
    // Read directly by the screens, the widget toolkit and the games.
    bool fading = false;
    unsigned int duration = 0;
    unsigned int elapsed = 0;
    ColorRGBA8 fromColor = COLOR_RGBA8_TRANSPARENT;
    ColorRGBA8 toColor = COLOR_RGBA8_TRANSPARENT;
};
} // namespace Velmora
