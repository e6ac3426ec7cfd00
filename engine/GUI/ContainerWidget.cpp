/*
 * Keeps an ordered table of child widgets and passes updates, drawing, hit tests, transitions and
 * removal on to them. Init creates the children from the layout through the GUI manager's
 * factories, and nested containers build their own subtrees the same way. Passes whose steps may
 * add or remove children walk a temporary copy of the table. Its pointers stay usable because a
 * removed child goes to the GUI manager's garbage list instead of being deleted on the spot.
 * Deinit must run before the destructor, since it is what removes the children.
 */
#include "ContainerWidget.h"

#include "ContainerWidgetComparator.h"
#include "Debug.h"
#include "GUIManager.h"
#include "JSONValue.h"
#include "UTF8.h"

#include <cstring>

namespace Velmora
{
namespace
{
// Lets SortStable call a comparator object as a function. The comparator is only borrowed and must
// not be null.
struct ComparatorAdapter
{
    ContainerWidgetComparator* comparator;
    bool operator()(Widget* const& a, Widget* const& b) const { return comparator->Compare(a, b); }
};
} // namespace

Widget* ContainerWidget::Create(const char*, HeapID)
{
    return new ContainerWidget;
}

ContainerWidget::ContainerWidget()
{
    children.allocator = theAllocatorDefault;
}

// Frees the table alone. A child still in it would get no PreRemove or PostRemove and would not
// reach the garbage list.
ContainerWidget::~ContainerWidget()
{
    children.Deinit();
}

void ContainerWidget::Init(const char* newName, Widget* newParent)
{
    Widget::Init(newName, newParent);
    children.allocator = theAllocatorDefault;
    childrenDrawOrderReverse = false;
}

void ContainerWidget::Init(const char* newName, Widget* newParent, JSONValue* json)
{
    Widget::Init(newName, newParent, json);
    children.allocator = theAllocatorDefault;
    json->BooleanGet(&childrenDrawOrderReverse, "ChildrenDrawOrderReverse", false, WidgetTypeNameGet(), name,
                     false);
    JSONValue* childrenJSON = json->ElementGet("Children");
    if (childrenJSON && childrenJSON->ArrayCheck())
    {
        ChildrenBuild(childrenJSON);
    }
    else if (childrenJSON)
    {
        ChildrenFaultWarn(childrenJSON);
    }
    // The children are fully initialised by now, so their bounds and positions can be read. With
    // no children the bounds are left as Widget::Init set them.
    if (!json->Box2FCheck("Bounds") && ChildCountGet() > 0)
    {
        BoundsFromChildrenSet();
    }
}

void ContainerWidget::ChildrenFaultWarn(const JSONValue* childrenJSON)
{
    // In a layer, its layout file: the one beside the layer's sprite file ("GUI/<name>/Sprites").
    char file[300] = "";
    const char* sprites = SpriteResourceFilenameGet();
    const char* slash = sprites ? strrchr(sprites, '/') : nullptr;
    if (slash && !strcmp(slash, "/Sprites"))
    {
        // For "GUI/Menu/Sprites" the last slash is at 8, so the first 8 characters are kept and
        // the text names "GUI/Menu/Widgets.json". Any other last path part leaves the text empty.
        UTF8Snprintf(file, sizeof(file), " in \"%.*s/Widgets.json\"", static_cast<int>(slash - sprites),
                     sprites);
    }
    // Said once a run: a menu shown again makes its layer again.
    WarningOncePrintf("%s -- \"Children\" of \"%s\"%s is %s, not a list; it has no children\n",
                      WidgetTypeNameGet(), name ? name : "", file, childrenJSON->KindNameGet());
}

void ContainerWidget::ChildrenBuild(JSONValue* childrenJSON)
{
    const int count = childrenJSON->SizeGet();
    // An upper limit only: elements that ChildBuild skips leave the table shorter than the array.
    ChildrenReserve(count);
    for (int i = 0; i < count; ++i)
    {
        ChildBuild(childrenJSON->Get(i));
    }
}

void ContainerWidget::ChildBuild(JSONValue* element)
{
    const char* type = WidgetTypeNameGet();
    const char* childName = *element->Get("Name");
    const char* childType = *element->Get("Type");
    if (!childType)
    {
        if (childName && name)
        {
            WarningPrintf("%s -- Missing type for widget \"%s\" in: %s\n", type, childName, name);
        }
        else if (childName)
        {
            WarningPrintf("%s -- Missing type for widget \"%s\"\n", type, childName);
        }
        else
        {
            WarningPrintf("%s -- Missing type for widget\n", type);
        }
        return;
    }
    GUIManager::WidgetFactory factory = GUIManager::instance.WidgetFactoryGet(childType);
    if (!factory)
    {
        WarningPrintf("%s -- Unrecognized widget type name: \"%s\"\n", type, childType);
        return;
    }
    Widget* child = factory(childType, HEAP_DEFAULT);
    if (!child)
    {
        WarningPrintf("%s -- Failed to create widget of type: \"%s\"\n", type, childType);
        return;
    }
    // Init comes before ChildAdd, so the add hooks see a finished widget with its own subtree
    // built. During its Init the child knows its parent but is not yet in the parent's table.
    child->Init(childName, this, element);
    ChildAdd(child);
}

// Each child's box is moved by its position before joining the union. Two boxes of (0, 0, 10, 10)
// at positions (5, 0) and (20, 0) give (5, 0, 25, 10).
void ContainerWidget::BoundsFromChildrenSet()
{
    Box2<float> all;
    for (int i = 0; i < children.SizeGet(); ++i)
    {
        Box2<float> box = children[i]->BoundsGet();
        Point2<float> offset = children[i]->PositionRelativeGet();
        box.x += offset.x;
        box.y += offset.y;
        if (i == 0)
        {
            all = box;
        }
        else
        {
            all.SetToUnion(box);
        }
    }
    BoundsSet(all);
}

void ContainerWidget::Deinit()
{
    // The children go first, while the table and the widget part still exist for the removal hooks
    // to use.
    ChildrenRemoveAll();
    children.Deinit();
    Widget::Deinit();
}

// Copies the pointers, not the widgets. An empty table allocates nothing and gives null, which
// ChildrenCopyRelease accepts. Each copy must be released, and nested passes release theirs before
// the outer one does.
Widget** ContainerWidget::ChildrenCopy(int* count)
{
    *count = children.SizeGet();
    if (*count == 0)
    {
        return nullptr;
    }
    size_t bytes = sizeof(Widget*) * static_cast<size_t>(*count);
    Widget** copy = static_cast<Widget**>(theAllocatorTemp->Allocate(bytes));
    memcpy(copy, children.data, bytes);
    return copy;
}

void ContainerWidget::ChildrenCopyRelease(Widget** copy)
{
    if (copy)
    {
        theAllocatorTemp->Deallocate(copy);
    }
}

void ContainerWidget::Update(unsigned ms)
{
    Widget::Update(ms);
    LivingChildrenEach(false, [ms](Widget* child) { child->Update(ms); });
}

void ContainerWidget::Draw()
{
    // Returning here hides the whole subtree, whatever the children's own visibility.
    if (!VisibleCheck())
    {
        return;
    }
    Widget::Draw();
    LivingChildrenEach(childrenDrawOrderReverse,
                       [](Widget* child)
                       {
                           child->PreDraw();
                           child->Draw();
                           child->PostDraw();
                       });
}

const char* ContainerWidget::WidgetTypeNameGet()
{
    return "ContainerWidget";
}

void ContainerWidget::TextRefresh()
{
    LivingChildrenEach(false, [](Widget* child) { child->TextRefresh(); });
}

// Walks the children against the drawing order, so the one drawn last is asked first: with 3
// children that is 2, 1, 0, or 0, 1, 2 when the order is reversed. The table is read directly with
// its size taken once, so a child's hit test must not remove siblings.
Widget* ContainerWidget::WidgetAtPointGet(const Point2<float>& point)
{
    if (!VisibleCheck() || !PointTestEnabledCheck())
    {
        return nullptr;
    }
    const Point2<float> local = PointLocalGet(point);
    const int count = children.SizeGet();
    for (int step = 0; step < count; ++step)
    {
        Widget* child = children[childrenDrawOrderReverse ? step : count - 1 - step];
        Widget* hit = child->WidgetAtPointGet(local);
        if (hit)
        {
            return hit;
        }
    }
    // Takes the original point, not the local one, as the container's own test works in its
    // parent's coordinates.
    return Widget::WidgetAtPointGet(point);
}

// Undoes the position first, then the scale. With position (100, 50) and scale (2, 2), the point
// (120, 70) becomes (10, 10).
Point2<float> ContainerWidget::PointLocalGet(const Point2<float>& point)
{
    Point2<float> local = point - PositionRelativeGet();
    const Point2<float> factor = ScaleGet();
    if (factor.x != 0.0f)
    {
        local.x /= factor.x;
    }
    if (factor.y != 0.0f)
    {
        local.y /= factor.y;
    }
    return local;
}

void ContainerWidget::OnMiceReset()
{
    Widget::OnMiceReset();
    // Goes over the live table and does not leave out children marked for removal, unlike Update
    // and Draw.
    for (int i = 0; i < children.SizeGet(); ++i)
    {
        children[i]->OnMiceReset();
    }
}

// Depends on ChildRemove calling it before GarbageAdd. Once the container is marked, its children
// count as inside a removed widget and would be skipped.
void ContainerWidget::PreRemove()
{
    LivingChildrenEach(false, [](Widget* child) { child->PreRemove(); });
}

// Uses a plain copy instead of LivingChildrenEach because the container is already on the garbage
// list here, so that helper would pass over the children.
void ContainerWidget::PostRemove()
{
    int count = 0;
    Widget** copy = ChildrenCopy(&count);
    for (int i = 0; i < count; ++i)
    {
        copy[i]->PostRemove();
    }
    ChildrenCopyRelease(copy);
}

// True only for a widget below this one; a mouse over the container's own area does not count.
bool ContainerWidget::MouseOverDescendantCheck(MouseCommon* mouse)
{
    Widget* under = GUIManager::instance.WidgetUnderMouseGet(mouse);
    return under && WidgetDescendantCheck(under);
}

bool ContainerWidget::WidgetDescendantCheck(Widget* widget)
{
    for (int i = 0; i < children.SizeGet(); ++i)
    {
        if (children[i] == widget || children[i]->WidgetDescendantCheck(widget))
        {
            return true;
        }
    }
    return false;
}

void ContainerWidget::TransitionBegin(const char* transitionName)
{
    Widget::TransitionBegin(transitionName);
    for (int i = 0; i < children.SizeGet(); ++i)
    {
        children[i]->TransitionBegin(transitionName);
    }
}

// Stays true until the container and its whole subtree have finished, so a caller can wait on the
// root alone.
bool ContainerWidget::TransitioningCheck()
{
    if (Widget::TransitioningCheck())
    {
        return true;
    }
    for (int i = 0; i < children.SizeGet(); ++i)
    {
        if (children[i]->TransitioningCheck())
        {
            return true;
        }
    }
    return false;
}

void ContainerWidget::ChildAdd(Widget* widget)
{
    ChildAddLast(widget);
}

void ContainerWidget::ChildAddFirst(Widget* widget)
{
    PreChildAdd(widget);
    children.Insert(widget, 0);
    PostChildAdd(widget);
}

void ContainerWidget::ChildAddLast(Widget* widget)
{
    PreChildAdd(widget);
    children.Add(widget);
    PostChildAdd(widget);
}

bool ContainerWidget::ChildAddBefore(const char* siblingName, Widget* widget)
{
    return ChildAddBefore(ChildGet(siblingName), widget);
}

bool ContainerWidget::ChildAddBefore(Widget* sibling, Widget* widget)
{
    return ChildAddBeside(sibling, widget, 0);
}

bool ContainerWidget::ChildAddAfter(const char* siblingName, Widget* widget)
{
    return ChildAddAfter(ChildGet(siblingName), widget);
}

bool ContainerWidget::ChildAddAfter(Widget* sibling, Widget* widget)
{
    return ChildAddBeside(sibling, widget, 1);
}

// With the sibling at index 2, offset 0 inserts at 2 and pushes the sibling to 3, while offset 1
// inserts at 3.
bool ContainerWidget::ChildAddBeside(Widget* sibling, Widget* widget, int offset)
{
    if (!sibling || ChildIndexGet(sibling) < 0)
    {
        return false;
    }
    PreChildAdd(widget);
    // PreChildAdd may have changed the table, so the earlier index cannot be reused. If the
    // sibling has gone, PostChildAdd is not called.
    int index = ChildIndexGet(sibling);
    if (index < 0)
    {
        return false;
    }
    children.Insert(widget, index + offset);
    PostChildAdd(widget);
    return true;
}

bool ContainerWidget::ChildFirstRemove()
{
    Widget* child = ChildFirstGet();
    return child && ChildRemove(child);
}

bool ContainerWidget::ChildLastRemove()
{
    Widget* child = ChildLastGet();
    return child && ChildRemove(child);
}

bool ContainerWidget::ChildRemove(const char* childName)
{
    Widget* child = ChildGet(childName);
    return child && ChildRemove(child);
}

bool ContainerWidget::ChildRemove(Widget* widget)
{
    if (!widget || ChildIndexGet(widget) < 0)
    {
        return false;
    }
    PreChildRemove(widget);
    widget->PreRemove();
    // Deletion is put off, so the widget can still be used by PostRemove and PostChildRemove
    // below.
    GUIManager::instance.GarbageAdd(widget);
    // Looked up again because the hooks above may have moved or removed children.
    int index = ChildIndexGet(widget);
    if (index < 0)
    {
        return false;
    }
    children.RemoveIndex(index);
    widget->PostRemove();
    PostChildRemove(widget);
    return true;
}

bool ContainerWidget::ChildRemove(int index)
{
    Widget* child = ChildGet(index);
    return child && ChildRemove(child);
}

void ContainerWidget::ChildrenRemoveAll()
{
    // Taking the last child each time avoids shifting the others. The loop ends at the first
    // removal that fails, which includes an empty table, and it also clears children added by a
    // hook meanwhile.
    while (ChildLastRemove())
    {
    }
}

Widget* ContainerWidget::ChildFirstGet()
{
    return children.SizeGet() > 0 ? children[0] : nullptr;
}

Widget* ContainerWidget::ChildLastGet()
{
    return children.SizeGet() > 0 ? children[children.SizeGet() - 1] : nullptr;
}

Widget* ContainerWidget::ChildGet(const char* childName)
{
    // A name that is not found gives index -1, which the index form turns into null.
    return ChildGet(ChildIndexGet(childName));
}

Widget* ContainerWidget::ChildGet(int index)
{
    return index >= 0 && index < children.SizeGet() ? children[index] : nullptr;
}

int ContainerWidget::ChildIndexGet(const char* childName)
{
    if (!childName)
    {
        return -1;
    }
    for (int i = 0; i < children.SizeGet(); ++i)
    {
        const char* candidate = children[i]->NameGet();
        // Unnamed children never match, so a search for an empty name finds nothing.
        if (candidate && candidate[0] && strcmp(candidate, childName) == 0)
        {
            return i;
        }
    }
    return -1;
}

int ContainerWidget::ChildIndexGet(Widget* widget)
{
    // From the back: removing the last child, as clearing does, finds it at once.
    for (int index = children.SizeGet() - 1; index >= 0; --index)
    {
        if (children[index] == widget)
        {
            return index;
        }
    }
    return -1;
}

int ContainerWidget::ChildCountGet()
{
    return children.SizeGet();
}

void ContainerWidget::ChildrenReserve(int count)
{
    if (!children.allocator)
    {
        children.allocator = theAllocatorDefault;
    }
    children.Reserve(count);
}

// Resolves one name per call and recurses with the rest: "Panel.OK" looks up "Panel" here, then
// "OK" inside it. A child whose own name contains a dot cannot be reached this way.
Widget* ContainerWidget::DescendantGetByPath(const char* path)
{
    if (!path)
    {
        return nullptr;
    }
    const char* dot = strchr(path, '.');
    char component[PATH_COMPONENT_SIZE];
    size_t length = dot ? static_cast<size_t>(dot - path) : strlen(path);
    // A name of 260 bytes or more is refused instead of cut, since a shortened name could match a
    // different child.
    if (length >= sizeof(component))
    {
        return nullptr;
    }
    memcpy(component, path, length);
    component[length] = 0;
    Widget* child = ChildGet(component);
    if (!dot || !child)
    {
        return child;
    }
    ContainerWidget* container = dynamic_cast<ContainerWidget*>(child);
    return container ? container->DescendantGetByPath(dot + 1) : nullptr;
}

// The new order is also the new drawing and hit-test order. Children that compare equal keep their
// places relative to each other.
void ContainerWidget::Sort(ContainerWidgetComparator* comparator)
{
    ComparatorAdapter adapter{comparator};
    children.SortStable(adapter, theAllocatorTemp);
}

Box2<float> ContainerWidget::DescendantBoundsFullGet()
{
    Box2<float> all;
    for (int i = 0; i < children.SizeGet(); ++i)
    {
        Widget* child = children[i];
        Box2<float> box = child->BoundsGet();
        ContainerWidget* container = dynamic_cast<ContainerWidget*>(child);
        if (container)
        {
            // Joined before the offset is added, because both boxes are in the child's coordinates
            // and need the same single shift. A child at (10, 0) with box (0, 0, 5, 5), holding a
            // grandchild of that size at (20, 0), gives (0, 0, 25, 5) and then (10, 0, 25, 5).
            box.SetToUnion(container->DescendantBoundsFullGet());
        }
        Point2<float> offset = child->PositionRelativeGet();
        box.x += offset.x;
        box.y += offset.y;
        if (i == 0)
        {
            all = box;
        }
        else
        {
            all.SetToUnion(box);
        }
    }
    return all;
}

// The hooks do nothing here, so an override in a direct subclass loses nothing by not calling
// them.
void ContainerWidget::PreChildAdd(Widget*) {}

void ContainerWidget::PostChildAdd(Widget*) {}

void ContainerWidget::PreChildRemove(Widget*) {}

void ContainerWidget::PostChildRemove(Widget*) {}

void ContainerWidget::ChildUpdateWake(Widget*) {}
} // namespace Velmora
