/*
 * Joins a stepped number to the widgets that show and change it. Init reads the range first and
 * builds the parts second, so the thumb can be placed at a finished value. Drags, buttons, track
 * presses and code all meet in the two-argument ValueSet, which snaps the number, moves the thumb
 * and reports real changes. Track presses and holds first pass through ValueSetByPoint, which uses
 * holdDirection to remember which way the current press is going.
 */
#include "SliderWidget.h"

#include "FloatRangeStepCheck.h"

#include "Debug.h"
#include "GUIManager.h"
#include "GUIMouse.h"
#include "JSONValue.h"
#include "MouseCommon.h"
#include "ScriptManager.h"
#include "SliderThumbWidget.h"
#include "SliderValueChangeButtonWidget.h"
#include "WidgetChildSprite.h"

#include <cmath>
#include "WidgetCallbackRegister.h"

namespace Velmora
{
Widget* SliderWidget::Create(const char*, HeapID)
{
    return new SliderWidget;
}

void SliderWidget::Init(const char* newName, Widget* newParent, JSONValue* json)
{
    // Reset before anything else runs, since ValueSet tests thumb and can be reached from
    // RangeRead.
    backgroundSprite = nullptr;
    thumb = nullptr;
    holdDirection = 0.0f;
    onValueChange.Clear();
    ContainerWidget::Init(newName, newParent, json);
    RangeRead(json);
    PartsCreate(json);
}

void SliderWidget::RangeRead(JSONValue* json)
{
    const char* type = WidgetTypeNameGet();
    const char* subject = NameGet();
    float step, maximum, minimum, value, small, large;
    json->NumberGet(&step, "StepMinimum", 1.0f, type, subject, false);
    StepMinimumSet(step);
    json->NumberGet(&maximum, "Maximum", 100.0f, type, subject, false);
    MaximumSet(maximum);
    json->NumberGet(&minimum, "Minimum", 0.0f, type, subject, false);
    MinimumSet(minimum);
    // The value is applied after the step and both limits, so it is fitted to the final range.
    json->NumberGet(&value, "Value", 0.0f, type, subject, false);
    ValueSet(value, false);
    json->NumberGet(&small, "StepSmall", 1.0f, type, subject, false);
    StepSmallSet(small);
    json->NumberGet(&large, "StepLarge", 10.0f, type, subject, false);
    StepLargeSet(large);
    // The checks run on the numbers as read, not as snapped, and only once the whole range is set.
    // A step of zero has no multiples to check against.
    if (step != 0.0f)
    {
        FloatRangeStepMultipleCheck(this, *this, "Maximum", maximum);
        FloatRangeStepMultipleCheck(this, *this, "Value", value);
        FloatRangeStepMultipleCheck(this, *this, "StepSmall", small);
        FloatRangeStepMultipleCheck(this, *this, "StepLarge", large);
    }
}

void SliderWidget::PartsCreate(JSONValue* json)
{
    JSONValue* background = json->ElementGet("BackgroundSprite");
    // An explicit JSON null counts as no background.
    if (background && background->_valueType != JSONValue::TYPE_NULL)
    {
        backgroundSprite = new WidgetChildSprite;
        backgroundSprite->InitFromJSON("BackgroundSprite", background, this);
    }
    // Room for the two buttons and the thumb added below.
    ChildrenReserve(ChildCountGet() + 3);
    const char* const buttonKeys[2] = {"IncreaseButton", "DecreaseButton"};
    for (int index = 0; index < 2; ++index)
    {
        JSONValue* member = json->ElementGet(buttonKeys[index]);
        if (member && member->ObjectCheck())
        {
            SliderValueChangeButtonWidget* button = new SliderValueChangeButtonWidget;
            button->Init(buttonKeys[index], this, member, index == 0);
            ChildAddLast(button);
        }
    }
    JSONValue* member = json->ElementGet("Thumb");
    if (member && member->ObjectCheck())
    {
        SliderThumbWidget* newThumb = new SliderThumbWidget;
        newThumb->Init("Thumb", this, member);
        ChildAddLast(newThumb);
        thumb = newThumb;
        // RangeRead set the value while thumb was still null, so the thumb has to be placed here.
        thumb->PositionRefresh();
    }
}

void SliderWidget::Deinit()
{
    WidgetChildSprite::OptionalDelete(backgroundSprite);
    // The thumb is a child, so only the pointer is dropped; ValueSet then leaves it alone while
    // the base shuts down.
    thumb = nullptr;
    ContainerWidget::Deinit();
}

void SliderWidget::Update(unsigned ms)
{
    WidgetChildSprite::OptionalUpdate(backgroundSprite, ms);
    ContainerWidget::Update(ms);
}

void SliderWidget::Draw()
{
    if (!VisibleCheck())
    {
        return;
    }
    WidgetChildSprite::OptionalDraw(backgroundSprite);
    ContainerWidget::Draw();
}

void SliderWidget::ValueSet(float newValue, bool byUser)
{
    const float old = ValueGet();
    FloatRange::ValueSet(newValue);
    // Done even when the value stays the same, because a drag can leave the thumb between two
    // steps.
    if (thumb)
    {
        thumb->PositionRefresh();
    }
    // Compares the stored value, not the requested one: with steps of 1, asking for 5.2 at 5 snaps
    // back to 5 and reports nothing.
    if (ValueGet() != old)
    {
        OnValueChange(ValueGet(), old, byUser);
    }
}

void SliderWidget::ValueSet(float newValue)
{
    ValueSet(newValue, false);
}

void SliderWidget::OnValueChange(float newValue, float oldValue, bool byUser)
{
    EventScriptCallF("OnValueChange", "%f,%f,%s", newValue, oldValue, ScriptManager::BoolToString(byUser));
    onValueChange.Call(newValue, oldValue, byUser, this);
}

bool SliderWidget::OnValueChangeRegister(const char* path, ValueChangeCallback callback, void* userData)
{
    return WidgetCallbackRegister(path, &SliderWidget::OnValueChangeRegister, callback, userData);
}

bool SliderWidget::PressingMousePositionGet(Point2<float>* position)
{
    if (!guiMouse || !guiMouse->mouse)
    {
        return false;
    }
    MouseCommon* mouse = guiMouse->mouse;
    if (!mouse->LeftPressed() || !mouse->connected)
    {
        return false;
    }
    *position = Point2<float>(static_cast<float>(mouse->position.x), static_cast<float>(mouse->position.y));
    return true;
}

void SliderWidget::OnPress()
{
    ContainerWidget::OnPress();
    // Tested after the base call, so the state that call leaves behind decides.
    if (!VisibleCheck() || !EnabledCheck())
    {
        return;
    }
    // Each press starts without a direction; OnHold keeps it, so one press and its holds share it.
    holdDirection = 0.0f;
    Point2<float> position;
    if (PressingMousePositionGet(&position))
    {
        ValueSetByPoint(position, true);
    }
}

void SliderWidget::OnHold(int)
{
    Point2<float> position;
    if (PressingMousePositionGet(&position))
    {
        ValueSetByPoint(position, true);
    }
}

// Tries one large step toward the point and takes it only if that does not make the thumb swing
// back and forth around the pointer.
void SliderWidget::ValueSetByPoint(const Point2<float>& point, bool byUser)
{
    if (!thumb)
    {
        return;
    }
    const float value = ValueGet();
    // Anything not beyond the thumb toward the maximum counts as the minimum direction, including
    // a point on the thumb itself.
    const float direction = thumb->PointCloserToMaximumCheck(point, nullptr) ? 1.0f : -1.0f;
    if (holdDirection == 0.0f)
    {
        holdDirection = direction;
    }
    const float stepped = value + stepLarge * direction;
    const Point2<float> steppedPosition = thumb->RelativePositionForValueGet(stepped);
    const float steppedDirection = thumb->PointCloserToMaximumCheck(point, &steppedPosition) ? 1.0f : -1.0f;
    const Box2<float> thumbBounds = thumb->BoundsGet();
    const Point2<float> origin = PositionAbsoluteGet();
    const float left = origin.x + steppedPosition.x + thumbBounds.x;
    const float top = origin.y + steppedPosition.y + thumbBounds.y;
    const bool covers = point.x >= left && point.x < left + thumbBounds.width && point.y >= top &&
                        point.y < top + thumbBounds.height;
    // The step is taken when the pointer would still lie ahead, or when the thumb would land on
    // it. Take a 200 long track for 0 to 100, a centred thumb 20 wide, StepLarge 10 and a pointer
    // at 75. From 20 the thumb goes to 30 (box 50 to 70, pointer still ahead), then to 40 (box 70
    // to 90, covering it).
    if (steppedDirection == direction || covers)
    {
        ValueSet(stepped, byUser);
        holdDirection = direction;
    }
    else if (direction == holdDirection)
    {
        // This step jumps over the pointer, which is allowed only in the press's own direction.
        // Afterwards direction is reversed and no longer equals holdDirection, so a step back over
        // the pointer is refused and the thumb rests.
        ValueSet(stepped, byUser);
    }
}
} // namespace Velmora
