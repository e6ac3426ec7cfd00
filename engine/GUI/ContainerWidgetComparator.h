#pragma once
// The comparison that ContainerWidget::Sort takes: Compare is true when a goes before b.
// Main thread only.

namespace Velmora
{
class Widget;

class ContainerWidgetComparator
{
public:
    virtual ~ContainerWidgetComparator() {}
    virtual bool Compare(Widget* a, Widget* b) = 0;
};
} // namespace Velmora
