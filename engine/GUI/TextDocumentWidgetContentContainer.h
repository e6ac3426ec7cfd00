#pragma once
// TextDocumentWidgetContentContainer: the container "Dynamic" of a text document that holds the
// laid-out runs (labels) and inline sprites. It keeps the children's top and bottom edges in two
// sorted, pruned tables so that drawing visits only the children whose rows meet the clip area.
// OptimizationsRefresh must run after the children moved (the document runs it after every
// layout). Main thread only.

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

class TextDocumentWidgetContentContainer : public ContainerWidget
{
public:
    TextDocumentWidgetContentContainer() {}

    // The container's Init, the two tables on the default allocator.
    void Init(const char* name, Widget* parent) override;
    using ContainerWidget::Init;
    // Releases both tables, then the container part.
    void Deinit() override;
    // Draws the children from the first whose bottom lies at or below the clip area's top to the
    // last whose top lies at or above its bottom, in index order.
    void Draw() override;
    const char* WidgetTypeNameGet() override { return "TextDocumentWidgetContentContainer"; }

    // Rebuilds, sorts and prunes both edge tables from the children.
    virtual void OptimizationsRefresh();

    // Entries order by value, then by child index.
    static bool EntryComparator(const TextDocumentWidgetContentHeightEntry& a,
                                const TextDocumentWidgetContentHeightEntry& b);

    // Bottom edges, pruned from the end; top edges, pruned from the start.
    Table<TextDocumentWidgetContentHeightEntry> bottomEntries;
    Table<TextDocumentWidgetContentHeightEntry> topEntries;

protected:
    // Steps of OptimizationsRefresh and Draw.
    void EntriesFill();
    void BottomEntriesPrune();
    void TopEntriesPrune();
    bool VisibleRangeGet(int* firstChild, int* lastChild);
};
} // namespace Velmora
