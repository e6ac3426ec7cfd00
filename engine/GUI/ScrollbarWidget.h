#pragma once
// ScrollbarWidget: a slider that shows and sets a scroll box's position on one axis. The scroll
// box sets its range and value on every refresh; a change of its value (by the user or by the
// snapping of a refresh) moves the scroll box on that axis only. No Lua handler of a scrollbar
// ever runs.
//
// Results on failure: the two- and three-argument Init stop the program (assertion); without a
// scroll box parent a value change moves nothing. Main thread only.

#include "SliderWidget.h"

namespace Velmora
{
class ScrollbarWidget : public SliderWidget
{
public:
    ScrollbarWidget() {}

    void Init(const char* name, Widget* parent) override;
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    // The slider's Init with the axis.
    virtual void Init(const char* name, Widget* parent, JSONValue* json, bool vertical);
    // The slider's report (native callback), then the scroll position on this axis.
    void OnValueChange(float newValue, float oldValue, bool byUser) override;
    bool EventHandlerTableRequiredCheck() override { return false; }
    bool EventScriptsUseCheck() override { return false; }
    const char* WidgetTypeNameGet() override { return "ScrollbarWidget"; }

    bool VerticalCheck() const { return vertical; }

protected:
    bool vertical = true;
};
} // namespace Velmora
