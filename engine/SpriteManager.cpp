/*
 * Finds sprite resource files by name in a table and balances the counts that keep them alive.
 * Playing an animation first counts or reads its file, then asks the file for the animation;
 * giving it back undoes the two steps in reverse, and a file whose count reaches zero is deleted
 * on the spot. Preloading does the same for a whole file. Two lists of names keep repeated
 * failures from being warned about again. Init must come before the first load, since it gives the
 * table the allocator it needs to grow.
 */
#include "SpriteManager.h"

#include "Debug.h"
#include "SpriteAnimation.h"
#include "SpriteResourceFile.h"

#include <algorithm>
#include <cstring>

namespace Velmora
{
SpriteManager SpriteManager::instance;

void SpriteManager::Init()
{
    initialized = true;
    resourceFiles.allocator = theAllocatorDefault;
}

void SpriteManager::Deinit()
{
    initialized = false;
    for (int i = 0; i < resourceFiles.SizeGet(); ++i)
    {
        resourceFiles[i]->Deinit();
        delete resourceFiles[i];
    }
    resourceFiles.Clear();
    resourceFiles.Deinit();
    // Swapping with an empty vector gives the memory back as well; clear() would keep the
    // capacity.
    std::vector<std::string>().swap(resourceFilesFailed);
    std::vector<std::string>().swap(animationsMissing);
}

bool SpriteManager::NameListedCheck(const std::vector<std::string>& names, const std::string& text)
{
    return std::find(names.begin(), names.end(), text) != names.end();
}

SpriteResourceFile* SpriteManager::ResourceFileGet(const char* name)
{
    QUIB_ASSERT(name);
    for (int i = 0; i < resourceFiles.SizeGet(); ++i)
    {
        if (resourceFiles[i]->name && strcmp(resourceFiles[i]->name, name) == 0)
        {
            return resourceFiles[i];
        }
    }
    return nullptr;
}

void SpriteManager::ResourceFileSpecificationsLoad(const char* name)
{
    SpriteResourceFile* file = ResourceFileGet(name);
    if (file)
    {
        ++file->referenceCount;
        return;
    }
    // A file that failed is read again (it may have been mended), but its faults are named once:
    // a sprite asks for it again at each change.
    const bool faultsNamed = NameListedCheck(resourceFilesFailed, name);
    file = new SpriteResourceFile;
    if (file->Init(name, faultsNamed))
    {
        resourceFiles.Add(file);
        return;
    }
    // Deinit is needed even after a failed Init, which may leave behind a parsed document that is
    // not an object.
    file->Deinit();
    delete file;
    if (!faultsNamed)
    {
        resourceFilesFailed.push_back(name);
    }
}

void SpriteManager::ResourceFileCountDown(SpriteResourceFile* file)
{
    --file->referenceCount;
    if (file->referenceCount <= 0)
    {
        ResourceFileDeinit(file);
    }
}

void SpriteManager::ResourceFileSpecificationsUnload(const char* name)
{
    SpriteResourceFile* file = ResourceFileGet(name);
    if (file)
    {
        ResourceFileCountDown(file);
    }
}

void SpriteManager::ResourceFileDeinit(SpriteResourceFile* file)
{
    int index = resourceFiles.FindIndex(file);
    if (index < 0)
    {
        return;
    }
    file->Deinit();
    delete file;
    resourceFiles.RemoveIndex(index);
}

SpriteAnimation* SpriteManager::AnimationLoad(const char* spriteResourceFile, const char* animationName)
{
    if (!spriteResourceFile || !animationName)
    {
        return nullptr;
    }
    if (animationLoadObserver)
    {
        animationLoadObserver(spriteResourceFile, animationName);
    }
    // For a file not yet loaded the count is 1 after this and 2 after the file's own
    // AnimationLoad; AnimationUnload takes it back to 1 and then 0, which deletes the file.
    ResourceFileSpecificationsLoad(spriteResourceFile);
    SpriteResourceFile* file = ResourceFileGet(spriteResourceFile);
    if (!file)
    {
        return nullptr;
    }
    SpriteAnimation* animation = file->AnimationLoad(animationName);
    if (!animation)
    {
        // The line break keeps the two names apart: without it "ab" with "c" and "a" with "bc"
        // would make the same entry.
        std::string missing = std::string(spriteResourceFile) + "\n" + animationName;
        if (!NameListedCheck(animationsMissing, missing))
        {
            WarningPrintf("%s", AnimationMissingWordsGet(spriteResourceFile, animationName).c_str());
            animationsMissing.push_back(missing);
        }
        ResourceFileSpecificationsUnload(spriteResourceFile);
        return nullptr;
    }
    return animation;
}

std::string SpriteManager::AnimationMissingWordsGet(const char* spriteResourceFile, const char* animationName)
{
    return std::string("SpriteManager -- Unable to find sprite animation \"") + animationName +
           "\" in resource file \"" + spriteResourceFile + "\"\n";
}

void SpriteManager::AnimationUnload(SpriteAnimation* animation)
{
    QUIB_ASSERT(animation);
    // Read before the unload below, which deletes the animation when its last reference goes.
    SpriteResourceFile* file = animation->resourceFile;
    QUIB_ASSERT(file);
    file->AnimationUnload(animation);
    ResourceFileCountDown(file);
}

void SpriteManager::ResourceFileLoad(const char* name)
{
    ResourceFileSpecificationsLoad(name);
    SpriteResourceFile* file = ResourceFileGet(name);
    if (file)
    {
        file->AllLoad();
    }
}

void SpriteManager::ResourceFileUnload(const char* name)
{
    SpriteResourceFile* file = ResourceFileGet(name);
    // Without an outstanding preload, going on would take away a count that belongs to a sprite
    // still using the file.
    if (!file || file->preloadCount <= 0)
    {
        return;
    }
    file->AllUnload();
    ResourceFileSpecificationsUnload(name);
}
} // namespace Velmora
