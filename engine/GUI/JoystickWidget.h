#pragma once
// An on-screen analogue stick: a container with an optional background sprite and a draggable
// nub. ValueGet reports the nub's displacement as a vector of length at most 1, up positive;
// (0, 0) without a nub or when the nub has no room to move. Works without a background sprite.
// Main thread only.

#include "ContainerWidget.h"

namespace Velmora
{
class JoystickNubWidget;
class WidgetChildSprite;

class JoystickWidget : public ContainerWidget
{
public:
    JoystickWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ContainerWidget::Init;
    void Deinit() override;
    void Update(unsigned int milliseconds) override;
    void Draw() override;
    const char* WidgetTypeNameGet() override { return "JoystickWidget"; }

    virtual Point2<float> ValueGet();

    JoystickNubWidget* NubGet() { return nub; }

protected:
    WidgetChildSprite* backgroundSprite = nullptr;
    JoystickNubWidget* nub = nullptr;
};
} // namespace Velmora
