// The "GUI..." Lua functions: each driven from Lua on widgets of its class (subclasses included),
// on widgets of another class (the function's warning) and on paths that find nothing (silent
// defaults), with the results checked from Lua and the widgets checked from C++.
#include "DropDownListOpenButtonWidget.h"
#include "DropDownListWidget.h"
#include "GUITestSupport.h"
#include "LayerWidget.h"
#include "NumberLabelWidget.h"
#include "ProgressBarWidget.h"
#include "RingSelectorWidget.h"
#include "ScriptManager.h"
#include "SliderWidget.h"
#include "StateContainerWidget.h"
#include "TableWidget.h"
#include "ToggleButtonWidget.h"
#include "SelectorItemWidget.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

using namespace Velmora;

namespace
{
// One row of a test table: a Lua expression, the text its result must print as and the exact
// warning text. The strings are plain pointers that the row does not own, so whatever they point
// into must live until CasesRun returns.
struct ScriptCase
{
    const char* call;    // Lua expression
    const char* answer;  // tostring of its result
    const char* warning; // the warning it gives, "" for none
};

// Fixture for tests that speak to widgets from Lua. Call evaluates one expression and brings its
// result back as text, CasesRun checks a table of such calls along with their warnings, and
// WidgetsPush puts up the layer "L" that several tests share.
class GUIManagerLuaScriptMethodsTest : public TestSupport::GUIFixture
{
protected:
    // Runs "Answer = tostring((call))" (nil for no result) and returns Answer.
    std::string Call(const std::string& call)
    {
        // The inner parentheses cut the call to exactly one value, so a function that returns
        // nothing yields nil; without them tostring would get no argument and raise an error. The
        // check does not end the test: a failing script is reported with its call, and the read
        // below still runs.
        EXPECT_TRUE(ScriptManager::instance.Execute(("Answer = tostring((" + call + "))").c_str())) << call;
        lua_State* state = ScriptManager::instance.StateGet();
        lua_getglobal(state, "Answer");
        const char* answer = lua_tostring(state, -1);
        // Copied into a std::string before the pop, because Lua guarantees the pointer only while
        // the value is on the stack. lua_tostring gives null for a value that is neither string
        // nor number, and "(none)" keeps that apart from the text "nil".
        std::string result = answer ? answer : "(none)";
        // Balances lua_getglobal, so that repeated calls do not let the Lua stack grow.
        lua_pop(state, 1);
        return result;
    }
    // Rows run in order on the same widgets, so a row may rely on what earlier ones did: a "Set"
    // row is usually followed by the "Get" row that proves it. Reordering rows can change their
    // answers.
    void CasesRun(const std::vector<ScriptCase>& cases)
    {
        for (const ScriptCase& c : cases)
        {
            EXPECT_EQ(Call(c.call), c.answer) << c.call;
            // Taken after every call, so that a warning is matched to the row that caused it and
            // an unexpected one fails a row that expects "". The whole text is compared, including
            // the closing newline.
            EXPECT_EQ(WarningsTake(), c.warning) << c.call;
        }
    }
    // Writes and pushes the layer "L" with widgets of different classes, so that each can also
    // serve as the wrong class for another's functions. Only the slider has a handler; it records
    // new value, old value and whether the user made the change.
    void WidgetsPush()
    {
        // The script literal needs its own delimiter, "lua", because the format string inside it
        // contains a closing parenthesis followed by a quote, which would end a plain raw string.
        // The slider's steps are 5, so a test value such as 15 falls on a step.
        LayerWrite("L", R"({"Children": [
            {"Name": "Lab", "Type": "Label", "Text": "One"},
            {"Name": "Num", "Type": "NumberLabel", "Value": 2.5},
            {"Name": "Btn", "Type": "PressButton", "Bounds": "0|0|40|20", "Text": "Go"},
            {"Name": "Spr", "Type": "Sprite", "Bounds": "1|2|3|4"},
            {"Name": "Box", "Type": "Container"},
            {"Name": "Bar", "Type": "ProgressBar", "Maximum": 100, "ProgressSprite": {}},
            {"Name": "Sl", "Type": "Slider", "Position": "100|100", "StepMinimum": 5, "StepSmall": 5},
            {"Name": "S", "Type": "StateContainer", "Children": [
                {"Name": "A", "Type": "Container"}, {"Name": "B", "Type": "Container"}]},
            {"Name": "Tog", "Type": "ToggleButton", "Bounds": "0|30|40|20"}]})",
                   R"lua(
            GUI.L.Sl.OnValueChange = function(new, old, byUser)
                EventRecord("L.Sl", string.format("OnValueChange(%g,%g,%s)", new, old, tostring(byUser)))
            end)lua");
        Push("L");
    }
};

// Text functions on a label and its subclasses, then the number functions, which refuse a plain
// label. On the wrong class a getter warns and answers with its default, nil for text and 0 for a
// number, while a setter warns and returns nothing.
TEST_F(GUIManagerLuaScriptMethodsTest, LabelsAndNumberLabels)
{
    WidgetsPush();
    // Gives the expression used below a value to evaluate. The expression getter must still answer
    // "Score", the source text, and not 7. A label without an expression, such as "L.Num", answers
    // nil with no warning, since it is of the right class.
    ScriptManager::instance.Execute("Score = 7");
    CasesRun({
        {"GUILabelTextGet('L.Lab')", "One", ""},
        {"GUILabelTextSet('L.Lab', 'Two')", "nil", ""},
        {"GUILabelTextGet('L.Lab')", "Two", ""},
        // A button and a number label are labels.
        {"GUILabelTextSet('L.Btn', 'Stop')", "nil", ""},
        {"GUILabelTextGet('L.Btn')", "Stop", ""},
        {"GUILabelTextExpressionSet('L.Lab', 'Score')", "nil", ""},
        {"GUILabelTextExpressionGet('L.Lab')", "Score", ""},
        {"GUILabelTextExpressionGet('L.Num')", "nil", ""},
        {"GUILabelTextSet('L.Spr', 'X')", "nil", "GUILabelTextSet -- Widget is not a Label: \"L.Spr\"\n"},
        {"GUILabelTextGet('L.Box')", "nil", "GUILabelTextGet -- Widget is not a Label: \"L.Box\"\n"},
        {"GUILabelTextExpressionGet('L.Spr')", "nil",
         "GUILabelTextExpressionGet -- Widget is not a Label: \"L.Spr\"\n"},
        {"GUILabelTextExpressionSet('L.Spr', 'x')", "nil",
         "GUILabelTextExpressionSet -- Widget is not a Label: \"L.Spr\"\n"},
        {"GUINumberLabelValueGet('L.Num')", "2.5", ""},
        {"GUINumberLabelValueSet('L.Num', 0.25)", "nil", ""},
        {"GUINumberLabelValueGet('L.Num')", "0.25", ""},
        {"GUINumberLabelTextFormatExpressionSet('L.Num', 'tostring')", "nil", ""},
        {"GUINumberLabelTextFormatExpressionGet('L.Num')", "tostring", ""},
        {"GUINumberLabelValueGet('L.Lab')", "0",
         "GUINumberLabelValueGet -- Widget is not a NumberLabel: \"L.Lab\"\n"},
        {"GUINumberLabelValueSet('L.Lab', 1)", "nil",
         "GUINumberLabelValueSet -- Widget is not a NumberLabel: \"L.Lab\"\n"},
        {"GUINumberLabelTextFormatExpressionGet('L.Btn')", "nil",
         "GUINumberLabelTextFormatExpressionGet -- Widget is not a NumberLabel: \"L.Btn\"\n"},
        {"GUINumberLabelTextFormatExpressionSet('L.Btn', 'f')", "nil",
         "GUINumberLabelTextFormatExpressionSet -- Widget is not a NumberLabel: \"L.Btn\"\n"},
    });
    // The same state seen from C++, after the refused calls too: the button keeps "Stop" although
    // the number label functions were tried on it. 2.5 and 0.25 are exact in binary, so the value
    // can be compared with EXPECT_EQ.
    EXPECT_STREQ(As<LabelWidget>("L.Btn")->TextGet(), "Stop");
    EXPECT_STREQ(As<LabelWidget>("L.Lab")->TextExpressionGet(), "Score");
    EXPECT_EQ(As<NumberLabelWidget>("L.Num")->ValueGet(), 0.25);
    EXPECT_STREQ(As<NumberLabelWidget>("L.Num")->TextFormatExpressionGet(), "tostring");
}

// Progress bar, slider, toggle button and state container are each set and read back, then tried
// on a widget of another class. Text document and table functions appear here just with the wrong
// class; working table calls are in TableRowsCountFromOne.
TEST_F(GUIManagerLuaScriptMethodsTest, RangesTogglesAndStates)
{
    WidgetsPush();
    // Numbers are compared as printed text, so 40 must come back as "40" with no fraction. For the
    // state container, "Lab" exists in the layer but is not a child of "L.S", so it is refused and
    // the state stays "B"; a nil name has a warning of its own, whose text has no space before the
    // quoted path.
    CasesRun({
        {"GUIProgressBarValueSet('L.Bar', 40)", "nil", ""},
        {"GUIProgressBarValueGet('L.Bar')", "40", ""},
        {"GUIProgressBarIndeterminateGet('L.Bar')", "false", ""},
        {"GUIProgressBarIndeterminateSet('L.Bar', true)", "nil", ""},
        {"GUIProgressBarIndeterminateGet('L.Bar')", "true", ""},
        {"GUIProgressBarValueGet('L.Sl')", "0",
         "GUIProgressBarValueGet -- Widget is not a progress bar: \"L.Sl\"\n"},
        {"GUIProgressBarIndeterminateSet('L.Sl', true)", "nil",
         "GUIProgressBarIndeterminateSet -- Widget is not a progress bar: \"L.Sl\"\n"},
        {"GUISliderValueSet('L.Sl', 15)", "nil", ""},
        {"GUISliderValueGet('L.Sl')", "15", ""},
        {"GUISliderValueSet('L.Bar', 1)", "nil", "GUISliderValueSet -- Widget is not a slider: \"L.Bar\"\n"},
        {"GUISliderValueGet('L.Bar')", "0", "GUISliderValueGet -- Widget is not a slider: \"L.Bar\"\n"},
        {"GUIToggleButtonOnGet('L.Tog')", "false", ""},
        {"GUIToggleButtonOnSet('L.Tog', true)", "nil", ""},
        {"GUIToggleButtonOnGet('L.Tog')", "true", ""},
        {"GUIToggleButtonOnGet('L.Btn')", "false",
         "GUIToggleButtonOnGet -- Widget is not a toggle button: \"L.Btn\"\n"},
        {"GUIToggleButtonOnSet('L.Btn', true)", "nil",
         "GUIToggleButtonOnSet -- Widget is not a toggle button: \"L.Btn\"\n"},
        {"GUIStateContainerStateGet('L.S')", "A", ""},
        {"GUIStateContainerStateSet('L.S', 'B')", "nil", ""},
        {"GUIStateContainerStateGet('L.S')", "B", ""},
        {"GUIStateContainerStateSet('L.S', 'Lab')", "nil",
         "GUIStateContainerStateSet -- \"Lab\" is not a child of \"L.S\"\n"},
        {"GUIStateContainerStateSet('L.S', nil)", "nil",
         "GUIStateContainerStateSet -- state 'name' not provided.\"L.S\"\n"},
        {"GUIStateContainerStateGet('L.Box')", "nil",
         "GUIStateContainerStateGet -- Widget is not a StateContainer: \"L.Box\"\n"},
        {"GUIStateContainerStateSet('L.Box', 'A')", "nil",
         "GUIStateContainerStateSet -- Widget is not a StateContainer: \"L.Box\"\n"},
        {"GUITextDocumentTextGet('L.Lab')", "nil",
         "GUITextDocumentTextGet -- Widget is not a TextDocument: \"L.Lab\"\n"},
        {"GUITextDocumentTextSet('L.Lab', 'x')", "nil",
         "GUITextDocumentTextSet -- Widget is not a TextDocument: \"L.Lab\"\n"},
        {"GUITextDocumentTextExpressionGet('L.Lab')", "nil",
         "GUITextDocumentTextExpressionGet -- Widget is not a TextDocument: \"L.Lab\"\n"},
        {"GUITextDocumentTextExpressionSet('L.Lab', 'x')", "nil",
         "GUITextDocumentTextExpressionSet -- Widget is not a TextDocument: \"L.Lab\"\n"},
        {"GUITableRowAdd('L.Box')", "nil", "GUITableRowAdd -- Widget is not a TableWidget: \"L.Box\"\n"},
        {"GUITableRowCountGet('L.Box')", "0",
         "GUITableRowCountGet -- Widget is not a TableWidget: \"L.Box\"\n"},
        {"GUITableSelectionGet('L.Box')", "0",
         "GUITableSelectionGet -- Widget is not a TableWidget: \"L.Box\"\n"},
        {"GUITableSelectionSet('L.Box', 1)", "nil",
         "GUITableSelectionSet -- Widget is not a TableWidget: \"L.Box\"\n"},
        {"GUITableRowRemove('L.Box', 1)", "nil",
         "GUITableRowRemove -- Widget is not a TableWidget: \"L.Box\"\n"},
        {"GUITableEventRowIndexGet('L.Box')", "0",
         "GUITableEventRowIndexGet -- Widget is not a TableWidget: \"L.Box\"\n"},
    });
    // The slider change from Lua is not the user's.
    EXPECT_EQ(events.Take(), "lua L.Sl OnValueChange(15,0,false)");
    // These come after the wrong-class calls, so they also show that those left the right widgets
    // as they were.
    EXPECT_TRUE(As<ProgressBarWidget>("L.Bar")->IndeterminateModeCheck());
    // The qualified name selects the ValueGet of the FloatRange base, whatever the slider class
    // itself declares under that name.
    EXPECT_FLOAT_EQ(As<SliderWidget>("L.Sl")->FloatRange::ValueGet(), 15.0f);
    EXPECT_TRUE(As<ToggleButtonWidget>("L.Tog")->ToggledOnCheck());
    // "B" and not "A": the last accepted change holds, and neither the refused "Lab" nor the nil
    // name moved it.
    EXPECT_STREQ(As<StateContainerWidget>("L.S")->StateGet()->NameGet(), "B");
}

// A path without a widget is treated differently from a widget of the wrong class: the same
// default comes back, but no warning is given.
TEST_F(GUIManagerLuaScriptMethodsTest, PathsThatFindNothingAreSilent)
{
    WidgetsPush();
    // Pairs of getter name and default answer. These functions need just a path, so the call can
    // be built from the name, for example GUISliderValueGet('L.Missing').
    const char* answers[][2] = {
        {"GUIDropDownListSelectionGet", "nil"},
        {"GUILabelTextGet", "nil"},
        {"GUILabelTextExpressionGet", "nil"},
        {"GUINumberLabelValueGet", "0"},
        {"GUINumberLabelTextFormatExpressionGet", "nil"},
        {"GUIProgressBarValueGet", "0"},
        {"GUIProgressBarIndeterminateGet", "false"},
        {"GUISliderValueGet", "0"},
        {"GUIStateContainerStateGet", "nil"},
        {"GUITableRowCountGet", "0"},
        {"GUITableSelectionGet", "0"},
        {"GUITableEventRowIndexGet", "0"},
        {"GUITextDocumentTextGet", "nil"},
        {"GUITextDocumentTextExpressionGet", "nil"},
        {"GUIToggleButtonOnGet", "false"},
        {"GUIWidgetEnabledCheck", "false"},
    };
    for (const auto& answer : answers)
    {
        EXPECT_EQ(Call(std::string(answer[0]) + "('L.Missing')"), answer[1]) << answer[0];
    }
    // Setters and actions take differing arguments, so their calls are written out. 'Nowhere.X'
    // misses at the layer already, the others inside an existing layer. The state container call
    // also passes a nil name: with a missing widget even that gives no warning, whereas on a real
    // container it does.
    for (const char* call :
         {"GUIDropDownListItemAdd('L.Missing', 'a', 'b')",
          "GUIDropDownListItemExpressionAdd('L.Missing', 'a', 'b')",
          "GUIDropDownListItemRemove('L.Missing', 'a')", "GUIDropDownListSelectionClear('L.Missing')",
          "GUIDropDownListSelectionSet('L.Missing', 'a')", "GUILabelTextSet('L.Missing', 'x')",
          "GUINumberLabelValueSet('Nowhere.X', 1)", "GUISliderValueSet('L.Missing', 1)",
          "GUIStateContainerStateSet('L.Missing', nil)", "GUITableRowAdd('L.Missing')",
          "GUITableRowRemove('L.Missing', 1)", "GUIToggleButtonOnSet('L.Missing', true)",
          "GUIWidgetEnabledSet('L.Missing', false)", "GUIFocusSet('L.Missing')",
          "GUITextDocumentTextSet('L.Missing', 'x')"})
    {
        EXPECT_EQ(Call(call), "nil") << call;
    }
    // Taken once at the end, so a warning from any of the calls above would show up here, though
    // without naming the call.
    EXPECT_EQ(WarningsTake(), "");
}

// Follows a button's enabled state while a layer that disables those below it is pushed and
// popped, then removes the same layer by name. GUIWidgetEnabledCheck reports the effective state,
// which can be false while the widget's own flag is true.
TEST_F(GUIManagerLuaScriptMethodsTest, EnabledFocusAndLayers)
{
    WidgetsPush();
    // Written but not pushed yet; the script pushes it by name. It has no widgets, just the
    // setting that disables the layers underneath.
    LayerWrite("Cover", R"({"DisableLayersBelow": true})");
    CasesRun({
        {"GUIWidgetEnabledCheck('L.Btn')", "true", ""},
        {"GUIWidgetEnabledSet('L.Btn', false)", "nil", ""},
        {"GUIWidgetEnabledCheck('L.Btn')", "false", ""},
        {"GUIWidgetEnabledSet('L.Btn', true)", "nil", ""},
        {"GUIFocusSet('L.Tog')", "nil", ""},
        {"GUIPush('Cover')", "nil", ""},
        // The button's own flag is set but the layer above disables it.
        {"GUIWidgetEnabledCheck('L.Btn')", "false", ""},
        {"GUIPop()", "nil", ""},
    });
    // Compared with the widget the manager picks for "L.Tog", since focus may land on a different
    // widget from the one named. The check comes after the covering layer was pushed and popped,
    // so the focus must have come through that as well.
    EXPECT_EQ(GUIManager::instance.FocusGet(), GUIManager::instance.WidgetForFocusGet(W("L.Tog")));
    EXPECT_TRUE(W("L.Btn")->enabled);
    // A frame is run before looking for the popped layer, so the test asks that it be gone by then
    // and not that it vanish inside GUIPop. The same holds for GUIRemove below.
    Frame(16);
    EXPECT_EQ(W("Cover"), nullptr);
    EXPECT_EQ(Call("GUIWidgetEnabledCheck('L.Btn')"), "true");
    Call("GUIPush('Cover')");
    Frame(16);
    // A fatal check, because the null test after GUIRemove would also pass if the layer had never
    // been pushed.
    ASSERT_NE(W("Cover"), nullptr);
    Call("GUIRemove('Cover')");
    Frame(16);
    EXPECT_EQ(W("Cover"), nullptr);
    EXPECT_EQ(WarningsTake(), "");
}

// Lua numbers the rows from 1 and uses 0 for no selection, while the C++ table counts from 0. Row
// 3 in Lua is therefore index 2 in C++.
TEST_F(GUIManagerLuaScriptMethodsTest, TableRowsCountFromOne)
{
    LayerWrite("L", R"({"Children": [{"Name": "T", "Type": "Table",
        "ScrollBox": {"Bounds": "0|0|200|120", "Columns": {"Children": []},
                      "ClipContainer": {"ClipArea": "0|20|200|100"}},
        "RowTemplate": {"Bounds": "0|0|200|20", "RowButton": {"Bounds": "0|0|200|20"},
                        "Cells": {"Children": [{"Name": "Name", "Type": "Label"}]}}}]})");
    Push("L");
    TableWidget* table = As<TableWidget>("L.T");
    // Ends the test here if the path or the class is wrong, since the pointer is dereferenced at
    // the end.
    ASSERT_NE(table, nullptr);
    // 3.7 selects row 3, so the fraction is dropped. Removing row 1 then shifts the selected row
    // from 3 to 2. 4294967297 is 2^32 + 1, which cut to 32 bits would become 1 and remove the
    // first row; 0/0 is not a number, and converting it or 1e30 to int is undefined in C++. All of
    // these must leave two rows with row 2 selected.
    CasesRun({
        {"GUITableRowAdd('L.T')", "nil", ""},
        {"GUITableRowAdd('L.T')", "nil", ""},
        {"GUITableRowAdd('L.T')", "nil", ""},
        {"GUITableRowCountGet('L.T')", "3", ""},
        {"GUITableSelectionGet('L.T')", "0", ""},
        {"GUITableSelectionSet('L.T', 3.7)", "nil", ""},
        {"GUITableSelectionGet('L.T')", "3", ""},
        {"GUITableRowRemove('L.T', 1)", "nil", ""},
        {"GUITableRowCountGet('L.T')", "2", ""},
        {"GUITableSelectionGet('L.T')", "2", ""},
        // Row numbers beyond the int range find no row.
        {"GUITableRowRemove('L.T', 4294967297)", "nil", ""},
        {"GUITableRowRemove('L.T', -4294967297)", "nil", ""},
        {"GUITableRowRemove('L.T', 0/0)", "nil", ""},
        {"GUITableSelectionSet('L.T', 1e30)", "nil", ""},
        {"GUITableSelectionSet('L.T', -1e30)", "nil", ""},
        {"GUITableRowCountGet('L.T')", "2", ""},
        {"GUITableSelectionGet('L.T')", "2", ""},
    });
    EXPECT_EQ(table->RowCountGet(), 2);
    // Index 1 is Lua's row 2: the selection followed its row through the removal and ignored the
    // out-of-range requests.
    EXPECT_EQ(table->SelectionIndexGet(), 1);
}
// Checks that each name exists as a Lua global without calling it, so a function dropped from the
// registration is reported by name.
TEST_F(GUIManagerLuaScriptMethodsTest, AllFortyTwoFunctionsAreRegistered)
{
    const char* const names[] = {"GUIDropDownListItemAdd",
                                 "GUIDropDownListItemExpressionAdd",
                                 "GUIDropDownListItemRemove",
                                 "GUIDropDownListSelectionClear",
                                 "GUIDropDownListSelectionGet",
                                 "GUIDropDownListSelectionSet",
                                 "GUIFocusSet",
                                 "GUILabelTextExpressionGet",
                                 "GUILabelTextExpressionSet",
                                 "GUILabelTextGet",
                                 "GUILabelTextSet",
                                 "GUINumberLabelTextFormatExpressionGet",
                                 "GUINumberLabelTextFormatExpressionSet",
                                 "GUINumberLabelValueGet",
                                 "GUINumberLabelValueSet",
                                 "GUIPop",
                                 "GUIPreload",
                                 "GUIProgressBarIndeterminateGet",
                                 "GUIProgressBarIndeterminateSet",
                                 "GUIProgressBarValueGet",
                                 "GUIProgressBarValueSet",
                                 "GUIPush",
                                 "GUIRemove",
                                 "GUISliderValueGet",
                                 "GUISliderValueSet",
                                 "GUIStateContainerStateGet",
                                 "GUIStateContainerStateSet",
                                 "GUITableEventRowIndexGet",
                                 "GUITableRowAdd",
                                 "GUITableRowCountGet",
                                 "GUITableRowRemove",
                                 "GUITableSelectionGet",
                                 "GUITableSelectionSet",
                                 "GUITextDocumentTextExpressionGet",
                                 "GUITextDocumentTextExpressionSet",
                                 "GUITextDocumentTextGet",
                                 "GUITextDocumentTextSet",
                                 "GUIToggleButtonOnGet",
                                 "GUIToggleButtonOnSet",
                                 "GUIUndoPreload",
                                 "GUIWidgetEnabledCheck",
                                 "GUIWidgetEnabledSet"};
    // The array takes its length from the list, so this catches a name added or deleted here
    // without the count being brought up to date.
    EXPECT_EQ(sizeof(names) / sizeof(names[0]), 42u);
    // The counter-check: an unknown name must compare equal to nil, or the "true" answers below
    // would prove nothing.
    EXPECT_EQ(Call("GUINoSuchFunction ~= nil"), "false");
    for (const char* name : names)
    {
        EXPECT_EQ(Call(std::string(name) + " ~= nil"), "true") << name;
    }
}

// A drop-down list driven from its layer's script: items added, chosen and removed through the
// GUIDropDownList functions, its handlers recording the events.
TEST_F(GUIManagerLuaScriptMethodsTest, DropDownListThroughScript)
{
    // One loop installs both handlers; each gets its own copy of "event", because a Lua loop
    // variable is new in every pass. tostring is needed around the names, since the old or new
    // selection can be nil and nil cannot be concatenated.
    LayerWrite("L", R"({"Children": [
        {"Name": "Lab", "Type": "Label", "Text": "One"},
        {"Name": "DD", "Type": "DropDownList", "OpenButton": {"Bounds": "0|0|100|20"},
         "ScrollBox": {"Bounds": "0|20|100|60", "ClipContainer": {"ClipArea": "0|20|100|60"}},
         "ItemTemplate": {"Bounds": "0|0|100|20"}}]})",
               R"lua(
        for _, event in ipairs({"OnSelection", "OnSelectionChange"}) do
            GUI.L.DD[event] = function(new, old, byUser)
                EventRecord("L.DD", event .. "(" .. tostring(new) .. "," .. tostring(old) .. "," ..
                            tostring(byUser) .. ")")
            end
        end)lua");
    Push("L");
    // The shared end of two warnings; each row below puts its own function name in front.
    const std::string notContained = "DropDownList \"L.DD\" does not contain the option \"Medium\"\n";
    // The c_str pointers come from temporary strings that live until the end of this whole
    // statement, so they are valid while CasesRun runs; a table stored in a variable first would
    // be left with dangling pointers. "Medium" is refused both times and leaves "Hard" selected,
    // and removing the selected "Easy" clears the selection.
    CasesRun({
        {"GUIDropDownListItemAdd('L.DD', 'Easy', 'Easy mode')", "nil", ""},
        {"GUIDropDownListItemAdd('L.DD', 'Hard', 'Hard mode')", "nil", ""},
        {"GUIDropDownListItemExpressionAdd('L.DD', 'Score', \"'S' .. 7\")", "nil", ""},
        {"GUIDropDownListSelectionGet('L.DD')", "nil", ""},
        {"GUIDropDownListSelectionSet('L.DD', 'Hard')", "nil", ""},
        {"GUIDropDownListSelectionGet('L.DD')", "Hard", ""},
        {"GUIDropDownListSelectionSet('L.DD', 'Medium')", "nil",
         ("GUIDropDownListSelectionSet -- " + notContained).c_str()},
        {"GUIDropDownListSelectionGet('L.DD')", "Hard", ""},
        {"GUIDropDownListItemRemove('L.DD', 'Medium')", "nil",
         ("GUIDropDownListItemRemove -- " + notContained).c_str()},
        {"GUIDropDownListSelectionClear('L.DD')", "nil", ""},
        {"GUIDropDownListSelectionGet('L.DD')", "nil", ""},
        {"GUIDropDownListSelectionSet('L.DD', 'Easy')", "nil", ""},
        {"GUIDropDownListItemRemove('L.DD', 'Easy')", "nil", ""},
        {"GUIDropDownListSelectionGet('L.DD')", "nil", ""},
        // The list's inner buttons are labels; the list is not.
        {"GUILabelTextGet('L.DD.ScrollBox.Score')", "S7", ""},
        {"GUILabelTextGet('L.DD')", "nil", "GUILabelTextGet -- Widget is not a Label: \"L.DD\"\n"},
        {"GUIDropDownListItemAdd('L.Lab', 'a', 'b')", "nil",
         "GUIDropDownListItemAdd -- Widget is not a DropDownList: \"L.Lab\"\n"},
        {"GUIDropDownListItemExpressionAdd('L.Lab', 'a', 'b')", "nil",
         "GUIDropDownListItemExpressionAdd -- Widget is not a DropDownList: \"L.Lab\"\n"},
        {"GUIDropDownListItemRemove('L.Lab', 'a')", "nil",
         "GUIDropDownListItemRemove -- Widget is not a DropDownList: \"L.Lab\"\n"},
        {"GUIDropDownListSelectionClear('L.Lab')", "nil",
         "GUIDropDownListSelectionClear -- Widget is not a DropDownList: \"L.Lab\"\n"},
        {"GUIDropDownListSelectionGet('L.DD.ScrollBox.Hard')", "nil",
         "GUIDropDownListSelectionGet -- Widget is not a DropDownList: \"L.DD.ScrollBox.Hard\"\n"},
        {"GUIDropDownListSelectionSet('L.Lab', 'a')", "nil",
         "GUIDropDownListSelectionSet -- Widget is not a DropDownList: \"L.Lab\"\n"},
    });
    // Four changes give four pairs, with OnSelectionChange before OnSelection: choose "Hard",
    // clear, choose "Easy", remove "Easy". The refused "Medium" adds nothing, and the last
    // argument is false throughout because a script made the changes.
    EXPECT_EQ(events.Take(),
              "lua L.DD OnSelectionChange(Hard,nil,false), lua L.DD OnSelection(Hard,nil,false), "
              "lua L.DD OnSelectionChange(nil,Hard,false), lua L.DD OnSelection(nil,Hard,false), "
              "lua L.DD OnSelectionChange(Easy,nil,false), lua L.DD OnSelection(Easy,nil,false), "
              "lua L.DD OnSelectionChange(nil,Easy,false), lua L.DD OnSelection(nil,Easy,false)");
    DropDownListWidget* list = As<DropDownListWidget>("L.DD");
    ASSERT_NE(list, nullptr);
    // Three items were added and "Easy" removed, which leaves "Hard" and "Score".
    EXPECT_EQ(list->ItemCountGet(), 2);
    EXPECT_EQ(list->SelectionGet(), nullptr);
    EXPECT_STREQ(list->OpenButtonGet()->TextGet(), "");
    // An item's name is its key in paths and selections, while its text is what was passed as the
    // third argument.
    EXPECT_STREQ(As<LabelWidget>("L.DD.ScrollBox.Hard")->TextGet(), "Hard mode");
    Frame();
}

// A ring selector driven from its layer's script: it has no functions of its own, but its items
// are labels and its buttons widgets that the general functions reach.
TEST_F(GUIManagerLuaScriptMethodsTest, RingSelectorThroughScript)
{
    // The handler builds a widget path from the new item's name, so it relies on a selection being
    // made and not cleared: concatenating nil would be a Lua error. It also changes a label from
    // inside the selection event, so the label function must work during one.
    LayerWrite("L", R"({"Children": [{"Name": "Ring", "Type": "RingSelector", "RingBounds": "0|0|200|100",
        "WrapAround": false, "NextButton": {"Bounds": "300|0|20|20"}, "ItemTemplate": {"Bounds": "-10|-10|20|20"},
        "Items": [{"Name": "A", "Text": "Alpha"}, {"Name": "B", "TextExpression": "'B' .. 2"}]}]})",
               R"lua(
        GUI.L.Ring.OnSelectionChange = function(new, old, byUser)
            EventRecord("L.Ring", "OnSelectionChange(" .. tostring(new) .. "," .. tostring(old) .. "," ..
                        tostring(byUser) .. ")")
            GUILabelTextSet("L.Ring.ItemContainer." .. new, "Chosen")
        end)lua");
    Push("L");
    RingSelectorWidget* ring = As<RingSelectorWidget>("L.Ring");
    ASSERT_NE(ring, nullptr);
    CasesRun({
        {"GUILabelTextGet('L.Ring.ItemContainer.A')", "Alpha", ""},
        {"GUILabelTextGet('L.Ring.ItemContainer.B')", "B2", ""},
        {"GUILabelTextGet('L.Ring')", "nil", "GUILabelTextGet -- Widget is not a Label: \"L.Ring\"\n"},
        {"GUIDropDownListSelectionGet('L.Ring')", "nil",
         "GUIDropDownListSelectionGet -- Widget is not a DropDownList: \"L.Ring\"\n"},
        {"GUIWidgetEnabledSet('L.Ring.NextButton', false)", "nil", ""},
        {"GUIWidgetEnabledCheck('L.Ring.NextButton')", "false", ""},
    });
    // The disabled next button does not step; enabled again it does, and the handler renames
    // the new choice through the label function.
    Click(310, 10);
    // The button covers x 300 to 320 and y 0 to 20, so the click at (310, 10) hits its middle, and
    // "A" staying selected is due to the button being disabled.
    EXPECT_STREQ(ring->SelectionNameGet(), "A");
    EXPECT_EQ(Call("GUIWidgetEnabledSet('L.Ring.NextButton', true)"), "nil");
    Click(310, 10);
    EXPECT_STREQ(ring->SelectionNameGet(), "B");
    // Exactly one event for two clicks, so the first, on the disabled button, raised none. The
    // last argument is true because a click is the user's doing.
    EXPECT_EQ(events.Take(), "lua L.Ring OnSelectionChange(B,A,true)");
    // "B" first took its text from an expression giving "B2"; the plain text set by the handler
    // now replaces it, both for Lua here and for C++ in the next check.
    EXPECT_EQ(Call("GUILabelTextGet('L.Ring.ItemContainer.B')"), "Chosen");
    EXPECT_STREQ(ring->SelectionGet()->TextGet(), "Chosen");
    // Covers the calls made since the table of cases, including the handler's own GUILabelTextSet,
    // whose path must have found a label.
    EXPECT_EQ(WarningsTake(), "");
}
} // namespace
