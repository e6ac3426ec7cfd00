/*
 * Builds a widget transition from a layout definition and passes the widget's calls on to a
 * TimedTransitionLinear2D that holds the tracks. Create makes the object and Init fills it; after
 * that Begin restarts the tracks, Update advances them and the getters read their current values.
 */
#include "WidgetTransitionLinear.h"

#include "JSONValue.h"
#include "WholeNumber.h"

namespace Velmora
{
WidgetTransition* WidgetTransitionLinear::Create(Widget* widget, const char*, JSONValue* definition, HeapID)
{
    bool remain = true;
    if (definition)
    {
        definition->BooleanGet(&remain, "RemainAfterFinished", true, "WidgetTransitionLinear::Create", "",
                               false);
    }
    WidgetTransitionLinear* made = new WidgetTransitionLinear;
    made->Init(widget, remain, definition);
    return made;
}

void WidgetTransitionLinear::TimesRead(JSONValue* definition, unsigned* delay, unsigned* duration)
{
    TimedTransitionLinear2D::TimesRead(definition, delay, duration);
    // With no definition the lookups go to the shared dummy value, so the checks below need no
    // null test of their own.
    JSONValue* values = definition ? definition : &JSONValue::dummyValue;
    WholeNumber::WaitEndsCheck(values->Get("StartDelay"), "StartDelay", *delay, "the screen");
    WholeNumber::WaitEndsCheck(values->Get("Duration"), "Duration", *duration, "the screen");
}

void WidgetTransitionLinear::Init(Widget* newWidget, bool remain, JSONValue* definition)
{
    widget = newWidget;
    remainAfterFinished = remain;
    unsigned delay = 0;
    unsigned duration = 0;
    // Called for the messages it gives about endless waits: the two local times are dropped, since
    // the transition reads the definition itself below.
    TimesRead(definition, &delay, &duration);
    transition.Reset();
    transition.Init(definition);
}

void WidgetTransitionLinear::Begin()
{
    // Restarts from the tracks already read; the definition is not needed again after Init.
    transition.Restart();
}

void WidgetTransitionLinear::Update(unsigned ms)
{
    transition.Update(ms);
}

bool WidgetTransitionLinear::FinishedCheck()
{
    return transition.FinishedCheck();
}

Point2<float> WidgetTransitionLinear::PositionOffsetGet()
{
    return transition.position.ValueGet();
}

float WidgetTransitionLinear::RotationGet()
{
    return transition.rotation.ValueGet();
}

Point2<float> WidgetTransitionLinear::ScaleGet()
{
    return transition.scale.ValueGet();
}
} // namespace Velmora
