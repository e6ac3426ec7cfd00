#pragma once
// Loads textures by name, from a pre-processed ".tex" file when there is one, else from the PNG
// picture, and shares them. Main thread only, with the OpenGL context current.

#include "Allocator.h"
#include "HeapID.h"
#include "TextureManagerCommon.h"

#include <cstddef>

namespace Velmora
{
class FileManager;
class TextureOpenGL;

class TextureManagerOpenGL : public TextureManagerCommon
{
public:
    // Flag bit 0 of Load: keep a PNG's colours unpremultiplied.
    static const int LOAD_FLAG_UNPREMULTIPLIED = 1;

    TextureManagerOpenGL() {}

    void Deinit() override;
    // The shared texture of (name, fileManager), loaded on first use; its pixel data are released
    // once uploaded. Null after a warning when neither "<name>.tex" nor "<name>.png" can be read;
    // what a load of the name warns of is warned once a run (a name every cube face loads).
    TextureOpenGL* Load(const char* name, int flags, Allocator* allocator, HeapID heap,
                        FileManager* fileManager, HeapID tempHeap);
    // The ".tex" path of Load (not registered); null when the file is missing or refused.
    TextureOpenGL* LoadOptimized(const char* name, int flags, Allocator* allocator, HeapID heap,
                                 FileManager* fileManager, HeapID tempHeap);
    // The PNG path of Load (not registered); null when the picture is missing or unreadable.
    TextureOpenGL* LoadFromBitmap(const char* name, int flags, Allocator* allocator, HeapID heap,
                                  FileManager* fileManager, HeapID tempHeap);
    // The inflated payload of a ".tex" or ".img" file (path with extension, behind the graphics
    // paths) in a block of allocator owned by the caller, its length in *payloadSize when given;
    // null, with no message, when the file is missing, damaged or would inflate past its stated
    // size.
    void* LoadOptimizedDataHelper(const char* path, Allocator* allocator, FileManager* fileManager,
                                  HeapID tempHeap, size_t* payloadSize = nullptr);
    // Whether a ".tex" payload names a known format and a positive size whose pixels lie inside
    // it. Any thread.
    static bool PayloadCheck(const void* payload, size_t payloadSize);
    // A private copy of source with a copy of its pixels (the source must still hold them);
    // null when the copy cannot be made. Asserts both arguments.
    TextureOpenGL* CloneCreate(TextureOpenGL* source, Allocator* dataAllocator, HeapID heap);

    static TextureManagerOpenGL instance;
};
} // namespace Velmora
