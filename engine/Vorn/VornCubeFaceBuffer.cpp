/*
 * Mirrors the grid's cube faces in a vertex array and a device buffer, and draws the listed ones
 * grouped by texture. Sync compares each cell with the state it was last written from and uploads
 * the changed stretches. FaceAdd then turns a cell and slot into six indices in its texture's
 * group, and Draw or OpaqueDraw issues one call per group and empties it. FaceAdd depends on an
 * earlier Sync having sized the cells, and its indices are positions in that layout.
 */
#include <epoxy/gl.h>

#include "Vorn/VornCubeFaceBuffer.h"

#include "Debug.h"
#include "Platform/Screen.h"
#include "Vorn/VornCubeOpenGL.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Velmora
{
namespace
{
// The cube's corners of each slot, as a strip (as the cube's own Draw gives them).
const int SLOT_CORNERS[VornCubeFaceBuffer::SLOT_COUNT][4] = {
    {1, 0, 2, 3}, {1, 5, 0, 4}, {0, 4, 3, 7}, {3, 7, 2, 6}};
// Matched by position to each slot's corners: on the left side corner 1, at the top, gets v 0 and
// corner 5 below it gets v 1.
const float SLOT_TEX_COORDS[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
} // namespace

bool VornCubeFaceBuffer::CellCurrentCheck(const CellState& state, const VornCubeOpenGL* cube,
                                          bool coloursUsed)
{
    if (state.cube != cube)
    {
        return false;
    }
    if (!cube)
    {
        return true;
    }
    // A bytewise comparison can at worst call equal values different, such as 0 and -0, which
    // costs only a rewrite.
    if (memcmp(state.corners, cube->vertices, sizeof(state.corners)) != 0)
    {
        return false;
    }
    const ColorRGBA8& colour = cube->color;
    // When a red, green or blue change is passed over, the stored colour stays old, so a later
    // Sync with coloursUsed still finds the difference.
    return state.colour.alpha == colour.alpha &&
           (!coloursUsed || (state.colour.red == colour.red && state.colour.green == colour.green &&
                             state.colour.blue == colour.blue));
}

void VornCubeFaceBuffer::CellWrite(int cell, const VornCubeOpenGL* cube)
{
    CellState& state = cells[cell];
    Vertex* out = &vertices[static_cast<size_t>(cell) * CORNERS_PER_CELL];
    state.cube = cube;
    if (!cube)
    {
        // With all sixteen corners at one point, any triangle drawn from an empty cell has no
        // area.
        memset(out, 0, sizeof(Vertex) * CORNERS_PER_CELL);
        return;
    }
    memcpy(state.corners, cube->vertices, sizeof(state.corners));
    state.colour = cube->color;
    const Point3<float> centre = cube->CentreGet();
    const ColorRGBA8& colour = cube->color;
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        for (int i = 0; i < 4; ++i)
        {
            const Point3<float>& corner = cube->vertices[SLOT_CORNERS[slot][i]];
            out[slot * 4 + i] = Vertex{
                corner.x, corner.y, corner.z,   SLOT_TEX_COORDS[i][0], SLOT_TEX_COORDS[i][1], centre.x,
                centre.y, centre.z, colour.red, colour.green,          colour.blue,           colour.alpha};
        }
    }
}

void VornCubeFaceBuffer::BufferMake(int cellCount)
{
    if (!buffer)
    {
        GLuint name = 0;
        glGenBuffers(1, &name);
        buffer = name;
    }
    cells.assign(static_cast<size_t>(cellCount), CellState{});
    vertices.assign(static_cast<size_t>(cellCount) * CORNERS_PER_CELL, Vertex{});
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Allocates the full size at once, since the glBufferSubData calls in RangeUpload can only
    // fill existing storage, not enlarge it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.empty() ? nullptr : vertices.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void VornCubeFaceBuffer::RangeUpload(int firstCell, int endCell)
{
    // endCell is exclusive, and Sync must have bound the buffer already. Cells 2 to 5 (endCell 5)
    // start at vertex 32 and cover 48 vertices.
    const size_t first = static_cast<size_t>(firstCell) * CORNERS_PER_CELL;
    const size_t count = static_cast<size_t>(endCell - firstCell) * CORNERS_PER_CELL;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Vertex)),
                    static_cast<GLsizeiptr>(count * sizeof(Vertex)), &vertices[first]);
}

void VornCubeFaceBuffer::Sync(const Table<VornCubeOpenGL*>& cubes, bool coloursUsed)
{
    const int cellCount = cubes.SizeGet();
    const bool made = !buffer || static_cast<int>(cells.size()) != cellCount;
    if (made)
    {
        BufferMake(cellCount);
    }
    cellsWritten = 0;
    int runStart = -1;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (int cell = 0; cell < cellCount; ++cell)
    {
        const VornCubeOpenGL* cube = cubes[cell];
        const bool current = !made && CellCurrentCheck(cells[cell], cube, coloursUsed);
        if (!current)
        {
            CellWrite(cell, cube);
            ++cellsWritten;
            // Neighbouring changed cells share one upload. If cells 3, 4, 5 and 9 of ten change,
            // the uploads are 3 up to 6 and 9 up to 10; the second is sent after the loop, as no
            // unchanged cell ends it.
            runStart = runStart < 0 ? cell : runStart;
        }
        else if (runStart >= 0)
        {
            RangeUpload(runStart, cell);
            runStart = -1;
        }
    }
    if (runStart >= 0)
    {
        RangeUpload(runStart, cellCount);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

VornCubeFaceBuffer::Group& VornCubeFaceBuffer::GroupGet(unsigned texture)
{
    // Faces listed in a row with the same texture skip the search. An index is kept, not a
    // pointer, because push_back may move the groups.
    if (lastGroup >= 0 && groups[static_cast<size_t>(lastGroup)].texture == texture)
    {
        return groups[static_cast<size_t>(lastGroup)];
    }
    for (size_t i = 0; i < groups.size(); ++i)
    {
        if (groups[i].texture == texture)
        {
            lastGroup = static_cast<int>(i);
            return groups[i];
        }
    }
    groups.push_back(Group{texture, {}});
    lastGroup = static_cast<int>(groups.size() - 1);
    return groups.back();
}

void VornCubeFaceBuffer::FaceAdd(unsigned texture, int cell, Slot slot)
{
    QUIB_ASSERT(cell >= 0 && cell < static_cast<int>(cells.size()));
    QUIB_ASSERT(slot >= 0 && slot < SLOT_COUNT);
    // Cell 2 with SLOT_FRONT starts at 2 * 16 + 2 * 4 = 40 and lists 40, 41, 42, 42, 41, 43.
    const uint32_t first = static_cast<uint32_t>(cell * CORNERS_PER_CELL + slot * 4);
    // The strip's triangles (0, 1, 2) and (2, 1, 3).
    const uint32_t quad[6] = {first, first + 1, first + 2, first + 2, first + 1, first + 3};
    std::vector<uint32_t>& indices = GroupGet(texture).indices;
    indices.insert(indices.end(), quad, quad + 6);
    ++listedCount;
}

void VornCubeFaceBuffer::Draw(const Fade& fade)
{
    GroupsDraw(fade, false);
}

void VornCubeFaceBuffer::OpaqueDraw(const Fade& fade)
{
    GroupsDraw(fade, true);
}

void VornCubeFaceBuffer::GroupsDraw(const Fade& fade, bool opaqueOnly)
{
    Screen& screen = Screen::instance;
    order.clear();
    for (Group& group : groups)
    {
        if (!group.indices.empty() && (!opaqueOnly || screen.TextureOpaqueCheck(group.texture)))
        {
            order.push_back(&group);
        }
    }
    if (order.empty())
    {
        return;
    }
    // Pointers are sorted and groups keeps its own order, so lastGroup still refers to the same
    // texture. The pointers hold because no group is added during a draw.
    std::sort(order.begin(), order.end(),
              [](const Group* a, const Group* b) { return a->texture < b->texture; });
    screen.WorldDrawPrepare(fade.shaded, fade.centre, fade.fromDistance, fade.toDistance);
    // The buffer must be bound before the attribute calls: each one records the current buffer and
    // reads its last argument as a byte offset into it.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const GLsizei stride = sizeof(Vertex);
    glVertexAttribPointer(screen.VertexAttributePositionLocationGet(), 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(screen.VertexAttributeTexCoord0LocationGet(), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(screen.VertexAttributeCentreLocationGet(), 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, centreX)));
    // GL_TRUE scales the colour bytes to the range 0 to 1, so 255 arrives as 1.0.
    glVertexAttribPointer(screen.VertexAttributeColorLocationGet(), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, red)));
    for (Group* group : order)
    {
        GroupDraw(group);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void VornCubeFaceBuffer::GroupDraw(Group* group)
{
    Screen& screen = Screen::instance;
    screen.TextureBind(group->texture);
    // Every listed face has full alpha: over an opaque texture blending would change nothing.
    screen.TrianglesDraw(static_cast<int>(group->indices.size()), GL_UNSIGNED_INT, group->indices.data(),
                         screen.TextureOpaqueCheck(group->texture));
    ++screen.drawCallCount;
    screen.polygonCount += static_cast<int>(group->indices.size() / 3);
    // A face is six indices: 60 indices are ten faces and 20 polygons. Both counts must be taken
    // before the clear, which empties the list but keeps its memory for the next frame's faces.
    listedCount -= static_cast<int>(group->indices.size() / 6);
    group->indices.clear();
}

const VornCubeFaceBuffer::Vertex* VornCubeFaceBuffer::CornersGet(int cell, Slot slot) const
{
    QUIB_ASSERT(cell >= 0 && cell < static_cast<int>(cells.size()));
    // The pointer goes into vertices, so it lasts only until a Sync with a new grid size or a
    // Deinit.
    return &vertices[static_cast<size_t>(cell) * CORNERS_PER_CELL + static_cast<size_t>(slot) * 4];
}

void VornCubeFaceBuffer::Deinit()
{
    if (buffer)
    {
        GLuint name = buffer;
        glDeleteBuffers(1, &name);
        buffer = 0;
    }
    // Swapping with an empty vector gives the memory back, which clear would not. Groups go too,
    // so lastGroup has to be reset with them.
    std::vector<CellState>().swap(cells);
    std::vector<Vertex>().swap(vertices);
    std::vector<Group>().swap(groups);
    std::vector<Group*>().swap(order);
    lastGroup = -1;
    listedCount = 0;
    cellsWritten = 0;
}
} // namespace Velmora
