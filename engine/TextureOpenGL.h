#pragma once
// One OpenGL 2D texture made from a bitmap. Main thread only, with the context current.

#include "Allocator.h"
#include "Bitmap.h"
#include "HeapID.h"
#include "TextureCommon.h"

namespace Velmora
{
class TextureOpenGL : public TextureCommon
{
public:
    TextureOpenGL() {}

    // Generates the texture name (none is an assertion). True.
    bool Init(HeapID heap);
    // The same, remembering a data block (whose pixels the bitmap adopted) and its allocator.
    bool Init(void* data, Allocator* allocator, HeapID heap);
    // Deletes the texture name and releases the data block; the bitmap is not touched.
    void Deinit();
    // Uploads the bitmap (asserted) and keeps it, sampled clamped to the edge and linear (clamped
    // and nearest without OpenGL 1.2), and tells the screen whether every pixel is opaque; false,
    // with the previous bitmap kept, for a format that cannot be uploaded.
    bool BitmapSet(Bitmap* bitmap);
    // Uploads the kept bitmap's pixels again, telling the screen whether they are all opaque;
    // false for a format that cannot be uploaded.
    bool BitmapUpdate();
    // Releases the bitmap's pixels and the data block.
    void UnnecessaryBitmapDataDeallocate();
    // The upload parameters of a format; outputs written only when true.
    static bool ParametersGet(Bitmap::Format format, int* internalFormat, unsigned* pixelFormat,
                              unsigned* pixelType);
    // Whether every pixel of the bitmap's packed rows has full alpha (formats without alpha
    // always; formats that cannot be uploaded never).
    static bool OpaqueCheck(const Bitmap* bitmap);

    void* data = nullptr;
    Allocator* dataAllocator = nullptr;

private:
    void DataRelease();
    // Sampling of the bound texture.
    static void SamplingApply();
};
} // namespace Velmora
