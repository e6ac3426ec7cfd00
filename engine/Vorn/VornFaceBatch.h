#pragma once
// The world's opaque cube faces of one drawing pass, held and drawn together: one draw per
// texture and colour (in the order each was first used) instead of one per face, so a software
// renderer does not rebuild its state at every face. Faces of one group keep their order; with
// the depth test the picture is the same, but where two faces of different groups lie at exactly
// the same depth the later group wins. Main thread only, with the OpenGL context current at Flush.
//
// Failures: none; Add outside Begin and Flush is the caller's slip and draws nothing until the
// next Flush. Flush with nothing held draws nothing. The held vertices' memory is kept for the
// next pass.

#include "ColorRGBA8.h"
#include "Point3.h"

#include <cstddef>
#include <vector>

namespace Velmora
{
class VornFaceBatch
{
public:
    // Faces given to Add from now on are held until Flush.
    void Begin() { open = true; }
    bool OpenCheck() const { return open; }
    // A face as the four-vertex strip a, b, c, d (texture coordinates (0, 0), (0, 1), (1, 0),
    // (1, 1)) in the GL texture with the colour.
    void Add(unsigned texture, const ColorRGBA8& color, const Point3<float>& a, const Point3<float>& b,
             const Point3<float>& c, const Point3<float>& d);
    // Draws every held face, each group as one list of triangles, and stops holding.
    void Flush();

private:
    struct Group
    {
        unsigned texture = 0;
        ColorRGBA8 color;
        // Five floats a vertex: position, texture coordinates.
        std::vector<float> vertices;
    };
    Group& GroupGet(unsigned texture, const ColorRGBA8& color);

    std::vector<Group> groups;
    size_t last = 0;
    bool open = false;
};
} // namespace Velmora
