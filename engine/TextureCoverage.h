#pragma once
// Which texels of a texture show anything: one bit per texel, set when any of its channels is not
// zero. A quad drawn from a part of the texture need only cover the texels that show (and the
// texel around them that linear filtering reads); TrimGet works out that smaller quad. Plain
// value; one thread at a time (BoundsGet remembers its last answers); nothing allocates after
// Build.

#include "Box2.h"
#include "Point3.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Velmora
{
class Bitmap;

class TextureCoverage
{
public:
    // What TrimGet did.
    enum Trim
    {
        TRIM_NONE,    // the quad stays as it is
        TRIM_EMPTY,   // every texel the quad reads is empty: it draws nothing
        TRIM_SMALLER, // the smaller quad was written
    };

    // Records the texels of a bitmap in an 8-bit format with alpha (RGBA8, BGRA8, LA8); false,
    // and empty, for any other format or a bitmap without pixels.
    bool Build(const Bitmap* bitmap);
    void Clear();
    bool EmptyCheck() const { return width == 0; }

    // The box of texels that show inside area, clipped to the texture; an empty box (width and
    // height 0) when none does. The same areas come back frame after frame (the cells of a
    // sheet), so the last answers are remembered.
    Box2<int> BoundsGet(const Box2<int>& area) const;

    // For a quad given as a triangle strip (top-left, bottom-left, top-right, bottom-right) whose
    // corners form a parallelogram and whose texture coordinates (four (u, v) pairs) span an
    // axis-aligned rectangle: the quad cut down to the texels that show, widened by one texel
    // where the rectangle allows (what linear filtering reads). Outside it the quad would only
    // have read empty texels, which add nothing to premultiplied blending. Quads of another
    // shape, and an empty coverage, give TRIM_NONE.
    Trim TrimGet(const Point3<float> corners[4], const float texCoords[8], Point3<float> trimmedCorners[4],
                 float trimmedTexCoords[8]) const;

private:
    struct BoundsAnswer
    {
        Box2<int> area;
        Box2<int> shown;
        bool known = false;
    };

    Box2<int> BoundsSearch(const Box2<int>& area) const;

    int width = 0;
    int height = 0;
    int wordsPerRow = 0;
    std::vector<uint64_t> bits;
    // By a hash of the area.
    mutable std::array<BoundsAnswer, 16> answers;
};
} // namespace Velmora
