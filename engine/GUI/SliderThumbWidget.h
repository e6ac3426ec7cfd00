#pragma once
// SliderThumbWidget: the draggable press button of a slider. It stands at positionMinimum for
// the slider's minimum and at positionMaximum for its maximum (both relative to the slider); the
// track is the straight segment between them and the drag area covers the thumb at both ends.
// While dragged it slides smoothly along the track while the value moves in steps. It runs no
// Lua handlers of its own.
//
// Results on failure: Init stops the program when neither "PositionMinimum" nor
// "PositionMinimumOffset" (or neither maximum key) is given. Without a slider parent the thumb
// stands at positionMinimum and PointCloserToMaximumCheck answers false. Main thread only.

#include "PressButtonWidget.h"

namespace Velmora
{
class SliderWidget;

class SliderThumbWidget : public PressButtonWidget
{
public:
    SliderThumbWidget() {}

    // The press button's Init, dragging on, the two end positions and the drag area.
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using PressButtonWidget::Init;
    // After the base drag: the value follows the projection on the track, the thumb stays on it.
    void OnDrag() override;
    bool EventHandlerTableRequiredCheck() override { return false; }
    bool EventScriptsUseCheck() override { return false; }
    const char* WidgetTypeNameGet() override { return "SliderThumbWidget"; }

    virtual Point2<float> PositionMinimumGet() { return positionMinimum; }
    virtual void PositionMinimumSet(const Point2<float>& position) { positionMinimum = position; }
    virtual Point2<float> PositionMaximumGet() { return positionMaximum; }
    virtual void PositionMaximumSet(const Point2<float>& position) { positionMaximum = position; }
    // Places the thumb at the slider's current value.
    virtual void PositionRefresh();

    // The thumb's relative position for a value of the slider.
    Point2<float> RelativePositionForValueGet(float value);
    // Whether a screen point lies further toward the maximum end than any part of the thumb
    // placed at thumbPosition (the thumb's own position when null).
    bool PointCloserToMaximumCheck(const Point2<float>& point, const Point2<float>* thumbPosition);

protected:
    SliderWidget* SliderGet();
    void EndPositionRead(JSONValue* json, const char* key, const char* offsetKey, Point2<float>* position);

    Point2<float> positionMinimum;
    Point2<float> positionMaximum;
};
} // namespace Velmora
