#pragma once
// The registry of textures loaded by name, shared and counted per (name, file manager).
// Main thread only.

#include "FileReferenceCounter.h"
#include "HeapID.h"

namespace Velmora
{
class FileManager;
class TextureOpenGL;

class TextureManagerCommon
{
public:
    TextureManagerCommon() {}
    virtual ~TextureManagerCommon() {}

    void Init(HeapID heap);
    // Destroys every registered texture whatever its count, then empties the registry.
    virtual void Deinit();
    // Releases one reference of a shared texture, destroying it with the last; a texture that is
    // not registered (private) is destroyed at once. Asserts texture.
    void Unload(TextureOpenGL* texture);
    // The same for the texture registered under the name; nothing when there is none.
    void Unload(const char* name, FileManager* fileManager);

    FileReferenceCounter counter;
};
} // namespace Velmora
