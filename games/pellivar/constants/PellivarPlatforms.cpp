/*
 * Collects the heights of the carrying cubes and turns an altitude into a depth, or a range of
 * depths back into an altitude. Cubes go in through CubeAdd, and Sort must follow before DepthGet
 * or LowestAtDepthGet, because both find neighbouring platforms by their places in the list. AtGet
 * scans without relying on order, so CubeAdd can use it while the list is still unsorted.
 */
#include "PellivarPlatforms.h"

#include "PellivarIds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora
{
bool PellivarPlatforms::MakesCheck(int number)
{
    return number != PellivarIds::CUBE_PASS_THROUGH && number != PellivarIds::CUBE_WALL;
}

bool PellivarPlatforms::CubeAdd(int number, float top, float backZ, float frontZ)
{
    if (!MakesCheck(number))
    {
        return false;
    }
    if (!AtGet(top))
    {
        list.push_back(PlatformData{top, backZ, frontZ});
    }
    return true;
}

void PellivarPlatforms::Sort()
{
    std::stable_sort(list.begin(), list.end(), HigherCheck);
}

float PellivarPlatforms::DepthGet(float y, float callerZ) const
{
    if (list.empty())
    {
        return callerZ;
    }
    size_t i = 0;
    // Stops at the first platform at or below y, so the one before it is the next above. With
    // platforms at 200 and 100, y 150 gives i 1 and interpolates; y 200 gives 0 and y 50 gives 2,
    // and both take the end platform's depth.
    while (i < list.size() && list[i].altitude > y)
    {
        i++;
    }
    if (i == 0 || i == list.size())
    {
        return list[i == 0 ? 0 : list.size() - 1].frontZ - IN_FRONT;
    }
    return StretchDepthGet(list[i], list[i - 1], y);
}

float PellivarPlatforms::StretchDepthGet(const PlatformData& below, const PlatformData& above, float y)
{
    const float span = above.altitude - below.altitude;
    // Two platforms of one altitude would divide by zero; the lower one's depth is used then.
    // Fronts 50 at altitude 100 and 10 at 200 give depths 46 and 6, so y 150 gives 26.
    const float f = span != 0.0f ? (y - below.altitude) / span : 0.0f;
    return (below.frontZ - IN_FRONT) + ((above.frontZ - IN_FRONT) - (below.frontZ - IN_FRONT)) * f;
}

float PellivarPlatforms::LowestAtDepthGet(float zLow, float zHigh, float top, float callerZ) const
{
    const float UNBOUNDED = std::numeric_limits<float>::infinity();
    float lowest = UNBOUNDED;
    // From the lowest stretch up, where the depth first comes within the range: where it runs
    // linearly, at the edge it crosses.
    StretchesWalk(-UNBOUNDED, top, callerZ,
                  [&](float low, float high, float z0, float z1)
                  {
                      if (z0 >= zLow && z0 <= zHigh)
                      {
                          lowest = low;
                          return false;
                      }
                      // A constant depth outside the range cannot enter it. Leaving here also
                      // keeps the division below from a zero divisor and from the infinite ends of
                      // the outer stretches.
                      if (z1 == z0)
                      {
                          return true;
                      }
                      // A growing depth enters the range at zLow, a shrinking one at zHigh. From
                      // 10 to 30 over altitudes 0 to 100, the range 20 to 25 is entered at f 0.5,
                      // altitude 50; a depth moving away gives a negative f.
                      const float edge = z1 > z0 ? zLow : zHigh;
                      const float f = (edge - z0) / (z1 - z0);
                      const float y = low + f * (high - low);
                      if (f >= 0.0f && f <= 1.0f)
                      {
                          lowest = y;
                          return false;
                      }
                      return true;
                  });
    return lowest;
}

const PlatformData* PellivarPlatforms::AtGet(float y) const
{
    for (const PlatformData& platform : list)
    {
        // The comparison is with the recorded altitude, which merging does not move: after 100, a
        // top of 101 merges but 101.9 makes a new platform.
        if (std::fabs(platform.altitude - y) <= MERGE)
        {
            return &platform;
        }
    }
    return nullptr;
}
} // namespace Velmora
