#pragma once
// The base of Tavelin's bugs: a world sprite made with the bug and parked when out of play, a
// velocity (units per second), the points it is worth and the flag that returns it to its pool.
// The kinds fill in the movement. A sprite template missing from the level gives a sprite
// without animation; nothing fails. Main thread only, with the world manager initialised
// before a bug is made and still holding its sprite when the bug is deleted.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class Bug
{
public:
    // Between two drop attempts of a roach or side roach.
    static constexpr unsigned DROP_INTERVAL = 2000;

    enum BugState
    {
        BUG_STATE_0 = 0,
        BUG_STATE_1 = 1
    };

    // Makes the sprite: parked, hidden, in the world manager's table.
    Bug();
    Bug(const Bug&) = delete;
    Bug& operator=(const Bug&) = delete;
    // Releases the sprite to the world manager.
    ~Bug();

    // Velocity 0, recycle clear; the sprite from the template, parked; then StateSet(0).
    virtual void Init(int spriteTemplate);
    // Velocity 0; the sprite parked.
    virtual void Deinit();
    // The sprite's animation by dt.
    virtual void Update(unsigned dt);
    virtual void StateSet(BugState state) { (void)state; }
    // Deinit; the kinds also return themselves to their pool.
    virtual void Recycle();

    VornSprite* sprite = nullptr;
    Point3<float> velocity;
    int points = 0;
    bool recycle = false;
    bool fromRight = false;
    unsigned actionTimer = 0;
    float wobbleAngle = 0.0f;

protected:
    // The world position of the sprite.
    Point3<float> PositionGet() const;
    void PositionSet(const Point3<float>& p);
    // A random start on the ground just behind the far edge of the game area.
    static Point3<float> FarEdgeStartGet();
    // Flagged for recycling and hidden: it left the board.
    void Leave();
    // Every 2000 ms a flower or rock dropped where the bug stands, unless that place is in a
    // flower or rock, the bug's box overlaps the player's or holds the player's start.
    void DropUpdate(unsigned dt);
};
} // namespace Velmora
