#pragma once
// A free timed change of a widget's position offset, scale and rotation over the screen's
// two-dimensional timed transition (four tracks; the colour track is read but not used). It
// remains after finishing unless "RemainAfterFinished" is false. A delay or duration it reads as
// WholeNumber::WAIT_ENDLESS ms or more (the screen waits for the transition before it goes on) is
// named once, and kept.
//
// Failure: a definition that is null (a type named by a string alone) runs with the defaults
// of every key. Main thread only.

#include "HeapID.h"
#include "TimedTransitionLinear2D.h"
#include "WidgetTransition.h"

namespace Velmora
{
class JSONValue;

class WidgetTransitionLinear : public WidgetTransition
{
public:
    // The transition factory: "RemainAfterFinished" (true) and the tracks from the definition
    // (null: defaults). typeName and heap are not used. Never null.
    static WidgetTransition* Create(Widget* widget, const char* typeName, JSONValue* definition, HeapID heap);
    // A definition's "StartDelay" and "Duration" (ms) as the transition reads them
    // (TimedTransitionLinear2D::TimesRead), a wait that never ends named (WholeNumber).
    static void TimesRead(JSONValue* definition, unsigned* delay, unsigned* duration);
    // The type name its factory is registered under.
    static constexpr const char* TYPE_NAME = "Linear";

    // Sets up a transition built in code with the fields Create fills.
    void Init(Widget* widget, bool remainAfterFinished, JSONValue* definition);

    void Begin() override;
    void Update(unsigned ms) override;
    bool FinishedCheck() override;
    Point2<float> PositionOffsetGet() override;
    float RotationGet() override;
    Point2<float> ScaleGet() override;

    TimedTransitionLinear2D transition;
};
} // namespace Velmora
