#include "SpriteManager.h"

#include "Debug.h"
#include "SpriteAnimation.h"
#include "SpriteResourceFile.h"
#include "UTF8.h"

#include <cstring>
#include <string>

namespace Velmora
{
SpriteManager SpriteManager::instance;

namespace
{
void NamesDeinit(Table<char*>* names)
{
    for (int i = 0; i < names->SizeGet(); ++i)
    {
        StringDelete((*names)[i]);
    }
    names->Clear();
    names->Deinit();
}
} // namespace

void SpriteManager::Init()
{
    initialized = true;
    resourceFiles.allocator = theAllocatorDefault;
    resourceFilesFailed.allocator = theAllocatorDefault;
    animationsMissing.allocator = theAllocatorDefault;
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
    NamesDeinit(&resourceFilesFailed);
    NamesDeinit(&animationsMissing);
}

bool SpriteManager::NameListedCheck(const Table<char*>& names, const char* text)
{
    for (int i = 0; i < names.SizeGet(); ++i)
    {
        if (strcmp(names[i], text) == 0)
        {
            return true;
        }
    }
    return false;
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
    // A file that failed once stays unread: a sprite asks for it again at each change.
    if (NameListedCheck(resourceFilesFailed, name))
    {
        return;
    }
    file = new SpriteResourceFile;
    if (file->Init(name))
    {
        resourceFiles.Add(file);
        return;
    }
    file->Deinit();
    delete file;
    resourceFilesFailed.Add(StringClone(name));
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
    ResourceFileSpecificationsLoad(spriteResourceFile);
    SpriteResourceFile* file = ResourceFileGet(spriteResourceFile);
    if (!file)
    {
        return nullptr;
    }
    SpriteAnimation* animation = file->AnimationLoad(animationName);
    if (!animation)
    {
        std::string missing = std::string(spriteResourceFile) + "\n" + animationName;
        if (!NameListedCheck(animationsMissing, missing.c_str()))
        {
            WarningPrintf("SpriteManager -- Unable to find sprite animation \"%s\" in resource file \"%s\"\n",
                          animationName, spriteResourceFile);
            animationsMissing.Add(StringClone(missing.c_str()));
        }
        ResourceFileSpecificationsUnload(spriteResourceFile);
        return nullptr;
    }
    return animation;
}

void SpriteManager::AnimationUnload(SpriteAnimation* animation)
{
    QUIB_ASSERT(animation);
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
    if (!file || file->preloadCount <= 0)
    {
        return;
    }
    file->AllUnload();
    ResourceFileSpecificationsUnload(name);
}
} // namespace Velmora
