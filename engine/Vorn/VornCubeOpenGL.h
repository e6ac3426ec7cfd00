#pragma once
// The cube the map, CubeCreate and the games make: draws a face as one textured four-vertex
// strip in the cube's colour, or, while the world manager draws its cubes and the colour is
// opaque, gives the face to its face batch (a see-through face first has the batch drawn). Main thread only,
// with the OpenGL context current while drawing. A face whose texture has no current frame draws nothing.

#include "Vorn/VornCubeCommon.h"

namespace Velmora
{
class VornCubeOpenGL : public VornCubeCommon
{
public:
    VornCubeOpenGL() {}

    // Corner c0 gets texture coordinates (0, 0), c1 (0, 1), c2 (1, 0), c3 (1, 1).
    void DrawFace(Face face, int c0, int c1, int c2, int c3) override;
};
} // namespace Velmora
