/*
 * Makes rows from a kept JSON template and stacks them in the scroll box's clip container, whose
 * child order is the row order. A row press, a key or a call ends in SelectionSet, which updates
 * the row buttons, reports the change and scrolls the row into view. Update feeds the held key to
 * the hold trackers, and a tracker that fires leads to KeyReport. The selection is a pointer, so
 * it follows its row through sorting, while indexes are looked up when needed. The scroll box and
 * the template must exist before a row can be added.
 */
#include "TableWidget.h"

#include "Debug.h"
#include "GUIManager.h"
#include "JSONValue.h"
#include "KeyboardManager.h"
#include "LabelComparator.h"
#include "NumberLabelComparator.h"
#include "NumberLabelWidget.h"
#include "ScriptManager.h"
#include "StateContainerWidget.h"
#include "TableRowButtonWidget.h"
#include "TableRowCellsContainerWidget.h"
#include "TableRowWidget.h"
#include "ScrollBoxClipContainerWidget.h"
#include "TableScrollBoxWidget.h"
#include "UTF8.h"

#include <cstdio>
#include <cstring>
#include "WidgetCallbackRegister.h"

namespace Velmora
{
// Up arrow, Down arrow, Page Up, Page Down, Return.
const int TableWidget::KEY_CODES[KEY_COUNT] = {126, 125, 116, 121, 36};

namespace
{
// Each row gets this same name, so a row is told apart by its position in the clip container, not
// by its name.
const char* const ROW_NAME = "Row";
} // namespace

Widget* TableWidget::Create(const char*, HeapID)
{
    return new TableWidget;
}

void TableWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    selection = nullptr;
    scrollBox = nullptr;
    rowTemplate = nullptr;
    sortColumn = -1;
    sortAscending = false;
    onEnterPress.Clear();
    onSelectionChange.Clear();
    ContainerWidget::Init(name, parent, json);
    ChildrenReserve(ChildCountGet() + 2);
    ScrollBoxCreate(json);
    RowTemplateKeep(json);
    // A trial row: template errors show now, and the table starts empty.
    RowAddLast();
    RowRemove(0);
    bool shift = false;
    json->BooleanGet(&shift, "ShiftDownOnEnter", false, WidgetTypeNameGet(), NameGet(), false);
    shiftDownOnEnter = shift;
    KeyHoldTrackersStart(keyHoldTrackers, KEY_COUNT);
}

void TableWidget::ScrollBoxCreate(JSONValue* json)
{
    JSONValue* layout = json->Get("ScrollBox");
    if (!layout->ObjectCheck())
    {
        MemberMissingError("ScrollBox");
    }
    scrollBox = new TableScrollBoxWidget;
    scrollBox->Init("ScrollBox", this, layout);
    ChildAddLast(scrollBox);
}

void TableWidget::RowTemplateKeep(JSONValue* json)
{
    JSONValue* layout = json->Get("RowTemplate");
    if (!layout->ObjectCheck())
    {
        MemberMissingError("RowTemplate");
    }
    // The table keeps its own copy, since rows are made from it long after Init; Deinit frees it.
    rowTemplate = layout->Clone(HEAP_DEFAULT);
}

void TableWidget::Deinit()
{
    if (rowTemplate)
    {
        rowTemplate->Deinit();
        delete rowTemplate;
        rowTemplate = nullptr;
    }
    // Cleared before the base Deinit, so a lookup made during it answers null, -1 or 0.
    selection = nullptr;
    scrollBox = nullptr;
    ContainerWidget::Deinit();
}

void TableWidget::Sort(ContainerWidgetComparator*)
{
    QUIB_ASSERT(!"TableWidget::Sort -- a table sorts its rows by column");
}

ContainerWidget* TableWidget::ClipContainerGet()
{
    return scrollBox ? scrollBox->ClipContainerGet() : nullptr;
}

int TableWidget::RowIndexGet(Widget* row)
{
    ContainerWidget* clip = ClipContainerGet();
    return row && clip ? clip->ChildIndexGet(row) : -1;
}

int TableWidget::RowCountGet()
{
    ContainerWidget* clip = ClipContainerGet();
    return clip ? clip->ChildCountGet() : 0;
}

TableRowWidget* TableWidget::RowCreate(Widget* parent)
{
    if (!rowTemplate)
    {
        return nullptr;
    }
    TableRowWidget* row = new TableRowWidget;
    row->Init(ROW_NAME, parent, rowTemplate, this);
    return row;
}

bool TableWidget::RowAddLast()
{
    ContainerWidget* clip = ClipContainerGet();
    if (!clip || !rowTemplate)
    {
        return false;
    }
    TableRowWidget* row = RowCreate(clip);
    if (!row)
    {
        return false;
    }
    clip->ChildAddLast(row);
    RowPositionsRefresh();
    return true;
}

void TableWidget::RowRemove(TableRowWidget* row)
{
    ContainerWidget* clip = ClipContainerGet();
    if (!row || !clip)
    {
        return;
    }
    // A selected row is deselected while it is still in the container, so the event can report its
    // index: removing the selected third row sends 0,3,false. Removing another row keeps the
    // selection and sends no event, though the selected index may drop by one.
    if (row == selection)
    {
        SelectionClear();
    }
    clip->ChildRemove(row);
    RowPositionsRefresh();
}

bool TableWidget::RowRemove(int index)
{
    ContainerWidget* clip = ClipContainerGet();
    TableRowWidget* row = clip ? dynamic_cast<TableRowWidget*>(clip->ChildGet(index)) : nullptr;
    if (!row)
    {
        return false;
    }
    RowRemove(row);
    return true;
}

// Must follow a change to the set or order of the rows, as in RowAddLast, RowRemove and Sort.
void TableWidget::RowPositionsRefresh()
{
    if (ScrollBoxClipContainerWidget* clip = scrollBox ? scrollBox->ClipContainerGet() : nullptr)
    {
        clip->ChildrenStack(1.0f);
    }
}

int TableWidget::SelectionIndexGet()
{
    return RowIndexGet(selection);
}

bool TableWidget::SelectionSet(int index, bool byUser)
{
    ContainerWidget* clip = ClipContainerGet();
    TableRowWidget* row = clip ? dynamic_cast<TableRowWidget*>(clip->ChildGet(index)) : nullptr;
    if (!row)
    {
        return false;
    }
    SelectionSet(row, byUser);
    return true;
}

// Null clears the selection. The new row is stored and both buttons are set before
// OnSelectionChange, so handlers already see the new state. Selecting the current row again sends
// no event.
void TableWidget::SelectionSet(TableRowWidget* row, bool byUser)
{
    if (row != selection)
    {
        TableRowWidget* old = selection;
        selection = row;
        if (old && old->RowButtonGet())
        {
            old->RowButtonGet()->ToggledOnSet(false);
        }
        if (row && row->RowButtonGet())
        {
            row->RowButtonGet()->ToggledOnSet(true);
        }
        OnSelectionChange(row, old, byUser);
    }
    else if (row && row->RowButtonGet())
    {
        row->RowButtonGet()->ToggledOnSet(true);
    }
    // Runs for the current row too, so selecting it again brings it back into view.
    if (scrollBox && row)
    {
        scrollBox->ContentShow(row);
    }
}

void TableWidget::SelectionShift(int count, bool wrap, bool byUser)
{
    const int rows = RowCountGet();
    // With no rows there is nothing to select, and the modulo below would divide by zero.
    if (!scrollBox || rows == 0)
    {
        return;
    }
    // Without a selection a shift in either direction picks the first row.
    int target = 0;
    if (selection)
    {
        const int index = SelectionIndexGet() + count;
        if (wrap)
        {
            // In C++ the remainder keeps the sign: with 5 rows, one up from row 0 gives -1, then
            // 4; one down from row 4 gives 5, then 0.
            target = index % rows;
            target = target < 0 ? target + rows : target;
        }
        else
        {
            // Stops at the ends: with 5 rows, a page of 10 down from row 3 gives 13, held to 4.
            target = index < 0 ? 0 : (index > rows - 1 ? rows - 1 : index);
        }
    }
    SelectionSet(target, byUser);
}

int TableWidget::PageScrollLengthGet()
{
    ScrollBoxClipContainerWidget* clip = scrollBox ? scrollBox->ClipContainerGet() : nullptr;
    return clip ? clip->PageLengthGet() : 0;
}

Widget* TableWidget::CellGet(int row, int column)
{
    ContainerWidget* clip = ClipContainerGet();
    if (!clip || row < 0 || row >= clip->ChildCountGet())
    {
        return nullptr;
    }
    TableRowWidget* tableRow = dynamic_cast<TableRowWidget*>(clip->ChildGet(row));
    ContainerWidget* cells = tableRow ? tableRow->CellsContainerGet() : nullptr;
    return cells ? cells->ChildGet(column) : nullptr;
}

int TableWidget::EventRowIndexGet()
{
    ContainerWidget* clip = ClipContainerGet();
    return clip ? RowIndexGet(clip->EventChildGet()) : -1;
}

void TableWidget::OnSelectionChange(TableRowWidget* newRow, TableRowWidget* oldRow, bool byUser)
{
    if (!ClipContainerGet())
    {
        return;
    }
    // RowIndexGet counts from 0 and gives -1 for null, so adding 1 gives Lua rows from 1 with 0
    // for none: selecting the top row when nothing was selected sends 1,0.
    EventScriptCallF("OnSelectionChange", "%d,%d,%s", RowIndexGet(newRow) + 1, RowIndexGet(oldRow) + 1,
                     ScriptManager::BoolToString(byUser));
    onSelectionChange.Call(newRow, oldRow, byUser, this);
}

void TableWidget::OnEnterPress()
{
    EventScriptCallF("OnEnterPress", nullptr);
    onEnterPress.Call(this);
}

int TableWidget::KeyHeldGet()
{
    if (!EnabledCheck() || !HasFocusCheck() || !scrollBox)
    {
        return KEY_COUNT;
    }
    for (int key = 0; key < KEY_COUNT; ++key)
    {
        // KEY_CODES is indexed by Key, so the two lists must keep the same order.
        if (KeyboardManager::keyboard.KeyPressed(KEY_CODES[key]))
        {
            return key;
        }
    }
    return KEY_COUNT;
}

void TableWidget::KeyReport(int key)
{
    switch (key)
    {
        case KEY_UP:
            SelectionShift(-1, false, true);
            break;
        case KEY_DOWN:
            SelectionShift(1, false, true);
            break;
        case KEY_PAGE_UP:
            SelectionShift(-PageScrollLengthGet(), false, true);
            break;
        case KEY_PAGE_DOWN:
            SelectionShift(PageScrollLengthGet(), false, true);
            break;
        case KEY_RETURN:
            // A held Return fires repeatedly, but the press is reported on the first firing alone;
            // the step down repeats, and wraps from the last row to the first. OnEnterPress runs
            // before the step, so its handlers still find the row that was selected at the press.
            if (keyHoldTrackers[KEY_RETURN].fireCount == 1)
            {
                OnEnterPress();
            }
            if (shiftDownOnEnter)
            {
                SelectionShift(1, true, true);
            }
            break;
        default:
            break;
    }
}

void TableWidget::Update(unsigned int milliseconds)
{
    ContainerWidget::Update(milliseconds);
    const int held = KeyHeldGet();
    for (int key = 0; key < KEY_COUNT; ++key)
    {
        // Each tracker is updated every frame, held or not, so a key that loses to an earlier one
        // counts as released. This comes before KeyReport, which reads the tracker's fireCount.
        if (keyHoldTrackers[key].Update(milliseconds, key == held))
        {
            KeyReport(key);
        }
    }
}

bool TableWidget::ColumnAppearanceSet(int column, const char* state)
{
    ContainerWidget* columns = scrollBox ? scrollBox->ColumnsGet() : nullptr;
    StateContainerWidget* columnWidget =
        columns ? dynamic_cast<StateContainerWidget*>(columns->ChildGet(column)) : nullptr;
    return columnWidget ? columnWidget->StateSet(state) : false;
}

void TableWidget::OnTitleClick(int column)
{
    // A new column starts ascending; clicking the sorted column again flips the order.
    Sort(column, column == sortColumn ? !sortAscending : true);
}

void TableWidget::Sort(int column, bool ascending)
{
    if (sortColumn != -1 && sortColumn != column)
    {
        ColumnAppearanceSet(sortColumn, "Unsorted");
    }
    ColumnAppearanceSet(column, ascending ? "Ascending" : "Descending");
    // Kept even for an empty table, so the next title click flips correctly. Rows added later are
    // appended without sorting until the next Sort.
    sortColumn = column;
    sortAscending = ascending;
    ContainerWidget* clip = ClipContainerGet();
    if (!clip || clip->ChildCountGet() == 0)
    {
        return;
    }
    // The first row's cell decides for the whole column. The number type is tested first, so a
    // cell that is also a LabelWidget still gets the number comparator. With another cell type the
    // title changes but the rows are not reordered.
    TableRowWidget* first = dynamic_cast<TableRowWidget*>(clip->ChildGet(0));
    Widget* cell =
        first && first->CellsContainerGet() ? first->CellsContainerGet()->ChildGet(column) : nullptr;
    if (dynamic_cast<NumberLabelWidget*>(cell))
    {
        NumberLabelComparator comparator(column, ascending);
        clip->Sort(&comparator);
    }
    else if (dynamic_cast<LabelWidget*>(cell))
    {
        LabelComparator comparator(column, ascending);
        clip->Sort(&comparator);
    }
    RowPositionsRefresh();
}

Widget* TableWidget::DescendantGetByPath(const char* path)
{
    if (!path)
    {
        return nullptr;
    }
    const char* dot = strchr(path, '.');
    char component[PATH_COMPONENT_SIZE];
    const size_t length = dot ? static_cast<size_t>(dot - path) : strlen(path);
    if (length >= sizeof(component))
    {
        return nullptr;
    }
    memcpy(component, path, length);
    component[length] = '\0';
    int number = 0;
    if (sscanf(component, "Row%d", &number) != 1)
    {
        WarningPrintf(
            "%s::DescendantGetByPath -- Incorrect path for row of TableWidget \"%s\": %s\nThe correct "
            "pattern is \"RowX\".\n",
            WidgetTypeNameGet(), component, NameGet() ? NameGet() : "");
        return nullptr;
    }
    ContainerWidget* clip = ClipContainerGet();
    // Rows count from 1 in a path: "Row3.Price" takes child 2 and looks for Price among its cells.
    // The search covers the cells container alone, not the row button.
    TableRowWidget* row = clip ? dynamic_cast<TableRowWidget*>(clip->ChildGet(number - 1)) : nullptr;
    if (!row || !dot)
    {
        return row;
    }
    ContainerWidget* cells = row->CellsContainerGet();
    return cells ? cells->DescendantGetByPath(dot + 1) : nullptr;
}

bool TableWidget::OnEnterPressRegister(const char* path, EnterPressCallback callback, void* userData)
{
    return WidgetCallbackRegister(path, &TableWidget::OnEnterPressRegister, callback, userData);
}

bool TableWidget::OnSelectionChangeRegister(const char* path, SelectionChangeCallback callback,
                                            void* userData)
{
    return WidgetCallbackRegister(path, &TableWidget::OnSelectionChangeRegister, callback, userData);
}
} // namespace Velmora
