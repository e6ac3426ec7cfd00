#include "QuadBatch.h"

#include "Debug.h"

#include <cmath>

namespace Velmora
{
namespace
{
// How far from a whole pixel or texel a coordinate may lie and still count as on it: a pixel
// centre then reads its texel at most this far from the texel's centre, which changes a linear
// sample by less than one step of an 8-bit channel.
const float TEXEL_SLACK = 1.0f / 512.0f;

bool WholeCheck(float value)
{
    return std::fabs(value - std::nearbyint(value)) <= TEXEL_SLACK;
}

bool NearCheck(float a, float b)
{
    return std::fabs(a - b) <= TEXEL_SLACK;
}
} // namespace

QuadBatch::QuadBatch()
{
    for (int quad = 0; quad < QUADS_MAX; ++quad)
    {
        const uint16_t first = static_cast<uint16_t>(quad * 4);
        uint16_t* out = indices + quad * 6;
        // The strip's triangles (0, 1, 2) and (2, 1, 3).
        out[0] = first;
        out[1] = static_cast<uint16_t>(first + 1);
        out[2] = static_cast<uint16_t>(first + 2);
        out[3] = static_cast<uint16_t>(first + 2);
        out[4] = static_cast<uint16_t>(first + 1);
        out[5] = static_cast<uint16_t>(first + 3);
    }
}

bool QuadBatch::TexelExactCheck(const Point3<float> corners[4], const float texCoords[8],
                                const Point2<int>& textureSize)
{
    if (textureSize.x <= 0 || textureSize.y <= 0)
    {
        return false;
    }
    // Corners 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right.
    const bool upright = corners[0].x == corners[1].x && corners[2].x == corners[3].x &&
                         corners[0].y == corners[2].y && corners[1].y == corners[3].y;
    const bool textureUpright = texCoords[0] == texCoords[2] && texCoords[4] == texCoords[6] &&
                                texCoords[1] == texCoords[5] && texCoords[3] == texCoords[7];
    if (!upright || !textureUpright)
    {
        return false;
    }
    const float width = static_cast<float>(textureSize.x);
    const float height = static_cast<float>(textureSize.y);
    const float u0 = texCoords[0] * width;
    const float u1 = texCoords[4] * width;
    const float v0 = texCoords[1] * height;
    const float v1 = texCoords[3] * height;
    const bool onPixels = WholeCheck(corners[0].x) && WholeCheck(corners[2].x) && WholeCheck(corners[0].y) &&
                          WholeCheck(corners[1].y);
    const bool onTexels = WholeCheck(u0) && WholeCheck(v0);
    const bool sameSpan =
        NearCheck(u1 - u0, corners[2].x - corners[0].x) && NearCheck(v1 - v0, corners[1].y - corners[0].y);
    return onPixels && onTexels && sameSpan;
}

void QuadBatch::Add(const Point3<float> corners[4], const float texCoords[8], const ColorRGBA8& colour)
{
    QUIB_ASSERT(quadCount < QUADS_MAX);
    coloursOpaque = coloursOpaque && colour.alpha == 255;
    const float alpha = colour.alpha / 255.0f;
    const float red = colour.red / 255.0f * alpha;
    const float green = colour.green / 255.0f * alpha;
    const float blue = colour.blue / 255.0f * alpha;
    Vertex* out = vertices + quadCount * 4;
    for (int i = 0; i < 4; ++i)
    {
        out[i] = Vertex{corners[i].x, corners[i].y, corners[i].z, texCoords[i * 2], texCoords[i * 2 + 1], red,
                        green,        blue,         alpha};
    }
    ++quadCount;
}
} // namespace Velmora
