// Drop-down lists: the closed and open states, opening on the open button's click, highlight by
// a moving pointer or by keys with hold repeat, selection by release or Return, closing by a
// press outside or by disabling, "OnSelection" on every selection and "OnSelectionChange" only
// on a change (to Lua and to the native callbacks), item stacking and page lengths.
#include "DropDownListItemButtonWidget.h"
#include "DropDownListOpenButtonWidget.h"
#include "DropDownListWidget.h"
#include "GUITestSupport.h"
#include "KeyboardManager.h"
#include "ScrollBoxClipContainerWidget.h"
#include "ScrollBoxWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Velmora;

namespace
{
std::string ItemName(DropDownListItemButtonWidget* item)
{
    return item ? item->NameGet() : "nil";
}

class DropDownListWidgetTest : public TestSupport::GUIFixture
{
protected:
    void TearDown() override
    {
        for (int code : {KEY_UP, KEY_DOWN, KEY_PAGE_UP, KEY_PAGE_DOWN, KEY_RETURN})
        {
            KeyHold(code, false);
        }
        GUIFixture::TearDown();
    }
    // A list at (100, 100): the open button covers (100, 100)-(200, 120); the window below it
    // is 60 high onto items 20 high, so item i lies at y 120 + 20 i while unscrolled.
    DropDownListWidget* ListPush(const std::vector<const char*>& items)
    {
        LayerWrite("L", R"({"Children": [{"Name": "List", "Type": "DropDownList", "Position": "100|100",
            "HoldStartDelay": 100, "HoldIntervalDuration": 40,
            "OpenButton": {"Bounds": "0|0|100|20", "Text": "Choose"},
            "ScrollBox": {"Bounds": "0|20|100|60", "ClipContainer": {"ClipArea": "0|20|100|60"}},
            "ItemTemplate": {"Bounds": "0|0|100|20", "Position": "50|50"}}]})",
                   R"lua(
            for _, event in ipairs({"OnSelection", "OnSelectionChange"}) do
                GUI.L.List[event] = function(new, old, byUser)
                    EventRecord("L.List", event .. "(" .. tostring(new) .. "," .. tostring(old) .. "," ..
                                tostring(byUser) .. ")")
                end
            end)lua");
        Push("L");
        DropDownListWidget* list = As<DropDownListWidget>("L.List");
        for (const char* item : items)
        {
            list->ItemAddLast(item, item, DropDownListWidget::TEXT_TYPE_TEXT);
        }
        list->OnSelectionRegister(NativeRecord, this);
        return list;
    }
    static void NativeRecord(DropDownListItemButtonWidget* newItem, DropDownListItemButtonWidget* oldItem,
                             bool byUser, DropDownListWidget*, void* userData)
    {
        static_cast<DropDownListWidgetTest*>(userData)->events.LogText(
            "native OnSelection(" + ItemName(newItem) + "," + ItemName(oldItem) + "," +
            (byUser ? "true" : "false") + ")");
    }
    void KeyHold(int code, bool down) { KeyboardManager::keyboard.keysCurrent[code] = down ? 1 : 0; }
    DropDownListItemButtonWidget* Item(DropDownListWidget* list, int index)
    {
        return dynamic_cast<DropDownListItemButtonWidget*>(list->ClipContainerGet()->ChildGet(index));
    }
    int HighlightIndex(DropDownListWidget* list)
    {
        return list->HighlightedItemGet()
                   ? list->ClipContainerGet()->ChildIndexGet(list->HighlightedItemGet())
                   : -1;
    }
};

TEST_F(DropDownListWidgetTest, NewListIsClosedAndItemsStack)
{
    DropDownListWidget* list = ListPush({"A", "B", "C"});
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->WidgetTypeNameGet(), "DropDownListWidget");
    EXPECT_TRUE(list->CanHaveFocusCheck());
    // The scroll box, then the open button, drawn after it.
    EXPECT_EQ(list->ChildGet(0), list->ScrollBoxGet());
    EXPECT_EQ(list->ChildGet(1), list->OpenButtonGet());
    EXPECT_STREQ(list->OpenButtonGet()->WidgetTypeNameGet(), "DropDownListOpenButtonWidget");
    EXPECT_FALSE(list->OpenCheck());
    EXPECT_FALSE(list->ScrollBoxGet()->visible);
    EXPECT_FALSE(list->ScrollBoxGet()->enabled);
    EXPECT_FALSE(list->OpenButtonGet()->ToggledOnCheck());
    EXPECT_STREQ(list->OpenButtonGet()->TextGet(), "");

    // Items stack from the top of the content (the template's position is replaced) and are
    // reached by path through the scroll box.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(Item(list, i)->PositionRelativeGet(), Point2<float>(0, 20.0f * i));
        EXPECT_STREQ(Item(list, i)->WidgetTypeNameGet(), "DropDownListItemButtonWidget");
    }
    EXPECT_EQ(W("L.List.ScrollBox.B"), Item(list, 1));
    EXPECT_STREQ(Item(list, 2)->TextGet(), "C");
    EXPECT_EQ(list->ClipContainerGet()->BoundsGet(), Box2<float>(0, 0, 100, 60));

    // Page length: the window over the first item's height, less one, at least 1; items under
    // one pixel high count as one pixel.
    const struct
    {
        float height;
        int pages;
    } pages[] = {{20, 2}, {7, 7}, {0.5f, 59}, {0, 59}, {45, 1}, {90, 1}};
    for (const auto& page : pages)
    {
        Item(list, 0)->BoundsSet(Box2<float>(0, 0, 100, page.height));
        EXPECT_EQ(list->PageScrollLengthGet(), page.pages) << page.height;
    }
    EXPECT_TRUE(list->ItemRemove("A"));
    EXPECT_TRUE(list->ItemRemove("B"));
    EXPECT_FALSE(list->ItemRemove("B"));
    EXPECT_EQ(Item(list, 0)->PositionRelativeGet(), Point2<float>(0, 0));
    EXPECT_TRUE(list->ItemRemove("C"));
    EXPECT_EQ(list->ClipContainerGet()->BoundsGet(), Box2<float>(0, 0, 0, 0));
    EXPECT_EQ(list->PageScrollLengthGet(), 0);
    Frame();
}

TEST_F(DropDownListWidgetTest, SelectionEventsAndTheOpenButtonText)
{
    DropDownListWidget* list = ListPush({"A", "B"});
    list->ItemAddLast("Keyed", "Greeting", DropDownListWidget::TEXT_TYPE_KEY);
    list->ItemAddLast("Worked", "'W' .. 1", DropDownListWidget::TEXT_TYPE_EXPRESSION);
    const struct
    {
        const char* what;
        std::function<void()> action;
        const char* selection;
        const char* events;
    } cases[] = {
        {"first choice", [&] { EXPECT_TRUE(list->SelectionSet("A", false)); }, "A",
         "lua L.List OnSelectionChange(A,nil,false), lua L.List OnSelection(A,nil,false), "
         "native OnSelection(A,nil,false)"},
        {"the same again: no change", [&] { EXPECT_TRUE(list->SelectionSet("A", true)); }, "A",
         "lua L.List OnSelection(A,A,true), native OnSelection(A,A,true)"},
        {"a change by the user", [&] { EXPECT_TRUE(list->SelectionSet("B", true)); }, "B",
         "lua L.List OnSelectionChange(B,A,true), lua L.List OnSelection(B,A,true), native "
         "OnSelection(B,A,true)"},
        {"not an item", [&] { EXPECT_FALSE(list->SelectionSet("Nothing", true)); }, "B", ""},
        {"the selected item removed", [&] { EXPECT_TRUE(list->ItemRemove("B")); }, nullptr,
         "lua L.List OnSelectionChange(nil,B,false), lua L.List OnSelection(nil,B,false), "
         "native OnSelection(nil,B,false)"},
        {"cleared without a choice", [&] { list->SelectionClear(); }, nullptr,
         "lua L.List OnSelection(nil,nil,false), native OnSelection(nil,nil,false)"},
    };
    for (const auto& c : cases)
    {
        c.action();
        EXPECT_EQ(events.Take(), c.events) << c.what;
        EXPECT_STREQ(list->SelectionNameGet(), c.selection) << c.what;
    }
    EXPECT_STREQ(list->OpenButtonGet()->TextGet(), "");

    // The open button takes the item's key or expression, not a copy of its text.
    list->SelectionSet("Keyed", false);
    EXPECT_STREQ(list->OpenButtonGet()->TextKeyGet(), "Greeting");
    list->SelectionSet("Worked", false);
    EXPECT_STREQ(list->OpenButtonGet()->TextExpressionGet(), "'W' .. 1");
    EXPECT_STREQ(list->OpenButtonGet()->TextGet(), "W1");
    list->SelectionSet("A", false);
    EXPECT_EQ(list->OpenButtonGet()->TextExpressionGet(), nullptr);
    EXPECT_STREQ(list->OpenButtonGet()->TextGet(), "A");

    // Native callbacks: unregistering another function keeps the pair; by path only on a list.
    list->OnSelectionUnregister(nullptr);
    list->SelectionSet("Keyed", false);
    EXPECT_NE(events.Take().find("native OnSelection(Keyed,A,false)"), std::string::npos);
    list->OnSelectionUnregister(NativeRecord);
    EXPECT_TRUE(DropDownListWidget::OnSelectionChangeRegister("L.List", NativeRecord, this));
    EXPECT_FALSE(DropDownListWidget::OnSelectionRegister("L.List.OpenButton", NativeRecord, this));
    EXPECT_FALSE(DropDownListWidget::OnSelectionRegister("L.Missing", NativeRecord, this));
    list->SelectionSet("A", true);
    EXPECT_EQ(events.Take(), "lua L.List OnSelectionChange(A,Keyed,true), native OnSelection(A,Keyed,true), "
                             "lua L.List OnSelection(A,Keyed,true)");
    Frame();
}

TEST_F(DropDownListWidgetTest, MouseOpensOnClickHighlightsWhenMovingAndSelectsOnRelease)
{
    DropDownListWidget* list = ListPush({"A", "B", "C", "D"});
    // The list opens on the click, not on the press.
    PointerSet(150, 110);
    ButtonSet(true);
    Frame();
    EXPECT_FALSE(list->OpenCheck());
    ButtonSet(false);
    Frame();
    ASSERT_TRUE(list->OpenCheck());
    EXPECT_TRUE(list->ScrollBoxGet()->visible);
    EXPECT_TRUE(list->OpenButtonGet()->ToggledOnCheck());
    EXPECT_EQ(GUIManager::instance.FocusGet(), list);
    EXPECT_EQ(list->HighlightedItemGet(), nullptr);

    // A pointer that moves over an item highlights it; one resting still does not take the
    // highlight back from the keys.
    PointerSet(150, 145);
    Frame();
    EXPECT_EQ(HighlightIndex(list), 1);
    EXPECT_TRUE(Item(list, 1)->ToggledOnCheck());
    KeyHold(KEY_DOWN, true);
    Frame();
    KeyHold(KEY_DOWN, false);
    EXPECT_EQ(HighlightIndex(list), 2);
    EXPECT_FALSE(Item(list, 1)->ToggledOnCheck());
    Frames(3);
    EXPECT_EQ(HighlightIndex(list), 2);

    // A press on one item and the release on another selects the one released on.
    PointerSet(150, 125);
    ButtonSet(true);
    Frame();
    EXPECT_TRUE(list->OpenCheck());
    PointerSet(150, 165);
    ButtonSet(false);
    Frame();
    EXPECT_FALSE(list->OpenCheck());
    EXPECT_STREQ(list->SelectionNameGet(), "C");
    EXPECT_STREQ(list->OpenButtonGet()->TextGet(), "C");
    EXPECT_EQ(events.Take(), "lua L.List OnSelectionChange(C,nil,true), lua L.List OnSelection(C,nil,true), "
                             "native OnSelection(C,nil,true)");
    Frame();
}

TEST_F(DropDownListWidgetTest, KeysHighlightWithHoldRepeatAndReturnSelects)
{
    DropDownListWidget* list = ListPush({"A", "B", "C", "D", "E", "F", "G"});
    GUIManager::instance.FocusSet(list);
    // Closed: keys do nothing.
    KeyHold(KEY_DOWN, true);
    Frame(50);
    KeyHold(KEY_DOWN, false);
    Frame(50);
    EXPECT_EQ(list->HighlightedItemGet(), nullptr);

    // Return with nothing highlighted only closes.
    list->OpenSet(true);
    KeyHold(KEY_RETURN, true);
    Frame(50);
    KeyHold(KEY_RETURN, false);
    EXPECT_FALSE(list->OpenCheck());
    EXPECT_EQ(list->SelectionGet(), nullptr);
    EXPECT_EQ(events.Take(), "");

    // Delay 100 and interval 40 in frames of 50 ms: the first Down highlights the first item,
    // then a step after more than 100 ms and every frame after that, stopping at the last item.
    list->OpenSet(true);
    KeyHold(KEY_DOWN, true);
    for (int expected : {0, 0, 0, 1, 2, 3, 4, 5, 6, 6})
    {
        Frame(50);
        EXPECT_EQ(HighlightIndex(list), expected);
    }
    KeyHold(KEY_DOWN, false);
    // Up wins over Page Up; Page Up moves by the page length, 2.
    const struct
    {
        std::vector<int> keys;
        int highlight;
    } steps[] = {{{KEY_UP, KEY_PAGE_UP}, 5}, {{KEY_PAGE_UP}, 3}, {{KEY_PAGE_DOWN}, 5}, {{KEY_PAGE_UP}, 3}};
    for (const auto& step : steps)
    {
        for (int key : step.keys)
        {
            KeyHold(key, true);
        }
        Frame(50);
        for (int key : step.keys)
        {
            KeyHold(key, false);
        }
        Frame(50);
        EXPECT_EQ(HighlightIndex(list), step.highlight);
    }
    // The highlight was scrolled into view.
    EXPECT_EQ(list->ScrollBoxGet()->ScrollPositionGet(), Point2<float>(0, 60));

    KeyHold(KEY_RETURN, true);
    Frame(50);
    KeyHold(KEY_RETURN, false);
    EXPECT_FALSE(list->OpenCheck());
    EXPECT_STREQ(list->SelectionNameGet(), "D");
    EXPECT_EQ(events.Take(), "lua L.List OnSelectionChange(D,nil,true), lua L.List OnSelection(D,nil,true), "
                             "native OnSelection(D,nil,true)");
    // Reopening highlights the selection.
    list->HighlightedItemClear();
    list->OpenSet(true);
    EXPECT_EQ(HighlightIndex(list), 3);
    Frame(50);
}

TEST_F(DropDownListWidgetTest, PressOutsideTheOpenButtonOrDisablingCloses)
{
    DropDownListWidget* list = ListPush({"A", "B"});
    const struct
    {
        const char* what;
        Point2<int> press;
        bool openAfterPress;
    } presses[] = {
        // Elsewhere: closed at once.
        {"outside", Point2<int>(500, 500), false},
        // On an item or the open button: not by the press.
        {"on an item", Point2<int>(150, 125), true},
        {"on the open button", Point2<int>(150, 110), true},
    };
    for (const auto& press : presses)
    {
        list->OpenSet(true);
        PointerSet(press.press.x, press.press.y);
        ButtonSet(true);
        Frame();
        EXPECT_EQ(list->OpenCheck(), press.openAfterPress) << press.what;
        ButtonSet(false);
        Frame();
        // The release closes in every case: on the item by selecting it, on the button by its
        // click.
        EXPECT_FALSE(list->OpenCheck()) << press.what;
        EXPECT_FALSE(list->OpenButtonGet()->ToggledOnCheck()) << press.what;
    }
    list->OpenSet(true);
    list->EnabledSet(false);
    Frame();
    EXPECT_FALSE(list->OpenCheck());
    EXPECT_FALSE(list->ScrollBoxGet()->enabled);
    events.Clear();
}
} // namespace
