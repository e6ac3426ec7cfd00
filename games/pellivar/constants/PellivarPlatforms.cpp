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
    while (i < list.size() && list[i].altitude > y)
    {
        i++;
    }
    if (i == 0 || i == list.size())
    {
        return list[i == 0 ? 0 : list.size() - 1].frontZ - IN_FRONT;
    }
    const PlatformData& below = list[i];
    const PlatformData& above = list[i - 1];
    const float span = above.altitude - below.altitude;
    const float f = span != 0.0f ? (y - below.altitude) / span : 0.0f;
    return (below.frontZ - IN_FRONT) + ((above.frontZ - IN_FRONT) - (below.frontZ - IN_FRONT)) * f;
}

float PellivarPlatforms::LowestAtDepthGet(float zLow, float zHigh, float top, float callerZ) const
{
    const float UNBOUNDED = std::numeric_limits<float>::infinity();
    auto within = [zLow, zHigh](float z) { return z >= zLow && z <= zHigh; };
    if (list.empty())
    {
        return within(callerZ) ? -UNBOUNDED : UNBOUNDED;
    }
    // Below the lowest platform, its depth.
    if (within(list.back().frontZ - IN_FRONT))
    {
        return -UNBOUNDED;
    }
    // From each platform up to the next one, the depth runs linearly between theirs: where it
    // first comes within the range, from the lower one up.
    for (size_t i = list.size() - 1; i > 0 && list[i].altitude <= top; --i)
    {
        const PlatformData& below = list[i];
        const PlatformData& above = list[i - 1];
        const float z0 = below.frontZ - IN_FRONT;
        const float z1 = above.frontZ - IN_FRONT;
        if (within(z0))
        {
            return below.altitude;
        }
        if (z1 == z0)
        {
            continue;
        }
        const float edge = z1 > z0 ? zLow : zHigh;
        const float f = (edge - z0) / (z1 - z0);
        const float y = below.altitude + f * (above.altitude - below.altitude);
        if (f >= 0.0f && f <= 1.0f && y <= top)
        {
            return y;
        }
    }
    // At the highest platform and above, its depth.
    const PlatformData& highest = list.front();
    return highest.altitude <= top && within(highest.frontZ - IN_FRONT) ? highest.altitude : UNBOUNDED;
}

const PlatformData* PellivarPlatforms::AtGet(float y) const
{
    for (const PlatformData& platform : list)
    {
        if (std::fabs(platform.altitude - y) <= MERGE)
        {
            return &platform;
        }
    }
    return nullptr;
}
} // namespace Velmora
