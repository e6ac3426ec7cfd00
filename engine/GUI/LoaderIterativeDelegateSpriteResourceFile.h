#pragma once
// Loader delegate "SpriteResourceFile": the first step opens the sprite resource file named by
// "Filename" (one count of its definitions), every later step loads one of its animations, and
// the step past the last animation finishes. Main thread only.

#include "JSONValue.h"
#include "LoaderIterativeDelegate.h"

namespace Velmora
{
class SpriteResourceFile;

class LoaderIterativeDelegateSpriteResourceFile : public LoaderIterativeDelegate
{
public:
    static const int NAME_SIZE = 260;

    void Init(JSONValue* newItem) override;
    // One step; nothing once finished. Without a name or a readable file it finishes at once.
    void Update() override;
    bool FinishedCheck() override { return finished; }
    // Animations loaded / animation count x 100; 0 before the file is open, 100 for a file
    // without animations.
    float ProgressGet() override;
    // Gives back the animations loaded so far and the file's count; not finished afterwards.
    void Cancel() override;
    // Gives back what a complete load of the item took: one count of each of its animations that
    // is loaded and one count of the file. Nothing when the sprite manager does not hold the file.
    void Unload(JSONValue* unloadItem) override;

    // The sprite resource file's name for the item into buffer; false (after a warning when
    // "Filename" is not a string) when there is none or it does not fit.
    virtual bool FilenameGet(JSONValue* fromItem, char* buffer, unsigned long size);

    SpriteResourceFile* resourceFile = nullptr;
    JSONValue::ObjectIterator animationIterator;
    int animationsLoaded = 0;
    bool finished = false;

protected:
    // Gives back one count of the first count animations of file and one count of the file.
    static void FileRelease(SpriteResourceFile* file, int count);

private:
    void FileOpen();
    void AnimationStep();
};
} // namespace Velmora
