/*
 * Turns a texture name into an uploaded, counted OpenGL texture. Load asks the counter first; on a
 * miss it tries LoadOptimized, which inflates a file, checks its header and uses the pixels in
 * place, and then LoadFromBitmap. Whichever texture results is registered and its pixel memory
 * dropped. The two loaders and CloneCreate register nothing themselves. The inflated block changes
 * hands on the way: LoadOptimizedDataHelper allocates it, LoadOptimized frees it when the header
 * is refused, and otherwise the texture owns it.
 */
#include "TextureManagerOpenGL.h"

#include "Bitmap.h"
#include "BitmapManagerDefault.h"
#include "Debug.h"
#include "FileManager.h"
#include "Platform/Screen.h"
#include "LittleEndian.h"
#include "Memory.h"
#include "TextureOpenGL.h"
#include "UTF8.h"

#include <cstdint>
#include <cstring>
#include <zlib.h>

namespace Velmora
{
namespace
{
const size_t TEXTURE_PATH_SIZE = 260;
const size_t TEX_HEADER_SIZE = 12;
// Raw deflate cannot expand data by more than about 1032 to 1; a stated size beyond that, or
// beyond the largest picture the engine handles, belongs to a damaged file.
const uint64_t INFLATE_RATIO_MAX = 1032;
const uint64_t PAYLOAD_SIZE_MAX = 1ull << 30;

voidpf ZLibAllocate(voidpf opaque, uInt items, uInt size)
{
    // Points at the local heap variable of LoadOptimizedDataHelper, which outlives the stream.
    HeapID heap = *static_cast<HeapID*>(opaque);
    return _QuibMallocEx(static_cast<size_t>(items) * size, heap, 8);
}

void ZLibDeallocate(voidpf, voidpf address)
{
    QuibFree(address);
}

} // namespace

TextureManagerOpenGL TextureManagerOpenGL::instance;

bool TextureManagerOpenGL::PayloadCheck(const void* payloadData, size_t payloadSize)
{
    const unsigned char* payload = static_cast<const unsigned char*>(payloadData);
    // The minimum size also keeps the subtraction in the last check from wrapping below zero.
    if (!payload || payloadSize < TEX_HEADER_SIZE)
    {
        return false;
    }
    uint32_t format = LittleEndian32Get(payload);
    uint32_t width = LittleEndian32Get(payload + 4);
    uint32_t height = LittleEndian32Get(payload + 8);
    // Both sides must fit an int, because they are cast to one for Point2 below and again in
    // LoadOptimized.
    if (format >= Bitmap::FORMAT_COUNT || width == 0 || height == 0 || width > INT32_MAX ||
        height > INT32_MAX)
    {
        return false;
    }
    size_t pixelBytes = Bitmap::DataSizeGet(Point2<int>(static_cast<int>(width), static_cast<int>(height)),
                                            static_cast<Bitmap::Format>(format));
    // A payload of 76 bytes leaves 64 after the header, which a 4 by 4 RGBA8 picture exactly
    // fills; 5 by 4 would need 80 and is refused. Bytes left over after the pixels are accepted.
    return pixelBytes != 0 && pixelBytes <= payloadSize - TEX_HEADER_SIZE;
}

void TextureManagerOpenGL::Deinit()
{
    TextureManagerCommon::Deinit();
}

TextureOpenGL* TextureManagerOpenGL::Load(const char* name, int flags, Allocator*, HeapID heap,
                                          FileManager* fileManager, HeapID tempHeap)
{
    // A hit takes a reference and returns without touching a file, so flags and heaps matter only
    // to the call that really loads.
    TextureOpenGL* texture = static_cast<TextureOpenGL*>(counter.Increment(name, fileManager));
    if (texture)
    {
        return texture;
    }
    // A texture every cube face loads warns of a broken picture once a run.
    WarningOnceScope once(name);
    // The pixels live only until the upload.
    Allocator* dataAllocator = theAllocatorHeaps[tempHeap];
    texture = LoadOptimized(name, flags, dataAllocator, heap, fileManager, tempHeap);
    if (!texture)
    {
        texture = LoadFromBitmap(name, flags, dataAllocator, heap, fileManager, tempHeap);
    }
    if (!texture)
    {
        WarningPrintf("TextureManagerOpenGL::Load -- Unable to load texture: %s\n", name);
        return nullptr;
    }
    // Only a success is registered: a failed name is tried again by the next Load, and unloading
    // it by name finds nothing.
    counter.Add(name, fileManager, texture, nullptr);
    texture->UnnecessaryBitmapDataDeallocate();
    return texture;
}

TextureOpenGL* TextureManagerOpenGL::LoadOptimized(const char* name, int, Allocator* allocator, HeapID heap,
                                                   FileManager* fileManager, HeapID tempHeap)
{
    char path[TEXTURE_PATH_SIZE];
    // A path that cannot be formatted counts as a missing file, so Load goes on to the picture.
    if (!UTF8Snprintf(path, sizeof(path), "%s.tex", name))
    {
        return nullptr;
    }
    size_t payloadSize = 0;
    unsigned char* payload = static_cast<unsigned char*>(
        LoadOptimizedDataHelper(path, allocator, fileManager, tempHeap, &payloadSize));
    if (!payload)
    {
        return nullptr;
    }
    if (!PayloadCheck(payload, payloadSize))
    {
        allocator->Deallocate(payload);
        return nullptr;
    }
    Bitmap::Format format = static_cast<Bitmap::Format>(LittleEndian32Get(payload));
    Point2<int> size(static_cast<int>(LittleEndian32Get(payload + 4)),
                     static_cast<int>(LittleEndian32Get(payload + 8)));
    Bitmap* bitmap = BitmapManagerDefault::instance.BitmapCreate(format, heap);
    QUIB_ASSERT(bitmap);
    // The bitmap's pixels start 12 bytes into the payload, so the payload has to outlive the
    // bitmap's use of them.
    bitmap->DataSet(payload + TEX_HEADER_SIZE, size, format);
    TextureOpenGL* texture = Screen::instance.TextureCreate(heap);
    QUIB_ASSERT(texture);
    // From here the texture owns the payload and gives it back to this allocator in DataRelease;
    // it must not be freed here any more.
    texture->Init(payload, allocator, heap);
    if (!texture->BitmapSet(bitmap))
    {
        // Kept for its size; the texture stays without a picture.
        texture->bitmap = bitmap;
    }
    return texture;
}

TextureOpenGL* TextureManagerOpenGL::LoadFromBitmap(const char* name, int flags, Allocator* allocator,
                                                    HeapID heap, FileManager* fileManager, HeapID tempHeap)
{
    if (!BitmapManagerDefault::instance.ExistsCheck(name, fileManager))
    {
        return nullptr;
    }
    Bitmap* bitmap = BitmapManagerDefault::instance.Load(name, allocator, heap, fileManager, tempHeap);
    if (!bitmap)
    {
        DebugPrintf("TextureManagerOpenGL::Load -- Unable to load bitmap for texture: \"%s\"\n", name);
        return nullptr;
    }
    // Has to happen before BitmapSet, which uploads the pixels as they stand.
    if (!(flags & LOAD_FLAG_UNPREMULTIPLIED))
    {
        bitmap->PreMultiplyAlpha();
    }
    TextureOpenGL* texture = Screen::instance.TextureCreate(heap);
    if (!texture)
    {
        BitmapManagerDefault::instance.Unload(bitmap);
        return nullptr;
    }
    // No data block is handed over, unlike in LoadOptimized: these pixels belong to the bitmap
    // alone.
    texture->Init(heap);
    texture->BitmapSet(bitmap);
    return texture;
}

void* TextureManagerOpenGL::LoadOptimizedDataHelper(const char* path, Allocator* allocator,
                                                    FileManager* fileManager, HeapID tempHeap,
                                                    size_t* payloadSize)
{
    if (!fileManager->GraphicsPathExistsCheck(path))
    {
        return nullptr;
    }
    unsigned long fileSize = 0;
    unsigned char* file = static_cast<unsigned char*>(fileManager->GraphicsPathFileLoad(
        path, &fileSize, theAllocatorHeaps[tempHeap], tempHeap, nullptr, 0));
    if (!file)
    {
        return nullptr;
    }
    if (fileSize < 4)
    {
        theAllocatorHeaps[tempHeap]->Deallocate(file);
        return nullptr;
    }
    // The file starts with the inflated size in four little-endian bytes; the rest is the
    // compressed stream.
    uint64_t size = LittleEndian32Get(file);
    uint64_t compressedSize = fileSize - 4;
    // Checked before allocating, so that a damaged size field cannot demand a huge block. With 10
    // compressed bytes the limit is 10 * 1032 + 1024 = 11344. The upper bound also keeps the cast
    // of size to uInt exact.
    if (size == 0 || size > PAYLOAD_SIZE_MAX || size > compressedSize * INFLATE_RATIO_MAX + 1024)
    {
        theAllocatorHeaps[tempHeap]->Deallocate(file);
        return nullptr;
    }
    unsigned char* block = static_cast<unsigned char*>(allocator->Allocate(static_cast<size_t>(size)));

    HeapID heap = tempHeap;
    z_stream stream;
    memset(&stream, 0, sizeof(stream));
    stream.zalloc = ZLibAllocate;
    stream.zfree = ZLibDeallocate;
    stream.opaque = &heap;
    bool good = false;
    // Negative window bits select raw deflate, without a zlib header or checksum, with a 32 KB
    // window.
    if (inflateInit2(&stream, -15) == Z_OK)
    {
        stream.next_in = file + 4;
        stream.avail_in = static_cast<uInt>(compressedSize);
        stream.next_out = block;
        stream.avail_out = static_cast<uInt>(size);
        int result = inflate(&stream, Z_FINISH);
        // Input left over means the stream ended early or did not fit the block, and the file is
        // refused. A stream that ends short of the stated size passes; total_out then gives the
        // caller the real length, which is what PayloadCheck measures against.
        good = (result == Z_OK || result == Z_STREAM_END) && stream.avail_in == 0;
        if (payloadSize)
        {
            *payloadSize = static_cast<size_t>(stream.total_out);
        }
        // inflateEnd stands first so that it runs, and frees zlib's state, even when good is
        // already false.
        good = inflateEnd(&stream) == Z_OK && good;
    }
    theAllocatorHeaps[tempHeap]->Deallocate(file);
    if (!good)
    {
        allocator->Deallocate(block);
        return nullptr;
    }
    return block;
}

TextureOpenGL* TextureManagerOpenGL::CloneCreate(TextureOpenGL* sourceTexture, Allocator* dataAllocator,
                                                 HeapID heap)
{
    QUIB_ASSERT(sourceTexture);
    QUIB_ASSERT(dataAllocator);
    TextureOpenGL* texture = Screen::instance.TextureCreate(heap);
    texture->Init(heap);
    // A source without a bitmap gives a valid texture without a picture, not null.
    if (!sourceTexture->bitmap)
    {
        return texture;
    }
    Bitmap* clone =
        sourceTexture->bitmap->DataGet() ? sourceTexture->bitmap->Clone(dataAllocator, heap) : nullptr;
    if (!clone)
    {
        // The new texture was never registered, so Unload finds no entry and destroys it at once.
        Unload(texture);
        return nullptr;
    }
    texture->BitmapSet(clone);
    if (!texture->bitmap)
    {
        // A format that cannot be uploaded: the clone stays with the texture all the same.
        texture->bitmap = clone;
    }
    return texture;
}
} // namespace Velmora
