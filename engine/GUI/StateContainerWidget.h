#pragma once
// A container of which exactly one child, the current state, is visible and enabled. A change
// of state runs the layer script's "OnStateChange" with the new and previous state names, then
// the native callback; initialisation raises no event. StateSet(name) returns false, changing
// nothing, when no direct child has that name. Main thread only.

#include "ContainerWidget.h"
#include "WidgetCallbackSlot.h"

namespace Velmora
{
class StateContainerWidget : public ContainerWidget
{
public:
    typedef void (*Callback)(Widget* newState, Widget* previousState, StateContainerWidget* container,
                             void* userData);

    StateContainerWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ContainerWidget::Init;
    const char* WidgetTypeNameGet() override { return "StateContainerWidget"; }
    bool EventScriptsUseCheck() override { return true; }

    virtual bool StateSet(const char* stateName);
    virtual void StateSet(Widget* widget);
    virtual Widget* StateGet() { return stateWidget; }
    virtual const char* StateNameGet();
    virtual void OnStateChange(Widget* newState, Widget* previousState);

    void OnStateChangeRegister(Callback callback, void* userData)
    {
        onStateChange.Register(callback, userData);
    }
    void OnStateChangeUnregister(Callback callback) { onStateChange.Unregister(callback); }
    static bool OnStateChangeRegister(const char* path, Callback callback, void* userData);

protected:
    Widget* stateWidget = nullptr;
    WidgetCallbackSlot<Callback> onStateChange;
};
} // namespace Velmora
