#pragma once
// The cells of a table row, one per column. The cells take the font of the row button's current
// look, and their Lua handlers live in the table's handler table, shared by all rows (the table
// tells the rows apart with EventRowIndexGet). Made only by its row: the two- and
// three-argument Init stop the program (assertion). Main thread only.

#include "ContainerWidget.h"

namespace Velmora
{
class TableWidget;

class TableRowCellsContainerWidget : public ContainerWidget
{
public:
    TableRowCellsContainerWidget() {}

    void Init(const char* name, Widget* parent) override;
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    virtual void Init(const char* name, Widget* parent, JSONValue* json, TableWidget* owner);
    Font* FontGet() override;
    char* EventHandlerTableBuild(size_t length, bool quoted) override;
    int EventHandlerKeysGet(const char** keys, int count, int capacity) override;
    bool EventHandlerTableRequiredCheck() override { return false; }
    const char* WidgetTypeNameGet() override { return "TableRowCellsContainerWidget"; }

protected:
    TableWidget* table = nullptr;
};
} // namespace Velmora
