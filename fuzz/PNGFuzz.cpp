// PNG files through the engine's reader; a picture it accepts is measured for opaque bounds.
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "FileRAM.h"
#include "FuzzSupport.h"
#include "Memory.h"

using namespace Velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    FileRAM file;
    file.Init(data, size);
    Bitmap* bitmap = BitmapLoaderPNG::instance.Load(&file, theAllocatorBitmapData, HEAP_DEFAULT, HEAP_TEMP);
    if (bitmap)
    {
        bitmap->OpaqueBoundsGet(nullptr);
        BitmapManagerDefault::instance.Unload(bitmap);
    }
    return 0;
}
