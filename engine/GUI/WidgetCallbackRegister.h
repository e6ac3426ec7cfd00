#pragma once
// Registering a native callback on a widget found by its path: the widgets' static
// "...Register(path, callback, userData)" forms. Main thread only.

#include "GUIManager.h"
#include "Widget.h"

namespace Velmora
{
// Calls (widget->*registerCall)(callback, userData) on the widget at path when it is a W
// (subclasses count); false, nothing registered, when there is none or it is another kind.
template <class W, class Callback>
bool WidgetCallbackRegister(const char* path, void (W::*registerCall)(Callback, void*), Callback callback,
                            void* userData)
{
    W* widget = dynamic_cast<W*>(GUIManager::instance.WidgetGetByPath(path));
    if (!widget)
    {
        return false;
    }
    (widget->*registerCall)(callback, userData);
    return true;
}
} // namespace Velmora
