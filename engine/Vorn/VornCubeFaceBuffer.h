#pragma once
// The world's cube faces kept on the device: one vertex buffer with a range of sixteen corners
// per cell of the grid (the top, left, front and right faces of the cell's cube, four corners
// each, placed in world space with the cube's centre and colour). The buffer is made on the first
// draw of a level; after that only the cells whose cube, corners or colour changed are written
// again. Each frame the faces to show are listed with the texture of their current frame and drawn
// with one call per texture, in ascending order of texture name and, within a texture, in the
// order listed. Only full-alpha faces are listed, so faces of an opaque texture cover what is
// behind them whatever the order.
//
// Nothing here fails: without cells nothing is drawn; FaceAdd of a cell or slot outside the grid
// is an assertion. Deinit deletes the device buffer and may be called any number of times; the next
// Sync makes it again. Main thread only, with the OpenGL context current for Sync, Draw and Deinit.

#include "ColorRGBA8.h"
#include "Point3.h"
#include "Table.h"

#include <cstdint>
#include <vector>

namespace Velmora
{
class VornCubeOpenGL;

class VornCubeFaceBuffer
{
public:
    // The faces a cube can show, in buffer order.
    enum Slot
    {
        SLOT_TOP = 0,
        SLOT_LEFT = 1,
        SLOT_FRONT = 2,
        SLOT_RIGHT = 3,
        SLOT_COUNT = 4
    };
    static const int CORNERS_PER_CELL = SLOT_COUNT * 4;

    // One corner as the device reads it; the colour is straight alpha.
    struct Vertex
    {
        float x, y, z;
        float u, v;
        float centreX, centreY, centreZ;
        uint8_t red, green, blue, alpha;
    };

    // The distance fade the faces are shaded with, or none.
    struct Fade
    {
        bool shaded;
        Point3<float> centre;
        float fromDistance;
        float toDistance;
    };

    VornCubeFaceBuffer() {}
    VornCubeFaceBuffer(const VornCubeFaceBuffer&) = delete;
    VornCubeFaceBuffer& operator=(const VornCubeFaceBuffer&) = delete;

    // Brings the device copy in step with the grid: a new grid size rewrites every cell, otherwise
    // only the cells whose cube, corners or colour changed (the colour's red, green and blue count
    // only when coloursUsed, since a shading fade replaces them).
    void Sync(const Table<VornCubeOpenGL*>& cubes, bool coloursUsed);
    // Lists a face of the cell's cube for the next Draw.
    void FaceAdd(unsigned texture, int cell, Slot slot);
    // Draws the listed faces with the screen's world program, then forgets them; faces of an
    // opaque texture (ScreenOpenGL::TextureOpaqueCheck) are drawn without blending. Adds 2 to the
    // polygon count per face.
    void Draw(const Fade& fade);
    // The same for the listed faces of opaque textures only; the others stay listed.
    void OpaqueDraw(const Fade& fade);
    // Deletes the device buffer and forgets every cell.
    void Deinit();

    // The cells written by the last Sync (all of them when the buffer was made).
    int CellsWrittenGet() const { return cellsWritten; }
    // The corners of a cell's slot as last written (four of them).
    const Vertex* CornersGet(int cell, Slot slot) const;
    bool ListedCheck() const { return listedCount != 0; }

private:
    // What a cell's corners were made from.
    struct CellState
    {
        const VornCubeOpenGL* cube;
        Point3<float> corners[8];
        ColorRGBA8 colour;
    };
    struct Group
    {
        unsigned texture;
        std::vector<uint32_t> indices;
    };

    static bool CellCurrentCheck(const CellState& state, const VornCubeOpenGL* cube, bool coloursUsed);
    void CellWrite(int cell, const VornCubeOpenGL* cube);
    void BufferMake(int cellCount);
    void RangeUpload(int firstCell, int endCell);
    Group& GroupGet(unsigned texture);
    void GroupsDraw(const Fade& fade, bool opaqueOnly);
    void GroupDraw(Group* group);

    std::vector<Vertex> vertices;
    std::vector<CellState> cells;
    std::vector<Group> groups;
    std::vector<Group*> order;
    unsigned buffer = 0;
    int lastGroup = -1;
    int listedCount = 0;
    int cellsWritten = 0;
};
} // namespace Velmora
