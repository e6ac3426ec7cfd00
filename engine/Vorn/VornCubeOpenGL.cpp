/*
 * Sends one cube face to the world manager by one of two routes. A face with its usual corners is
 * first offered as a listed face, known by cube and side. If the manager does not take it, or the
 * corners differ, the four positions and the cube's colour are handed over instead.
 */
#include "Vorn/VornCubeOpenGL.h"

#include "TextureOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornTexture.h"

namespace Velmora
{
namespace
{
// The corners the cube's Draw gives each face (none for the bottom and back).
const int USUAL_CORNERS[VornCubeCommon::FACE_COUNT][4] = {{1, 0, 2, 3}, {-1, -1, -1, -1}, {1, 5, 0, 4},
                                                          {0, 4, 3, 7}, {3, 7, 2, 6},     {-1, -1, -1, -1}};

bool UsualCornersCheck(VornCubeCommon::Face face, int c0, int c1, int c2, int c3)
{
    const int* usual = USUAL_CORNERS[face];
    return usual[0] == c0 && usual[1] == c1 && usual[2] == c2 && usual[3] == c3;
}
} // namespace

void VornCubeOpenGL::DrawFace(Face face, int c0, int c1, int c2, int c3)
{
    VornTexture* texture = faceTextures[face];
    TextureOpenGL* frame = texture ? texture->QuibTextureGet() : nullptr;
    if (!frame)
    {
        return;
    }
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    // The corner test comes first because the listed call carries no corners.
    if (UsualCornersCheck(face, c0, c1, c2, c3) && world.CubeFaceListedAdd(this, face, frame->TextureIDGet()))
    {
        return;
    }
    const Point3<float> corners[4] = {vertices[c0], vertices[c1], vertices[c2], vertices[c3]};
    world.CubeFaceAdd(frame->TextureIDGet(), corners, color);
}
} // namespace Velmora
