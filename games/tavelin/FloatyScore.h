#pragma once
// A score sprite that rises and wobbles from where a bug was hit, fading out over 1600 ms. The
// playing screen pools 64 of them. Main thread only.
//
// Failures: an amount without its own sprite shows the 50-point sprite (developer message); a
// missing template gives a sprite without animation. Deinit may be called any number of times.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class FloatyScore
{
public:
    static constexpr unsigned LIFE = 1600;

    // A sprite at the out-of-play point in the world manager's table.
    FloatyScore();
    // Releases the sprite to the world manager.
    ~FloatyScore();
    FloatyScore(const FloatyScore&) = delete;
    FloatyScore& operator=(const FloatyScore&) = delete;

    // The sprite for points (50, 100, 200 or 300) at p, opaque, rising.
    void Init(int points, const Point3<float>& p);
    // Life, wobble, rise and fade by dt; finished when its life is over.
    void Update(unsigned dt);
    // Out of play: parked at the out-of-play point.
    void Deinit();
    // The template Number that shows an amount (138, the 50-point one, for unknown amounts).
    static int TemplateGet(int points);

    VornSprite* sprite = nullptr;
    Point3<float> velocity;
    float wobbleAngle = 0.0f;
    bool finished = false;
    unsigned lifeRemaining = 0;
};
} // namespace Velmora
