#pragma once
// A float value kept between a minimum and a maximum and snapped to a step grid that starts at
// the minimum (a step of 0 means no grid): the number behind sliders and progress bars. No lock:
// one thread at a time.

namespace Velmora
{
class FloatRange
{
public:
    FloatRange() : value(0.0f), maximum(100.0f), minimum(0.0f), stepMinimum(0.0f) {}
    virtual ~FloatRange() {}

    // Stores the value snapped to the step and clamped to the bounds read through the getters;
    // when the minimum lies above the maximum the maximum wins.
    virtual void ValueSet(float newValue);
    virtual float ValueGet() const { return value; }
    virtual float MaximumGet() const { return maximum; }
    // Stores the maximum only: a value above it stays until the next ValueSet.
    virtual void MaximumSet(float newMaximum);
    virtual float MinimumGet() const { return minimum; }
    // Stores the minimum; with a step other than 0 the value is snapped and clamped again.
    virtual void MinimumSet(float newMinimum);
    virtual float StepMinimumGet() const { return stepMinimum; }
    // Stores the step; when it is not 0 the value is snapped and clamped again.
    virtual void StepMinimumSet(float newStep);
    // The grid value nearest to v (halves rounded up), or v itself when the step is 0.
    virtual float StepMinimumApply(float v) const;
    // Maximum minus minimum.
    virtual float WidthGet() const { return maximum - minimum; }

protected:
    float value;
    float maximum;
    float minimum;
    float stepMinimum;
};
} // namespace Velmora
