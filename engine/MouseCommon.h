#pragma once
// One mouse's state in a frame: pending, current and previous buttons, the position in game
// units kept inside its bounds, the frame's motion and wheel steps. Main thread only.

#include "Box2.h"
#include "Point2.h"

namespace Velmora
{
class MouseCommon
{
public:
    // Bits of the button sets.
    enum
    {
        BUTTON_LEFT = 1 << 0,
        BUTTON_RIGHT = 1 << 1,
        BUTTON_MIDDLE = 1 << 2
    };

    MouseCommon() {}

    // No buttons, wheel 0, not connected, not hover-excluded, at the point with no motion.
    void Init(const Point2<int>& position, const Box2<int>& bounds);
    // Starts a frame: the previous position becomes the position.
    void PreUpdate();
    // Ends a frame; only when active: the motion is applied and the position clamped into the
    // bounds (far edges included), and the pending and tapped buttons become current (a tap is
    // down for one frame); the tapped set is cleared.
    void PostUpdate(bool active);

    bool LeftPressed() const { return (buttonsCurrent & BUTTON_LEFT) != 0; }
    bool RightPressed() const { return (buttonsCurrent & BUTTON_RIGHT) != 0; }
    bool MiddlePressed() const { return (buttonsCurrent & BUTTON_MIDDLE) != 0; }
    bool LeftJustPressed() const { return ButtonJustPressed(BUTTON_LEFT); }
    bool RightJustPressed() const { return ButtonJustPressed(BUTTON_RIGHT); }
    bool MiddleJustPressed() const { return ButtonJustPressed(BUTTON_MIDDLE); }
    bool LeftJustReleased() const { return ButtonJustReleased(BUTTON_LEFT); }
    bool RightJustReleased() const { return ButtonJustReleased(BUTTON_RIGHT); }
    bool MiddleJustReleased() const { return ButtonJustReleased(BUTTON_MIDDLE); }

    unsigned buttonsPending = 0;
    unsigned buttonsCurrent = 0;
    unsigned buttonsPrevious = 0;
    // Buttons pressed since the last active frame, even if released again (kept by the owner).
    unsigned buttonsTapped = 0;
    // Wheel steps of the frame.
    int wheel = 0;
    bool connected = false;
    // Set by the owner: the widget toolkit does not count this mouse as hovering.
    bool hoverExcluded = false;
    Point2<int> position;
    Point2<int> positionPrevious;
    // The movement of the frame.
    Point2<int> motion;
    // The area that holds the position.
    Box2<int> bounds;

private:
    bool ButtonJustPressed(unsigned bit) const
    {
        return (buttonsCurrent & bit) != 0 && (buttonsPrevious & bit) == 0;
    }
    bool ButtonJustReleased(unsigned bit) const
    {
        return (buttonsCurrent & bit) == 0 && (buttonsPrevious & bit) != 0;
    }
};

} // namespace Velmora
