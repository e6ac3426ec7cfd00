#pragma once
// A piece of fruit left by a popped enemy: it hops "FruitBounceCount" times to cubes of another
// height at "FruitSpeed", then rests, can be collected, flashes from "FruitFlashTime" of rest
// and is gone at "FruitIdleTime". Main thread only.
//
// Failures: a template the world manager lacks leaves the fruit without a sprite (a developer
// message): it hops nowhere and never collides. With no cube of another height to hop to, the
// fruit rests where it is. Deinit may be called any number of times.

#include "Point3.h"
#include "TimedTransition.h"

namespace Velmora
{
class VornSprite;

class Fruit
{
public:
    static const int TYPE_COUNT = 7;
    static const char* const TYPE_NAMES[TYPE_COUNT];
    // The least altitude difference of a hop.
    static constexpr float HOP_HEIGHT_MIN = 1.0f;

    Fruit() {}
    Fruit(const Fruit&) = delete;
    Fruit& operator=(const Fruit&) = delete;

    // A random kind at p, on its first hop.
    void Init(const Point3<float>& p);
    void Deinit();
    void Update(unsigned ms);
    // The next hop, to a cube of another height (or none: the fruit rests).
    void BounceInit();
    // Whether it may be collected (it has rested).
    bool CollectableCheck() const { return idleTime != 0; }

    VornSprite* sprite = nullptr;
    int type = 0;
    TimedTransitionLinear<Point3<float>> transition;
    int bounces = 0;
    unsigned idleTime = 0;
    unsigned flashTime = 0;
};
} // namespace Velmora
