// CursorSimple::Init, the form that loads the picture only and leaves the visible flag alone.
#include "CursorSimple.h"

#include "FileManager.h"
#include "ImageManagerOpenGL.h"

namespace Velmora
{
void CursorSimple::Init(const char* imageName)
{
    if (imageName)
    {
        image = ImageManagerOpenGL::instance.Load(imageName, 0, nullptr, HEAP_DEFAULT, theFiles, HEAP_TEMP);
    }
}
} // namespace Velmora
