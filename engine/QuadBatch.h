#pragma once
// The textured quads gathered for one draw call: their corners (position, texture coordinates,
// premultiplied colour) and the triangle indices that cover them, all of one texture. Storage
// only; the screen submits it. Add never fails: the caller draws and clears a full batch first.
// TexelExactCheck reads only its arguments and may be called from any thread; the rest is main
// thread only.

#include "ColorRGBA8.h"
#include "Point2.h"
#include "Point3.h"

#include <cstdint>

namespace Velmora
{
class QuadBatch
{
public:
    // One corner as the device reads it.
    struct Vertex
    {
        float x, y, z;
        float u, v;
        float red, green, blue, alpha;
    };
    static const int QUADS_MAX = 2048;

    QuadBatch();

    // Appends a quad given as a triangle strip (top-left, bottom-left, top-right, bottom-right)
    // with its texture coordinates as four (u, v) pairs; the colour is straight alpha and stored
    // premultiplied. Adding to a full batch is an assertion.
    void Add(const Point3<float> corners[4], const float texCoords[8], const ColorRGBA8& colour);
    // Whether a quad placed in pixels (strip order as for Add) copies its texture one texel to a
    // pixel: an axis-aligned rectangle with corners on pixel boundaries, its texture coordinates
    // starting on a texel boundary of a texture of textureSize and spanning as many texels as
    // the quad spans pixels, the same way round. Every pixel of such a quad reads a texel at its
    // centre, so nearest and linear filtering give the same picture. False for an empty size.
    static bool TexelExactCheck(const Point3<float> corners[4], const float texCoords[8],
                                const Point2<int>& textureSize);
    // Forgets the quads; the texture stays.
    void Clear()
    {
        quadCount = 0;
        coloursOpaque = true;
    }
    bool EmptyCheck() const { return quadCount == 0; }
    bool FullCheck() const { return quadCount == QUADS_MAX; }
    int QuadCountGet() const { return quadCount; }
    const Vertex* VerticesGet() const { return vertices; }
    // Six indices per quad: two triangles sharing the strip's diagonal.
    const uint16_t* IndicesGet() const { return indices; }

    // The texture name of the quads gathered.
    unsigned texture = 0;
    // Whether every quad gathered passed TexelExactCheck.
    bool texelExact = false;
    // Whether every colour gathered has full alpha (true while empty).
    bool coloursOpaque = true;

private:
    Vertex vertices[QUADS_MAX * 4];
    uint16_t indices[QUADS_MAX * 6];
    int quadCount = 0;
};
} // namespace Velmora
