/*
 * Carries a change of the slider's value over to the parent scroll box.
 */
#include "ScrollbarWidget.h"

#include "Debug.h"
#include "ScrollBoxWidget.h"

namespace Velmora
{
void ScrollbarWidget::Init(const char*, Widget*)
{
    QUIB_ASSERT(!"ScrollbarWidget is made with its axis");
}

void ScrollbarWidget::Init(const char*, Widget*, JSONValue*)
{
    QUIB_ASSERT(!"ScrollbarWidget is made with its axis");
}

void ScrollbarWidget::Init(const char* newName, Widget* newParent, JSONValue* json, bool isVertical)
{
    // Stored before the slider's Init, so that whatever it calls on this object already sees the
    // right axis.
    vertical = isVertical;
    SliderWidget::Init(newName, newParent, json);
}

void ScrollbarWidget::OnValueChange(float newValue, float oldValue, bool byUser)
{
    SliderWidget::OnValueChange(newValue, oldValue, byUser);
    ScrollBoxWidget* scrollBox = dynamic_cast<ScrollBoxWidget*>(ParentGet());
    if (!scrollBox)
    {
        return;
    }
    const Point2<float> scroll = scrollBox->ScrollPositionGet();
    // The other coordinate is passed back as read: a vertical bar changed to 40 while the box is
    // at (15, 10) asks for (15, 40).
    scrollBox->ScrollPositionSet(vertical ? Point2<float>(scroll.x, newValue)
                                          : Point2<float>(newValue, scroll.y));
}
} // namespace Velmora
