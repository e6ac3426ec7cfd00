/*
 * Releases textures by reference count and tears the registry down. Both Unload forms end in the
 * pointer one, which frees the extra block, then the bitmap, then the texture, because the
 * bitmap's pixels may lie in a block the texture owns.
 */
#include "TextureManagerCommon.h"

#include "BitmapManagerDefault.h"
#include "Debug.h"
#include "Memory.h"
#include "TextureOpenGL.h"

namespace Velmora
{
void TextureManagerCommon::Init(HeapID heap)
{
    counter.Init(heap);
}

void TextureManagerCommon::Deinit()
{
    // Each pass drops one reference, so a texture counted three times takes three passes.
    while (counter.SizeGet() > 0)
    {
        Unload(static_cast<TextureOpenGL*>(counter.LastGet().Value()->data));
    }
    counter.Deinit();
}

void TextureManagerCommon::Unload(TextureOpenGL* texture)
{
    QUIB_ASSERT(texture);
    FileReferenceCounter::Iterator entry;
    if (counter.Get(texture, &entry))
    {
        // Fetched before Decrement, which may remove the entry.
        void* extra = entry.Value()->extra;
        if (!counter.Decrement(texture))
        {
            return;
        }
        if (extra)
        {
            QuibFree(extra);
        }
    }
    if (texture->bitmap)
    {
        BitmapManagerDefault::instance.Unload(texture->bitmap);
        texture->bitmap = nullptr;
    }
    texture->Deinit();
    delete texture;
}

void TextureManagerCommon::Unload(const char* name, FileManager* fileManager)
{
    // A name that is not registered (its load failed) has nothing to release.
    TextureOpenGL* texture = static_cast<TextureOpenGL*>(counter.Get(name, fileManager));
    if (texture)
    {
        Unload(texture);
    }
}
} // namespace Velmora
