#pragma once
// TextDocumentWidgetContentContainer: the container "Dynamic" of a text document that holds the
// laid-out runs (labels) and inline sprites. It keeps the children's top and bottom edges in two
// sorted, pruned tables so that drawing visits only the children whose rows meet the clip area.
// OptimizationsRefresh must run after the children moved (the document runs it after every
// layout).
//
// A frame costs the same whatever the length of the text. Update runs for the children whose
// rows meet the clip area and for the busy children: those whose Update has work to do (a
// transition, a press or a drag, a bouncing label, a sprite, a child of any other class). A
// child becomes busy when it reports work (Widget::UpdateWake) or is found so after an update,
// and stays busy until its update leaves it with nothing to do; the others' Update would change
// nothing. The hit test asks the busy children and those whose rows hold the point;
// TransitioningCheck asks the busy children. A child moved, scaled or clipped by code outside a
// transition is thus hit where the layout placed it, as it is drawn. While children were added
// or removed since the last OptimizationsRefresh, Update, the hit test and TransitioningCheck
// visit every child as any container does. Main thread only.

#include "ContainerWidget.h"

namespace Velmora
{
// One child's top or bottom edge (relative position y + bounds y, plus the height for the
// bottom).
struct TextDocumentWidgetContentHeightEntry
{
    float value;
    int childIndex;
};

// A child and its index among the children.
struct TextDocumentWidgetContentChildEntry
{
    Widget* widget;
    int childIndex;
};

class TextDocumentWidgetContentContainer : public ContainerWidget
{
public:
    TextDocumentWidgetContentContainer() {}

    // The container's Init, the tables on the default allocator.
    void Init(const char* name, Widget* parent) override;
    using ContainerWidget::Init;
    // Releases the tables, then the container part.
    void Deinit() override;
    // The container's own update, then the children in view and the busy children, in index
    // order.
    void Update(unsigned ms) override;
    // Draws the children from the first whose bottom lies at or below the clip area's top to the
    // last whose top lies at or above its bottom, in index order.
    void Draw() override;
    const char* WidgetTypeNameGet() override { return "TextDocumentWidgetContentContainer"; }
    // The topmost hit among the busy children and those whose rows hold the point.
    Widget* WidgetAtPointGet(const Point2<float>& point) override;
    // The transition of that name on the container and every child; the children that got one
    // become busy.
    void TransitionBegin(const char* name) override;
    bool TransitioningCheck() override;
    // Adding or removing a child outside a layout: every child is visited until the next
    // OptimizationsRefresh.
    void PostChildAdd(Widget* widget) override;
    void PostChildRemove(Widget* widget) override;
    // The child becomes busy.
    void ChildUpdateWake(Widget* child) override;

    // Rebuilds, sorts and prunes both edge tables from the children, and finds the busy ones.
    virtual void OptimizationsRefresh();

    // Entries order by value, then by child index.
    static bool EntryComparator(const TextDocumentWidgetContentHeightEntry& a,
                                const TextDocumentWidgetContentHeightEntry& b);
    // True when the child's Update would change nothing: a plain label or widget without
    // transition, press, drag or running bounce.
    static bool ChildIdleCheck(Widget* child);

    // Bottom edges, pruned from the end; top edges, pruned from the start.
    Table<TextDocumentWidgetContentHeightEntry> bottomEntries;
    Table<TextDocumentWidgetContentHeightEntry> topEntries;
    // The busy children, by index.
    Table<TextDocumentWidgetContentChildEntry> busyEntries;
    // Children were added or removed since the last OptimizationsRefresh: the tables are stale.
    bool entriesStale = false;

protected:
    // Steps of OptimizationsRefresh.
    void EntriesFill();
    void BottomEntriesPrune();
    void TopEntriesPrune();
    void BusyEntriesFill();
    // The children from the first whose bottom is at or below top to the last whose top is at or
    // above bottom (the container's coordinates); false when there are none to look at.
    bool RowsRangeGet(float top, float bottom, int* firstChild, int* lastChild);
    bool VisibleRangeGet(int* firstChild, int* lastChild);
    // The busy children and the children from first to last, by index, without repeats, in a
    // block from the temporary allocator (null when empty).
    TextDocumentWidgetContentChildEntry* CandidatesGather(int firstChild, int lastChild, int* count);
    // The busy children after an update of the candidates: those of both that still have work.
    void BusyEntriesKeep(const TextDocumentWidgetContentChildEntry* candidates, int count);
    bool wakesIgnored = false;
};
} // namespace Velmora
