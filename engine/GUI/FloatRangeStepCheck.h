#pragma once
// The warning of the range widgets (slider, progress bar) for a layout value that is not a whole
// number of minimum steps from the minimum. Main thread only.

namespace Velmora
{
class FloatRange;
class Widget;

// Warns, naming the widget's type, its name when it has one and the key, unless value lies a
// whole number of the range's minimum steps above its minimum. Changes nothing.
void FloatRangeStepMultipleCheck(Widget* widget, const FloatRange& range, const char* key, float value);
} // namespace Velmora
