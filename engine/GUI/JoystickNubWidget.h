#pragma once
// The draggable nub of a joystick: a press button that follows the pointer while dragged, kept
// on a circle of radius DragDistanceMaxGet() around its rest position, and glides back to rest
// when released ("ReturnSpeed" largest drag distances per second, never overshooting). It has no
// Lua handlers. Main thread only.

#include "PressButtonWidget.h"

namespace Velmora
{
class JoystickNubWidget : public PressButtonWidget
{
public:
    static constexpr float DEFAULT_RETURN_SPEED = 20.0f;

    JoystickNubWidget() {}

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using PressButtonWidget::Init;
    void Update(unsigned int milliseconds) override;
    void OnDrag() override;
    const char* WidgetTypeNameGet() override { return "JoystickNubWidget"; }
    bool EventHandlerTableRequiredCheck() override { return false; }
    bool EventScriptsUseCheck() override { return false; }

    virtual Point2<float> RestPositionRelativeGet() { return restPositionRelative; }
    // The distance from the rest position to the nearest edge of the box the nub may move in
    // (its drag area less its drag buffer); 0 when the rest position lies outside that box.
    virtual float DragDistanceMaxGet();

protected:
    Point2<float> restPositionRelative;
    float returnSpeed = DEFAULT_RETURN_SPEED;
};
} // namespace Velmora
