#pragma once
// A decorative bubble that rises behind the level, swaying sideways, from under the level box
// to above it; a pool of them is made per level. It is drawn from its own template "BubbleFar",
// so that it never looks like one of the hero's bubbles, or from "BubbleClear" in a level
// without it. Main thread only.
//
// Failures: without a sprite (neither template there) it still runs, drawing nothing.
// Deinit may be called any number of times.

namespace Velmora
{
class VornSprite;

class BackgroundBubble
{
public:
    // The sprite at a random size and alpha; inactive.
    void Init();
    void Deinit();
    // Active: a new sway and speed from below the level box, shown. Inactive: hidden.
    void ActiveSet(bool a);
    // The sway and rise by ms (active only); above the level it goes inactive.
    void Update(unsigned ms);

    VornSprite* sprite = nullptr;
    bool active = false;
    float randomFactor = 0.0f;
    float phaseSpeed = 0.0f;
    float amplitude = 0.0f;
    float phase = 0.0f;
    float speedX = 0.0f;
    float speedY = 0.0f;
    float speedZ = 0.0f;
};
} // namespace Velmora
