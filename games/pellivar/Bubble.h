#pragma once
// One of the hero's bubbles (MainGame's pool): blown at 1 % of its size, it grows to full size,
// drifts along its velocity curve for a third of its life and then with the end velocity, rises
// no higher than the level box's top plus "BubbleMaxAltitudeOffset" (PellivarBubbleFlight's
// flight, which the level check asks too), flashes colours after
// "BubbleWarningTime" and bursts at the end of its life, freeing any enemy inside. Trapping an
// enemy restarts its life with the end velocity at once. Main thread only.
//
// Failures: without a sprite (template "BubbleClear" missing) the bubble never collides and its
// sprite steps are skipped. Deinit may be called any number of times.

#include "PellivarFiles.h"
#include "Point3.h"
#include "TimedTransition.h"

namespace Velmora
{
class Enemy;
class VornSprite;

class Bubble
{
public:
    static const int ANIMATION_COUNT = PellivarFiles::BUBBLE_COUNT;
    static constexpr const char* const* BUBBLE_ANIMATIONS = PellivarFiles::BUBBLES;
    // A new bubble's size, of its full size.
    static constexpr float START_SCALE = 0.01f;

    Bubble() {}
    Bubble(const Bubble&) = delete;
    Bubble& operator=(const Bubble&) = delete;

    // The sprite, its full size, inactive.
    void Init();
    // The sprite released; the enemy forgotten.
    void Deinit();
    // Blown (towards the left when left) or burst (freeing the enemy, with "EnemyFree").
    void ActiveSet(bool a, bool left);
    // Traps e (not null): its life restarts with the end velocity.
    void EnemySet(Enemy* e);
    // Life, flashing, growth, velocity and position by ms; nothing when inactive.
    void Update(unsigned ms);
    void UpdateSpacing(unsigned) {}

    VornSprite* sprite = nullptr;
    Enemy* enemy = nullptr;
    unsigned lifeTime = 0;
    bool active = false;
    TimedTransitionBezierQuadratic<Point3<float>> velocityTransition;
    Point3<float> velocity;
    float scale = 0.0f;
    float baseHeight = 0.0f;
    float baseWidth = 0.0f;
    unsigned flashTime = 0;

private:
    // The sprite's drawn size: factor of its full size.
    void SizeSet(float factor);
    void VelocityTransitionStart(const Point3<float>& begin, const Point3<float>& control,
                                 const Point3<float>& end, unsigned ms);
};
} // namespace Velmora
