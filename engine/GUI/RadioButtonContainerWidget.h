#pragma once
// A plain container that bounds a group of radio buttons without a group name: turning one of
// them on turns off the other ungrouped radio buttons inside it, at any depth. Main thread only.

#include "ContainerWidget.h"

namespace Velmora
{
class RadioButtonContainerWidget : public ContainerWidget
{
public:
    RadioButtonContainerWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    const char* WidgetTypeNameGet() override { return "RadioButtonContainerWidget"; }
};
} // namespace Velmora
