/*
 * Keeps a draggable nub within a circle around its rest position and steps it back there when it
 * is not dragged. Init records the rest position, OnDrag places the nub at the pointer and lets
 * the parent joystick's ValueGet limit it, and Update makes the return. DragDistanceMaxGet gives
 * the radius that both movements use.
 */
#include "JoystickNubWidget.h"

#include "GUIManager.h"
#include "JoystickWidget.h"
#include "JSONValue.h"
#include "MouseCommon.h"

#include <algorithm>

namespace Velmora
{
void JoystickNubWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    PressButtonWidget::Init(name, parent, json);
    CanDragSet(true);
    // Taken after the base Init, so the layout's position becomes the rest position.
    restPositionRelative = PositionRelativeGet();
    float speed = DEFAULT_RETURN_SPEED;
    json->NumberGet(&speed, "ReturnSpeed", DEFAULT_RETURN_SPEED, WidgetTypeNameGet(), NameGet(), false);
    returnSpeed = speed;
}

// The four limits are the nub positions at which the drag buffer touches an edge of the drag area.
// With area x 0 and width 100, and buffer x -10 and width 20, they are 10 and 90, so a rest x of
// 50 leaves 40.
float JoystickNubWidget::DragDistanceMaxGet()
{
    const Box2<float> area = DragAreaGet();
    const Box2<float> buffer = DragBufferAreaGet();
    const float left = area.x - buffer.x;
    const float top = area.y - buffer.y;
    const float right = area.x + area.width - buffer.x - buffer.width;
    const float bottom = area.y + area.height - buffer.y - buffer.height;
    const Point2<float> rest = restPositionRelative;
    if (rest.x < left || rest.x > right || rest.y < top || rest.y > bottom)
    {
        return 0.0f;
    }
    return std::min(std::min(rest.x - left, right - rest.x), std::min(rest.y - top, bottom - rest.y));
}

void JoystickNubWidget::OnDrag()
{
    PressButtonWidget::OnDrag();
    JoystickWidget* joystick = dynamic_cast<JoystickWidget*>(ParentGet());
    if (!joystick || !guiMouse || !guiMouse->mouse || !guiMouse->mouse->connected)
    {
        return;
    }
    const Point2<int> pointer = guiMouse->mouse->position;
    PositionAbsoluteSet(Point2<float>(static_cast<float>(pointer.x), static_cast<float>(pointer.y)) +
                        DragOffsetGet());
    // ValueGet reads the position just set, so the order matters. With a radius of 40, a
    // displacement of (60, 80) comes back as (0.6, -0.8); y is flipped back to screen direction
    // and the nub lands at rest plus (24, 32).
    Point2<float> value = joystick->ValueGet();
    if (value.y != 0.0f)
    {
        value.y = -value.y;
    }
    PositionRelativeSet(restPositionRelative + value * DragDistanceMaxGet());
}

namespace
{
// The coordinate after a step, stopped at the target when the step passes it.
float StepStopAtTarget(float from, float to, float target)
{
    if ((from < target && to > target) || (from > target && to < target))
    {
        return target;
    }
    return to;
}
} // namespace

void JoystickNubWidget::Update(unsigned int milliseconds)
{
    PressButtonWidget::Update(milliseconds);
    const Point2<float> position = PositionRelativeGet();
    if (dragging || position == restPositionRelative)
    {
        return;
    }
    const Point2<float> direction = Normalize(restPositionRelative - position);
    const float distance = DragDistanceMaxGet() * returnSpeed * milliseconds / 1000.0f;
    const Point2<float> next = position + direction * distance;
    // Each axis stops exactly on the rest coordinate, which lets the equality test above end the
    // glide.
    PositionRelativeSet(Point2<float>(StepStopAtTarget(position.x, next.x, restPositionRelative.x),
                                      StepStopAtTarget(position.y, next.y, restPositionRelative.y)));
}
} // namespace Velmora
