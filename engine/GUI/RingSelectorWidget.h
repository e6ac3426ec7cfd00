#pragma once
// RingSelectorWidget: a selector whose items stand on an ellipse (the ring box, "RingBounds",
// in the selector's coordinates). The chosen item stands at the front, the bottom centre of the
// ellipse; the others follow to its right and recede towards the top, scaled and tinted between
// the front and back values, optionally with mirror reflections drawn under them. The ring turns
// towards each new choice with a frame-rate independent easing ("RingRotationSpeed": the
// fraction of the remaining turn done per second) and snaps when within 0.1 degree; a wrapping
// step keeps turning in the direction of the step.
//
// Results on failure: Init stops the program when "ItemTemplate" or "RingBounds" is missing or
// not valid; badly formed optional points and colours warn and keep their defaults. Main thread
// only.

#include "SelectorWidget.h"

namespace Velmora
{
class RingSelectorItemContainerWidget;

class RingSelectorWidget : public SelectorWidget
{
public:
    static const float DEFAULT_RING_ROTATION_SPEED;
    // Differences of rotation at most this large snap to the target.
    static const float RING_ROTATION_SNAP;

    RingSelectorWidget() {}

    // A new, uninitialised ring selector; both arguments are ignored.
    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using SelectorWidget::Init;
    void Deinit() override;
    // The children, the placement with the current angle, then one easing step.
    void Update(unsigned ms) override;
    const char* WidgetTypeNameGet() override { return "RingSelectorWidget"; }
    void SelectionShift(int count, bool byUser) override;
    void ItemPositionsRefresh() override;
    ContainerWidget* ItemContainerGet() override;

    float RingRotationGet() const { return ringRotation; }
    void RingRotationSet(float degrees) { ringRotation = degrees; }

    float ringRotation = 0.0f;
    float ringRotationSpeed = DEFAULT_RING_ROTATION_SPEED;
    Box2<float> ringBounds;
    Point2<float> itemFrontScale = Point2<float>(1.0f, 1.0f);
    Point2<float> itemBackScale = Point2<float>(1.0f, 1.0f);
    ColorRGBA8 itemFrontColor = ColorRGBA8(255, 255, 255, 255);
    ColorRGBA8 itemBackColor = ColorRGBA8(255, 255, 255, 255);
    bool itemReflectionVisible = false;
    ColorRGBA8 itemReflectionColor = ColorRGBA8(255, 255, 255, 255);
    Point2<float> itemReflectionScale = Point2<float>(1.0f, -1.0f);

protected:
    // Steps of Init.
    void RingKeysRead(JSONValue* json);
    void ItemContainerCreate();
    // One item's place, scale and colour for its angle.
    void ItemPlace(Widget* item, float angle, const Point2<float>& centre);

    // A child.
    RingSelectorItemContainerWidget* itemContainer = nullptr;
};
} // namespace Velmora
