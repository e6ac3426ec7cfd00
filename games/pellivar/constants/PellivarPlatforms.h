#pragma once
// The platforms of a Pellivar level and the depth they give whatever is in the air: one platform
// per height of the cubes that carry (neither pass-through, Number 2, nor a wall, Number 3), made
// by the first such cube of that height in the grid's index order, highest first. Anything at an
// altitude stands a little in front of the row of the platform at that altitude; between two
// platforms its depth runs linearly from the lower one's row to the upper one's. The playing
// screen builds its platforms here from the world's cubes, its level check from the level's cells,
// so that both follow one rule. A plain record; main thread only.
//
// Failures: none. Without a platform DepthGet gives the caller's own depth.

#include <algorithm>
#include <limits>
#include <vector>

namespace Velmora
{
// One platform height of the level: the top altitude at the middle of the cube that made it, and
// that cube's back and front z.
struct PlatformData
{
    float altitude = 0.0f;
    float backZ = 0.0f;
    float frontZ = 0.0f;
};

class PellivarPlatforms
{
public:
    // Cube tops that differ by at most this are one platform.
    static constexpr float MERGE = 1.0f;
    // How far in front of a platform's front edge anything at its altitude stands.
    static constexpr float IN_FRONT = 4.0f;

    // Whether a cube of the template Number makes a platform (and carries the hero).
    static bool MakesCheck(int number);
    // True when a is higher than b.
    static bool HigherCheck(const PlatformData& a, const PlatformData& b) { return a.altitude > b.altitude; }

    // The next cube of the grid, in index order: a new platform of its top unless it makes none
    // or a platform that high (within MERGE) is known. Whether the cube carries (makes a
    // platform, new or known), for the caller's own tables of such cubes.
    bool CubeAdd(int number, float top, float backZ, float frontZ);
    // Highest first, of one height the first made; after the last CubeAdd.
    void Sort();
    // The depth at which anything at altitude y stands (callerZ without a platform).
    float DepthGet(float y, float callerZ) const;
    // The least altitude, at most top, at which DepthGet(altitude, callerZ) lies from zLow to zHigh:
    // minus infinity when every altitude below some one does, plus infinity when none does.
    float LowestAtDepthGet(float zLow, float zHigh, float top, float callerZ) const;
    // Each stretch of altitudes from `from` up to `to` over which DepthGet(altitude, callerZ) runs
    // linearly from one platform's depth to the next one's, or stays (below the lowest platform
    // and above the highest), lowest first: visit(low, high, depth at low, depth at high), which
    // ends the walk by returning false.
    template <class Visit>
    void StretchesWalk(float from, float to, float callerZ, Visit visit) const
    {
        const float UNBOUNDED = std::numeric_limits<float>::infinity();
        if (list.empty())
        {
            if (from <= to)
            {
                visit(from, to, callerZ, callerZ);
            }
            return;
        }
        // Stretch k from the lowest: up to the lowest platform, between platforms, above the highest.
        const size_t count = list.size();
        for (size_t k = 0; k <= count; ++k)
        {
            const PlatformData* below = k == 0 ? nullptr : &list[count - k];
            const PlatformData* above = k == count ? nullptr : &list[count - 1 - k];
            const float low = std::max(from, below ? below->altitude : -UNBOUNDED);
            const float high = std::min(to, above ? above->altitude : UNBOUNDED);
            if (!(low <= high))
            {
                continue;
            }
            if (!below || !above)
            {
                const float z = (below ? below : above)->frontZ - IN_FRONT;
                if (!visit(low, high, z, z))
                {
                    return;
                }
                continue;
            }
            if (!visit(low, high, StretchDepthGet(*below, *above, low),
                       StretchDepthGet(*below, *above, high)))
            {
                return;
            }
        }
    }
    // The platform whose altitude is y (within MERGE), or null.
    const PlatformData* AtGet(float y) const;

    // Highest first once sorted.
    std::vector<PlatformData> list;

private:
    // The depth at altitude y between two neighbouring platforms.
    static float StretchDepthGet(const PlatformData& below, const PlatformData& above, float y);
};
} // namespace Velmora
