#pragma once
// Loads images by name, from a pre-processed ".img" file when there is one, else from the PNG
// picture cut into power-of-two textures; makes sub-images and clones. Main thread only, with the
// OpenGL context current.

#include "Allocator.h"
#include "Box2.h"
#include "HeapID.h"
#include "ImageManagerCommon.h"
#include "Point2.h"

#include <cstddef>

namespace Velmora
{
class FileManager;
class ImageOpenGL;

class ImageManagerOpenGL : public ImageManagerCommon
{
public:
    // Flag bit 0 of Load: a private image (not shared, keeps its pixel data).
    static const int LOAD_FLAG_PRIVATE = 1;
    // Flag bit 1: a PNG picture up to the largest piece size is padded into one texture instead
    // of split into pieces (font pages, whose glyphs then draw from one texture).
    static const int LOAD_FLAG_ONE_TEXTURE = 2;

    ImageManagerOpenGL() {}

    // The shared image of (name, fileManager), loaded on first use, or with flag bit 0 a new
    // private one. A null allocator means the bitmap-data allocator (private) or tempHeap's
    // (shared). Null after a warning when neither "<name>.img" nor "<name>.png" can be read.
    ImageOpenGL* Load(const char* name, int flags, Allocator* allocator, HeapID heap,
                      FileManager* fileManager, HeapID tempHeap);
    // The ".img" path of Load; null when the file is missing or refused.
    ImageOpenGL* LoadOptimized(const char* name, Allocator* allocator, HeapID heap, FileManager* fileManager,
                               HeapID tempHeap);
    // The PNG path of Load; null when the picture is missing or cannot be made into textures.
    ImageOpenGL* LoadFromBitmap(const char* name, int flags, Allocator* allocator, HeapID heap,
                                FileManager* fileManager, HeapID tempHeap);
    // A new image showing the part of source inside box, moved by position, sharing source's
    // textures (source must outlive it); null when no segment overlaps box. Asserts source.
    ImageOpenGL* SubImageCreate(ImageOpenGL* source, const Box2<float>& box, const Point2<float>& position,
                                HeapID heap);
    // A new image with copies of every texture; null when a segment has no pixels to copy.
    ImageOpenGL* CloneCreate(ImageOpenGL* source, Allocator* dataAllocator, HeapID heap);

    // Whether an ".img" payload holds at least one segment of a known format and every segment
    // (header, and pixels for its whole texture) lies inside it. Any thread.
    static bool PayloadCheck(const void* payload, size_t payloadSize);

    static ImageManagerOpenGL instance;
};
} // namespace Velmora
