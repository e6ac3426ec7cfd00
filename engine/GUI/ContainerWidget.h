#pragma once
// ContainerWidget: a widget that owns an ordered list of children (index 0 is drawn first and
// lies lowest). It builds them from the layout's "Children" array through the GUI manager's
// widget factory, updates, draws and hit-tests them (topmost first), finds descendants by
// dotted path, passes transitions, text refreshes and mouse resets down the tree, takes its
// bounds from its children when the layout gives none, and removes children through the GUI
// manager's garbage list, which deletes them in its next pass.
//
// Adding never changes a child's parent (a child gets it from its own Init). Results on
// failure: children with a missing or unknown type, or whose factory fails, are skipped with a
// warning, and "Children" that is not an array (null too) makes none, warned once a run with the
// layer's layout file; adding next to a missing sibling and removing a widget that is not a child
// answer false and change nothing; lookups answer null or -1. Update, Draw, TextRefresh, PreRemove
// and PostRemove run over a copy of the child table, so children added or removed meanwhile take
// effect from the next pass. Main thread only.

#include "HeapID.h"
#include "Table.h"
#include "Widget.h"

namespace Velmora
{
class ContainerWidgetComparator;

class ContainerWidget : public Widget
{
public:
    // The factory of "Container": a new constructed, uninitialised container; both arguments
    // are ignored.
    static Widget* Create(const char* typeName, HeapID heap);

    ContainerWidget();
    ~ContainerWidget() override;

    void Init(const char* name, Widget* parent) override;
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    // Removes every child (they join the garbage list, last first), frees the table, then the
    // widget part.
    void Deinit() override;
    void Update(unsigned ms) override;
    void Draw() override;
    // "ContainerWidget".
    const char* WidgetTypeNameGet() override;
    void TextRefresh() override;
    // The deepest hit descendant, topmost first; the container itself where only its own
    // bounds are hit.
    Widget* WidgetAtPointGet(const Point2<float>& point) override;
    void OnMiceReset() override;
    void PreRemove() override;
    void PostRemove() override;
    bool MouseOverDescendantCheck(MouseCommon* mouse) override;
    bool WidgetDescendantCheck(Widget* widget) override;
    // The container's own transition of that name, then every child's.
    void TransitionBegin(const char* name) override;
    bool TransitioningCheck() override;

    // ChildAddLast.
    virtual void ChildAdd(Widget* widget);
    virtual void ChildAddFirst(Widget* widget);
    virtual void ChildAddLast(Widget* widget);
    virtual bool ChildAddBefore(const char* name, Widget* widget);
    virtual bool ChildAddBefore(Widget* sibling, Widget* widget);
    virtual bool ChildAddAfter(const char* name, Widget* widget);
    virtual bool ChildAddAfter(Widget* sibling, Widget* widget);
    virtual bool ChildFirstRemove();
    virtual bool ChildLastRemove();
    virtual bool ChildRemove(const char* name);
    // PreChildRemove, the child's PreRemove, GarbageAdd, out of the table, the child's
    // PostRemove, PostChildRemove. False for null or a widget that is not a child.
    virtual bool ChildRemove(Widget* widget);
    virtual bool ChildRemove(int index);
    virtual void ChildrenRemoveAll();
    virtual Widget* ChildFirstGet();
    virtual Widget* ChildLastGet();
    // The first child with that (non-empty) name, case-sensitive; null when none.
    virtual Widget* ChildGet(const char* name);
    virtual Widget* ChildGet(int index);
    virtual int ChildIndexGet(const char* name);
    virtual int ChildIndexGet(Widget* widget);
    virtual int ChildCountGet();
    virtual void ChildrenReserve(int count);
    // The descendant at a path of child names joined by "."; null when any part is missing or
    // a middle part is not a container.
    virtual Widget* DescendantGetByPath(const char* path);
    // Stable sort of the children.
    virtual void Sort(ContainerWidgetComparator* comparator);
    // The union of every descendant's bounds, in the container's coordinates; (0, 0, 0, 0)
    // without children.
    virtual Box2<float> DescendantBoundsFullGet();
    // Hooks around adding and removing; nothing here.
    virtual void PreChildAdd(Widget* widget);
    virtual void PostChildAdd(Widget* widget);
    virtual void PreChildRemove(Widget* widget);
    virtual void PostChildRemove(Widget* widget);
    // A child's Update has work to do from now on (Widget::UpdateWake); nothing here, where
    // every child is updated every frame.
    virtual void ChildUpdateWake(Widget* child);

    bool childrenDrawOrderReverse = false;
    // Owned children; the default allocator.
    Table<Widget*> children;

protected:
    // Bytes of one name of a descendant's path, terminator included.
    static const int PATH_COMPONENT_SIZE = 260;

    // ChildAddBefore (offset 0) and ChildAddAfter (offset 1): PreChildAdd, widget into the table at
    // the sibling's index plus offset, PostChildAdd. False, nothing added, when sibling is not a
    // child, before PreChildAdd or after it.
    bool ChildAddBeside(Widget* sibling, Widget* widget, int offset);
    // Steps of Init.
    void ChildrenBuild(JSONValue* childrenJSON);
    // The warning for "Children" that is not a list.
    void ChildrenFaultWarn(const JSONValue* childrenJSON);
    void ChildBuild(JSONValue* element);
    void BoundsFromChildrenSet();
    // A point in the parent's coordinates in the container's own (scale 0 on an axis: unscaled).
    Point2<float> PointLocalGet(const Point2<float>& point);
    // A copy of the child table from the temporary allocator, and its release.
    Widget** ChildrenCopy(int* count);
    static void ChildrenCopyRelease(Widget** copy);
    // step on each child not marked for removal (nor inside one), over a copy of the table taken
    // first (a step may add or remove children), the last first when reversed.
    template <typename Step>
    void LivingChildrenEach(bool reversed, Step step)
    {
        int count = 0;
        Widget** copy = ChildrenCopy(&count);
        for (int i = 0; i < count; ++i)
        {
            Widget* child = copy[reversed ? count - 1 - i : i];
            if (!child->GarbageRecursiveCheck())
            {
                step(child);
            }
        }
        ChildrenCopyRelease(copy);
    }
};
} // namespace Velmora
