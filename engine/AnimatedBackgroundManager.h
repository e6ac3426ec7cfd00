#pragma once
// Shows one animated background behind everything else. Main thread only.

#include "ColorRGBA8.h"

namespace Velmora
{
class AnimatedBackground;

class AnimatedBackgroundManager
{
public:
    virtual ~AnimatedBackgroundManager() {}

    // No background, not paused, white tint; nothing when initialised.
    void Init();
    // Removes the background; nothing when not initialised.
    void Deinit();
    // Replaces the background by the one at path (null removes it); the path already current
    // changes nothing, even when its load failed.
    void BackgroundSet(const char* path);
    // Advances the background unless paused.
    void Update(unsigned int milliseconds);
    // Draws the background (frozen while paused).
    void Draw();

    static AnimatedBackgroundManager instance;

    bool initialized = false;
    bool paused = false;
    // Owned; null when none.
    AnimatedBackground* background = nullptr;
    char* path = nullptr;
    // Modulates every item's colour.
    ColorRGBA8 tint = COLOR_RGBA8_WHITE;
};
} // namespace Velmora
