/*
 * Makes new, uninitialised radio-button containers; both factory arguments are ignored.
 */
#include "RadioButtonContainerWidget.h"

namespace Velmora
{
Widget* RadioButtonContainerWidget::Create(const char*, HeapID)
{
    return new RadioButtonContainerWidget;
}
} // namespace Velmora
