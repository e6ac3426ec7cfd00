// Which placed quads copy their texture one texel to a pixel.
#include "QuadBatch.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
struct Quad
{
    Point3<float> corners[4];
    float texCoords[8];
};

// A quad from (left, top) of the given size reading the texels from (u, v) of (uSize, vSize) in
// a texture of textureSize, in the order the screen gathers them.
Quad Placed(float left, float top, float width, float height, float u, float v, float uSize, float vSize,
            const Point2<int>& textureSize)
{
    const float u0 = u / textureSize.x;
    const float u1 = (u + uSize) / textureSize.x;
    const float v0 = v / textureSize.y;
    const float v1 = (v + vSize) / textureSize.y;
    return Quad{{Point3<float>(left, top, 0.0f), Point3<float>(left, top + height, 0.0f),
                 Point3<float>(left + width, top, 0.0f), Point3<float>(left + width, top + height, 0.0f)},
                {u0, v0, u0, v1, u1, v0, u1, v1}};
}

TEST(QuadBatchTest, OnlyUprightUnscaledQuadsOnWholePixelsAndTexelsAreCopies)
{
    const Point2<int> square(256, 256);
    // Sizes that are not powers of two leave u / width * width a little off a whole texel.
    const Point2<int> odd(1000, 600);
    struct Case
    {
        const char* name;
        Quad quad;
        Point2<int> textureSize;
        bool copy;
    } cases[] = {
        {"whole texture at a whole pixel", Placed(10, 7, 256, 256, 0, 0, 256, 256, square), square, true},
        {"part of a texture", Placed(300, 0, 40, 30, 17, 200, 40, 30, square), square, true},
        {"part of an odd-sized texture", Placed(3, 5, 333, 77, 667, 523, 333, 77, odd), odd, true},
        {"negative position", Placed(-12, -3, 64, 64, 0, 0, 64, 64, square), square, true},
        {"half a pixel off", Placed(10.5f, 7, 256, 256, 0, 0, 256, 256, square), square, false},
        {"a little off vertically", Placed(10, 7.1f, 256, 256, 0, 0, 256, 256, square), square, false},
        {"half a texel off", Placed(10, 7, 64, 64, 0.5f, 0, 64, 64, square), square, false},
        {"stretched", Placed(0, 0, 512, 256, 0, 0, 256, 256, square), square, false},
        {"shrunk", Placed(0, 0, 256, 128, 0, 0, 256, 256, square), square, false},
        {"mirrored", Placed(0, 0, 64, 64, 64, 0, -64, 64, square), square, false},
        {"no texture size", Placed(0, 0, 256, 256, 0, 0, 256, 256, square), Point2<int>(), false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(QuadBatch::TexelExactCheck(c.quad.corners, c.quad.texCoords, c.textureSize), c.copy)
            << c.name;
    }

    // Turned a quarter: the same corners in another order.
    Quad turned = Placed(0, 0, 64, 64, 0, 0, 64, 64, square);
    const Point3<float> corners[4] = {turned.corners[1], turned.corners[3], turned.corners[0],
                                      turned.corners[2]};
    EXPECT_FALSE(QuadBatch::TexelExactCheck(corners, turned.texCoords, square));
    // Sheared texture coordinates.
    turned.texCoords[4] += 1.0f / 256.0f;
    EXPECT_FALSE(QuadBatch::TexelExactCheck(turned.corners, turned.texCoords, square));
}
} // namespace
