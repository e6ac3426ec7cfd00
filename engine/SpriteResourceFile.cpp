#include "SpriteResourceFile.h"

#include "Debug.h"
#include "FileManager.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "SpriteAnimation.h"
#include "UTF8.h"

namespace Velmora
{
bool SpriteResourceFile::Init(const char* fileName)
{
    animations.Init(StringComparator, theAllocatorDefault);
    referenceCount = 1;
    preloadCount = 0;
    JSONParser parser;
    definitions =
        theFiles ? parser.GraphicsPathLoad(fileName, theFiles, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0) : nullptr;
    if (!definitions)
    {
        WarningPrintf("SpriteResourceFile::Init -- failed to load sprite resource file: \"%s\"\n", fileName);
        return false;
    }
    // Its animations are its members: any other document holds none.
    if (!definitions->ObjectCheck())
    {
        WarningPrintf("SpriteResourceFile::Init -- sprite resource file \"%s\" is not an object\n", fileName);
        return false;
    }
    name = StringClone(fileName);
    return true;
}

void SpriteResourceFile::AnimationDestroy(AnimationIterator& iterator)
{
    SpriteAnimation* animation = iterator.Value();
    const char* key = iterator.Key();
    animations.Remove(iterator);
    animation->Deinit();
    delete animation;
    StringDelete(key);
}

void SpriteResourceFile::Deinit()
{
    while (animations.SizeGet() > 0)
    {
        AnimationIterator iterator = animations.Begin();
        AnimationDestroy(iterator);
    }
    animations.Clear();
    animations.ReserveSizeSet(0);
    if (name)
    {
        StringDelete(name);
    }
    if (definitions)
    {
        definitions->Deinit();
        delete definitions;
        definitions = nullptr;
    }
    preloadCount = 0;
}

SpriteAnimation* SpriteResourceFile::AnimationLoad(const char* animationName)
{
    if (!animationName || !definitions)
    {
        return nullptr;
    }
    AnimationIterator found = animations.Find(animationName);
    if (found.WithinCheck())
    {
        ++found.Value()->referenceCount;
        ++referenceCount;
        return found.Value();
    }
    JSONValue* member = definitions->Get(animationName);
    if (member->_valueType == JSONValue::TYPE_NULL)
    {
        return nullptr;
    }
    SpriteAnimation* animation = new SpriteAnimation;
    animation->Init(animationName, member, this);
    animations.Add(StringClone(animationName), animation);
    ++referenceCount;
    return animation;
}

void SpriteResourceFile::AnimationUnload(SpriteAnimation* animation)
{
    if (!animation)
    {
        return;
    }
    AnimationIterator iterator = animations.Begin();
    while (iterator.WithinCheck() && iterator.Value() != animation)
    {
        iterator.Next();
    }
    QUIB_ASSERT(iterator.WithinCheck());
    --animation->referenceCount;
    --referenceCount;
    if (animation->referenceCount <= 0)
    {
        AnimationDestroy(iterator);
    }
}

SpriteAnimation* SpriteResourceFile::AnimationGet(const char* animationName)
{
    if (!animationName || !definitions)
    {
        return nullptr;
    }
    AnimationIterator found = animations.Find(animationName);
    return found.WithinCheck() ? found.Value() : nullptr;
}

void SpriteResourceFile::AllLoad()
{
    if (!definitions)
    {
        return;
    }
    ++preloadCount;
    if (!definitions->ObjectCheck())
    {
        return;
    }
    for (JSONValue::ObjectIterator member = definitions->ObjectBegin(); member.WithinCheck(); member.Next())
    {
        ++referenceCount;
        // A member that gives no animation is not counted, so that AllUnload balances.
        if (!AnimationLoad(member.Key()))
        {
            --referenceCount;
        }
    }
}

void SpriteResourceFile::AllUnload()
{
    if (preloadCount <= 0)
    {
        return;
    }
    --preloadCount;
    AnimationIterator iterator = animations.Begin();
    while (iterator.WithinCheck())
    {
        AnimationIterator current = iterator;
        iterator.Next();
        SpriteAnimation* animation = current.Value();
        --animation->referenceCount;
        referenceCount -= 2;
        if (animation->referenceCount <= 0)
        {
            AnimationDestroy(current);
        }
    }
}
} // namespace Velmora
