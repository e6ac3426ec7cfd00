/*
 * Walks a JSON document of textures one member per Update, loading each picture or numbered frame
 * it names. The delegate owns the parsed document only while loading: DocumentOpen reads it, and
 * EntryStep deletes it once past the last member. Loading and releasing share EntryTexturesApply,
 * so both derive the same texture names from a member. Cancel works from the document while it is
 * held, whereas Unload reads it anew because a finished load no longer has it.
 */
#include "LoaderIterativeDelegateTextureResourceFile.h"

#include "Allocator.h"
#include "Debug.h"
#include "FileManager.h"
#include "JSONParser.h"
#include "SpriteAnimation.h"
#include "TextureManagerOpenGL.h"
#include "UTF8.h"

#include <algorithm>

namespace Velmora
{
void LoaderIterativeDelegateTextureResourceFile::Init(JSONValue* newItem)
{
    LoaderIterativeDelegate::Init(newItem);
    // Frees a document left by an unfinished load, but not the textures loaded from it; Cancel
    // gives those back.
    DocumentDelete();
    specificationIterator = JSONValue::ObjectIterator();
    entriesLoaded = 0;
    finished = false;
}

bool LoaderIterativeDelegateTextureResourceFile::FilenameGet(JSONValue* fromItem, char* buffer,
                                                             unsigned long size)
{
    const char* name = FilenameTextGet(fromItem);
    if (!name)
    {
        WarningPrintf(
            "LoaderIterativeDelegateTextureResourceFile::FilenameGet -- Texture resource filename not "
            "specified.\n");
        return false;
    }
    return UTF8Strncpy(buffer, name, size);
}

JSONValue* LoaderIterativeDelegateTextureResourceFile::DocumentRead(const char* name)
{
    JSONParser parser;
    JSONValue* document = parser.GraphicsPathLoad(name, theFiles, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0);
    // The callers walk members, so a document that parses to an array or a plain value is freed
    // here and treated as unreadable.
    if (document && !document->ObjectCheck())
    {
        document->Deinit();
        delete document;
        document = nullptr;
    }
    return document;
}

void LoaderIterativeDelegateTextureResourceFile::Update()
{
    // More than a shortcut: the document is deleted after the last member, so without this test
    // the next Update would open it again and load everything a second time.
    if (finished)
    {
        return;
    }
    if (!specifications)
    {
        DocumentOpen();
        return;
    }
    EntryStep();
}

void LoaderIterativeDelegateTextureResourceFile::DocumentOpen()
{
    char name[NAME_SIZE];
    if (!FilenameGet(item, name, sizeof(name)))
    {
        finished = true;
        return;
    }
    specifications = DocumentRead(name);
    if (!specifications)
    {
        WarningPrintf("LoaderIterativeDelegateTextureResourceFile::Update -- Unable to get texture file "
                      "specifications.\n");
        finished = true;
        return;
    }
    specificationIterator = specifications->ObjectBegin();
}

void LoaderIterativeDelegateTextureResourceFile::EntryStep()
{
    if (!specificationIterator.WithinCheck())
    {
        // Set together with the deletion: without a document ProgressGet goes by finished alone,
        // and would fall from 100 back to 0 if it were still false.
        finished = true;
        DocumentDelete();
        return;
    }
    EntryTexturesApply(specificationIterator.Key(), specificationIterator.Value(), true);
    ++entriesLoaded;
    specificationIterator.Next();
}

void LoaderIterativeDelegateTextureResourceFile::EntryTexturesApply(const char* key, JSONValue* entry,
                                                                    bool load)
{
    TextureManagerOpenGL& textures = TextureManagerOpenGL::instance;
    if (!entry->ObjectCheck())
    {
        // A plain member names one picture.
        if (load)
        {
            textures.Load(key, 0, theAllocatorBitmapData, HEAP_DEFAULT, theFiles, HEAP_TEMP);
        }
        else
        {
            textures.Unload(key, theFiles);
        }
        return;
    }
    const char* base = *entry->Get("Filename");
    // The frames the level's texture reads (VornTexture): true, text and an absent count are one.
    const int frameCount = SpriteAnimation::NumberedFrameCountRead(entry->Get("FrameCount"));
    char frame[NAME_SIZE];
    // Frames count from 1 with at least three digits: a base of "walk" and a count of 3 give
    // "walk/001", "walk/002" and "walk/003". Without a "Filename" text base is null and the loop
    // does not run.
    for (int i = 1; base && i <= frameCount; ++i)
    {
        // A name that does not fit is skipped when loading and when releasing alike, so no frame
        // is given back that was not asked for.
        if (!UTF8Snprintf(frame, sizeof(frame), "%s/%03d", base, i))
        {
            continue;
        }
        if (load)
        {
            textures.Load(frame, 0, theAllocatorBitmapData, HEAP_DEFAULT, theFiles, HEAP_TEMP);
        }
        else
        {
            textures.Unload(frame, theFiles);
        }
    }
}

void LoaderIterativeDelegateTextureResourceFile::EntriesRelease(JSONValue* document, int count)
{
    JSONValue::ObjectIterator iterator = document->ObjectBegin();
    // Members come in the same order as in EntryStep, so with 2 of 5 loaded exactly those two are
    // released.
    for (int i = 0; i < count && iterator.WithinCheck(); ++i, iterator.Next())
    {
        EntryTexturesApply(iterator.Key(), iterator.Value(), false);
    }
}

float LoaderIterativeDelegateTextureResourceFile::ProgressGet()
{
    if (!specifications)
    {
        return finished ? 100.0f : 0.0f;
    }
    int count = specifications->SizeGet();
    if (count <= 0)
    {
        return 100.0f;
    }
    // One of 4 members gives 25; a member weighs the same however many frames it names.
    return static_cast<float>(entriesLoaded) / static_cast<float>(count) * 100.0f;
}

void LoaderIterativeDelegateTextureResourceFile::Cancel()
{
    if (specifications)
    {
        EntriesRelease(specifications, entriesLoaded);
        DocumentDelete();
    }
    specificationIterator = JSONValue::ObjectIterator();
    entriesLoaded = 0;
    finished = false;
}

void LoaderIterativeDelegateTextureResourceFile::Unload(JSONValue* unloadItem)
{
    char name[NAME_SIZE];
    if (!FilenameGet(unloadItem, name, sizeof(name)))
    {
        return;
    }
    // What is given back follows the document as it reads now, so it has to name the same textures
    // as when the item was loaded.
    JSONValue* document = DocumentRead(name);
    if (!document)
    {
        return;
    }
    EntriesRelease(document, document->SizeGet());
    document->Deinit();
    delete document;
}

void LoaderIterativeDelegateTextureResourceFile::DocumentDelete()
{
    if (specifications)
    {
        specifications->Deinit();
        delete specifications;
        // Update and ProgressGet take null as not open, and the destructor can call this again
        // after Cancel without a second delete.
        specifications = nullptr;
    }
}
} // namespace Velmora
