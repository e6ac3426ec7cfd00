/*
 * Draws the ring's items from a sorted copy of the child list, because the child order itself
 * gives each item its angle on the ring and must not change. The parent ring supplies the
 * reflection settings, read anew at each draw. A reflection is the item itself drawn once more
 * with a changed scale and colour, which are put back before the item proper is drawn over it.
 */
#include "RingSelectorItemContainerWidget.h"

#include "ColorRGBA8.h"
#include "Debug.h"
#include "RingSelectorWidget.h"

namespace Velmora
{
bool RingSelectorItemContainerWidget::ItemDrawOrderComparator(Widget* a, Widget* b)
{
    return a->PositionRelativeGet().y < b->PositionRelativeGet().y;
}

void RingSelectorItemContainerWidget::ItemDraw(Widget* item)
{
    item->PreDraw();
    item->Draw();
    item->PostDraw();
}

void RingSelectorItemContainerWidget::Draw()
{
    if (!VisibleCheck())
    {
        return;
    }
    // The Widget base is called, not ContainerWidget, since the loop below draws the items in
    // depth order.
    Widget::Draw();
    RingSelectorWidget* ring = dynamic_cast<RingSelectorWidget*>(ParentGet());
    QUIB_ASSERT(ring);
    int count = 0;
    Widget** order = ChildrenCopy(&count);
    // Insertion sort: stable, and the rings are small.
    for (int i = 1; i < count; ++i)
    {
        Widget* item = order[i];
        int j = i;
        // The strict comparison keeps equal items in order: y values 5, 3, 5 become 3, 5, 5 with
        // the first 5 still ahead of the last.
        while (j > 0 && ItemDrawOrderComparator(item, order[j - 1]))
        {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = item;
    }
    for (int i = 0; i < count; ++i)
    {
        Widget* item = order[i];
        if (item->GarbageRecursiveCheck())
        {
            continue;
        }
        if (ring->itemReflectionVisible)
        {
            const Point2<float> savedScale = item->scale;
            const ColorRGBA8 savedColor = item->color;
            // With the reflection scale (1, -1), an item at scale (0.5, 0.5) is drawn at (0.5,
            // -0.5), upside down.
            item->ScaleSet(Point2<float>(savedScale.x * ring->itemReflectionScale.x,
                                         savedScale.y * ring->itemReflectionScale.y));
            item->ColorSet(Modulate(savedColor, ring->itemReflectionColor));
            ItemDraw(item);
            item->ScaleSet(savedScale);
            item->ColorSet(savedColor);
        }
        ItemDraw(item);
    }
    // Pairs with ChildrenCopy above, so nothing in between may return early.
    ChildrenCopyRelease(order);
}

Widget* RingSelectorItemContainerWidget::WidgetAtPointGet(const Point2<float>& point)
{
    return Widget::WidgetAtPointGet(point);
}

bool RingSelectorItemContainerWidget::MouseOverDescendantCheck(MouseCommon*)
{
    return false;
}

Box2<float> RingSelectorItemContainerWidget::DescendantBoundsFullGet()
{
    return Box2<float>();
}
} // namespace Velmora
