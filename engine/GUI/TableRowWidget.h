#pragma once
// One row of a table, made from the table's row template: an optional "RowButton" (a toggle
// button showing the selection) and the required "Cells" container (missing: fatal error).
// Made only by its table: the two- and three-argument Init stop the program (assertion).
// Main thread only.

#include "ContainerWidget.h"

namespace Velmora
{
class TableRowButtonWidget;
class TableRowCellsContainerWidget;
class TableWidget;

class TableRowWidget : public ContainerWidget
{
public:
    TableRowWidget() {}

    void Init(const char* name, Widget* parent) override;
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    virtual void Init(const char* name, Widget* parent, JSONValue* json, TableWidget* owner);
    bool EventHandlerTableRequiredCheck() override { return false; }
    const char* WidgetTypeNameGet() override { return "TableRowWidget"; }

    virtual TableRowButtonWidget* RowButtonGet() { return rowButton; }
    virtual TableRowCellsContainerWidget* CellsContainerGet() { return cellsContainer; }

protected:
    TableWidget* table = nullptr;
    TableRowButtonWidget* rowButton = nullptr;
    TableRowCellsContainerWidget* cellsContainer = nullptr;
};
} // namespace Velmora
