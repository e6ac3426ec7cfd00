/*
 * Runs four tracks, for position, scale, rotation and colour, as one animation. Init reads one
 * delay and one duration for all of them and a curve for each, then starts them together; the
 * owner feeds Update with milliseconds and calls TransformPush when drawing. TransformPush uses
 * position, rotation and scale only, so the colour has to be read from its track by the owner.
 */
#include "TimedTransitionLinear2D.h"

#include "JSONValue.h"
#include "Platform/Screen.h"
#include "ProgressionManager.h"
#include "WholeNumber.h"

namespace Velmora
{
namespace
{
const char* const TRANSITION_CALLER = "TimedTransitionLinear2D";

unsigned UnsignedGet(JSONValue* definition, const char* key, unsigned defaultValue)
{
    JSONValue* value = definition->Get(key);
    // A missing key reads as a null value, and so does an explicit null; both take the default.
    if (value->_valueType == JSONValue::TYPE_NULL)
    {
        return defaultValue;
    }
    return WholeNumber::UnsignedRead(value, key);
}

Progression* CurveGet(JSONValue* definition, const char* key)
{
    JSONValue* value = definition->Get(key);
    if (value->_valueType == JSONValue::TYPE_NULL)
    {
        return &ProgressionLinear::instance;
    }
    return ProgressionManager::instance.Get(static_cast<const char*>(*value));
}
} // namespace

void TimedTransitionLinear2D::TimesRead(JSONValue* definition, unsigned* delay, unsigned* duration)
{
    // With no definition the shared dummy value is read instead, so the lookups need no null
    // check.
    JSONValue* values = definition ? definition : &JSONValue::dummyValue;
    *delay = UnsignedGet(values, "StartDelay", 0);
    *duration = UnsignedGet(values, "Duration", 1000);
}

void TimedTransitionLinear2D::Init(JSONValue* definition)
{
    JSONValue* values = definition ? definition : &JSONValue::dummyValue;
    unsigned delay = 0;
    unsigned duration = 0;
    TimesRead(definition, &delay, &duration);

    // The defaults leave a track without effect: no offset, scale 1, no rotation and white.
    const Point2<float> origin(0.0f, 0.0f);
    const Point2<float> unit(1.0f, 1.0f);
    values->Point2FGet(&position.beginValue, "PositionBegin", &origin, TRANSITION_CALLER, "", false);
    values->Point2FGet(&position.endValue, "PositionEnd", &origin, TRANSITION_CALLER, "", false);
    // Start clears elapsed and the finished flag but not the begin and end values. Sharing delay
    // and duration keeps the tracks in step; only their curves differ.
    position.Start(delay, duration, CurveGet(values, "PositionProgression"));

    values->Point2FGet(&scale.beginValue, "ScaleBegin", &unit, TRANSITION_CALLER, "", false);
    values->Point2FGet(&scale.endValue, "ScaleEnd", &unit, TRANSITION_CALLER, "", false);
    scale.Start(delay, duration, CurveGet(values, "ScaleProgression"));

    values->NumberGet(&rotation.beginValue, "RotationBegin", 0.0f, TRANSITION_CALLER, "", false);
    values->NumberGet(&rotation.endValue, "RotationEnd", 0.0f, TRANSITION_CALLER, "", false);
    rotation.Start(delay, duration, CurveGet(values, "RotationProgression"));

    values->ColorRGBA8Get(&color.beginValue, "ColorBegin", &COLOR_RGBA8_WHITE, TRANSITION_CALLER, "", false);
    values->ColorRGBA8Get(&color.endValue, "ColorEnd", &COLOR_RGBA8_WHITE, TRANSITION_CALLER, "", false);
    color.Start(delay, duration, CurveGet(values, "ColorProgression"));
}

void TimedTransitionLinear2D::Update(unsigned milliseconds)
{
    position.Update(milliseconds);
    scale.Update(milliseconds);
    rotation.Update(milliseconds);
    color.Update(milliseconds);
}

void TimedTransitionLinear2D::Reset()
{
    position.Reset();
    scale.Reset();
    rotation.Reset();
    color.Reset();
}

void TimedTransitionLinear2D::Restart()
{
    position.Restart();
    scale.Restart();
    rotation.Restart();
    color.Restart();
}

void TimedTransitionLinear2D::FinishedSet()
{
    position.FinishedSet();
    scale.FinishedSet();
    rotation.FinishedSet();
    color.FinishedSet();
}

bool TimedTransitionLinear2D::FinishedCheck()
{
    // Asking is what sets a track's finished flag, and the chain stops at the first unfinished
    // track, so later ones may be past their end and not yet marked. An idle track not marked
    // finished keeps the answer false.
    return position.FinishedCheck() && scale.FinishedCheck() && rotation.FinishedCheck() &&
           color.FinishedCheck();
}

void TimedTransitionLinear2D::TransformPush()
{
    Screen& screen = Screen::instance;
    // Pushed even when nothing moves, so the caller's pop is always matched.
    screen.MatrixPush();
    const Point2<float> offset = position.ValueGet();
    // Translation, rotation and scaling do not commute, so the order of these steps is part of the
    // result.
    screen.MatrixPreTranslate(Point3<float>(offset.x, offset.y, 0.0f));
    const float degrees = rotation.ValueGet();
    // Skipping a zero rotation, and a scale of 1 below, only saves matrix work.
    if (degrees != 0.0f)
    {
        screen.MatrixPreRotate(degrees);
    }
    const Point2<float> factor = scale.ValueGet();
    if (factor.x != 1.0f || factor.y != 1.0f)
    {
        screen.MatrixPreScale(Point3<float>(factor.x, factor.y, 1.0f));
    }
}
} // namespace Velmora
