/*
 * Builds a stick from an optional background and an optional nub, and turns the nub's position
 * into a value. The nub calls ValueGet while it is dragged, and ValueGet in turn asks the nub for
 * its position, rest position and radius, so a change to the scaling here also changes where the
 * nub is held.
 */
#include "JoystickWidget.h"

#include "JoystickNubWidget.h"
#include "WidgetChildSprite.h"
#include "JSONValue.h"

namespace Velmora
{
Widget* JoystickWidget::Create(const char*, HeapID)
{
    return new JoystickWidget;
}

void JoystickWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    backgroundSprite = nullptr;
    nub = nullptr;
    ContainerWidget::Init(name, parent, json);
    JSONValue* background = json->ElementGet("BackgroundSprite");
    if (background && background->_valueType != JSONValue::TYPE_NULL)
    {
        backgroundSprite = new WidgetChildSprite;
        backgroundSprite->InitFromJSON("BackgroundSprite", background, this);
    }
    ChildrenReserve(ChildCountGet() + 1);
    JSONValue* nubLayout = json->Get("Nub");
    if (nubLayout->ObjectCheck())
    {
        nub = new JoystickNubWidget;
        nub->Init("Nub", this, nubLayout);
        ChildAddLast(nub);
    }
    // Without "Bounds" in the layout, the widget takes the sprite's box moved by the sprite's
    // position: a box at (-50, -50) with position (60, 60) starts at (10, 10).
    if (!json->Box2FCheck("Bounds") && backgroundSprite)
    {
        Box2<float> box = backgroundSprite->FullBoundsGet();
        box.x += backgroundSprite->position.x;
        box.y += backgroundSprite->position.y;
        BoundsSet(box);
    }
}

void JoystickWidget::Deinit()
{
    WidgetChildSprite::OptionalDelete(backgroundSprite);
    // The nub was added as a child, so just the pointer is dropped here.
    nub = nullptr;
    ContainerWidget::Deinit();
}

void JoystickWidget::Update(unsigned int milliseconds)
{
    WidgetChildSprite::OptionalUpdate(backgroundSprite, milliseconds);
    ContainerWidget::Update(milliseconds);
}

void JoystickWidget::Draw()
{
    if (!VisibleCheck())
    {
        return;
    }
    // Drawn before the children, so the nub appears on top.
    WidgetChildSprite::OptionalDraw(backgroundSprite);
    ContainerWidget::Draw();
}

Point2<float> JoystickWidget::ValueGet()
{
    const float distanceMax = nub ? nub->DragDistanceMaxGet() : 0.0f;
    if (distanceMax <= 0.0f)
    {
        return Point2<float>(0.0f, 0.0f);
    }
    const Point2<float> displacement = nub->PositionRelativeGet() - nub->RestPositionRelativeGet();
    const float length = Length(displacement);
    // With a radius of 40, (30, -20) gives (0.75, 0.5) after the flip, while (0, -80) is past the
    // radius and gives (0, 1).
    Point2<float> value =
        length >= distanceMax ? displacement * (1.0f / length) : displacement * (1.0f / distanceMax);
    // Skipping zero avoids a negative zero.
    if (value.y != 0.0f)
    {
        value.y = -value.y;
    }
    return value;
}
} // namespace Velmora
