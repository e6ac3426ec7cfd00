/*
 * Slides a widget between its own place and a spot just outside one screen edge. Create turns a
 * type name and an optional definition into a movement, times and a curve, and Init stores them.
 * Begin works out the two end points from the widget, its parent and the screen size as they are
 * at that moment, and starts the timed offset; Update advances it and PositionOffsetGet reads it.
 * Begin reads the widget without a null test, so Init must have been given one first.
 */
#include "WidgetTransitionTranslate.h"

#include "Debug.h"
#include "JSONValue.h"
#include "Progression.h"
#include "ProgressionManager.h"
#include "Platform/Screen.h"
#include "Widget.h"
#include "WholeNumber.h"

#include <cstring>

namespace Velmora
{
// MovementGet returns an index into this array as the enum value, so the order must match
// Movement.
const char* const WIDGET_TRANSITION_TRANSLATE_MOVEMENT_NAMES[WidgetTransitionTranslate::MOVEMENT_COUNT] = {
    "FromLeft", "FromRight", "FromTop", "FromBottom", "ToLeft", "ToRight", "ToTop", "ToBottom"};

namespace
{
// Relies on the enum order: the four From values are 0 to 3 and the four To values start at
// ToLeft, which is 4.
bool ToMovementCheck(WidgetTransitionTranslate::Movement movement)
{
    return movement >= WidgetTransitionTranslate::ToLeft;
}

// Serves both as Create's default and as Init's fallback for a null progression.
Progression* DefaultCurveGet(WidgetTransitionTranslate::Movement movement)
{
    if (ToMovementCheck(movement))
    {
        return &ProgressionSmoothStart::instance;
    }
    return &ProgressionSmoothStop::instance;
}
} // namespace

WidgetTransition* WidgetTransitionTranslate::Create(Widget* widget, const char* typeName,
                                                    JSONValue* definition, HeapID)
{
    Movement movement = MovementGet(typeName);
    int delay = 0;
    unsigned length = 500;
    Progression* curve = DefaultCurveGet(movement);
    if (definition)
    {
        TimesRead(definition, &delay, &length);
        const char* curveName = *definition->Get("Progression");
        if (curveName)
        {
            curve = ProgressionManager::instance.Get(curveName);
        }
    }
    WidgetTransitionTranslate* made = new WidgetTransitionTranslate;
    // Whether the slide remains is decided by the movement alone; the definition has no say in it.
    made->Init(widget, movement, delay, length, curve, ToMovementCheck(movement));
    return made;
}

void WidgetTransitionTranslate::TimesRead(JSONValue* definition, int* delay, unsigned* length)
{
    // Names who waits for the transition in the messages of the endless-wait check.
    const char* const WAITER = "the screen";
    *delay = 0;
    *length = 500;
    // Only a JSON number replaces a default, so a missing member or a text leaves 0 or 500. A
    // negative delay can leave this method; Init raises it to 0.
    JSONValue* value = definition->ElementGet("StartDelay");
    if (value && value->_valueType == JSONValue::TYPE_NUMBER)
    {
        *delay = WholeNumber::IntSaturatedRead(value, "StartDelay", static_cast<float>(*value));
        WholeNumber::WaitEndsCheck(value, "StartDelay", *delay, WAITER);
    }
    value = definition->ElementGet("Duration");
    if (value && value->_valueType == JSONValue::TYPE_NUMBER)
    {
        *length = WholeNumber::UnsignedSaturatedRead(value, "Duration", static_cast<float>(*value));
        WholeNumber::WaitEndsCheck(value, "Duration", *length, WAITER);
    }
}

WidgetTransitionTranslate::Movement WidgetTransitionTranslate::MovementGet(const char* movementName)
{
    for (int i = 0; i < MOVEMENT_COUNT; ++i)
    {
        // A null name matches nothing and ends in the warning below, where it is printed as
        // "(null)".
        if (movementName && strcmp(movementName, WIDGET_TRANSITION_TRANSLATE_MOVEMENT_NAMES[i]) == 0)
        {
            return static_cast<Movement>(i);
        }
    }
    WarningPrintf("WidgetTransitionTranslate::MovementGet -- invalid movement type: %s\n",
                  movementName ? movementName : "(null)");
    return FromLeft;
}

const char* WidgetTransitionTranslate::MovementNameGet(Movement movement)
{
    if (movement < 0 || movement >= MOVEMENT_COUNT)
    {
        return nullptr;
    }
    return WIDGET_TRANSITION_TRANSLATE_MOVEMENT_NAMES[movement];
}

void WidgetTransitionTranslate::Init(Widget* newWidget, Movement newMovement, int newStartDelay,
                                     unsigned newDuration, Progression* newProgression, bool remain)
{
    widget = newWidget;
    movement = newMovement;
    // Begin casts the delay to unsigned, where a negative value would become a huge wait.
    startDelay = newStartDelay < 0 ? 0 : newStartDelay;
    duration = newDuration;
    progression = newProgression ? newProgression : DefaultCurveGet(newMovement);
    remainAfterFinished = remain;
    offset.Reset();
}

// Outside points are relative to the parent, like the widget's own position. Example for FromLeft:
// parent at x 100, bounds x -20 and width 40 give -(100 - 20 + 40) = -120, which puts the bounds'
// right side at screen x 0. With the widget's own x at 50 the offset runs from -170 to 0.
void WidgetTransitionTranslate::Begin()
{
    Point2<float> r = widget->PositionRelativeGet();
    Box2<float> b = widget->BoundsGet();
    Widget* parent = widget->ParentGet();
    Point2<float> p = parent ? parent->PositionAbsoluteGet() : Point2<float>(0.0f, 0.0f);
    const float W = static_cast<float>(Screen::instance.gameSize.x);
    const float H = static_cast<float>(Screen::instance.gameSize.y);
    // The outside position of each edge.
    const Point2<float> outside[4] = {
        Point2<float>(-(p.x + b.x + b.width), r.y), Point2<float>(W - b.x - p.x, r.y),
        Point2<float>(r.x, -(p.y + b.y + b.height)), Point2<float>(r.x, H - p.y - b.y)};
    // From and To values of the same edge lie four apart: FromTop (2) and ToTop (6) both give 2,
    // the index of the top edge in the array above.
    const int edge = static_cast<int>(movement) % 4;
    const bool to = ToMovementCheck(movement);
    Point2<float> start = to ? r : outside[edge];
    Point2<float> end = to ? outside[edge] : r;
    offset.Start(static_cast<unsigned>(startDelay), duration, progression);
    // The widget's own position is taken off because the offset is added to it; the end of the
    // slide that lies at the widget's place is therefore (0, 0).
    offset.beginValue = start - r;
    offset.endValue = end - r;
}

void WidgetTransitionTranslate::Update(unsigned ms)
{
    offset.Update(ms);
}

bool WidgetTransitionTranslate::FinishedCheck()
{
    return offset.FinishedCheck();
}

Point2<float> WidgetTransitionTranslate::PositionOffsetGet()
{
    return offset.ValueGet();
}
} // namespace Velmora
