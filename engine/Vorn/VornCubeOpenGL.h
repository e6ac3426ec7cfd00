#pragma once
// The cube the map, CubeCreate and the games make: gives each face, a textured four-vertex strip
// in the cube's colour, to the world manager, which draws opaque faces grouped by texture (from
// its face buffer when the cube sits in its cell and the face has its usual corners) and a
// see-through face in its place (VornManagerOpenGL::CubeFaceAdd). Main thread only, with the
// OpenGL context current while drawing. A face whose texture has no current frame draws nothing.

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
