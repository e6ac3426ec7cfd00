#pragma once
// Timed transitions: elapsed milliseconds turned into eased progress, and typed values blended
// by that progress. Plain data that owners read and set directly; main thread.

#include "ColorRGBA8.h"
#include "Point2.h"
#include "Point3.h"
#include "Progression.h"

namespace Velmora
{
class TimedTransition
{
public:
    bool active = false;
    bool finished = false;
    unsigned start = 0;
    unsigned end = 0;
    unsigned elapsed = 0;
    Progression* progression = &ProgressionLinear::instance;

    // The eased progress; reaching the end sets finished.
    float ProgressGet();

    // Advances elapsed while active and not finished.
    void Update(unsigned milliseconds)
    {
        if (active && !finished)
        {
            elapsed += milliseconds;
        }
    }
    // From the beginning, keeping start, end and curve.
    void Restart()
    {
        elapsed = 0;
        active = true;
        finished = false;
    }
    // Starts after delay milliseconds and runs for duration; a null curve means linear.
    void Start(unsigned delay, unsigned duration, Progression* curve)
    {
        active = true;
        finished = false;
        elapsed = 0;
        start = delay;
        end = delay + duration;
        progression = curve ? curve : &ProgressionLinear::instance;
    }
    // Back to idle with the linear curve.
    void Reset()
    {
        active = false;
        finished = false;
        start = 0;
        end = 0;
        elapsed = 0;
        progression = &ProgressionLinear::instance;
    }
    void FinishedSet() { finished = true; }
    bool FinishedCheck()
    {
        ProgressGet();
        return finished;
    }

protected:
    // The progress clamped to [0, 1].
    float ClampedProgressGet()
    {
        float p = ProgressGet();
        if (p > 1.0f)
        {
            return 1.0f;
        }
        return p < 0.0f ? 0.0f : p;
    }
};

namespace TimedTransitionBlend
{
inline float Linear(float begin, float end, float p)
{
    return begin * (1.0f - p) + end * p;
}
inline Point2<float> Linear(const Point2<float>& begin, const Point2<float>& end, float p)
{
    return Point2<float>(Linear(begin.x, end.x, p), Linear(begin.y, end.y, p));
}
inline Point3<float> Linear(const Point3<float>& begin, const Point3<float>& end, float p)
{
    return Point3<float>(Linear(begin.x, end.x, p), Linear(begin.y, end.y, p), Linear(begin.z, end.z, p));
}
inline unsigned char LinearChannel(unsigned char begin, unsigned char end, float p)
{
    return static_cast<unsigned char>(static_cast<int>(Linear(float(begin), float(end), p)));
}
inline ColorRGBA8 Linear(const ColorRGBA8& begin, const ColorRGBA8& end, float p)
{
    return ColorRGBA8(LinearChannel(begin.red, end.red, p), LinearChannel(begin.green, end.green, p),
                      LinearChannel(begin.blue, end.blue, p), LinearChannel(begin.alpha, end.alpha, p));
}
inline float Bezier(float begin, float control, float end, float p)
{
    float q = 1.0f - p;
    return begin * q * q + control * 2.0f * q * p + end * p * p;
}
inline Point3<float> Bezier(const Point3<float>& begin, const Point3<float>& control,
                            const Point3<float>& end, float p)
{
    return Point3<float>(Bezier(begin.x, control.x, end.x, p), Bezier(begin.y, control.y, end.y, p),
                         Bezier(begin.z, control.z, end.z, p));
}
} // namespace TimedTransitionBlend

// Blends begin to end: begin * (1 - p) + end * p per component.
template <class T>
class TimedTransitionLinear : public TimedTransition
{
public:
    T beginValue = T();
    T endValue = T();

    T ValueGet() { return TimedTransitionBlend::Linear(beginValue, endValue, ClampedProgressGet()); }
};

// A quadratic Bezier curve from begin over control to end.
template <class T>
class TimedTransitionBezierQuadratic : public TimedTransition
{
public:
    T beginValue = T();
    T control = T();
    T endValue = T();

    T ValueGet() { return TimedTransitionBlend::Bezier(beginValue, control, endValue, ClampedProgressGet()); }
};
} // namespace Velmora
