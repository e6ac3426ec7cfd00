/*
 * Stores the content's extent and window and then has the parent scroll box recompute its
 * scrollbars from them. Handler path requests are passed on to the parent. Stacking rows ends in
 * BoundsSet, so it refreshes the scrollbars as well.
 */
#include "ScrollBoxClipContainerWidget.h"

#include "Debug.h"
#include "ScrollBoxWidget.h"

namespace Velmora
{
void ScrollBoxClipContainerWidget::BoundsSet(const Box2<float>& newBounds)
{
    // Stored before the refresh, because the scroll box reads the bounds back from here.
    ContainerWidget::BoundsSet(newBounds);
    ParentScrollBarsRefresh();
}

void ScrollBoxClipContainerWidget::ClipAreaSet(const Box2<float>& area)
{
    ContainerWidget::ClipAreaSet(area);
    ParentScrollBarsRefresh();
}

char* ScrollBoxClipContainerWidget::EventHandlerTableBuild(size_t length, bool quoted)
{
    Widget* owner = ParentGet();
    if (!owner)
    {
        ErrorPrintf("%s::EventHandlerTableBuild parent not defined for widget \"%s\".", WidgetTypeNameGet(),
                    NameGet() ? NameGet() : "");
    }
    // ErrorPrintf does not return, so owner is not null at this point.
    return owner->EventHandlerTableBuild(length, quoted);
}

int ScrollBoxClipContainerWidget::EventHandlerKeysGet(const char** keys, int count, int capacity)
{
    Widget* owner = ParentGet();
    // Without a parent this gives -1, whereas EventHandlerTableBuild stops the program.
    return owner ? owner->EventHandlerKeysGet(keys, count, capacity) : -1;
}

void ScrollBoxClipContainerWidget::ChildrenStack(float emptyWidth)
{
    const int count = ChildCountGet();
    if (count == 0)
    {
        BoundsSet(Box2<float>(0.0f, 0.0f, emptyWidth, 0.0f));
        return;
    }
    float y = 0.0f;
    for (int index = 0; index < count; ++index)
    {
        Widget* child = ChildGet(index);
        // Rows 20, 30 and 20 high are placed at y 0, 20 and 50, and the content becomes 70 high.
        child->PositionRelativeSet(Point2<float>(0.0f, y));
        y += child->BoundsGet().height;
    }
    BoundsSet(Box2<float>(0.0f, 0.0f, ChildGet(0)->BoundsGet().width, y));
}

int ScrollBoxClipContainerWidget::PageLengthGet()
{
    if (ChildCountGet() == 0)
    {
        return 0;
    }
    const int windowHeight = static_cast<int>(ClipAreaGet().height);
    if (windowHeight == 0)
    {
        return 0;
    }
    int childHeight = static_cast<int>(ChildGet(0)->BoundsGet().height);
    // Keeps the division below from dividing by zero.
    childHeight = childHeight < 1 ? 1 : childHeight;
    // A window 100 high over rows of 20 gives 5 - 1 = 4, so one row stays in view across a page
    // move. A window with room for a single row gives 0, which is raised to 1 so that paging still
    // moves.
    const int length = windowHeight / childHeight - 1;
    return length > 1 ? length : 1;
}

void ScrollBoxClipContainerWidget::ParentScrollBarsRefresh()
{
    ScrollBoxWidget* scrollBox = dynamic_cast<ScrollBoxWidget*>(ParentGet());
    if (scrollBox)
    {
        scrollBox->ScrollBarsRefresh();
    }
}
} // namespace Velmora
