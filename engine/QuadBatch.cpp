#include "QuadBatch.h"

#include "Debug.h"

namespace Velmora
{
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

void QuadBatch::Add(const Point3<float> corners[4], const float texCoords[8], const ColorRGBA8& colour)
{
    QUIB_ASSERT(quadCount < QUADS_MAX);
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
