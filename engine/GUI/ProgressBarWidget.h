#pragma once
// ProgressBarWidget: shows a number in a range (FloatRange) by revealing the left part of a
// sprite in proportion to the value, or, in indeterminate mode, by sweeping a narrow bar across
// the sprite once per duration. The shown width and the bar snap to a pixel grid. Value changes
// raise no event. An optional background sprite is drawn behind the children; the progress
// sprite widget ("ProgressSprite") comes after the children of "Children".
//
// Results on failure: a range value that is not a whole number of steps from the minimum warns
// and is snapped; without a progress sprite only the background shows; a bar without "Maximum"
// (range 0..0) shows the whole sprite. Main thread only.

#include "ContainerWidget.h"
#include "FloatRange.h"

namespace Velmora
{
class ProgressBarSpriteWidget;
class WidgetChildSprite;

class ProgressBarWidget : public ContainerWidget, public FloatRange
{
public:
    // A new, uninitialised progress bar; both arguments are ignored.
    static Widget* Create(const char* typeName, HeapID heap);

    ProgressBarWidget() {}

    // Container keys, then "StepMinimum", "Maximum" (default 0), "Minimum", "Value", "PixelStep",
    // "Indeterminate", "IndeterminateEffectBarWidth", "IndeterminateEffectDuration",
    // "BackgroundSprite", "ProgressSprite".
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ContainerWidget::Init;
    void Deinit() override;
    void Update(unsigned ms) override;
    void Draw() override;
    const char* WidgetTypeNameGet() override { return "ProgressBarWidget"; }

    virtual void PixelStepSet(float step) { pixelStep = step; }
    virtual float PixelStepGet() { return pixelStep; }
    virtual bool IndeterminateModeCheck() { return indeterminate; }
    // Turning the mode on (also again) restarts the sweep at the left.
    virtual void IndeterminateModeSet(bool on);
    virtual int IndeterminateEffectBarSizeGet() { return indeterminateEffectBarSize; }
    virtual void IndeterminateEffectBarSizeSet(int size) { indeterminateEffectBarSize = size; }
    virtual float IndeterminateEffectDurationGet() { return indeterminateEffectDuration; }
    virtual void IndeterminateEffectDurationSet(float duration) { indeterminateEffectDuration = duration; }
    virtual float IndeterminateEffectPositionGet() { return indeterminateEffectPosition; }
    virtual void IndeterminateEffectPositionSet(float position) { indeterminateEffectPosition = position; }

    ProgressBarSpriteWidget* ProgressSpriteGet() { return progressSprite; }
    WidgetChildSprite* BackgroundSpriteGet() { return backgroundSprite; }

protected:
    // Steps of Init.
    void RangeRead(JSONValue* json);
    void ModeRead(JSONValue* json);
    void PartsCreate(JSONValue* json);

    bool indeterminate = false;
    int indeterminateEffectBarSize = 16;
    float indeterminateEffectDuration = 1000.0f;
    // Kept for its accessors only; the sweep uses the sprite widget's own position.
    float indeterminateEffectPosition = 0.0f;
    float pixelStep = 1.0f;
    // Owned; not a child.
    WidgetChildSprite* backgroundSprite = nullptr;
    // A child.
    ProgressBarSpriteWidget* progressSprite = nullptr;
};
} // namespace Velmora
