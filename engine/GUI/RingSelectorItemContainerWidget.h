#pragma once
// The item container of a ring selector. It draws its items from the back (smallest relative y)
// to the front, items of equal y in their order, each preceded by its reflection when the ring
// shows reflections. Items receive no mouse input: the hit test sees only the container itself,
// it never reports the pointer over a descendant, and its descendants add nothing to bounds
// taken from children. Drawn under any other parent it stops the program (assertion). Main
// thread only.

#include "ContainerWidget.h"

namespace Velmora
{
class RingSelectorItemContainerWidget : public ContainerWidget
{
public:
    RingSelectorItemContainerWidget() {}

    void Draw() override;
    Widget* WidgetAtPointGet(const Point2<float>& point) override;
    bool MouseOverDescendantCheck(MouseCommon* mouse) override;
    Box2<float> DescendantBoundsFullGet() override;
    const char* WidgetTypeNameGet() override { return "RingSelectorItemContainerWidget"; }

    // True when a goes before b: a stands higher (further back) on the ring.
    static bool ItemDrawOrderComparator(Widget* a, Widget* b);

protected:
    // PreDraw, Draw, PostDraw.
    static void ItemDraw(Widget* item);
};
} // namespace Velmora
