/*
 * Checks how a timed transition turns elapsed time into progress, and progress into a value.
 * Update adds time, the delay is taken off first, the rest is divided by the duration, and a
 * progression curve shapes the result between 0 and 1. The typed transitions then blend their
 * begin and end values by that progress. Start has to come before Update for progress to move.
 */
#include "QuibMath.h"
#include "TimedTransition.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
TEST(ProgressionTest, CurvesAreExactAtTheEndsAndClamp)
{
    Progression* curves[] = {&ProgressionLinear::instance, &ProgressionSmooth::instance,
                             &ProgressionSmoothStart::instance, &ProgressionSmoothStop::instance};
    for (Progression* curve : curves)
    {
        EXPECT_EQ(curve->ValueGet(0.0f), 0.0f);
        EXPECT_EQ(curve->ValueGet(1.0f), 1.0f);
        // Input outside 0 to 1 gives the value of the nearer end.
        EXPECT_EQ(curve->ValueGet(-1.0f), curve->ValueGet(0.0f));
        EXPECT_EQ(curve->ValueGet(2.0f), curve->ValueGet(1.0f));
        float previous = 0.0f;
        for (int i = 0; i <= 100; ++i)
        {
            float value = curve->ValueGet(i / 100.0f);
            // The curves must not fall; the small tolerance allows for float rounding between
            // neighbouring samples.
            EXPECT_GE(value, previous - 1e-6f);
            previous = value;
        }
    }
    // With angles in degrees the three midpoints are 0.5, about 0.293 and about 0.707.
    EXPECT_EQ(ProgressionSmooth::instance.ValueGet(0.5f), 0.5f * QuibMath::Sin(360.0f) + 0.5f);
    EXPECT_EQ(ProgressionSmoothStart::instance.ValueGet(0.5f), QuibMath::Sin(315.0f) + 1.0f);
    EXPECT_EQ(ProgressionSmoothStop::instance.ValueGet(0.5f), QuibMath::Sin(45.0f));
    // Smooth start is slow at first, smooth stop fast.
    EXPECT_LT(ProgressionSmoothStart::instance.ValueGet(0.25f), 0.25f);
    EXPECT_GT(ProgressionSmoothStop::instance.ValueGet(0.25f), 0.25f);
}

TEST(TimedTransitionTest, DelayDurationAndFinish)
{
    TimedTransition transition;
    EXPECT_EQ(transition.ProgressGet(), 0.0f);
    transition.finished = true;
    EXPECT_EQ(transition.ProgressGet(), 0.0f) << "an idle transition is at 0 even when finished";

    transition.Start(200, 1000, nullptr);
    struct Step
    {
        unsigned advance;
        float progress;
        bool finished;
    };
    // With a delay of 200 and a duration of 1000, elapsed time runs 100, 700, 1200. At 700
    // progress is (700 - 200) / 1000 = 0.5, and at 1200 it reaches 1. The last step adds nothing.
    const Step steps[] = {{100, 0.0f, false}, {600, 0.5f, false}, {500, 1.0f, true}, {100, 1.0f, true}};
    for (const Step& step : steps)
    {
        transition.Update(step.advance);
        EXPECT_FLOAT_EQ(transition.ProgressGet(), step.progress);
        EXPECT_EQ(transition.finished, step.finished);
    }
    EXPECT_EQ(transition.elapsed, 1200u) << "a finished transition no longer advances";

    transition.Restart();
    EXPECT_EQ(transition.elapsed, 0u);
    EXPECT_FALSE(transition.FinishedCheck());
}

TEST(TimedTransitionTest, ZeroDurationJumpsAtTheDelay)
{
    TimedTransition transition;
    // No time lies between start and end, so progress goes from 0 at 49 straight to 1 at 50.
    transition.Start(50, 0, &ProgressionSmooth::instance);
    transition.Update(49);
    EXPECT_EQ(transition.ProgressGet(), 0.0f);
    transition.Update(1);
    EXPECT_EQ(transition.ProgressGet(), 1.0f);
    EXPECT_TRUE(transition.finished);
}

TEST(TimedTransitionTest, FinishedBeforeTheStartStaysAtZero)
{
    TimedTransition transition;
    transition.Start(500, 100, nullptr);
    // Finishing by hand during the delay sets the flag but does not push progress to 1.
    transition.FinishedSet();
    EXPECT_EQ(transition.ProgressGet(), 0.0f);
    EXPECT_TRUE(transition.FinishedCheck());
    transition.Reset();
    EXPECT_FALSE(transition.active);
    EXPECT_EQ(transition.progression, &ProgressionLinear::instance);
}

TEST(TimedTransitionTest, TypedValues)
{
    TimedTransitionLinear<ColorRGBA8> color;
    color.beginValue = ColorRGBA8(255, 0, 10, 255);
    color.endValue = ColorRGBA8(0, 255, 20, 255);
    color.Start(0, 100, nullptr);
    color.Update(50);
    ColorRGBA8 half = color.ValueGet();
    // Half of 255 is 127.5, and the fraction is dropped whether the channel rises or falls.
    EXPECT_EQ(half.red, 127);
    EXPECT_EQ(half.green, 127);
    EXPECT_EQ(half.blue, 15);
    EXPECT_EQ(half.alpha, 255);

    TimedTransitionLinear<Point2<float>> point;
    point.beginValue = Point2<float>(0, 10);
    point.endValue = Point2<float>(10, 0);
    point.Start(0, 10, nullptr);
    point.Update(3);
    EXPECT_FLOAT_EQ(point.ValueGet().x, 3.0f);
    // At 3 of 10 the falling coordinate is 10 - 3 = 7.
    EXPECT_FLOAT_EQ(point.ValueGet().y, 7.0f);

    TimedTransitionBezierQuadratic<Point3<float>> curve;
    curve.beginValue = Point3<float>(0, 0, 0);
    curve.control = Point3<float>(1, 2, 0);
    curve.endValue = Point3<float>(2, 0, 4);
    curve.Start(0, 100, nullptr);
    curve.Update(50);
    Point3<float> middle = curve.ValueGet();
    // At one half the weights of begin, control and end are 0.25, 0.5 and 0.25, so x is 0.5 * 1 +
    // 0.25 * 2 = 1 and z is 0.25 * 4 = 1.
    EXPECT_FLOAT_EQ(middle.x, 1.0f);
    EXPECT_FLOAT_EQ(middle.y, 1.0f);
    EXPECT_FLOAT_EQ(middle.z, 1.0f);
    // Elapsed time passes the duration here, and the value rests at the end point.
    curve.Update(100);
    EXPECT_FLOAT_EQ(curve.ValueGet().z, 4.0f);
}
} // namespace
