/*
 * Measures the distance from the minimum in minimum steps and warns when that count has a
 * fractional part.
 */
#include "FloatRangeStepCheck.h"

#include "Debug.h"
#include "FloatRange.h"
#include "Widget.h"

#include <cmath>

namespace Velmora
{
void FloatRangeStepMultipleCheck(Widget* widget, const FloatRange& range, const char* key, float value)
{
    // With minimum 1 and step 0.5, value 2.5 gives 3 and passes, while 2.25 gives 2.5, whose floor
    // is 2, and warns.
    const float quotient = (value - range.MinimumGet()) / range.StepMinimumGet();
    if (std::floor(quotient) == quotient)
    {
        return;
    }
    const char* name = widget->NameGet();
    if (name && name[0])
    {
        WarningPrintf("%s %s -- %s %f is not a multiple of the minimum step %f from the minimum %f\n",
                      widget->WidgetTypeNameGet(), name, key, value, range.StepMinimumGet(),
                      range.MinimumGet());
        return;
    }
    WarningPrintf("%s -- %s %f is not a multiple of the minimum step %f from the minimum %f\n",
                  widget->WidgetTypeNameGet(), key, value, range.StepMinimumGet(), range.MinimumGet());
}
} // namespace Velmora
