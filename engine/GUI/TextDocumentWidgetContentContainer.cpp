/*
 * Limits drawing, hit testing and updating of a long column of child widgets to those near the
 * rows in question. OptimizationsRefresh measures the children into two tables sorted by bottom
 * and top edge, and RowsRangeGet searches these to turn a vertical span into a range of child
 * indices. A third table holds busy children, which need updating or hit testing even outside that
 * range. Adding or removing a child sets entriesStale, and until the next OptimizationsRefresh
 * updates, hit tests and transition checks go through the plain container code. The tables hold
 * positions as measured, so the refresh has to follow any new placing of the children.
 */
#include "TextDocumentWidgetContentContainer.h"

#include "Allocator.h"
#include "LabelWidget.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

namespace Velmora
{
// The tables need their allocators before the first refresh fills them. They start empty, and with
// empty tables RowsRangeGet reports no range, so children are not drawn before
// OptimizationsRefresh has run.
void TextDocumentWidgetContentContainer::Init(const char* newName, Widget* newParent)
{
    ContainerWidget::Init(newName, newParent);
    bottomEntries.allocator = theAllocatorDefault;
    topEntries.allocator = theAllocatorDefault;
    busyEntries.allocator = theAllocatorDefault;
    entriesStale = false;
    wakesIgnored = false;
}

void TextDocumentWidgetContentContainer::Deinit()
{
    bottomEntries.Deinit();
    topEntries.Deinit();
    busyEntries.Deinit();
    ContainerWidget::Deinit();
}

// Equal edges are ordered by child index. Among entries of equal value, the search for the first
// row therefore meets the lowest index first, and the search for the last row ends on the highest.
bool TextDocumentWidgetContentContainer::EntryComparator(const TextDocumentWidgetContentHeightEntry& a,
                                                         const TextDocumentWidgetContentHeightEntry& b)
{
    if (a.value != b.value)
    {
        return a.value < b.value;
    }
    return a.childIndex < b.childIndex;
}

// The order matters: pruning compares neighbours and so needs sorted tables. The stale flag is
// cleared last, once all three tables match the present children.
void TextDocumentWidgetContentContainer::OptimizationsRefresh()
{
    EntriesFill();
    bottomEntries.Sort(EntryComparator);
    topEntries.Sort(EntryComparator);
    BottomEntriesPrune();
    TopEntriesPrune();
    BusyEntriesFill();
    entriesStale = false;
}

void TextDocumentWidgetContentContainer::EntriesFill()
{
    bottomEntries.Clear();
    topEntries.Clear();
    const int count = ChildCountGet();
    bottomEntries.Reserve(count);
    topEntries.Reserve(count);
    for (int index = 0; index < count; ++index)
    {
        Widget* child = children[index];
        if (!child)
        {
            // A skipped slot still counts in index, so the entries keep naming true positions in
            // children.
            continue;
        }
        const Box2<float> box = child->BoundsGet();
        // The box is relative to the child's own position. A child at y 40 whose box starts at -12
        // with height 15 gets top 28 and bottom 43.
        const float top = child->PositionRelativeGet().y + box.y;
        bottomEntries.Add(TextDocumentWidgetContentHeightEntry{top + box.height, index});
        topEntries.Add(TextDocumentWidgetContentHeightEntry{top, index});
    }
}

void TextDocumentWidgetContentContainer::BottomEntriesPrune()
{
    int running = ChildCountGet() - 1;
    for (int index = bottomEntries.SizeGet() - 2; index >= 0; --index)
    {
        if (bottomEntries[index].childIndex > running)
        {
            // Walking downwards, a removal does not disturb the entries still to be visited. With
            // bottoms 10 for child 1, 12 for child 0 and 30 for child 2, child 0 lowers running to
            // 0 and the entry of child 1 is dropped; a span starting at 8 then begins at child 0.
            bottomEntries.RemoveIndex(index);
        }
        else
        {
            running = bottomEntries[index].childIndex;
        }
    }
}

void TextDocumentWidgetContentContainer::TopEntriesPrune()
{
    int running = 0;
    for (int index = 1; index < topEntries.SizeGet();)
    {
        if (topEntries[index].childIndex < running)
        {
            // The index stays where it is, because another entry now occupies this slot and has to
            // be examined too.
            topEntries.RemoveIndex(index);
        }
        else
        {
            running = topEntries[index].childIndex;
            ++index;
        }
    }
}

bool TextDocumentWidgetContentContainer::RowsRangeGet(float top, float bottom, int* firstChild,
                                                      int* lastChild)
{
    // The count is read afresh because Draw asks for a range even while the tables are stale;
    // clamping against it below keeps both results inside the present children. On false the
    // outputs are left untouched, so callers preset an empty range.
    const int count = ChildCountGet();
    if (count == 0 || bottomEntries.EmptyCheck() || topEntries.EmptyCheck())
    {
        return false;
    }
    const TextDocumentWidgetContentHeightEntry* bottoms = bottomEntries.data;
    const TextDocumentWidgetContentHeightEntry* tops = topEntries.data;
    // Both tables ascend by value: the first bottom at or below top, and the last top at or
    // above bottom.
    const int bottomSize = bottomEntries.SizeGet();
    int first = static_cast<int>(std::partition_point(bottoms, bottoms + bottomSize,
                                                      [&](const TextDocumentWidgetContentHeightEntry& e)
                                                      { return e.value < top; }) -
                                 bottoms);
    // A span beyond the last bottom is clamped to the last entry, so it yields an edge row instead
    // of nothing. A span inside a gap gives first greater than last: with rows 0 to 10 and 20 to
    // 30, the span 12 to 15 gives first 1 and last 0, which callers must accept as empty.
    first = std::min(std::max(first, 0), bottomSize - 1);
    const int topSize = topEntries.SizeGet();
    int last = static_cast<int>(std::partition_point(tops, tops + topSize,
                                                     [&](const TextDocumentWidgetContentHeightEntry& e)
                                                     { return !(e.value > bottom); }) -
                                tops) -
               1;
    last = std::min(std::max(last, 0), topSize - 1);
    *firstChild = std::min(std::max(bottoms[first].childIndex, 0), count - 1);
    *lastChild = std::min(std::max(tops[last].childIndex, 0), count - 1);
    return true;
}

bool TextDocumentWidgetContentContainer::VisibleRangeGet(int* firstChild, int* lastChild)
{
    const Box2<float> clip = ClipAreaEffectiveGet(false);
    return RowsRangeGet(clip.y, clip.y + clip.height, firstChild, lastChild);
}

void TextDocumentWidgetContentContainer::Draw()
{
    if (!VisibleCheck())
    {
        return;
    }
    // Calls the Widget part directly, bypassing the container's own drawing, since the children
    // are drawn from the range below.
    Widget::Draw();
    int firstChild = 0;
    int lastChild = -1;
    if (!VisibleRangeGet(&firstChild, &lastChild))
    {
        return;
    }
    // A copy of the children drawn, which stays valid while drawing adds or removes children.
    const int count = lastChild - firstChild + 1;
    if (count <= 0)
    {
        return;
    }
    const size_t bytes = sizeof(Widget*) * static_cast<size_t>(count);
    Widget** copy = static_cast<Widget**>(theAllocatorTemp->Allocate(bytes));
    memcpy(copy, children.data + firstChild, bytes);
    for (int step = 0; step < count; ++step)
    {
        Widget* child = copy[childrenDrawOrderReverse ? count - 1 - step : step];
        // Checked right before each child is drawn, as drawing an earlier one may have turned it
        // into garbage.
        if (child && !child->GarbageRecursiveCheck())
        {
            child->PreDraw();
            child->Draw();
            child->PostDraw();
        }
    }
    theAllocatorTemp->Deallocate(copy);
}

// Tells whether a child may miss updates while out of view. Only an exact LabelWidget without a
// transition, drag or press qualifies, and its text must not be bouncing: one of the bounce
// switches off, a period of 0 or a speed of 0 is enough.
bool TextDocumentWidgetContentContainer::ChildIdleCheck(Widget* child)
{
    if (child->transition || child->dragging || child->pressed)
    {
        return false;
    }
    // A subclass of a label (a button, an entry) may do more in its update.
    if (typeid(*child) != typeid(LabelWidget))
    {
        return false;
    }
    LabelWidget* label = static_cast<LabelWidget*>(child);
    return !label->TextBounceXCheck() || !label->BounceActiveCheck() || label->BouncePeriodGet() == 0 ||
           label->TextBounceXSpeedGet() == 0.0f;
}

// Walking by index leaves the table in ascending child order, which ChildUpdateWake,
// CandidatesGather and BusyEntriesKeep rely on.
void TextDocumentWidgetContentContainer::BusyEntriesFill()
{
    busyEntries.Clear();
    for (int index = 0; index < ChildCountGet(); ++index)
    {
        Widget* child = children[index];
        if (child && !ChildIdleCheck(child))
        {
            busyEntries.Add(TextDocumentWidgetContentChildEntry{child, index});
        }
    }
}

void TextDocumentWidgetContentContainer::PostChildAdd(Widget*)
{
    // The indices stored in the tables may now name other children, so they are not patched but
    // left for OptimizationsRefresh to rebuild.
    entriesStale = true;
}

void TextDocumentWidgetContentContainer::PostChildRemove(Widget*)
{
    entriesStale = true;
}

// Puts a child back on the busy list so that it is updated out of view too. Nothing is needed
// while the tables are stale, since every child is then updated, nor during TransitionBegin, which
// rebuilds the list itself. A child already listed is not added twice.
void TextDocumentWidgetContentContainer::ChildUpdateWake(Widget* child)
{
    if (entriesStale || wakesIgnored)
    {
        return;
    }
    for (int at = 0; at < busyEntries.SizeGet(); ++at)
    {
        if (busyEntries[at].widget == child)
        {
            return;
        }
    }
    const int index = ChildIndexGet(child);
    if (index < 0)
    {
        return;
    }
    // Finds the slot that keeps the list ascending: with busy indices 2, 5 and 9, waking child 6
    // inserts it at slot 2.
    int at = 0;
    while (at < busyEntries.SizeGet() && busyEntries[at].childIndex < index)
    {
        ++at;
    }
    busyEntries.Insert(TextDocumentWidgetContentChildEntry{child, index}, at);
}

// Merges the busy children with a range into one list ascending by index, without duplicates. Busy
// 1, 4 and 8 with the range 3 to 5 give 1, 3, 4, 5, 8. The caller must give the list back to
// theAllocatorTemp; it is null when there is nothing to gather.
TextDocumentWidgetContentChildEntry*
TextDocumentWidgetContentContainer::CandidatesGather(int firstChild, int lastChild, int* count)
{
    const int rangeCount = std::max(lastChild - firstChild + 1, 0);
    // An upper bound, as a busy child inside the range is counted twice here but stored once.
    const int capacity = busyEntries.SizeGet() + rangeCount;
    *count = 0;
    if (capacity == 0)
    {
        return nullptr;
    }
    TextDocumentWidgetContentChildEntry* candidates =
        static_cast<TextDocumentWidgetContentChildEntry*>(theAllocatorTemp->Allocate(
            sizeof(TextDocumentWidgetContentChildEntry) * static_cast<size_t>(capacity)));
    int busy = 0;
    const int busyCount = busyEntries.SizeGet();
    for (; busy < busyCount && busyEntries[busy].childIndex < firstChild; ++busy)
    {
        candidates[(*count)++] = busyEntries[busy];
    }
    for (int index = firstChild; index <= lastChild; ++index)
    {
        candidates[(*count)++] = TextDocumentWidgetContentChildEntry{children[index], index};
    }
    for (; busy < busyCount; ++busy)
    {
        // Busy children inside the range were already taken by the loop above. With the empty
        // range 0 to -1 this test passes for every busy child.
        if (busyEntries[busy].childIndex > lastChild)
        {
            candidates[(*count)++] = busyEntries[busy];
        }
    }
    return candidates;
}

// The candidates are gathered before any child runs, so children added, removed or woken by an
// update do not disturb the loop. BusyEntriesKeep then settles who stays busy.
void TextDocumentWidgetContentContainer::Update(unsigned ms)
{
    if (entriesStale)
    {
        ContainerWidget::Update(ms);
        return;
    }
    Widget::Update(ms);
    int firstChild = 0;
    int lastChild = -1;
    if (!VisibleRangeGet(&firstChild, &lastChild))
    {
        lastChild = -1;
    }
    int count = 0;
    TextDocumentWidgetContentChildEntry* candidates = CandidatesGather(firstChild, lastChild, &count);
    for (int at = 0; at < count; ++at)
    {
        Widget* child = candidates[at].widget;
        if (!child->GarbageRecursiveCheck())
        {
            child->Update(ms);
        }
    }
    BusyEntriesKeep(candidates, count);
    if (candidates)
    {
        theAllocatorTemp->Deallocate(candidates);
    }
}

// Rebuilds the busy list from the children just updated and those woken meanwhile, testing each
// again. This is how a child that came into view joins the list and one that has come to rest
// leaves it.
void TextDocumentWidgetContentContainer::BusyEntriesKeep(
    const TextDocumentWidgetContentChildEntry* candidates, int count)
{
    if (entriesStale)
    {
        // The update added or removed children; every child is visited until the next layout.
        return;
    }
    // Both lists ascend by index; the busy one may have gained children woken meanwhile.
    const int busyCount = busyEntries.SizeGet();
    const size_t bytes = sizeof(TextDocumentWidgetContentChildEntry) * static_cast<size_t>(busyCount);
    // The merge refills busyEntries while reading its old content, hence the copy.
    TextDocumentWidgetContentChildEntry* busy =
        busyCount ? static_cast<TextDocumentWidgetContentChildEntry*>(theAllocatorTemp->Allocate(bytes))
                  : nullptr;
    if (busy)
    {
        memcpy(busy, busyEntries.data, bytes);
    }
    busyEntries.Clear();
    int a = 0;
    int b = 0;
    while (a < count || b < busyCount)
    {
        TextDocumentWidgetContentChildEntry next;
        if (b >= busyCount || (a < count && candidates[a].childIndex < busy[b].childIndex))
        {
            next = candidates[a++];
        }
        else
        {
            // A child in both lists is taken once. Candidates 1, 3, 4 and busy 1, 4, 6 are tested
            // as 1, 3, 4, 6.
            if (a < count && candidates[a].childIndex == busy[b].childIndex)
            {
                ++a;
            }
            next = busy[b++];
        }
        if (!ChildIdleCheck(next.widget))
        {
            busyEntries.Add(next);
        }
    }
    if (busy)
    {
        theAllocatorTemp->Deallocate(busy);
    }
}

Widget* TextDocumentWidgetContentContainer::WidgetAtPointGet(const Point2<float>& point)
{
    if (entriesStale)
    {
        return ContainerWidget::WidgetAtPointGet(point);
    }
    if (!VisibleCheck() || !PointTestEnabledCheck())
    {
        return nullptr;
    }
    const Point2<float> local = PointLocalGet(point);
    int firstChild = 0;
    int lastChild = -1;
    // A span of no height still finds both rows at a shared edge: for rows 0 to 10 and 10 to 20, y
    // 10 gives children 0 and 1. Busy children are tested as well, wherever the tables place them.
    if (!RowsRangeGet(local.y, local.y, &firstChild, &lastChild))
    {
        lastChild = -1;
    }
    int count = 0;
    TextDocumentWidgetContentChildEntry* candidates = CandidatesGather(firstChild, lastChild, &count);
    Widget* hit = nullptr;
    // Topmost first: the order opposite to drawing.
    for (int step = 0; step < count && !hit; ++step)
    {
        hit = candidates[childrenDrawOrderReverse ? step : count - 1 - step].widget->WidgetAtPointGet(local);
    }
    if (candidates)
    {
        theAllocatorTemp->Deallocate(candidates);
    }
    // Without a hit among the children, the container itself is tested.
    return hit ? hit : Widget::WidgetAtPointGet(point);
}

void TextDocumentWidgetContentContainer::TransitionBegin(const char* transitionName)
{
    // Wakes arriving while the transition starts would each search and insert into the busy list.
    // They are ignored, and one pass afterwards rebuilds it.
    wakesIgnored = true;
    ContainerWidget::TransitionBegin(transitionName);
    wakesIgnored = false;
    if (!entriesStale)
    {
        BusyEntriesFill();
    }
}

bool TextDocumentWidgetContentContainer::TransitioningCheck()
{
    if (entriesStale)
    {
        return ContainerWidget::TransitioningCheck();
    }
    if (Widget::TransitioningCheck())
    {
        return true;
    }
    // Asking the busy children is enough, because a child with a transition is never idle.
    for (int at = 0; at < busyEntries.SizeGet(); ++at)
    {
        if (busyEntries[at].widget->TransitioningCheck())
        {
            return true;
        }
    }
    return false;
}
} // namespace Velmora
