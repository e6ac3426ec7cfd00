#pragma once
// ScrollBoxClipContainerWidget: the container inside a scroll box that holds the content. Its
// bounds are the content's extent and its clip area is the scroll box's window; changing either
// refreshes the scroll box's scrollbars. It has no Lua table of its own: its children's handler
// paths skip its name (GUI.Menu.List.OK for the content button OK of the scroll box List).
//
// A list of rows in a scroll box (a table's rows, a drop-down list's items) is stacked here, and
// paged by the rows' height.
//
// Results on failure: asked for a handler path without a parent it stops the program
// (ErrorPrintf); a scroll box never makes one without a parent. Main thread only.

#include "ContainerWidget.h"

namespace Velmora
{
class ScrollBoxClipContainerWidget : public ContainerWidget
{
public:
    ScrollBoxClipContainerWidget() {}

    // Store as the widget base does, then refresh the parent scroll box's scrollbars.
    void BoundsSet(const Box2<float>& bounds) override;
    using ContainerWidget::BoundsSet;
    void ClipAreaSet(const Box2<float>& area) override;
    // The parent's path: the clip container's own name never appears in a handler path.
    char* EventHandlerTableBuild(size_t length, bool quoted) override;
    int EventHandlerKeysGet(const char** keys, int count, int capacity) override;
    bool EventHandlerTableRequiredCheck() override { return false; }
    const char* WidgetTypeNameGet() override { return "ScrollBoxClipContainerWidget"; }

    // Places the children one under another from the top, each at x 0 (a position of their own is
    // replaced; their bounds' own origin is not counted), and makes the bounds their extent: the
    // first child's width and the sum of their heights; emptyWidth wide and 0 high without any.
    void ChildrenStack(float emptyWidth);
    // The children a page moves: the clip area's height over the first child's height (under one
    // pixel it counts as one), less one, at least 1; 0 without children or with a clip area under
    // one pixel high.
    int PageLengthGet();

private:
    void ParentScrollBarsRefresh();
};
} // namespace Velmora
