#pragma once
// One laid-out line of a text document: the widgets placed on it, in order, and its width. The
// widgets are children of the document's content container, which owns them. Main thread only.

#include "Table.h"

namespace Velmora
{
class Widget;

struct TextDocumentWidgetLine
{
    // Sum of the widths of the line's runs and sprites.
    float width = 0.0f;
    // Line spacing times vertical scale of the style the line started in; used only while the
    // line holds no widget.
    float height = 0.0f;
    // Not owned.
    Table<Widget*> widgets;
};
} // namespace Velmora
