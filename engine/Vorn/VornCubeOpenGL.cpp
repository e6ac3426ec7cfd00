#include "Vorn/VornCubeOpenGL.h"

#include "TextureOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornTexture.h"

namespace Velmora
{
void VornCubeOpenGL::DrawFace(Face face, int c0, int c1, int c2, int c3)
{
    VornTexture* texture = faceTextures[face];
    TextureOpenGL* frame = texture ? texture->QuibTextureGet() : nullptr;
    if (!frame)
    {
        return;
    }
    const Point3<float> corners[4] = {vertices[c0], vertices[c1], vertices[c2], vertices[c3]};
    VornManagerOpenGL::instance.CubeFaceAdd(frame->TextureIDGet(), corners, color);
}
} // namespace Velmora
