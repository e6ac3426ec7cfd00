/*
 * Places the items around an ellipse from one shared angle, ringRotation, and eases that angle
 * until the selected item is at the front. Item i stands at ringRotation + 270 + i * 360 / count
 * degrees, so the target for a selection is minus its index times the step. SelectionShift changes
 * ringRotation by whole turns only, which moves no item but decides which way the ring turns.
 * Update places the items before it eases, so each easing step shows at the next placement.
 */
#include "RingSelectorWidget.h"

#include "Debug.h"
#include "JSONValue.h"
#include "QuibMath.h"
#include "RingSelectorItemContainerWidget.h"
#include "SelectorItemWidget.h"

#include <cmath>

namespace Velmora
{
const float RingSelectorWidget::DEFAULT_RING_ROTATION_SPEED = 0.97f;
const float RingSelectorWidget::RING_ROTATION_SNAP = 0.1f;

namespace
{
const float FULL_TURN = 360.0f;
// The angle of index 0 at rotation 0: the bottom of the ellipse.
const float FRONT_ANGLE = 270.0f;

float Blend(float back, float front, float t)
{
    return back * (1.0f - t) + front * t;
}

unsigned char ChannelBlend(unsigned char back, unsigned char front, float t)
{
    // The fraction is cut off, not rounded: halfway between 0 and 255 gives 127.
    return static_cast<unsigned char>(static_cast<int>(Blend(back, front, t)));
}
} // namespace

Widget* RingSelectorWidget::Create(const char*, HeapID)
{
    return new RingSelectorWidget;
}

void RingSelectorWidget::Init(const char* newName, Widget* newParent, JSONValue* json)
{
    // Cleared first, so ItemContainerGet gives null during the base Init and not the container of
    // an earlier Init.
    itemContainer = nullptr;
    SelectorWidget::Init(newName, newParent, json);
    ringRotation = 0.0f;
    RingKeysRead(json);
    // The container has to exist before the items are added, as placement looks them up among its
    // children.
    ItemContainerCreate();
    JSONValue* items = json->ElementGet("Items");
    if (items && items->_valueType != JSONValue::TYPE_NULL)
    {
        ItemsAddLast(items);
    }
}

void RingSelectorWidget::RingKeysRead(JSONValue* json)
{
    const char* type = WidgetTypeNameGet();
    const char* subject = NameGet();
    const Point2<float> unit(1.0f, 1.0f);
    const Point2<float> mirror(1.0f, -1.0f);
    const ColorRGBA8 white(255, 255, 255, 255);
    // The one key read here as required; the others fall back to the defaults passed in.
    json->Box2FGet(&ringBounds, "RingBounds", nullptr, type, subject, true);
    json->Point2FGet(&itemFrontScale, "ItemFrontScale", &unit, type, subject, false);
    json->Point2FGet(&itemBackScale, "ItemBackScale", &unit, type, subject, false);
    json->ColorRGBA8Get(&itemFrontColor, "ItemFrontColor", &white, type, subject, false);
    json->ColorRGBA8Get(&itemBackColor, "ItemBackColor", &white, type, subject, false);
    json->BooleanGet(&itemReflectionVisible, "ItemReflectionVisible", false, type, subject, false);
    json->Point2FGet(&itemReflectionScale, "ItemReflectionScale", &mirror, type, subject, false);
    json->ColorRGBA8Get(&itemReflectionColor, "ItemReflectionColor", &white, type, subject, false);
    json->NumberGet(&ringRotationSpeed, "RingRotationSpeed", DEFAULT_RING_ROTATION_SPEED, type, subject,
                    false);
}

void RingSelectorWidget::ItemContainerCreate()
{
    itemContainer = new RingSelectorItemContainerWidget;
    itemContainer->Init("ItemContainer", this);
    ChildAddLast(itemContainer);
}

void RingSelectorWidget::Deinit()
{
    // The container was added as a child, so it is left to the base Deinit and only the pointer is
    // dropped.
    itemContainer = nullptr;
    SelectorWidget::Deinit();
}

ContainerWidget* RingSelectorWidget::ItemContainerGet()
{
    return itemContainer;
}

void RingSelectorWidget::SelectionShift(int count, bool byUser)
{
    SelectorItemWidget* old = selection;
    SelectorWidget::SelectionShift(count, byUser);
    SelectorItemWidget* current = selection;
    if (!old || !current || !wrapAround)
    {
        return;
    }
    const int oldIndex = ItemIndexGet(old);
    const int newIndex = ItemIndexGet(current);
    // A wrapping step keeps the ring turning the way of the step.
    if (count < 0 && newIndex > oldIndex)
    {
        // Choosing a later item lowers the target angle, so a wrap would otherwise turn the ring
        // the long way back. With four items, stepping back from index 0 to 3 moves the target
        // from 0 to -270; starting from -360 instead, the ring turns +90, as in any other backward
        // step.
        ringRotation = std::fmod(ringRotation, FULL_TURN) - FULL_TURN;
    }
    else if (count > 0 && newIndex < oldIndex)
    {
        // The mirror case: from index 3 at -270 to index 0, the angle becomes 90 and the ring
        // turns -90 to reach 0. The fmod also drops whole turns left from earlier wraps, so the
        // angle does not grow with repeated steps.
        ringRotation = std::fmod(ringRotation, FULL_TURN) + FULL_TURN;
    }
}

void RingSelectorWidget::ItemPlace(Widget* item, float angle, const Point2<float>& centre)
{
    const float sine = QuibMath::Sin(angle);
    // Angles are in degrees, and the sine of angle + 90 serves as the cosine. At 270 the sine is
    // -1, which puts the item at the largest y, the bottom, and makes t 1, the full front values;
    // at 90 it stands at the top with t 0.
    item->PositionRelativeSet(Point2<float>(centre.x + ringBounds.width * 0.5f * QuibMath::Sin(angle + 90.0f),
                                            centre.y - ringBounds.height * 0.5f * sine));
    float t = (1.0f - sine) * 0.5f;
    // Guards against rounding in the sine, so that the blended channels stay within 0 to 255
    // before the cast.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    item->ScaleSet(Point2<float>(Blend(itemBackScale.x, itemFrontScale.x, t),
                                 Blend(itemBackScale.y, itemFrontScale.y, t)));
    item->ColorSet(ColorRGBA8(ChannelBlend(itemBackColor.red, itemFrontColor.red, t),
                              ChannelBlend(itemBackColor.green, itemFrontColor.green, t),
                              ChannelBlend(itemBackColor.blue, itemFrontColor.blue, t),
                              ChannelBlend(itemBackColor.alpha, itemFrontColor.alpha, t)));
}

void RingSelectorWidget::ItemPositionsRefresh()
{
    const int count = ItemCountGet();
    if (count == 0)
    {
        return;
    }
    // The ring box is in the selector's coordinates, while items are placed relative to their
    // container, hence the subtraction.
    const Point2<float> centre =
        Point2<float>(ringBounds.x + ringBounds.width * 0.5f, ringBounds.y + ringBounds.height * 0.5f) -
        itemContainer->PositionRelativeGet();
    const float step = FULL_TURN / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
    {
        Widget* item = itemContainer->ChildGet(i);
        QUIB_ASSERT(item);
        // Four items at rotation 0 get the angles 270, 360, 450 and 540: bottom, right, top and
        // left.
        ItemPlace(item, ringRotation + FRONT_ANGLE + static_cast<float>(i) * step, centre);
    }
}

void RingSelectorWidget::Update(unsigned ms)
{
    SelectorWidget::Update(ms);
    QUIB_ASSERT(itemContainer);
    ItemPositionsRefresh();
    if (!selection || ms == 0)
    {
        return;
    }
    const int count = ItemCountGet();
    const float target =
        -(FULL_TURN / static_cast<float>(count)) * static_cast<float>(ItemIndexGet(selection));
    // The part of the turn still left after ms. At speed 0.97 a gap of 90 degrees shrinks to 2.7
    // in one second; two updates of 500 ms leave about 15.6 and then the same 2.7, so the frame
    // rate does not matter.
    const double remaining = std::pow(static_cast<double>(1.0f - ringRotationSpeed), ms / 1000.0) *
                             static_cast<double>(target - ringRotation);
    const float difference = static_cast<float>(remaining);
    // The easing alone only nears the target, so a small enough rest is dropped and the ring comes
    // to a stop exactly on it.
    ringRotation = std::fabs(difference) <= RING_ROTATION_SNAP ? target : target - difference;
}
} // namespace Velmora
