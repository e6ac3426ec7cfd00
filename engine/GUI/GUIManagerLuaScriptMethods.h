// GUIManagerLuaScriptMethods: the global "GUI..." Lua functions through which layer scripts
// read and change widgets found by dotted path, and push, pop, remove and preload layers.
// A path that finds nothing is silent and answers nil, 0 or false; a widget of the wrong class
// warns ("<function> -- Widget is not a <kind>: \"<path>\"") and answers the same defaults,
// leaving the widget untouched. Main thread only (they run inside Lua code).
#pragma once

namespace Velmora
{
namespace GUIManagerLuaScriptMethods
{
// Registers every function with the script manager (called by GUIManager::Init).
void Register();

void GUIDropDownListItemAdd(const char* path, const char* name, const char* text);
void GUIDropDownListItemExpressionAdd(const char* path, const char* name, const char* expression);
void GUIDropDownListItemRemove(const char* path, const char* name);
void GUIDropDownListSelectionClear(const char* path);
const char* GUIDropDownListSelectionGet(const char* path);
void GUIDropDownListSelectionSet(const char* path, const char* name);
void GUIFocusSet(const char* path);
const char* GUILabelTextExpressionGet(const char* path);
void GUILabelTextExpressionSet(const char* path, const char* expression);
const char* GUILabelTextGet(const char* path);
void GUILabelTextSet(const char* path, const char* text);
const char* GUINumberLabelTextFormatExpressionGet(const char* path);
void GUINumberLabelTextFormatExpressionSet(const char* path, const char* expression);
float GUINumberLabelValueGet(const char* path);
void GUINumberLabelValueSet(const char* path, float value);
void GUIPop();
void GUIPreload(const char* layerName);
bool GUIProgressBarIndeterminateGet(const char* path);
void GUIProgressBarIndeterminateSet(const char* path, bool on);
float GUIProgressBarValueGet(const char* path);
void GUIProgressBarValueSet(const char* path, float value);
void GUIPush(const char* layerName);
void GUIRemove(const char* layerName);
float GUISliderValueGet(const char* path);
void GUISliderValueSet(const char* path, float value);
const char* GUIStateContainerStateGet(const char* path);
void GUIStateContainerStateSet(const char* path, const char* stateName);
float GUITableEventRowIndexGet(const char* path);
void GUITableRowAdd(const char* path);
float GUITableRowCountGet(const char* path);
void GUITableRowRemove(const char* path, float row);
float GUITableSelectionGet(const char* path);
void GUITableSelectionSet(const char* path, float row);
const char* GUITextDocumentTextExpressionGet(const char* path);
void GUITextDocumentTextExpressionSet(const char* path, const char* expression);
const char* GUITextDocumentTextGet(const char* path);
void GUITextDocumentTextSet(const char* path, const char* text);
bool GUIToggleButtonOnGet(const char* path);
void GUIToggleButtonOnSet(const char* path, bool on);
void GUIUndoPreload(const char* layerName);
bool GUIWidgetEnabledCheck(const char* path);
void GUIWidgetEnabledSet(const char* path, bool enabled);
} // namespace GUIManagerLuaScriptMethods
} // namespace Velmora
