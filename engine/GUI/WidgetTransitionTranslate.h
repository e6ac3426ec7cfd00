#pragma once
// The slide transitions: from outside the screen to the widget's own place ("From" movements)
// or from its place to outside the screen ("To" movements), over one of the four edges. The
// outside positions put the widget's bounds just beyond the screen's edge (scale and rotation
// not counted). "To" slides remain after they finish; "From" slides are dropped.
//
// Failure: an unknown movement name warns and slides from the left. Main thread only.

#include "HeapID.h"
#include "TimedTransition.h"
#include "WidgetTransition.h"

namespace Velmora
{
class JSONValue;
class Progression;

class WidgetTransitionTranslate : public WidgetTransition
{
public:
    enum Movement
    {
        FromLeft = 0,
        FromRight,
        FromTop,
        FromBottom,
        ToLeft,
        ToRight,
        ToTop,
        ToBottom,
        MOVEMENT_COUNT
    };

    // The transition factory: the movement from typeName, "StartDelay" (0), "Duration" (500)
    // and "Progression" from the definition (null: all defaults). heap is not used. Never null.
    static WidgetTransition* Create(Widget* widget, const char* typeName, JSONValue* definition, HeapID heap);
    // A definition's "StartDelay" and "Duration" (ms) as Create reads them: each number truncated
    // and held to its type's range, else the defaults 0 and 500. A number that reads as another,
    // and a delay or duration of WholeNumber::WAIT_ENDLESS ms or more (the screen waits for the
    // transition before it goes on), are named once each; both are kept.
    static void TimesRead(JSONValue* definition, int* delay, unsigned* length);
    // The movement of that name; another name warns and gives FromLeft.
    static Movement MovementGet(const char* name);
    // The name of a movement; null outside the range.
    static const char* MovementNameGet(Movement movement);

    // Sets up a transition built in code with the fields Create fills.
    void Init(Widget* widget, Movement movement, int startDelay, unsigned duration, Progression* progression,
              bool remainAfterFinished);

    void Begin() override;
    void Update(unsigned ms) override;
    bool FinishedCheck() override;
    Point2<float> PositionOffsetGet() override;

    Movement movement = FromLeft;
    // Milliseconds from Begin to the start of the movement.
    int startDelay = 0;
    // Milliseconds of the movement.
    unsigned duration = 500;
    // The easing curve; shared, not owned.
    Progression* progression = nullptr;
    // The timed position offset, relative to the widget's own position.
    TimedTransitionLinear<Point2<float>> offset;
};

// The movement names in enum order; also the type names the factory registers.
extern const char* const
    WIDGET_TRANSITION_TRANSLATE_MOVEMENT_NAMES[WidgetTransitionTranslate::MOVEMENT_COUNT];
} // namespace Velmora
