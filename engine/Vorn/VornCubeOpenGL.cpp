#include <epoxy/gl.h>

#include "Vorn/VornCubeOpenGL.h"

#include "Platform/Screen.h"
#include "TextureOpenGL.h"
#include "Vorn/VornFaceBatch.h"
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
    Screen& screen = Screen::instance;
    VornFaceBatch& batch = VornManagerOpenGL::instance.faceBatch;
    if (batch.OpenCheck() && color.alpha == 255)
    {
        batch.Add(frame->TextureIDGet(), color, vertices[c0], vertices[c1], vertices[c2], vertices[c3]);
        screen.polygonCount += 2;
        return;
    }
    if (batch.OpenCheck())
    {
        // A see-through face blends over what lies behind it: the faces before it first.
        batch.Flush();
        batch.Begin();
    }
    screen.ModelViewMatrixFlush(false);
    screen.ColorPreMultiplyAlphaSet(color, false);
    screen.VertexAttributesEnabledSet(3);
    const Point3<float>& a = vertices[c0];
    const Point3<float>& b = vertices[c1];
    const Point3<float>& c = vertices[c2];
    const Point3<float>& d = vertices[c3];
    const float strip[20] = {a.x, a.y, a.z, 0.0f, 0.0f, b.x, b.y, b.z, 0.0f, 1.0f,
                             c.x, c.y, c.z, 1.0f, 0.0f, d.x, d.y, d.z, 1.0f, 1.0f};
    glBindTexture(GL_TEXTURE_2D, frame->TextureIDGet());
    glVertexAttribPointer(screen.VertexAttributePositionLocationGet(), 3, GL_FLOAT, GL_FALSE,
                          5 * sizeof(float), strip);
    glVertexAttribPointer(screen.VertexAttributeTexCoord0LocationGet(), 2, GL_FLOAT, GL_FALSE,
                          5 * sizeof(float), strip + 3);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    screen.polygonCount += 2;
}
} // namespace Velmora
