/*
 * Hands each shadow piece to the screen as one textured quad.
 */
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
    for (int i = 0; i < pieceCount; ++i)
    {
        const Piece& p = pieces[i];
        // The strip runs a, c, b, d, so its two triangles share the edge between c and b;
        // texCoords must keep the same order.
        const Point3<float> corners[4] = {p.a, p.c, p.b, p.d};
        const float texCoords[8] = {p.s0, p.t0, p.s0, p.t1, p.s1, p.t0, p.s1, p.t1};
        screen.QuadAdd(texture->TextureIDGet(), corners, texCoords, color);
    }
}
} // namespace Velmora
