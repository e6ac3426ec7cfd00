#pragma once
// The flight of a collected item: its world sprite moved along a timed transition and, when
// asked, released to the world manager (hidden, no collisions, removal asked) once the flight
// has ended. The playing screen deletes an animation whose flight has ended. Main thread only.
//
// Failures: without a sprite the flight runs and moves nothing. Deinit forgets the sprite
// without releasing it and may be called any number of times.

#include "Point3.h"
#include "TimedTransition.h"

namespace Velmora
{
class Progression;
class VornSprite;

class Animation
{
public:
    Animation() {}
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // The sprite flies from from to to over duration ms after delay ms, eased by progression
    // (linear when null); it is released at the end.
    void Init(VornSprite* sprite, unsigned delay, unsigned duration, const Point3<float>& from,
              const Point3<float>& to, Progression* progression);
    void Deinit();
    // The flight's time, then the sprite at the flight's point, or released when it has ended.
    void Update(unsigned ms);
    // Whether the flight has ended.
    bool FinishedCheck() { return transition.FinishedCheck(); }

    VornSprite* sprite = nullptr;
    TimedTransitionLinear<Point3<float>> transition;
    bool releaseWhenFinished = false;
};
} // namespace Velmora
