/*
 * Gives Lua scripts plain functions that act on the GUI by name: widgets are named by their dotted
 * path, layers by their layer name. A typed widget call goes through a small finder for its class,
 * which looks the path up in GUIManager::instance on every call, so nothing here holds a widget
 * pointer between calls. Getters answer null, 0 or false when the widget is not found, and setters
 * then do nothing. The layer functions hand over to the manager directly. Register must run before
 * scripts can reach these functions through ScriptManager.
 */
#include "GUIManagerLuaScriptMethods.h"

#include "Debug.h"
#include "DropDownListWidget.h"
#include "GUIManager.h"
#include "LabelWidget.h"
#include "NumberLabelWidget.h"
#include "NumberSaturation.h"
#include "ProgressBarWidget.h"
#include "ScriptManager.h"
#include "SliderWidget.h"
#include "StateContainerWidget.h"
#include "TableWidget.h"
#include "TextDocumentWidget.h"
#include "ToggleButtonWidget.h"

namespace Velmora
{
namespace GUIManagerLuaScriptMethods
{
namespace
{
// The widget at path as a T; null when nothing is there (silently) or when it is another class
// (with the function's warning).
template <class T>
T* WidgetFind(const char* path, const char* function, const char* kind)
{
    // The lookup starts at the root, so the path begins with a layer name, as in "MainMenu.Play".
    Widget* widget = GUIManager::instance.WidgetGetByPath(path);
    if (!widget)
    {
        return nullptr;
    }
    // The cast checks the real class at run time and accepts classes derived from T too, so a
    // specialised widget still answers to the functions of its base class. A static cast would
    // treat a wrong widget as a T and corrupt memory.
    T* typed = dynamic_cast<T*>(widget);
    if (!typed)
    {
        // Execution goes on to return the null pointer, so callers need only one null test for
        // both a missing widget and a wrong class.
        WarningPrintf("%s -- Widget is not a %s: \"%s\"\n", function, kind, path);
    }
    return typed;
}

// The finders from here on fix the class and the word for it in the warning. The caller passes its
// own Lua name as function, so that the message points to the script call that went wrong.
DropDownListWidget* DropDownListFind(const char* path, const char* function)
{
    return WidgetFind<DropDownListWidget>(path, function, "DropDownList");
}

LabelWidget* LabelFind(const char* path, const char* function)
{
    return WidgetFind<LabelWidget>(path, function, "Label");
}

NumberLabelWidget* NumberLabelFind(const char* path, const char* function)
{
    return WidgetFind<NumberLabelWidget>(path, function, "NumberLabel");
}

ProgressBarWidget* ProgressBarFind(const char* path, const char* function)
{
    return WidgetFind<ProgressBarWidget>(path, function, "progress bar");
}

SliderWidget* SliderFind(const char* path, const char* function)
{
    return WidgetFind<SliderWidget>(path, function, "slider");
}

StateContainerWidget* StateContainerFind(const char* path, const char* function)
{
    return WidgetFind<StateContainerWidget>(path, function, "StateContainer");
}

TableWidget* TableFind(const char* path, const char* function)
{
    return WidgetFind<TableWidget>(path, function, "TableWidget");
}

TextDocumentWidget* TextDocumentFind(const char* path, const char* function)
{
    return WidgetFind<TextDocumentWidget>(path, function, "TextDocument");
}

ToggleButtonWidget* ToggleButtonFind(const char* path, const char* function)
{
    return WidgetFind<ToggleButtonWidget>(path, function, "toggle button");
}

// Lua rows count from 1, table rows from 0; a number outside the int range finds no row (-1).
int RowIndexFromLua(float row)
{
    // The test is written as a negated range so that NaN, which fails both comparisons, is also
    // turned away. The upper limit is 2 to the power 31, which a float holds exactly; the largest
    // float below it, 2147483520, still fits an int. Converting a value outside the int range
    // would be undefined behaviour.
    if (!(row >= 1.0f && row < 2147483648.0f))
    {
        return -1;
    }
    // The cast drops the fraction: 1.0 gives row 0, and 3.9 becomes 3 and gives row 2. The value
    // is at least 1 here, so the result is never negative.
    return static_cast<int>(row) - 1;
}
} // namespace

void GUIDropDownListItemAdd(const char* path, const char* name, const char* text)
{
    DropDownListWidget* list = DropDownListFind(path, "GUIDropDownListItemAdd");
    if (list)
    {
        // GUIDropDownListItemExpressionAdd differs only in the type constant, which tells the list
        // how to take the string.
        list->ItemAddLast(name, text, DropDownListWidget::TEXT_TYPE_TEXT);
    }
}

void GUIDropDownListItemExpressionAdd(const char* path, const char* name, const char* expression)
{
    DropDownListWidget* list = DropDownListFind(path, "GUIDropDownListItemExpressionAdd");
    if (list)
    {
        list->ItemAddLast(name, expression, DropDownListWidget::TEXT_TYPE_EXPRESSION);
    }
}

void GUIDropDownListItemRemove(const char* path, const char* name)
{
    DropDownListWidget* list = DropDownListFind(path, "GUIDropDownListItemRemove");
    // The list test comes first, so the warning below is about a missing option only; a bad path
    // has already been dealt with by the finder.
    if (list && !list->ItemRemove(name))
    {
        // A script may leave the name out, and printing a null pointer with %s is undefined, hence
        // the substitute text.
        WarningPrintf("GUIDropDownListItemRemove -- DropDownList \"%s\" does not contain the option \"%s\"\n",
                      path, name ? name : "(null)");
    }
}

void GUIDropDownListSelectionClear(const char* path)
{
    DropDownListWidget* list = DropDownListFind(path, "GUIDropDownListSelectionClear");
    if (list)
    {
        list->SelectionClear();
    }
}

const char* GUIDropDownListSelectionGet(const char* path)
{
    DropDownListWidget* list = DropDownListFind(path, "GUIDropDownListSelectionGet");
    // A null answer covers a missing list, so a script cannot tell a bad path from any other null
    // result by the value alone.
    return list ? list->SelectionNameGet() : nullptr;
}

void GUIDropDownListSelectionSet(const char* path, const char* name)
{
    DropDownListWidget* list = DropDownListFind(path, "GUIDropDownListSelectionSet");
    if (list && !list->SelectionSet(name, false))
    {
        WarningPrintf(
            "GUIDropDownListSelectionSet -- DropDownList \"%s\" does not contain the option \"%s\"\n", path,
            name ? name : "(null)");
    }
}

void GUIFocusSet(const char* path)
{
    // No typed finder is used, since any widget class may be named here. The manager passes the
    // widget through WidgetForFocusGet, so the focus can land on a different widget from the one
    // at the path.
    Widget* widget = GUIManager::instance.WidgetGetByPath(path);
    // A path that finds nothing leaves the focus where it is; it does not clear it.
    if (widget)
    {
        GUIManager::instance.FocusSet(widget);
    }
}

const char* GUILabelTextExpressionGet(const char* path)
{
    LabelWidget* label = LabelFind(path, "GUILabelTextExpressionGet");
    return label ? label->TextExpressionGet() : nullptr;
}

void GUILabelTextExpressionSet(const char* path, const char* expression)
{
    LabelWidget* label = LabelFind(path, "GUILabelTextExpressionSet");
    if (label)
    {
        label->TextExpressionSet(expression);
    }
}

const char* GUILabelTextGet(const char* path)
{
    LabelWidget* label = LabelFind(path, "GUILabelTextGet");
    return label ? label->TextGet() : nullptr;
}

void GUILabelTextSet(const char* path, const char* text)
{
    LabelWidget* label = LabelFind(path, "GUILabelTextSet");
    if (label)
    {
        label->TextSet(text);
    }
}

const char* GUINumberLabelTextFormatExpressionGet(const char* path)
{
    NumberLabelWidget* label = NumberLabelFind(path, "GUINumberLabelTextFormatExpressionGet");
    return label ? label->TextFormatExpressionGet() : nullptr;
}

void GUINumberLabelTextFormatExpressionSet(const char* path, const char* expression)
{
    NumberLabelWidget* label = NumberLabelFind(path, "GUINumberLabelTextFormatExpressionSet");
    if (label)
    {
        label->TextFormatExpressionSet(expression);
    }
}

float GUINumberLabelValueGet(const char* path)
{
    NumberLabelWidget* label = NumberLabelFind(path, "GUINumberLabelValueGet");
    // Beyond 16777216 a float no longer holds every whole number, so a large value can come back
    // rounded. 0 also stands for a missing label and looks the same as a label whose value is 0.
    return label ? static_cast<float>(label->ValueGet()) : 0.0f;
}

void GUINumberLabelValueSet(const char* path, float value)
{
    NumberLabelWidget* label = NumberLabelFind(path, "GUINumberLabelValueSet");
    if (label)
    {
        label->ValueSet(value);
    }
}

void GUIPop()
{
    // A script can run before the GUI is initialised or after it is shut down; the call then does
    // nothing.
    if (GUIManager::instance.InitializedCheck())
    {
        GUIManager::instance.Pop();
    }
}

void GUIPreload(const char* layerName)
{
    // Preloads are counted by name, so a script should match each call with one GUIUndoPreload to
    // let the layout go.
    GUIManager::instance.Preload(layerName);
}

bool GUIProgressBarIndeterminateGet(const char* path)
{
    ProgressBarWidget* bar = ProgressBarFind(path, "GUIProgressBarIndeterminateGet");
    return bar ? bar->IndeterminateModeCheck() : false;
}

void GUIProgressBarIndeterminateSet(const char* path, bool on)
{
    ProgressBarWidget* bar = ProgressBarFind(path, "GUIProgressBarIndeterminateSet");
    if (bar)
    {
        bar->IndeterminateModeSet(on);
    }
}

float GUIProgressBarValueGet(const char* path)
{
    ProgressBarWidget* bar = ProgressBarFind(path, "GUIProgressBarValueGet");
    // The qualified name calls the version of FloatRange itself, without virtual dispatch. The
    // setter below is unqualified, so it uses whatever ValueSet the progress bar class provides.
    return bar ? bar->FloatRange::ValueGet() : 0.0f;
}

void GUIProgressBarValueSet(const char* path, float value)
{
    ProgressBarWidget* bar = ProgressBarFind(path, "GUIProgressBarValueSet");
    if (bar)
    {
        bar->ValueSet(value);
    }
}

void GUIPush(const char* layerName)
{
    // Scripts give no init callback and no user data. The result is dropped, so a script does not
    // learn from this call whether the layer was found.
    GUIManager::instance.Push(layerName, nullptr, nullptr);
}

void GUIRemove(const char* layerName)
{
    if (GUIManager::instance.InitializedCheck())
    {
        // With several live layers of the same name, the lowest one goes, not the one pushed last.
        // The result is ignored, so a name with no live layer passes without a message from here.
        GUIManager::instance.Remove(layerName);
    }
}

float GUISliderValueGet(const char* path)
{
    SliderWidget* slider = SliderFind(path, "GUISliderValueGet");
    return slider ? slider->FloatRange::ValueGet() : 0.0f;
}

void GUISliderValueSet(const char* path, float value)
{
    SliderWidget* slider = SliderFind(path, "GUISliderValueSet");
    if (slider)
    {
        slider->ValueSet(value, false);
    }
}

const char* GUIStateContainerStateGet(const char* path)
{
    StateContainerWidget* container = StateContainerFind(path, "GUIStateContainerStateGet");
    // Two steps can end in null: there is no such container, or the container has no current
    // state. Both reach the script as a null name.
    Widget* state = container ? container->StateGet() : nullptr;
    return state ? state->NameGet() : nullptr;
}

void GUIStateContainerStateSet(const char* path, const char* stateName)
{
    StateContainerWidget* container = StateContainerFind(path, "GUIStateContainerStateSet");
    if (!container)
    {
        return;
    }
    // This must come before StateSet and the last warning, which both use stateName without a null
    // test of their own.
    if (!stateName)
    {
        WarningPrintf("GUIStateContainerStateSet -- state 'name' not provided.\"%s\"\n", path);
        return;
    }
    if (!container->StateSet(stateName))
    {
        WarningPrintf("GUIStateContainerStateSet -- \"%s\" is not a child of \"%s\"\n", stateName, path);
    }
}

float GUITableEventRowIndexGet(const char* path)
{
    TableWidget* table = TableFind(path, "GUITableEventRowIndexGet");
    // Turns the table's row, counted from 0, into a Lua row: row 0 is reported as 1. An index of
    // -1 becomes 0, the same answer as for a missing table.
    return table ? static_cast<float>(table->EventRowIndexGet() + 1) : 0.0f;
}

void GUITableRowAdd(const char* path)
{
    TableWidget* table = TableFind(path, "GUITableRowAdd");
    if (table)
    {
        table->RowAddLast();
    }
}

float GUITableRowCountGet(const char* path)
{
    TableWidget* table = TableFind(path, "GUITableRowCountGet");
    // A count needs no shift; it equals the Lua number of the last row, so a script can loop from
    // 1 to this value.
    return table ? static_cast<float>(table->RowCountGet()) : 0.0f;
}

void GUITableRowRemove(const char* path, float row)
{
    TableWidget* table = TableFind(path, "GUITableRowRemove");
    if (table)
    {
        // Lua row 3 removes table row 2. A number that RowIndexFromLua turns away still reaches
        // the table as -1, and a row past the end is passed on unchecked, so the table itself has
        // to handle both.
        table->RowRemove(RowIndexFromLua(row));
    }
}

float GUITableSelectionGet(const char* path)
{
    TableWidget* table = TableFind(path, "GUITableSelectionGet");
    // The inverse of the conversion in GUITableSelectionSet: table row 2 is reported as 3, and
    // setting 3 selects row 2 again.
    return table ? static_cast<float>(table->SelectionIndexGet() + 1) : 0.0f;
}

void GUITableSelectionSet(const char* path, float row)
{
    TableWidget* table = TableFind(path, "GUITableSelectionSet");
    if (table)
    {
        // An answer of 0 from GUITableSelectionGet can be passed back here: it becomes -1, the
        // index it came from.
        table->SelectionSet(RowIndexFromLua(row), false);
    }
}

const char* GUITextDocumentTextExpressionGet(const char* path)
{
    TextDocumentWidget* document = TextDocumentFind(path, "GUITextDocumentTextExpressionGet");
    return document ? document->TextExpressionGet() : nullptr;
}

void GUITextDocumentTextExpressionSet(const char* path, const char* expression)
{
    TextDocumentWidget* document = TextDocumentFind(path, "GUITextDocumentTextExpressionSet");
    if (document)
    {
        document->TextExpressionSet(expression);
    }
}

const char* GUITextDocumentTextGet(const char* path)
{
    TextDocumentWidget* document = TextDocumentFind(path, "GUITextDocumentTextGet");
    return document ? document->TextGet() : nullptr;
}

void GUITextDocumentTextSet(const char* path, const char* text)
{
    TextDocumentWidget* document = TextDocumentFind(path, "GUITextDocumentTextSet");
    if (document)
    {
        document->TextSet(text);
    }
}

bool GUIToggleButtonOnGet(const char* path)
{
    ToggleButtonWidget* button = ToggleButtonFind(path, "GUIToggleButtonOnGet");
    // False means either an off button or no toggle button at that path.
    return button ? button->ToggledOnCheck() : false;
}

void GUIToggleButtonOnSet(const char* path, bool on)
{
    ToggleButtonWidget* button = ToggleButtonFind(path, "GUIToggleButtonOnSet");
    if (button)
    {
        button->ToggledOnSet(on);
    }
}

void GUIUndoPreload(const char* layerName)
{
    GUIManager::instance.UndoPreload(layerName);
}

bool GUIWidgetEnabledCheck(const char* path)
{
    Widget* widget = GUIManager::instance.WidgetGetByPath(path);
    // A missing widget counts as disabled, so a mistyped path reads like a disabled widget.
    return widget ? widget->EnabledCheck() : false;
}

void GUIWidgetEnabledSet(const char* path, bool enabled)
{
    Widget* widget = GUIManager::instance.WidgetGetByPath(path);
    if (widget)
    {
        widget->EnabledSet(enabled);
    }
}

void Register()
{
    // A function is added under its own C++ name, which is also the text its finder puts in
    // warnings; renaming one means changing all three places. The signatures use only strings,
    // floats and bools, which is why rows and counts travel as floats.
    ScriptManager& scripts = ScriptManager::instance;
    scripts.FunctionAdd("GUIDropDownListItemAdd", GUIDropDownListItemAdd);
    scripts.FunctionAdd("GUIDropDownListItemExpressionAdd", GUIDropDownListItemExpressionAdd);
    scripts.FunctionAdd("GUIDropDownListItemRemove", GUIDropDownListItemRemove);
    scripts.FunctionAdd("GUIDropDownListSelectionClear", GUIDropDownListSelectionClear);
    scripts.FunctionAdd("GUIDropDownListSelectionGet", GUIDropDownListSelectionGet);
    scripts.FunctionAdd("GUIDropDownListSelectionSet", GUIDropDownListSelectionSet);
    scripts.FunctionAdd("GUIFocusSet", GUIFocusSet);
    scripts.FunctionAdd("GUILabelTextExpressionGet", GUILabelTextExpressionGet);
    scripts.FunctionAdd("GUILabelTextExpressionSet", GUILabelTextExpressionSet);
    scripts.FunctionAdd("GUILabelTextGet", GUILabelTextGet);
    scripts.FunctionAdd("GUILabelTextSet", GUILabelTextSet);
    scripts.FunctionAdd("GUINumberLabelTextFormatExpressionGet", GUINumberLabelTextFormatExpressionGet);
    scripts.FunctionAdd("GUINumberLabelTextFormatExpressionSet", GUINumberLabelTextFormatExpressionSet);
    scripts.FunctionAdd("GUINumberLabelValueGet", GUINumberLabelValueGet);
    scripts.FunctionAdd("GUINumberLabelValueSet", GUINumberLabelValueSet);
    scripts.FunctionAdd("GUIPop", GUIPop);
    scripts.FunctionAdd("GUIPreload", GUIPreload);
    scripts.FunctionAdd("GUIProgressBarIndeterminateGet", GUIProgressBarIndeterminateGet);
    scripts.FunctionAdd("GUIProgressBarIndeterminateSet", GUIProgressBarIndeterminateSet);
    scripts.FunctionAdd("GUIProgressBarValueGet", GUIProgressBarValueGet);
    scripts.FunctionAdd("GUIProgressBarValueSet", GUIProgressBarValueSet);
    scripts.FunctionAdd("GUIPush", GUIPush);
    scripts.FunctionAdd("GUIRemove", GUIRemove);
    scripts.FunctionAdd("GUISliderValueGet", GUISliderValueGet);
    scripts.FunctionAdd("GUISliderValueSet", GUISliderValueSet);
    scripts.FunctionAdd("GUIStateContainerStateGet", GUIStateContainerStateGet);
    scripts.FunctionAdd("GUIStateContainerStateSet", GUIStateContainerStateSet);
    scripts.FunctionAdd("GUITableEventRowIndexGet", GUITableEventRowIndexGet);
    scripts.FunctionAdd("GUITableRowAdd", GUITableRowAdd);
    scripts.FunctionAdd("GUITableRowCountGet", GUITableRowCountGet);
    scripts.FunctionAdd("GUITableRowRemove", GUITableRowRemove);
    scripts.FunctionAdd("GUITableSelectionGet", GUITableSelectionGet);
    scripts.FunctionAdd("GUITableSelectionSet", GUITableSelectionSet);
    scripts.FunctionAdd("GUITextDocumentTextExpressionGet", GUITextDocumentTextExpressionGet);
    scripts.FunctionAdd("GUITextDocumentTextExpressionSet", GUITextDocumentTextExpressionSet);
    scripts.FunctionAdd("GUITextDocumentTextGet", GUITextDocumentTextGet);
    scripts.FunctionAdd("GUITextDocumentTextSet", GUITextDocumentTextSet);
    scripts.FunctionAdd("GUIToggleButtonOnGet", GUIToggleButtonOnGet);
    scripts.FunctionAdd("GUIToggleButtonOnSet", GUIToggleButtonOnSet);
    scripts.FunctionAdd("GUIUndoPreload", GUIUndoPreload);
    scripts.FunctionAdd("GUIWidgetEnabledCheck", GUIWidgetEnabledCheck);
    scripts.FunctionAdd("GUIWidgetEnabledSet", GUIWidgetEnabledSet);
}
} // namespace GUIManagerLuaScriptMethods
} // namespace Velmora
