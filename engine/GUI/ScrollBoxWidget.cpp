/*
 * Scrolls by moving the clip container behind a fixed window. The scroll position is not stored:
 * it is the window's origin minus the container's relative position, so ScrollPositionSet writes
 * that offset and ScrollPositionGet works it back out. ScrollBarsRefresh feeds the scrollbars from
 * the content bounds, the window and this position, and runs after each change to them made
 * through the setters. Requests to show some content go from ContentShow to ScrollToArea, which
 * finds a new position for each axis with AxisScrollGet.
 */
#include "ScrollBoxWidget.h"

#include "Debug.h"
#include "JSONValue.h"
#include "ScrollBoxClipContainerWidget.h"
#include "ScrollbarWidget.h"
#include "WidgetChildSprite.h"

#include <algorithm>

namespace Velmora
{
Widget* ScrollBoxWidget::Create(const char*, HeapID)
{
    return new ScrollBoxWidget;
}

void ScrollBoxWidget::Init(const char* newName, Widget* newParent, JSONValue* json)
{
    // Cleared before the base Init, since methods of this class test these pointers to see which
    // parts exist.
    backgroundSprite = nullptr;
    verticalScrollbar = nullptr;
    horizontalScrollbar = nullptr;
    clipContainer = nullptr;
    ContainerWidget::Init(newName, newParent, json);
    BackgroundSpriteCreate(json);
    // Room for the clip container and up to two scrollbars.
    ChildrenReserve(ChildCountGet() + 3);
    ClipContainerCreate(json);
    ScrollbarsCreate(json);
    const Box2<float> content = clipContainer->BoundsGet();
    // Starts at the content's top left corner, which need not be 0, 0.
    ScrollPositionSet(Point2<float>(content.x, content.y));
    ScrollBarsRefresh();
}

void ScrollBoxWidget::BackgroundSpriteCreate(JSONValue* json)
{
    JSONValue* member = json->ElementGet("BackgroundSprite");
    if (!member || member->_valueType == JSONValue::TYPE_NULL)
    {
        return;
    }
    // Owned by this widget and not added as a child, so Deinit, Update and Draw each handle it by
    // hand.
    backgroundSprite = new WidgetChildSprite;
    backgroundSprite->InitFromJSON("BackgroundSprite", member, this);
}

void ScrollBoxWidget::ClipContainerCreate(JSONValue* json)
{
    JSONValue* member = json->ElementGet("ClipContainer");
    if (!member || !member->ObjectCheck())
    {
        // ErrorPrintf does not return, so the second message is reached only by a widget without a
        // name.
        if (NameGet() && NameGet()[0])
        {
            ErrorPrintf("%s::Init -- Missing \"ClipContainer\" for widget \"%s\"\n", WidgetTypeNameGet(),
                        NameGet());
        }
        ErrorPrintf("%s::Init -- Missing \"ClipContainer\"\n", WidgetTypeNameGet());
    }
    // Stored before its Init: its bounds and clip-area setters refresh through this widget.
    clipContainer = new ScrollBoxClipContainerWidget;
    // The setters run by this Init may already call ScrollBarsRefresh; the scrollbars are still
    // null then and are skipped.
    clipContainer->Init("ClipContainer", this, member);
    ChildAddLast(clipContainer);
}

void ScrollBoxWidget::ScrollbarsCreate(JSONValue* json)
{
    JSONValue* vertical = json->ElementGet("VerticalScrollbar");
    if (vertical && vertical->ObjectCheck())
    {
        verticalScrollbar = new ScrollbarWidget;
        // The last argument picks the direction: true here for vertical, false below for
        // horizontal.
        verticalScrollbar->Init("VerticalScrollbar", this, vertical, true);
        ChildAddLast(verticalScrollbar);
    }
    JSONValue* horizontal = json->ElementGet("HorizontalScrollbar");
    if (horizontal && horizontal->ObjectCheck())
    {
        horizontalScrollbar = new ScrollbarWidget;
        horizontalScrollbar->Init("HorizontalScrollbar", this, horizontal, false);
        ChildAddLast(horizontalScrollbar);
    }
}

void ScrollBoxWidget::Deinit()
{
    WidgetChildSprite::OptionalDelete(backgroundSprite);
    ContainerWidget::Deinit();
    // The scrollbars and the clip container were added as children, so they are left to the base
    // Deinit and only forgotten here.
    verticalScrollbar = nullptr;
    horizontalScrollbar = nullptr;
    clipContainer = nullptr;
}

void ScrollBoxWidget::Update(unsigned ms)
{
    WidgetChildSprite::OptionalUpdate(backgroundSprite, ms);
    ContainerWidget::Update(ms);
}

void ScrollBoxWidget::Draw()
{
    if (!VisibleCheck())
    {
        return;
    }
    // Drawn before the children so that it lies beneath them.
    WidgetChildSprite::OptionalDraw(backgroundSprite);
    ContainerWidget::Draw();
}

Widget* ScrollBoxWidget::DescendantGetByPath(const char* path)
{
    // Paths start inside the clip container, so callers name the content directly, without
    // "ClipContainer". The scrollbars cannot be reached this way.
    return clipContainer ? clipContainer->DescendantGetByPath(path) : nullptr;
}

void ScrollBoxWidget::ScrollBarsRefresh()
{
    // Reached with null when a refresh comes before the clip container is created or after Deinit.
    if (!clipContainer)
    {
        return;
    }
    const Box2<float> content = clipContainer->BoundsGet();
    const Box2<float> window = clipContainer->ClipAreaGet();
    const Point2<float> scroll = ScrollPositionGet();
    if (verticalScrollbar)
    {
        verticalScrollbar->MinimumSet(std::min(content.y, 0.0f));
        // Content from 0 to 500 in a window 200 high gives a range of 0 to 300, the last position
        // that still fills the window. Content that fits would give a negative maximum, which is
        // raised to 0.
        verticalScrollbar->MaximumSet(std::max(content.y + content.height - window.height, 0.0f));
        // Set after the limits, so the value meets the new range and not the old one.
        verticalScrollbar->ValueSet(scroll.y, false);
        // Content exactly as high as the window needs no scrollbar, so the bar is hidden and
        // disabled.
        const bool overflow = window.height < content.height;
        verticalScrollbar->VisibleSet(overflow);
        verticalScrollbar->EnabledSet(overflow);
    }
    if (horizontalScrollbar)
    {
        horizontalScrollbar->MinimumSet(std::min(content.x, 0.0f));
        horizontalScrollbar->MaximumSet(std::max(content.x + content.width - window.width, 0.0f));
        horizontalScrollbar->ValueSet(scroll.x, false);
        const bool overflow = window.width < content.width;
        horizontalScrollbar->VisibleSet(overflow);
        horizontalScrollbar->EnabledSet(overflow);
    }
}

void ScrollBoxWidget::ScrollPositionSet(const Point2<float>& position)
{
    if (clipContainer)
    {
        const Box2<float> window = clipContainer->ClipAreaGet();
        // Scrolling forward moves the content the other way: with the window at y 10, a scroll of
        // 50 puts the container at -40, and ScrollPositionGet returns 10 + 40 = 50. The position
        // is not limited here; AxisScrollGet does that for ScrollToArea.
        clipContainer->PositionRelativeSet(Point2<float>(window.x - position.x, window.y - position.y));
    }
    ScrollBarsRefresh();
}

Point2<float> ScrollBoxWidget::ScrollPositionGet()
{
    if (!clipContainer)
    {
        return Point2<float>(0.0f, 0.0f);
    }
    const Box2<float> window = clipContainer->ClipAreaGet();
    const Point2<float> offset = clipContainer->PositionRelativeGet();
    return Point2<float>(window.x - offset.x, window.y - offset.y);
}

// Finds the scroll position nearest to the current one that shows the area on one axis. An area
// exactly as large as the window fits in one way only, so its start is taken.
float ScrollBoxWidget::AxisScrollGet(float start, float size, float scroll, float window, float contentStart,
                                     float contentSize)
{
    const float end = start + size;
    float result = start;
    if (size > window)
    {
        // An area larger than the window cannot be shown whole, so the window is only kept within
        // it. For an area from 100 to 400 and a window of 200, a scroll of 150 stays, 50 becomes
        // 100 and 300 becomes 200.
        result = scroll + window > end ? end - window : (start > scroll ? start : scroll);
    }
    else if (size < window)
    {
        // A smaller area is brought in by the shortest move. For an area from 250 to 290 and a
        // window of 200, a scroll of 0 becomes 90, 260 becomes 250, and 100 stays as the area is
        // already in view.
        result = end > scroll + window ? end - window : (scroll > start ? start : scroll);
    }
    // The lower bound wins when the content is smaller than the window.
    return std::max(std::min(result, contentStart + contentSize - window), contentStart);
}

void ScrollBoxWidget::ContentShow(Widget* content)
{
    const Box2<float> bounds = content->BoundsGet();
    const Point2<float> position = content->PositionRelativeGet();
    // The bounds' own origin is added to the widget's position, which gives an area in the clip
    // container's coordinates when the widget is its direct child.
    ScrollToArea(Box2<float>(position.x + bounds.x, position.y + bounds.y, bounds.width, bounds.height));
}

void ScrollBoxWidget::ScrollToArea(const Box2<float>& area)
{
    if (!clipContainer)
    {
        return;
    }
    const Box2<float> content = clipContainer->BoundsGet();
    // An area that sticks out of the content on any side is ignored, not cut to fit, and the
    // scroll position stays.
    const bool inside = area.x >= content.x && area.y >= content.y &&
                        content.x + content.width >= area.x + area.width &&
                        content.y + content.height >= area.y + area.height;
    if (!inside)
    {
        return;
    }
    const float left = std::max(content.x, area.x);
    const float top = std::max(content.y, area.y);
    const float width = std::min(area.x + area.width, content.x + content.width) - left;
    const float height = std::min(area.y + area.height, content.y + content.height) - top;
    // An area without width or height has nothing to show, so it does not scroll either.
    if (width == 0.0f || height == 0.0f)
    {
        return;
    }
    const Point2<float> scroll = ScrollPositionGet();
    const Box2<float> window = clipContainer->ClipAreaGet();
    // The axes are solved apart, so an area already in view on one axis moves the content only
    // along the other.
    const float x = AxisScrollGet(left, width, scroll.x, window.width, content.x, content.width);
    const float y = AxisScrollGet(top, height, scroll.y, window.height, content.y, content.height);
    ScrollPositionSet(Point2<float>(x, y));
}
} // namespace Velmora
