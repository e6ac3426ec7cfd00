#pragma once
// A timed change of a widget's position, rotation and scale, started by name and owned by the
// widget's table of named transitions. While it is the widget's current transition its offsets
// are added to the widget's own position and rotation and multiplied into its scale.
//
// Failure: nothing fails here; Begin restarts from the beginning. Deinit does nothing in every
// class. Main thread only.

#include "Point2.h"

namespace Velmora
{
class Widget;

class WidgetTransition
{
public:
    WidgetTransition() {}
    virtual ~WidgetTransition() {}
    WidgetTransition(const WidgetTransition&) = delete;
    WidgetTransition& operator=(const WidgetTransition&) = delete;

    // Does nothing.
    virtual void Deinit() {}
    // (Re)starts from the beginning.
    virtual void Begin() = 0;
    // Advances by the frame's milliseconds.
    virtual void Update(unsigned ms) = 0;
    // True once the end has been reached.
    virtual bool FinishedCheck() = 0;
    // The current offsets: (0, 0), 0 and (1, 1) in the base.
    virtual Point2<float> PositionOffsetGet() { return Point2<float>(0.0f, 0.0f); }
    virtual float RotationGet() { return 0.0f; }
    virtual Point2<float> ScaleGet() { return Point2<float>(1.0f, 1.0f); }
    // Stays current with its final values once finished.
    virtual bool RemainAfterFinishedCheck() { return remainAfterFinished; }

    // The widget it moves; not owned.
    Widget* widget = nullptr;
    bool remainAfterFinished = false;
};
} // namespace Velmora
