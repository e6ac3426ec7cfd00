#pragma once
// ScrollBoxWidget: a fixed window onto a larger content. The content lives in a clip container
// whose clip area is the window; scrolling moves the clip container under the window. Optional
// vertical and horizontal scrollbars (sliders) show and set the scroll position and appear only
// while the content overflows the window on their axis. An optional background sprite is drawn
// behind everything. There is no wheel or key handling: the position changes only through the
// scrollbars and the operations below.
//
// Coordinates: the content's extent is the clip container's bounds B in its own coordinates;
// the window is its clip area C in the scroll box's coordinates; the scroll position S is the
// content point shown at the window's top-left corner, C's origin minus the clip container's
// relative position.
//
// Results on failure: Init stops the program (ErrorPrintf) when "ClipContainer" is missing or
// not an object. Without a clip container ScrollPositionGet answers (0, 0), ScrollToArea and
// ScrollBarsRefresh do nothing and paths find nothing. ScrollToArea leaves the position alone
// for an area reaching outside the content or of zero width or height. Main thread only.

#include "ContainerWidget.h"

namespace Velmora
{
class ScrollBoxClipContainerWidget;
class ScrollbarWidget;
class WidgetChildSprite;

class ScrollBoxWidget : public ContainerWidget
{
public:
    // A new, uninitialised scroll box; both arguments are ignored.
    static Widget* Create(const char* typeName, HeapID heap);

    ScrollBoxWidget() {}

    // Container keys, "BackgroundSprite", "ClipContainer" (required), "VerticalScrollbar" and
    // "HorizontalScrollbar"; then shows the content's top-left corner.
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ContainerWidget::Init;
    // Releases the background sprite, then the container part.
    void Deinit() override;
    void Update(unsigned ms) override;
    // The background sprite, then the children; nothing while hidden.
    void Draw() override;
    const char* WidgetTypeNameGet() override { return "ScrollBoxWidget"; }
    // Resolves paths inside the clip container: the clip container and the scrollbars are not
    // reachable by path.
    Widget* DescendantGetByPath(const char* path) override;

    // Sets each scrollbar's range from the content and the window, its value from the scroll
    // position, and shows and enables it exactly while the content overflows on its axis.
    virtual void ScrollBarsRefresh();
    // Shows the content point at the window's top-left corner (not clamped), then refreshes the
    // scrollbars.
    virtual void ScrollPositionSet(const Point2<float>& position);
    virtual Point2<float> ScrollPositionGet();
    virtual ScrollBoxClipContainerWidget* ClipContainerGet() { return clipContainer; }
    // Brings an area of the content into view with the least movement: an area smaller than
    // the window fully into view, a larger one over the whole window.
    virtual void ScrollToArea(const Box2<float>& area);
    // ScrollToArea with the area a widget of the content covers: its bounds moved by its place.
    void ContentShow(Widget* content);

    ScrollbarWidget* VerticalScrollbarGet() { return verticalScrollbar; }
    ScrollbarWidget* HorizontalScrollbarGet() { return horizontalScrollbar; }
    WidgetChildSprite* BackgroundSpriteGet() { return backgroundSprite; }

protected:
    // Steps of Init.
    void BackgroundSpriteCreate(JSONValue* json);
    void ClipContainerCreate(JSONValue* json);
    void ScrollbarsCreate(JSONValue* json);
    // The coordinate of one axis that shows [start, start + size) with the least movement.
    static float AxisScrollGet(float start, float size, float scroll, float window, float contentStart,
                               float contentSize);

    // Owned; not a child.
    WidgetChildSprite* backgroundSprite = nullptr;
    // Children, owned as every child.
    ScrollbarWidget* verticalScrollbar = nullptr;
    ScrollbarWidget* horizontalScrollbar = nullptr;
    ScrollBoxClipContainerWidget* clipContainer = nullptr;
};
} // namespace Velmora
