/*
 * Returns the image's count once; the cleared pointer makes a repeated Deinit do nothing.
 */
#include "CursorSimple.h"

#include "ImageManagerOpenGL.h"

namespace Velmora
{
void CursorSimple::Deinit()
{
    if (image)
    {
        ImageManagerOpenGL::instance.Unload(image);
        image = nullptr;
    }
}
} // namespace Velmora
