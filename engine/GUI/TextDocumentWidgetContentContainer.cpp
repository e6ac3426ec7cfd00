#include "TextDocumentWidgetContentContainer.h"

#include "Allocator.h"

#include <algorithm>

namespace Velmora
{
void TextDocumentWidgetContentContainer::Init(const char* newName, Widget* newParent)
{
    ContainerWidget::Init(newName, newParent);
    bottomEntries.allocator = theAllocatorDefault;
    topEntries.allocator = theAllocatorDefault;
}

void TextDocumentWidgetContentContainer::Deinit()
{
    bottomEntries.Deinit();
    topEntries.Deinit();
    ContainerWidget::Deinit();
}

bool TextDocumentWidgetContentContainer::EntryComparator(const TextDocumentWidgetContentHeightEntry& a,
                                                         const TextDocumentWidgetContentHeightEntry& b)
{
    if (a.value != b.value)
    {
        return a.value < b.value;
    }
    return a.childIndex < b.childIndex;
}

void TextDocumentWidgetContentContainer::OptimizationsRefresh()
{
    EntriesFill();
    bottomEntries.Sort(EntryComparator);
    topEntries.Sort(EntryComparator);
    BottomEntriesPrune();
    TopEntriesPrune();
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
            continue;
        }
        const Box2<float> box = child->BoundsGet();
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
            topEntries.RemoveIndex(index);
        }
        else
        {
            running = topEntries[index].childIndex;
            ++index;
        }
    }
}

bool TextDocumentWidgetContentContainer::VisibleRangeGet(int* firstChild, int* lastChild)
{
    const int count = ChildCountGet();
    if (count == 0 || bottomEntries.EmptyCheck() || topEntries.EmptyCheck())
    {
        return false;
    }
    const Box2<float> clip = ClipAreaEffectiveGet(false);
    const TextDocumentWidgetContentHeightEntry* bottoms = bottomEntries.data;
    const TextDocumentWidgetContentHeightEntry* tops = topEntries.data;
    // Both tables ascend by value: the first bottom at or below the clip's top, and the last top
    // at or above its bottom.
    const int bottomSize = bottomEntries.SizeGet();
    int first = static_cast<int>(std::partition_point(bottoms, bottoms + bottomSize,
                                                      [&](const TextDocumentWidgetContentHeightEntry& e)
                                                      { return e.value < clip.y; }) -
                                 bottoms);
    first = std::min(std::max(first, 0), bottomSize - 1);
    const int topSize = topEntries.SizeGet();
    const float limit = clip.y + clip.height;
    int last = static_cast<int>(std::partition_point(tops, tops + topSize,
                                                     [&](const TextDocumentWidgetContentHeightEntry& e)
                                                     { return !(e.value > limit); }) -
                                tops) -
               1;
    last = std::min(std::max(last, 0), topSize - 1);
    *firstChild = std::min(std::max(bottoms[first].childIndex, 0), count - 1);
    *lastChild = std::min(std::max(tops[last].childIndex, 0), count - 1);
    return true;
}

void TextDocumentWidgetContentContainer::Draw()
{
    if (!VisibleCheck())
    {
        return;
    }
    Widget::Draw();
    int firstChild = 0;
    int lastChild = -1;
    if (!VisibleRangeGet(&firstChild, &lastChild))
    {
        return;
    }
    int count = 0;
    Widget** copy = ChildrenCopy(&count);
    for (int step = 0; step <= lastChild - firstChild; ++step)
    {
        const int index = childrenDrawOrderReverse ? lastChild - step : firstChild + step;
        Widget* child = copy[index];
        if (child && !child->GarbageRecursiveCheck())
        {
            child->PreDraw();
            child->Draw();
            child->PostDraw();
        }
    }
    ChildrenCopyRelease(copy);
}
} // namespace Velmora
