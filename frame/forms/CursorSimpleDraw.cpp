// CursorSimple::Draw, the base form: drawn while visible.
#include "CursorSimple.h"

#include "ColorRGBA8.h"
#include "ImageOpenGL.h"
#include "MouseManagerManyMouse.h"

namespace Velmora
{
void CursorSimple::Draw()
{
    if (!visible || !image)
    {
        return;
    }
    const Point2<int>& position = MouseManagerManyMouse::mouse.position;
    image->Draw(Point2<float>(static_cast<float>(position.x), static_cast<float>(position.y)),
                COLOR_RGBA8_WHITE, 0.0f);
}
} // namespace Velmora
