#pragma once
// A table's scroll box: a scroll box whose first child is the fixed, unscrolled "Columns"
// container of column headers, built from the required "Columns" object (missing: fatal error).
// Main thread only.

#include "ScrollBoxWidget.h"

namespace Velmora
{
class TableScrollBoxWidget : public ScrollBoxWidget
{
public:
    TableScrollBoxWidget() {}

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ScrollBoxWidget::Init;
    const char* WidgetTypeNameGet() override { return "TableScrollBoxWidget"; }

    virtual ContainerWidget* ColumnsGet() { return columns; }

protected:
    ContainerWidget* columns = nullptr;
};
} // namespace Velmora
