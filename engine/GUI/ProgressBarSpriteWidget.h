#pragma once
// ProgressBarSpriteWidget: the fill of a progress bar, a sprite widget whose clip area its
// update sets to the part the bar shows: the left part in proportion to the value, or the moving
// bar in indeterminate mode. It has no Lua table of its own.
//
// Results on failure: without a sprite or outside a progress bar the update only animates.
// Main thread only.

#include "SpriteWidget.h"

namespace Velmora
{
class ProgressBarWidget;

class ProgressBarSpriteWidget : public SpriteWidget
{
public:
    ProgressBarSpriteWidget() {}

    // The sprite widget's update, then the shown part as the clip area.
    void Update(unsigned int milliseconds) override;
    bool EventHandlerTableRequiredCheck() override { return false; }
    const char* WidgetTypeNameGet() override { return "ProgressBarSpriteWidget"; }

    // Milliseconds into the current sweep.
    virtual float IndeterminateEffectPositionGet() { return indeterminateEffectPosition; }
    virtual void IndeterminateEffectPositionSet(float position) { indeterminateEffectPosition = position; }

    // The box (in the parent's coordinates) that the bar shows for a frame of size at x, y.
    Box2<float> ShownAreaGet(ProgressBarWidget* bar, float x, float y, const Point2<float>& size);

protected:
    float indeterminateEffectPosition = 0.0f;
};
} // namespace Velmora
