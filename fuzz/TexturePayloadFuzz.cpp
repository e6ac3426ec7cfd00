// The payload of ".tex" and ".img" files: the payload checks, then the loaders with the payload
// in a container, and the opaque-bounds look-up of a private image (which keeps its pixels).
#include "FuzzSupport.h"
#include "ImageManagerOpenGL.h"
#include "ImageOpenGL.h"
#include "Memory.h"
#include "TextureManagerOpenGL.h"
#include "TextureOpenGL.h"

using namespace Velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::MemoryFiles& files = Fuzz::Start();
    const bool texture = TextureManagerOpenGL::PayloadCheck(data, size);
    const bool image = ImageManagerOpenGL::PayloadCheck(data, size);
    const std::string container = Fuzz::ContainerMake(data, size);
    if (texture)
    {
        files.Set("Graphics/Fuzz.tex", container);
        TextureOpenGL* loaded =
            TextureManagerOpenGL::instance.Load("Fuzz", 0, nullptr, HEAP_DEFAULT, theFiles, HEAP_TEMP);
        if (loaded)
        {
            TextureManagerOpenGL::instance.Unload(loaded);
        }
        files.Remove("Graphics/Fuzz.tex");
    }
    if (image)
    {
        files.Set("Graphics/Fuzz.img", container);
        ImageOpenGL* loaded = ImageManagerOpenGL::instance.Load("Fuzz", ImageManagerOpenGL::LOAD_FLAG_PRIVATE,
                                                                nullptr, HEAP_DEFAULT, theFiles, HEAP_TEMP);
        if (loaded)
        {
            loaded->OpaqueBoundsGet(nullptr);
            ImageManagerOpenGL::instance.Unload(loaded);
        }
        files.Remove("Graphics/Fuzz.img");
    }
    return 0;
}
