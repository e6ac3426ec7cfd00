#pragma once
// The base of Tavelin's bugs: a world sprite parked when out of play, a velocity, the points it
// is worth and the flag that returns it to its pool. The kinds fill in the movement. Main
// thread only.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class Bug
{
public:
    enum BugState
    {
        BUG_STATE_0 = 0
    };

    Bug() {}
    Bug(const Bug&) = delete;
    Bug& operator=(const Bug&) = delete;
    ~Bug() {}

    // Velocity 0, recycle clear, then StateSet(0).
    virtual void Init(int spriteTemplate);
    // Velocity 0.
    virtual void Deinit();
    virtual void Update(unsigned dt);
    virtual void StateSet(BugState state) { (void)state; }
    // Deinit; the kinds also return themselves to their pool.
    virtual void Recycle();

    VornSprite* sprite = nullptr;
    Point3<float> position;
    // The collision box relative to the position (from the sprite's template).
    Point3<float> boxOffset;
    Point3<float> boxSize;
    Point3<float> velocity;
    int points = 0;
    bool recycle = false;
    bool fromRight = false;
    unsigned actionTimer = 0;
    int spriteTemplate = 0;
};
} // namespace Velmora
