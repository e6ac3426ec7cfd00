#pragma once
// Loads bitmap fonts "Fonts/<name>" by name and shares them, counted per name and file manager.
// Main thread only.

#include "FileReferenceCounter.h"
#include "HeapID.h"

namespace Velmora
{
class FileManager;
class Font;
class FontBitmap;

class FontManager
{
public:
    FontManager() {}
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    void Init(HeapID heap);
    // Destroys every font still loaded, whatever its count.
    void Deinit();
    // The counted font of (name, files) with one more user, loaded on first use; null after a
    // warning when it cannot be loaded (each of a name's warnings once a run). The document and
    // pictures are always read from theFiles; files only keys the count.
    Font* Load(const char* name, FileManager* files);
    // The counted font or null; the count is not changed.
    Font* Get(const char* name, FileManager* files);
    // One user less; the last destroys the font. Nothing for a font that is not loaded.
    void Unload(const char* name, FileManager* files);
    // One user less of a counted font; a font that is not counted is destroyed at once. Asserts
    // font.
    void Unload(Font* font);

    static FontManager instance;

    HeapID heap = HEAP_DEFAULT;
    FileReferenceCounter counter;

private:
    FontBitmap* LoadHelper(const char* name);
    static void FontDestroy(Font* font);
};
} // namespace Velmora
