#pragma once
// The shadow's drawing: every piece as one textured four-vertex strip in the shadow's colour.
// Main thread only, with the OpenGL context current.

#include "Vorn/VornShadowCommon.h"

namespace Velmora
{
class VornShadowOpenGL : public VornShadowCommon
{
public:
    VornShadowOpenGL() {}

    // Nothing unless the shadow and its sprite are visible.
    void Draw();
};
} // namespace Velmora
