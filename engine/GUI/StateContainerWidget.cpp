/*
 * Switches between children by showing and enabling one and hiding and disabling the one before
 * it. Init picks the first state silently; later changes go through StateSet(Widget*), which swaps
 * the pair and then calls OnStateChange to tell the script and the native callback. Only the
 * outgoing and incoming widgets are touched on a change, so it relies on Init having switched off
 * the other children.
 */
#include "StateContainerWidget.h"

#include "Debug.h"
#include "GUIManager.h"
#include "JSONValue.h"
#include "ScriptManager.h"
#include "UTF8.h"
#include "WidgetCallbackRegister.h"

namespace Velmora
{
Widget* StateContainerWidget::Create(const char*, HeapID)
{
    return new StateContainerWidget;
}

void StateContainerWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    stateWidget = nullptr;
    onStateChange.Clear();
    ContainerWidget::Init(name, parent, json);
    const char* stateName = *json->Get("State");
    if (stateName)
    {
        stateWidget = ChildGet(stateName);
        if (!stateWidget && NameGet())
        {
            WarningPrintf("%s::Init -- Invalid \"State\" for widget \"%s\".  \"%s\" is not a child.\n",
                          WidgetTypeNameGet(), NameGet(), stateName);
        }
        else if (!stateWidget)
        {
            WarningPrintf("%s::Init -- Invalid \"State\".  \"%s\" is not a child.\n", WidgetTypeNameGet(),
                          stateName);
        }
    }
    // A missing or unknown name falls back to the first child; without children the state stays
    // null.
    if (!stateWidget)
    {
        stateWidget = ChildFirstGet();
    }
    // Sets the flags directly rather than through StateSet, which would raise an event.
    for (int index = 0; index < ChildCountGet(); ++index)
    {
        Widget* child = ChildGet(index);
        child->VisibleSet(child == stateWidget);
        child->EnabledSet(child == stateWidget);
    }
}

bool StateContainerWidget::StateSet(const char* stateName)
{
    Widget* child = ChildGet(stateName);
    if (!child)
    {
        return false;
    }
    // Naming the current state still returns true, though the overload then changes and reports
    // nothing.
    StateSet(child);
    return true;
}

// Null is accepted and leaves no child active. Parentage is not tested here, so callers pass a
// direct child.
void StateContainerWidget::StateSet(Widget* widget)
{
    if (widget == stateWidget)
    {
        return;
    }
    Widget* previous = stateWidget;
    // Stored before the flags change and the event runs, so a handler calling StateGet already
    // sees the new state.
    stateWidget = widget;
    if (previous)
    {
        previous->VisibleSet(false);
        previous->EnabledSet(false);
    }
    if (widget)
    {
        widget->VisibleSet(true);
        widget->EnabledSet(true);
    }
    OnStateChange(widget, previous);
}

const char* StateContainerWidget::StateNameGet()
{
    return stateWidget ? stateWidget->NameGet() : nullptr;
}

void StateContainerWidget::OnStateChange(Widget* newState, Widget* previousState)
{
    // The strings are temporary copies owned here: they must last until the script call returns
    // and are freed before the native callback runs.
    char* newName = ScriptManager::StringOrNil(newState ? newState->NameGet() : nullptr, HEAP_TEMP);
    char* previousName =
        ScriptManager::StringOrNil(previousState ? previousState->NameGet() : nullptr, HEAP_TEMP);
    EventScriptCallF("OnStateChange", "%s, %s", newName, previousName);
    delete[] newName;
    delete[] previousName;
    onStateChange.Call(newState, previousState, this);
}

bool StateContainerWidget::OnStateChangeRegister(const char* path, Callback callback, void* userData)
{
    return WidgetCallbackRegister(path, &StateContainerWidget::OnStateChangeRegister, callback, userData);
}
} // namespace Velmora
