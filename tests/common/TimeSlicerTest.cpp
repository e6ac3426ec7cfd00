// A frame's time cut into the slices a game steps by: every whole slice, then the remainder.
#include "TimeSlicer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmora;

namespace
{
// The slice of a game that steps by 128 ms.
const unsigned SLICE_MS = 128;

TEST(TimeSlicerTest, WholeSlicesThenTheRemainder)
{
    struct Case
    {
        unsigned frame;
        std::vector<unsigned> slices;
    } cases[] = {
        {129, {128, 1}}, {300, {128, 128, 44}}, {256, {128, 128}}, {128, {128}}, {16, {16}}, {0, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned> slices;
        TimeSlicer::ForEachSlice(c.frame, SLICE_MS, [&slices](unsigned s) { slices.push_back(s); });
        EXPECT_EQ(slices, c.slices) << c.frame << " ms";
    }
}

TEST(TimeSlicerTest, ASliceOfZeroStepsOnceByTheWholeFrame)
{
    for (unsigned frame : {0u, 16u, 300u})
    {
        std::vector<unsigned> slices;
        TimeSlicer::ForEachSlice(frame, 0, [&slices](unsigned s) { slices.push_back(s); });
        EXPECT_EQ(slices, std::vector<unsigned>{frame}) << frame << " ms";
    }
}
} // namespace
