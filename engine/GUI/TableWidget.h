#pragma once
// A vertical list of rows, all made from one row template, under a row of fixed column headers,
// inside a scroll box. One row at a time is selected, by a press on its row button or, while the
// table has the focus and is enabled, by the Up, Down, Page Up, Page Down and Return keys with
// hold repeat (at most one key counts in a frame, in that order). A column title's click sorts
// by that column. "OnSelectionChange" (rows counted from 1, 0 for none) and "OnEnterPress" go to
// the table's Lua handler table, then to the native callbacks. "ScrollBox", its "Columns",
// "RowTemplate" and the template's "Cells" are required: without them the program stops with
// an error. Lookups answer null, -1 or false and change nothing. Main thread only.

#include "ContainerWidget.h"
#include "HoldTracker.h"
#include "WidgetCallbackSlot.h"

namespace Velmora
{
class ContainerWidgetComparator;
class TableRowWidget;
class TableScrollBoxWidget;

class TableWidget : public ContainerWidget
{
public:
    typedef void (*EnterPressCallback)(TableWidget* table, void* userData);
    typedef void (*SelectionChangeCallback)(TableRowWidget* newRow, TableRowWidget* oldRow, bool byUser,
                                            TableWidget* table, void* userData);

    enum Key
    {
        KEY_UP = 0,
        KEY_DOWN,
        KEY_PAGE_UP,
        KEY_PAGE_DOWN,
        KEY_RETURN,
        KEY_COUNT
    };
    static const int KEY_CODES[KEY_COUNT];

    TableWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ContainerWidget::Init;
    void Deinit() override;
    void Update(unsigned int milliseconds) override;
    const char* WidgetTypeNameGet() override { return "TableWidget"; }
    bool CanHaveFocusDefaultCheck() override { return true; }
    bool EventScriptsUseCheck() override { return true; }
    // "RowN.Cell": the cell named Cell of the N-th row (from 1); "RowN": the row.
    Widget* DescendantGetByPath(const char* path) override;
    // Must not be used on a table (assertion); rows are sorted by column.
    void Sort(ContainerWidgetComparator* comparator) override;

    virtual void SelectionClear() { SelectionSet(static_cast<TableRowWidget*>(nullptr), false); }
    // Rows are counted from 0 here; false when there is no row at the index.
    virtual bool SelectionSet(int index, bool byUser);
    virtual void SelectionSet(TableRowWidget* row, bool byUser);
    virtual TableRowWidget* SelectionGet() { return selection; }
    virtual int SelectionIndexGet();
    virtual Widget* CellGet(int row, int column);
    virtual void OnSelectionChange(TableRowWidget* newRow, TableRowWidget* oldRow, bool byUser);
    virtual void OnEnterPress();
    virtual bool RowAddLast();
    virtual bool RowRemove(int index);
    virtual void RowRemove(TableRowWidget* row);
    virtual int RowCountGet();
    virtual void OnTitleClick(int column);
    virtual void Sort(int column, bool ascending);
    virtual int EventRowIndexGet();
    virtual int PageScrollLengthGet();
    virtual bool ShiftDownOnEnterCheck() { return shiftDownOnEnter; }
    virtual void ShiftDownOnEnterSet(bool on) { shiftDownOnEnter = on; }
    virtual TableRowWidget* RowCreate(Widget* parent);
    virtual void RowPositionsRefresh();
    virtual void SelectionShift(int count, bool wrap, bool byUser);

    bool ColumnAppearanceSet(int column, const char* state);
    TableScrollBoxWidget* ScrollBoxGet() { return scrollBox; }
    ContainerWidget* ClipContainerGet();
    int SortColumnGet() const { return sortColumn; }
    bool SortAscendingCheck() const { return sortAscending; }

    void OnEnterPressRegister(EnterPressCallback callback, void* userData)
    {
        onEnterPress.Register(callback, userData);
    }
    void OnEnterPressUnregister(EnterPressCallback callback) { onEnterPress.Unregister(callback); }
    void OnSelectionChangeRegister(SelectionChangeCallback callback, void* userData)
    {
        onSelectionChange.Register(callback, userData);
    }
    void OnSelectionChangeUnregister(SelectionChangeCallback callback)
    {
        onSelectionChange.Unregister(callback);
    }
    static bool OnEnterPressRegister(const char* path, EnterPressCallback callback, void* userData);
    static bool OnSelectionChangeRegister(const char* path, SelectionChangeCallback callback, void* userData);

protected:
    void ScrollBoxCreate(JSONValue* json);
    void RowTemplateKeep(JSONValue* json);
    // The key that counts this frame, or KEY_COUNT for none.
    int KeyHeldGet();
    void KeyReport(int key);
    // The 0-based index of a row in the clip container, -1 for null or a stranger.
    int RowIndexGet(Widget* row);

    bool shiftDownOnEnter = false;
    bool sortAscending = false;
    int sortColumn = -1;
    TableRowWidget* selection = nullptr;
    TableScrollBoxWidget* scrollBox = nullptr;
    JSONValue* rowTemplate = nullptr;
    WidgetCallbackSlot<EnterPressCallback> onEnterPress;
    WidgetCallbackSlot<SelectionChangeCallback> onSelectionChange;
    HoldTracker keyHoldTrackers[KEY_COUNT];
};
} // namespace Velmora
