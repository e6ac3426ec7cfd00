#pragma once
// SliderWidget: a number in a stepped range (FloatRange) that the user changes with a thumb
// dragged along a straight track, a press or hold on the track that steps toward the pointer,
// and increase and decrease buttons. Every change (also by code, with byUser false) is reported
// to the layer script's "OnValueChange" and to one native callback. An optional background
// sprite is drawn behind the children. Children: those of "Children", then "IncreaseButton",
// "DecreaseButton", "Thumb".
//
// Results on failure: a thumb without its end positions stops the program (required point); a
// range value that is not a whole number of steps from the minimum warns and is snapped; missing
// buttons, thumb or background are absent parts (without a thumb the track ignores presses).
// The static callback registration answers false for a path that finds no slider. Main thread
// only.

#include "ContainerWidget.h"
#include "FloatRange.h"
#include "WidgetCallbackSlot.h"

namespace Velmora
{
class SliderThumbWidget;
class WidgetChildSprite;

class SliderWidget : public ContainerWidget, public FloatRange
{
public:
    typedef void (*ValueChangeCallback)(float newValue, float oldValue, bool byUser, SliderWidget* slider,
                                        void* userData);

    // A new, uninitialised slider; both arguments are ignored.
    static Widget* Create(const char* typeName, HeapID heap);

    SliderWidget() {}

    // Container keys, then "StepMinimum", "Maximum", "Minimum", "Value", "StepSmall",
    // "StepLarge", "BackgroundSprite", "IncreaseButton", "DecreaseButton", "Thumb".
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ContainerWidget::Init;
    void Deinit() override;
    void Update(unsigned ms) override;
    void Draw() override;
    const char* WidgetTypeNameGet() override { return "SliderWidget"; }
    // A press on the track steps toward the pointer.
    void OnPress() override;
    // Each hold report steps again, up to the step that carries the thumb past the pointer.
    void OnHold(int count) override;
    bool EventScriptsUseCheck() override { return true; }

    virtual float StepSmallGet() { return stepSmall; }
    virtual void StepSmallSet(float step) { stepSmall = step; }
    virtual float StepLargeGet() { return stepLarge; }
    virtual void StepLargeSet(float step) { stepLarge = step; }
    // Snaps and clamps, places the thumb and reports a change.
    virtual void ValueSet(float newValue, bool byUser);
    // ValueSet(value, false): every range operation that re-applies the value reports through it.
    void ValueSet(float newValue) override;
    // Lua "OnValueChange(new, old, byUser)", then the native callback.
    virtual void OnValueChange(float newValue, float oldValue, bool byUser);

    void OnValueChangeRegister(ValueChangeCallback callback, void* userData)
    {
        onValueChange.Register(callback, userData);
    }
    void OnValueChangeUnregister(ValueChangeCallback callback) { onValueChange.Unregister(callback); }
    static bool OnValueChangeRegister(const char* path, ValueChangeCallback callback, void* userData);

    // Steps by StepLarge toward a screen point as the track rule says (nothing without a thumb).
    void ValueSetByPoint(const Point2<float>& point, bool byUser);
    SliderThumbWidget* ThumbGet() { return thumb; }
    WidgetChildSprite* BackgroundSpriteGet() { return backgroundSprite; }
    float HoldDirectionGet() const { return holdDirection; }

protected:
    // Steps of Init.
    void RangeRead(JSONValue* json);
    void PartsCreate(JSONValue* json);
    // The pressing GUI mouse's position when its left button is down and it is connected.
    bool PressingMousePositionGet(Point2<float>* position);

    // Owned; not a child.
    WidgetChildSprite* backgroundSprite = nullptr;
    // A child.
    SliderThumbWidget* thumb = nullptr;
    float stepSmall = 1.0f;
    float stepLarge = 10.0f;
    // 0, +1 or -1: direction of the current track press, 0 until its first step.
    float holdDirection = 0.0f;
    WidgetCallbackSlot<ValueChangeCallback> onValueChange;
};
} // namespace Velmora
