#pragma once
// ScrollBoxClipContainerWidget: the container inside a scroll box that holds the content. Its
// bounds are the content's extent and its clip area is the scroll box's window; changing either
// refreshes the scroll box's scrollbars. It has no Lua table of its own: its children's handler
// paths skip its name (GUI.Menu.List.OK for the content button OK of the scroll box List).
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

private:
    void ParentScrollBarsRefresh();
};
} // namespace Velmora
