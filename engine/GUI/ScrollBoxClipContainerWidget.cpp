#include "ScrollBoxClipContainerWidget.h"

#include "Debug.h"
#include "ScrollBoxWidget.h"

namespace Velmora
{
void ScrollBoxClipContainerWidget::BoundsSet(const Box2<float>& newBounds)
{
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
    return owner->EventHandlerTableBuild(length, quoted);
}

int ScrollBoxClipContainerWidget::EventHandlerKeysGet(const char** keys, int count, int capacity)
{
    Widget* owner = ParentGet();
    return owner ? owner->EventHandlerKeysGet(keys, count, capacity) : -1;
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
