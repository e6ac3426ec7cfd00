// CursorSimple::Init, the base form: visible from the start.
#include "CursorSimple.h"

#include "FileManager.h"
#include "ImageManagerOpenGL.h"

namespace Velmora
{
void CursorSimple::Init(const char* imageName)
{
    visible = true;
    if (imageName)
    {
        image = ImageManagerOpenGL::instance.Load(imageName, 0, nullptr, HEAP_DEFAULT, theFiles, HEAP_TEMP);
    }
}
} // namespace Velmora
