// Tables: rows from the template, selection by press and by keys with hold repeat (one key a
// frame, Up first), "OnSelectionChange" with 1-based rows, "OnEnterPress", page lengths, column
// sorts (null texts last), row paths, and rows added and removed while scrolled.
#include "GUITestSupport.h"
#include "KeyboardManager.h"
#include "LabelWidget.h"
#include "NumberLabelWidget.h"
#include "ScrollBoxClipContainerWidget.h"
#include "ScrollBoxWidget.h"
#include "StateContainerWidget.h"
#include "TableRowButtonWidget.h"
#include "TableRowWidget.h"
#include "TableScrollBoxWidget.h"
#include "TableWidget.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
std::string Column(const char* name, int x)
{
    std::string states;
    for (const char* state : {"Unsorted", "Ascending", "Descending"})
    {
        states += std::string(R"({"Name": ")") + state +
                  R"(", "Type": "Container", "Children": [{"Name": "Title", "Type": "TableColumnTitleButton",
                      "Bounds": "0|0|100|20", "Position": ")" +
                  std::to_string(100 + x) + R"(|100"}]},)";
    }
    states.pop_back();
    return std::string(R"({"Name": ")") + name + R"(", "Type": "StateContainer", "Children": [)" + states +
           "]}";
}

class TableWidgetTest : public TestSupport::GUIFixture
{
protected:
    void TearDown() override
    {
        KeysRelease();
        GUIFixture::TearDown();
    }
    // A table at (100, 100): column titles in the first 20 pixels, then a window 100 high onto
    // rows of the given height, each a row button and the cells Name (label) and Score (number).
    TableWidget* TablePush(int rows, const char* rowHeight = "24", const char* extra = "")
    {
        const std::string script = R"(
            GUI.L.T.OnSelectionChange = function(new, old, byUser)
                EventRecord("L.T", "OnSelectionChange " .. new .. "," .. old .. "," .. tostring(byUser))
            end
            GUI.L.T.OnEnterPress = function() EventRecord("L.T", "OnEnterPress") end)";
        LayerWrite("L",
                   std::string(R"({"Children": [{"Name": "T", "Type": "Table", "Position": "100|100",
            "HoldStartDelay": 100, "HoldIntervalDuration": 40, )") +
                       extra + R"("ScrollBox": {"Bounds": "0|0|200|120", "Columns": {"Children": [)" +
                       Column("NameColumn", 0) + "," + Column("ScoreColumn", 100) + R"(]},
              "ClipContainer": {"ClipArea": "0|20|200|100"}},
            "RowTemplate": {"Bounds": "0|0|200|)" +
                       rowHeight + R"(", "RowButton": {"Bounds": "0|0|200|)" + rowHeight + R"("},
              "Cells": {"Children": [{"Name": "Name", "Type": "Label"},
                                     {"Name": "Score", "Type": "NumberLabel", "PositionOffset": "100|0"}]}}}]})",
                   script);
        Push("L");
        TableWidget* table = As<TableWidget>("L.T");
        for (int i = 0; i < rows; ++i)
        {
            table->RowAddLast();
        }
        return table;
    }
    void KeyHold(int code, bool down) { KeyboardManager::keyboard.keysCurrent[code] = down ? 1 : 0; }
    void KeysRelease()
    {
        for (int code : {KEY_UP, KEY_DOWN, KEY_PAGE_DOWN, KEY_RETURN})
        {
            KeyHold(code, false);
        }
    }
};

TEST_F(TableWidgetTest, StructureAndPaths)
{
    TableWidget* table = TablePush(3);
    ASSERT_NE(table, nullptr);
    EXPECT_STREQ(table->WidgetTypeNameGet(), "TableWidget");
    EXPECT_TRUE(table->CanHaveFocusCheck());
    EXPECT_EQ(table->RowCountGet(), 3);
    TableScrollBoxWidget* scrollBox = table->ScrollBoxGet();
    ASSERT_NE(scrollBox, nullptr);
    EXPECT_STREQ(scrollBox->WidgetTypeNameGet(), "TableScrollBoxWidget");
    EXPECT_EQ(scrollBox->ChildGet(0), scrollBox->ColumnsGet());
    EXPECT_STREQ(scrollBox->ChildGet(1)->NameGet(), "ClipContainer");

    // Rows stack below each other from the top of the content.
    ContainerWidget* clip = table->ClipContainerGet();
    for (int i = 0; i < 3; ++i)
    {
        TableRowWidget* row = dynamic_cast<TableRowWidget*>(clip->ChildGet(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->PositionRelativeGet(), Point2<float>(0, 24.0f * i));
        EXPECT_STREQ(row->RowButtonGet()->WidgetTypeNameGet(), "TableRowButtonWidget");
    }
    EXPECT_EQ(clip->BoundsGet(), Box2<float>(0, 0, 200, 72));

    EXPECT_EQ(W("L.T.Row2.Name"), table->CellGet(1, 0));
    EXPECT_EQ(W("L.T.Row3.Score"), table->CellGet(2, 1));
    EXPECT_EQ(W("L.T.Row1"), clip->ChildGet(0));
    EXPECT_EQ(W("L.T.Row0.Name"), nullptr);
    EXPECT_EQ(W("L.T.Row4.Name"), nullptr);
    EXPECT_EQ(table->CellGet(3, 0), nullptr);
    EXPECT_EQ(table->CellGet(0, 2), nullptr);
    EXPECT_EQ(WarningsTake(), "");
    EXPECT_EQ(W("L.T.Header.Name"), nullptr);
    EXPECT_EQ(WarningsTake(), "TableWidget::DescendantGetByPath -- Incorrect path for row of TableWidget "
                              "\"Header\": T\nThe correct pattern is \"RowX\".\n");

    // Cell handlers live in the table's Lua table, shared by all rows.
    EXPECT_STREQ(table->CellGet(2, 0)->EventHandlerTableGet(), "GUI.L.T.Name");

    // All rows gone: content bounds (0, 0, 1, 0).
    while (table->RowRemove(0))
    {
    }
    EXPECT_EQ(clip->BoundsGet(), Box2<float>(0, 0, 1, 0));
    Frame();
}

TEST_F(TableWidgetTest, SelectionByPressReportsRowsFromOne)
{
    TableWidget* table = TablePush(5);
    Click(110, 125);
    EXPECT_EQ(table->SelectionIndexGet(), 0);
    // Selection happens on the press: this press goes up elsewhere.
    PointerSet(110, 125 + 48);
    ButtonSet(true);
    Frame();
    EXPECT_EQ(table->SelectionIndexGet(), 2);
    PointerSet(500, 500);
    ButtonSet(false);
    Frame();
    EXPECT_EQ(events.Take(), "lua L.T OnSelectionChange 1,0,true, lua L.T OnSelectionChange 3,1,true");
    TableRowWidget* selected = table->SelectionGet();
    EXPECT_TRUE(selected->RowButtonGet()->ToggledOnCheck());
    EXPECT_FALSE(dynamic_cast<TableRowWidget*>(table->ClipContainerGet()->ChildGet(0))
                     ->RowButtonGet()
                     ->ToggledOnCheck());

    // Selecting the selected row again raises nothing; removing it reports (0, old, false).
    table->SelectionSet(2, true);
    EXPECT_EQ(events.Take(), "");
    EXPECT_TRUE(table->RowRemove(2));
    EXPECT_EQ(table->SelectionGet(), nullptr);
    EXPECT_EQ(events.Take(), "lua L.T OnSelectionChange 0,3,false");
    EXPECT_FALSE(table->SelectionSet(4, true));
    EXPECT_FALSE(table->RowRemove(7));
}

TEST_F(TableWidgetTest, KeysWithHoldRepeatOneKeyPerFrame)
{
    TableWidget* table = TablePush(10);
    // Without the focus keys do nothing.
    KeyHold(KEY_DOWN, true);
    Frame(50);
    EXPECT_EQ(table->SelectionIndexGet(), -1);
    KeyHold(KEY_DOWN, false);
    Frame(50);
    GUIManager::instance.FocusSet(table);

    // Delay 100 and interval 40 in frames of 50 ms: a report at the press, then after more
    // than 100 ms, then every frame.
    KeyHold(KEY_DOWN, true);
    const int downs[] = {0, 0, 0, 1, 2, 3};
    for (int expected : downs)
    {
        Frame(50);
        EXPECT_EQ(table->SelectionIndexGet(), expected);
    }
    // Up and Down together act as Up alone.
    KeyHold(KEY_UP, true);
    Frame(50);
    EXPECT_EQ(table->SelectionIndexGet(), 2);
    KeysRelease();
    Frame(50);

    // Page Down moves by the window over the row height less one: 100 / 24 - 1 = 3; the end
    // holds at the last row.
    EXPECT_EQ(table->PageScrollLengthGet(), 3);
    for (int expected : {5, 8, 9, 9})
    {
        KeyHold(KEY_PAGE_DOWN, true);
        Frame(50);
        KeyHold(KEY_PAGE_DOWN, false);
        Frame(50);
        EXPECT_EQ(table->SelectionIndexGet(), expected);
    }
    // The last row is scrolled into view: rows 9 * 24 to 240 show in the 100-pixel window.
    EXPECT_EQ(table->ScrollBoxGet()->ScrollPositionGet(), Point2<float>(0, 140));
    EXPECT_EQ(events.Take(), "lua L.T OnSelectionChange 1,0,true, lua L.T OnSelectionChange 2,1,true, "
                             "lua L.T OnSelectionChange 3,2,true, lua L.T OnSelectionChange 4,3,true, "
                             "lua L.T OnSelectionChange 3,4,true, lua L.T OnSelectionChange 6,3,true, "
                             "lua L.T OnSelectionChange 9,6,true, lua L.T OnSelectionChange 10,9,true");

    // A disabled table ignores keys.
    table->EnabledSet(false);
    KeyHold(KEY_UP, true);
    Frame(50);
    EXPECT_EQ(table->SelectionIndexGet(), 9);
}

TEST_F(TableWidgetTest, ReturnRaisesEnterOncePerHoldAndShiftsDownWrapping)
{
    TableWidget* table = TablePush(3, "24", R"("ShiftDownOnEnter": true, )");
    EXPECT_TRUE(table->ShiftDownOnEnterCheck());
    GUIManager::instance.FocusSet(table);
    table->SelectionSet(2, false);
    events.Clear();
    KeyHold(KEY_RETURN, true);
    Frames(4, 50);
    KeyHold(KEY_RETURN, false);
    Frame(50);
    EXPECT_EQ(events.Take(), "lua L.T OnEnterPress, lua L.T OnSelectionChange 1,3,true, "
                             "lua L.T OnSelectionChange 2,1,true");
}

TEST_F(TableWidgetTest, PageLengthOfThinRows)
{
    // Rows under one pixel count as one pixel high.
    TableWidget* table = TablePush(3, "0.5");
    EXPECT_EQ(table->PageScrollLengthGet(), 99);
    GUIManager::instance.Pop();
    Frame();
    table = TablePush(3, "60");
    EXPECT_EQ(table->PageScrollLengthGet(), 1);
    GUIManager::instance.Pop();
    Frame();
    table = TablePush(0);
    EXPECT_EQ(table->PageScrollLengthGet(), 0);
}

TEST_F(TableWidgetTest, SortingByColumnTitles)
{
    TableWidget* table = TablePush(4);
    const char* names[] = {"bob", nullptr, "Ann", "cy"};
    const double scores[] = {5, 7, 5, 1};
    for (int i = 0; i < 4; ++i)
    {
        dynamic_cast<LabelWidget*>(table->CellGet(i, 0))->TextSet(names[i]);
        dynamic_cast<NumberLabelWidget*>(table->CellGet(i, 1))->ValueSet(scores[i]);
    }
    auto order = [table]()
    {
        std::string text;
        for (int i = 0; i < table->RowCountGet(); ++i)
        {
            const char* name = dynamic_cast<LabelWidget*>(table->CellGet(i, 0))->TextGet();
            text += std::string(name ? name : "-") + " ";
        }
        return text;
    };
    auto appearance = [table](int column)
    {
        Widget* columnWidget = table->ScrollBoxGet()->ColumnsGet()->ChildGet(column);
        return std::string(dynamic_cast<StateContainerWidget*>(columnWidget)->StateNameGet());
    };
    // Paths into the table lead to rows, so the titles are clicked by position.
    Click(150, 110);
    EXPECT_EQ(order(), "Ann bob cy - ");
    EXPECT_EQ(appearance(0), "Ascending");
    Click(150, 110);
    EXPECT_EQ(order(), "cy bob Ann - ");
    EXPECT_EQ(appearance(0), "Descending");
    // Numbers: equal values keep their order; the other column goes back to unsorted.
    Click(250, 110);
    EXPECT_EQ(order(), "cy bob Ann - ");
    EXPECT_EQ(table->SortColumnGet(), 1);
    EXPECT_TRUE(table->SortAscendingCheck());
    EXPECT_EQ(appearance(0), "Unsorted");
    EXPECT_EQ(appearance(1), "Ascending");
    Click(250, 110);
    EXPECT_EQ(order(), "- bob Ann cy ");
    // Rows are placed again after a sort.
    EXPECT_EQ(table->ClipContainerGet()->ChildGet(3)->PositionRelativeGet(), Point2<float>(0, 72));
}

TEST_F(TableWidgetTest, RowsAddedAndRemovedWhileScrolled)
{
    TableWidget* table = TablePush(8);
    table->SelectionSet(7, false);
    ScrollBoxWidget* scrollBox = table->ScrollBoxGet();
    EXPECT_EQ(scrollBox->ScrollPositionGet(), Point2<float>(0, 92));
    // Rows removed above the selection close up; the selection keeps its row.
    TableRowWidget* selected = table->SelectionGet();
    table->RowRemove(0);
    table->RowRemove(0);
    Frame();
    EXPECT_EQ(table->SelectionGet(), selected);
    EXPECT_EQ(table->SelectionIndexGet(), 5);
    EXPECT_EQ(selected->PositionRelativeGet(), Point2<float>(0, 120));
    EXPECT_EQ(table->ClipContainerGet()->BoundsGet(), Box2<float>(0, 0, 200, 144));
    table->RowAddLast();
    EXPECT_EQ(table->RowCountGet(), 7);
    table->SelectionShift(1, false, false);
    EXPECT_EQ(table->SelectionIndexGet(), 6);
    EXPECT_EQ(scrollBox->ScrollPositionGet(), Point2<float>(0, 68));
    table->SelectionShift(1, true, false);
    EXPECT_EQ(table->SelectionIndexGet(), 0);
    EXPECT_EQ(scrollBox->ScrollPositionGet(), Point2<float>(0, 0));
}
} // namespace
