/*
 * Spreads the loading of a sprite resource file over many updates. Update opens the file first and
 * then walks its definitions with animationIterator, one animation per call. resourceFile doubles
 * as the state: null means not open yet or failed, and animationsLoaded tells Cancel how much to
 * give back. Cancel and Unload share FileRelease, one for a partial load and the other for a
 * complete one.
 */
#include "LoaderIterativeDelegateSpriteResourceFile.h"

#include "Debug.h"
#include "SpriteManager.h"
#include "SpriteResourceFile.h"
#include "UTF8.h"

namespace Velmora
{
void LoaderIterativeDelegateSpriteResourceFile::Init(JSONValue* newItem)
{
    LoaderIterativeDelegate::Init(newItem);
    // Drops the pointer without giving any count back, so a load still in progress has to be
    // cancelled before Init.
    resourceFile = nullptr;
    animationIterator = JSONValue::ObjectIterator();
    animationsLoaded = 0;
    finished = false;
}

bool LoaderIterativeDelegateSpriteResourceFile::FilenameGet(JSONValue* fromItem, char* buffer,
                                                            unsigned long size)
{
    const char* name = FilenameTextGet(fromItem);
    if (!name)
    {
        WarningPrintf(
            "LoaderIterativeDelegateSpriteResourceFile::FilenameGet -- Sprite resource filename not "
            "specified.\n");
        return false;
    }
    return UTF8Strncpy(buffer, name, size);
}

void LoaderIterativeDelegateSpriteResourceFile::Update()
{
    if (finished)
    {
        return;
    }
    if (!resourceFile)
    {
        FileOpen();
        return;
    }
    AnimationStep();
}

void LoaderIterativeDelegateSpriteResourceFile::FileOpen()
{
    char name[NAME_SIZE];
    if (!FilenameGet(item, name, sizeof(name)))
    {
        finished = true;
        return;
    }
    SpriteManager::instance.ResourceFileSpecificationsLoad(name);
    resourceFile = SpriteManager::instance.ResourceFileGet(name);
    if (!resourceFile || !resourceFile->definitions || !resourceFile->definitions->ObjectCheck())
    {
        // A document that is not an object holds no animations: the count goes back at once.
        if (resourceFile)
        {
            SpriteManager::instance.ResourceFileSpecificationsUnload(name);
        }
        // With the pointer null and finished set, Cancel has nothing to release and ProgressGet
        // reports 100.
        resourceFile = nullptr;
        finished = true;
        return;
    }
    animationIterator = resourceFile->definitions->ObjectBegin();
}

void LoaderIterativeDelegateSpriteResourceFile::AnimationStep()
{
    if (!animationIterator.WithinCheck())
    {
        finished = true;
        return;
    }
    SpriteManager::instance.AnimationLoad(resourceFile->name, animationIterator.Key());
    // Counts members visited, whatever came of the load; FileRelease skips an animation it cannot
    // find.
    ++animationsLoaded;
    animationIterator.Next();
}

float LoaderIterativeDelegateSpriteResourceFile::ProgressGet()
{
    if (!resourceFile)
    {
        return finished ? 100.0f : 0.0f;
    }
    int count = resourceFile->definitions->SizeGet();
    if (count <= 0)
    {
        return 100.0f;
    }
    // With 3 of 8 animations loaded this gives 37.5. It reaches 100 one Update before finished is
    // set, because the end is only noticed on the following step.
    return static_cast<float>(animationsLoaded) / static_cast<float>(count) * 100.0f;
}

void LoaderIterativeDelegateSpriteResourceFile::FileRelease(SpriteResourceFile* file, int count)
{
    // The file's own count is held throughout, so the file outlives its animations' release.
    JSONValue::ObjectIterator iterator = file->definitions->ObjectBegin();
    // The walk follows the same order as AnimationStep, so the first count members are the ones
    // already loaded.
    for (int i = 0; i < count && iterator.WithinCheck(); ++i, iterator.Next())
    {
        if (SpriteAnimation* animation = file->AnimationGet(iterator.Key()))
        {
            SpriteManager::instance.AnimationUnload(animation);
        }
    }
    SpriteManager::instance.ResourceFileSpecificationsUnload(file->name);
}

void LoaderIterativeDelegateSpriteResourceFile::Cancel()
{
    if (resourceFile)
    {
        FileRelease(resourceFile, animationsLoaded);
        resourceFile = nullptr;
    }
    // The iterator walked definitions that the release may have freed, so it is reset as well.
    animationIterator = JSONValue::ObjectIterator();
    animationsLoaded = 0;
    finished = false;
}

void LoaderIterativeDelegateSpriteResourceFile::Unload(JSONValue* unloadItem)
{
    char name[NAME_SIZE];
    if (!FilenameGet(unloadItem, name, sizeof(name)))
    {
        return;
    }
    // Looks the file up by name instead of using resourceFile, so an item can be unloaded after
    // the delegate has moved on to another one.
    SpriteResourceFile* file = SpriteManager::instance.ResourceFileGet(name);
    if (!file || !file->definitions || !file->definitions->ObjectCheck())
    {
        return;
    }
    FileRelease(file, file->definitions->SizeGet());
}
} // namespace Velmora
