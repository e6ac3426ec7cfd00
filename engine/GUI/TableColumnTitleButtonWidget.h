#pragma once
// The title button of a table column: a click while visible and enabled asks its table to sort
// by its column (ascending first, flipping on each further click). It finds its column and table
// once, on the first click; a misplaced button warns then and does nothing when clicked. It has
// no Lua handlers. Main thread only.

#include "PressButtonWidget.h"

namespace Velmora
{
class TableWidget;

class TableColumnTitleButtonWidget : public PressButtonWidget
{
public:
    TableColumnTitleButtonWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using PressButtonWidget::Init;
    void OnClick() override;
    bool EventHandlerTableRequiredCheck() override { return false; }
    bool EventScriptsUseCheck() override { return false; }
    const char* WidgetTypeNameGet() override { return "TableColumnTitleButtonWidget"; }

    // Finds the column (the state container two levels up) and the table (five levels up).
    virtual void AncestorsCache();

    int ColumnGet() const { return column; }
    TableWidget* TableGet() const { return table; }

protected:
    TableWidget* table = nullptr;
    int column = -1;
    bool ancestorsCached = false;
};
} // namespace Velmora
