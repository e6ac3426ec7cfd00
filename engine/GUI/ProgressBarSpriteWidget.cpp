/*
 * Cuts a progress bar's fill down to the part to be shown by setting its clip area in Update. The
 * parent bar supplies the range, mode and steps, and the current sprite frame supplies size and
 * offset. ShownAreaGet turns these into a box; in indeterminate mode it also wraps the sweep
 * position, so calling it changes state.
 */
#include "ProgressBarSpriteWidget.h"

#include "ProgressBarWidget.h"
#include "WidgetChildSprite.h"

#include <cmath>

namespace Velmora
{
void ProgressBarSpriteWidget::Update(unsigned int milliseconds)
{
    SpriteWidget::Update(milliseconds);
    ProgressBarWidget* bar = dynamic_cast<ProgressBarWidget*>(ParentGet());
    WidgetChildSprite* shown = WidgetChildSpriteGet();
    if (!shown || !bar)
    {
        return;
    }
    if (bar->IndeterminateModeCheck())
    {
        indeterminateEffectPosition += static_cast<float>(milliseconds);
    }
    const Point2<float> size = shown->SizeGet(shown->time);
    const Point2<float> offset = shown->OffsetGet(shown->time);
    const Point2<float> position = PositionRelativeGet();
    ClipAreaSet(ShownAreaGet(bar, position.x + offset.x, position.y + offset.y, size));
}

Box2<float> ProgressBarSpriteWidget::ShownAreaGet(ProgressBarWidget* bar, float x, float y,
                                                  const Point2<float>& size)
{
    const float step = bar->PixelStepGet();
    float width = size.x;
    if (bar->IndeterminateModeCheck())
    {
        const int duration = static_cast<int>(bar->IndeterminateEffectDurationGet());
        const float barSize = static_cast<float>(bar->IndeterminateEffectBarSizeGet());
        if (duration != 0)
        {
            // Wraps the position into one sweep: 2300 with a duration of 1000 becomes 300.
            const int remainder = static_cast<int>(indeterminateEffectPosition) % duration;
            indeterminateEffectPosition = static_cast<float>(remainder);
            // The bar travels from just left of the frame to its right edge. For a frame 100 wide,
            // a bar of 16 and 500 of 1000 milliseconds, x moves by 116 * 0.5 - 16 = 42.
            x += (size.x + barSize) * static_cast<float>(remainder) / static_cast<float>(duration) - barSize;
        }
        else
        {
            indeterminateEffectPosition = 0.0f;
        }
        width = barSize;
        if (step != 0.0f)
        {
            // Rounds to the nearest step: 16 with a step of 5 gives 15.
            width = std::floor(barSize / step + 0.5f) * step;
            x = std::floor(x / step + 0.5f) * step;
        }
        return Box2<float>(x, y, width, size.y);
    }
    const float range = bar->MaximumGet() - bar->MinimumGet();
    // An empty range would divide by zero, so the full width is kept.
    if (range != 0.0f)
    {
        width = size.x * (bar->ValueGet() - bar->MinimumGet()) / range;
    }
    if (step != 0.0f)
    {
        // Rounds down, so a step shows only once it is fully reached: 47 with a step of 5 gives
        // 45.
        width = std::floor(width / step) * step;
    }
    return Box2<float>(x, y, width, size.y);
}
} // namespace Velmora
