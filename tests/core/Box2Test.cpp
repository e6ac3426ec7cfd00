/*
 * Holds integer and float boxes, written as x, y, width, height, to tables of worked results.
 * Intersection is run both in place and as a returned value, in both argument orders, so it has to
 * be symmetric and leave its operands alone.
 */
#include "Box2.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
// The result starts at the larger near edge and ends at the smaller far edge. Boxes 0..10 and
// 20..30 give start 20 and end 10, so a size of -10: a negative size tells of a gap, zero of a
// shared edge.
TEST(Box2Test, IntersectionTakesTheInnerEdgesWithoutClamping)
{
    struct Case
    {
        Box2<int> a, b, expected;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},   // contained
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {10, 0, 0, 5}}, // touching edge: width 0
        {{0, 0, 10, 10}, {20, 20, 5, 5}, {20, 20, -10, -10}},
        {{-5, -5, 3, 20}, {-10, 0, 20, 2}, {-5, 0, 3, 2}},
    };
    for (const Case& c : cases)
    {
        Box2<int> box = c.a;
        box.SetToIntersection(c.b);
        EXPECT_EQ(box, c.expected);
        EXPECT_EQ(c.b.Intersection(c.a), c.expected);
        EXPECT_EQ(c.a.Intersection(c.b), c.expected);
    }
    Box2<int> unchanged(0, 0, 10, 10);
    unchanged.Intersection(Box2<int>(5, 5, 1, 1));
    EXPECT_EQ(unchanged, Box2<int>(0, 0, 10, 10));
}

// With edges 0 and 10, an x of 11 gives 10, not 9.
TEST(Box2Test, ClosestPointClampsEachAxisToTheFarEdgeIncluded)
{
    const Box2<int> box(0, 0, 10, 10);
    struct Case
    {
        Point2<int> point, expected;
    } cases[] = {
        {{-5, 50}, {0, 10}}, {{5, 5}, {5, 5}}, {{10, 10}, {10, 10}}, {{11, -1}, {10, 0}}, {{3, 12}, {3, 10}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(box.ClosestPointGet(c.point), c.expected);
    }
}

// A zero width or height makes a box add nothing, not even its position. Otherwise the outer edges
// are taken: far edges 0 and 0.5 with near edge -1 give a width of 1.5.
TEST(Box2Test, UnionTreatsZeroSizedBoxesAsEmpty)
{
    struct Case
    {
        Box2<float> a, b, expected;
    } cases[] = {
        {{0, 0, 0, 5}, {1, 1, 2, 2}, {1, 1, 2, 2}},
        {{1, 1, 2, 2}, {0, 0, 0, 5}, {1, 1, 2, 2}},
        {{1, 1, 2, 2}, {0, 0, 5, 0}, {1, 1, 2, 2}},
        {{0, 0, 1, 1}, {2, 3, 1, 1}, {0, 0, 3, 4}},
        {{-1, -2, 1, 1}, {0, 0, 0.5f, 0.5f}, {-1, -2, 1.5f, 2.5f}},
        {{0, 0, 10, 10}, {2, 2, 1, 1}, {0, 0, 10, 10}},
        // Negative sizes are not empty.
        {{0, 0, -1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases)
    {
        Box2<float> box = c.a;
        box.SetToUnion(c.b);
        EXPECT_EQ(box, c.expected);
    }
}
} // namespace
