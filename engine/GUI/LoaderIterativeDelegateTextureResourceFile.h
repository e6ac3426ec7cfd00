#pragma once
// Loader delegate "TextureResourceFile": the first step reads the textures document named by
// "Filename" (behind the graphics search paths), every later step loads the textures of one of
// its members (a picture name, or {"FrameCount", "Filename"} for the frames "%s/%03u" from 1, as
// many as the level's texture reads: SpriteAnimation::NumberedFrameCountRead),
// and the step past the last member finishes and releases the document. Main thread only.

#include "JSONValue.h"
#include "LoaderIterativeDelegate.h"

namespace Velmora
{
class LoaderIterativeDelegateTextureResourceFile : public LoaderIterativeDelegate
{
public:
    static const int NAME_SIZE = 260;

    ~LoaderIterativeDelegateTextureResourceFile() override { DocumentDelete(); }
    void Init(JSONValue* newItem) override;
    // One step; nothing once finished. Without a name, or with a document that cannot be read
    // (warning), it finishes at once.
    void Update() override;
    bool FinishedCheck() override { return finished; }
    // Members loaded / member count x 100; 0 before the document is open, 100 for an empty one.
    float ProgressGet() override;
    // Gives back the textures of the members loaded so far and releases the document; not
    // finished afterwards.
    void Cancel() override;
    // Reads the document again and gives back one count of every texture it names; textures the
    // manager does not hold are left alone. Nothing when the document cannot be read.
    void Unload(JSONValue* unloadItem) override;

    // The document's name for the item into buffer; false (after a warning when "Filename" is
    // not a string) when there is none or it does not fit.
    virtual bool FilenameGet(JSONValue* fromItem, char* buffer, unsigned long size);

    // Owned while loading.
    JSONValue* specifications = nullptr;
    JSONValue::ObjectIterator specificationIterator;
    int entriesLoaded = 0;
    bool finished = false;

private:
    void DocumentOpen();
    void EntryStep();
    void DocumentDelete();
    // The document of that name when it is an object (owned by the caller), else null.
    static JSONValue* DocumentRead(const char* name);
    // Loads (load true) or gives back the textures of one member.
    static void EntryTexturesApply(const char* key, JSONValue* entry, bool load);
    // The same for the first count members of document.
    static void EntriesRelease(JSONValue* document, int count);
};
} // namespace Velmora
