/*
 * Collects cube faces as triangle vertices, grouped by texture and colour, and draws each group
 * with one call. Add finds or makes the group and appends six vertices. Flush draws the groups in
 * the order they were made and empties them, but keeps the groups for the next pass.
 */
#include <epoxy/gl.h>

#include "Vorn/VornFaceBatch.h"

#include "Platform/Screen.h"

namespace Velmora
{
namespace
{
void VertexAdd(std::vector<float>& to, const Point3<float>& p, float u, float v)
{
    to.insert(to.end(), {p.x, p.y, p.z, u, v});
}
} // namespace

// The group used last is tried first, so a run of like faces skips the search. The reference holds
// until a new group is pushed, which may move the vector.
VornFaceBatch::Group& VornFaceBatch::GroupGet(unsigned texture, const ColorRGBA8& color)
{
    if (last < groups.size() && groups[last].texture == texture && groups[last].color == color)
    {
        return groups[last];
    }
    for (last = 0; last < groups.size(); ++last)
    {
        if (groups[last].texture == texture && groups[last].color == color)
        {
            return groups[last];
        }
    }
    groups.push_back(Group());
    groups.back().texture = texture;
    groups.back().color = color;
    return groups.back();
}

void VornFaceBatch::Add(unsigned texture, const ColorRGBA8& color, const Point3<float>& a,
                        const Point3<float>& b, const Point3<float>& c, const Point3<float>& d)
{
    std::vector<float>& to = GroupGet(texture, color).vertices;
    // The strip's two triangles, turning the same way as the strip draws them.
    VertexAdd(to, a, 0.0f, 0.0f);
    VertexAdd(to, b, 0.0f, 1.0f);
    VertexAdd(to, c, 1.0f, 0.0f);
    VertexAdd(to, c, 1.0f, 0.0f);
    VertexAdd(to, b, 0.0f, 1.0f);
    VertexAdd(to, d, 1.0f, 1.0f);
}

void VornFaceBatch::Flush()
{
    open = false;
    Screen& screen = Screen::instance;
    for (Group& group : groups)
    {
        if (group.vertices.empty())
        {
            continue;
        }
        screen.ModelViewMatrixFlush(false);
        screen.ColorPreMultiplyAlphaSet(group.color, false);
        screen.VertexAttributesEnabledSet(3);
        glBindTexture(GL_TEXTURE_2D, group.texture);
        // The attribute pointers are addresses into this vector, read when glDrawArrays runs, so
        // the vertices are cleared after the draw.
        const float* data = group.vertices.data();
        glVertexAttribPointer(screen.VertexAttributePositionLocationGet(), 3, GL_FLOAT, GL_FALSE,
                              5 * sizeof(float), data);
        glVertexAttribPointer(screen.VertexAttributeTexCoord0LocationGet(), 2, GL_FLOAT, GL_FALSE,
                              5 * sizeof(float), data + 3);
        // Five floats a vertex: two faces hold 60 floats and draw 12 vertices.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(group.vertices.size() / 5));
        group.vertices.clear();
    }
}
} // namespace Velmora
