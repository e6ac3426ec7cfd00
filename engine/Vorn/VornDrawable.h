#pragma once
// Everything the world's draw pass sorts by depth and draws: world sprites and world particle
// effects. Main thread only.

namespace Velmora
{
class VornDrawable
{
public:
    virtual ~VornDrawable() {}
    virtual void Draw() = 0;
    // The depth the draw pass sorts by.
    virtual float DepthGet() = 0;

    // True when b's depth is greater than a's (ascending depth).
    static bool DepthOrderComparator(VornDrawable*& a, VornDrawable*& b);
};
} // namespace Velmora
