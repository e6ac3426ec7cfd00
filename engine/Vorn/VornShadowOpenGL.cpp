#include <epoxy/gl.h>

#include "Vorn/VornShadowOpenGL.h"

#include "Platform/Screen.h"
#include "TextureOpenGL.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
void VornShadowOpenGL::Draw()
{
    if (!visible || !texture || !sprite || !sprite->VisibleCheck() || pieceCount == 0)
    {
        return;
    }
    Screen& screen = Screen::instance;
    screen.ModelViewMatrixFlush(false);
    screen.ColorPreMultiplyAlphaSet(color, false);
    screen.VertexAttributesEnabledSet(3);
    glBindTexture(GL_TEXTURE_2D, texture->TextureIDGet());
    for (int i = 0; i < pieceCount; ++i)
    {
        const Piece& p = pieces[i];
        const float strip[20] = {p.a.x, p.a.y, p.a.z, p.s0, p.t0, p.c.x, p.c.y, p.c.z, p.s0, p.t1,
                                 p.b.x, p.b.y, p.b.z, p.s1, p.t0, p.d.x, p.d.y, p.d.z, p.s1, p.t1};
        glVertexAttribPointer(screen.VertexAttributePositionLocationGet(), 3, GL_FLOAT, GL_FALSE,
                              5 * sizeof(float), strip);
        glVertexAttribPointer(screen.VertexAttributeTexCoord0LocationGet(), 2, GL_FLOAT, GL_FALSE,
                              5 * sizeof(float), strip + 3);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        screen.polygonCount += 2;
    }
}
} // namespace Velmora
