#pragma once
// One GUI mouse: a mouse the GUI manager routes, with the widget it last pressed and the widget
// under its pointer in the last update. Main thread only.

namespace Velmora
{
class MouseCommon;
class Widget;

struct GUIMouse
{
    // The mouse this record follows; not owned.
    MouseCommon* mouse = nullptr;
    // Kept until another press, a press on empty space, a refused frame or the widget's removal.
    Widget* widgetPressed = nullptr;
    Widget* widgetUnderMouse = nullptr;
};
} // namespace Velmora
