// CursorSimple::Draw, the later form: drawn whenever the picture is loaded, whatever the visible
// flag says.
#include "CursorSimple.h"

#include "ColorRGBA8.h"
#include "ImageOpenGL.h"
#include "MouseManagerManyMouse.h"

namespace Velmora
{
void CursorSimple::Draw()
{
    if (!image)
    {
        return;
    }
    const Point2<int>& position = MouseManagerManyMouse::mouse.position;
    image->Draw(Point2<float>(static_cast<float>(position.x), static_cast<float>(position.y)),
                COLOR_RGBA8_WHITE, 0.0f);
}
} // namespace Velmora
