/*
 * Reads a JSON document and builds animations from its members on demand, keeping each in a map
 * under its own copy of the name. Two kinds of count run side by side: an animation is destroyed
 * here when its last reference goes, while the file's count is only kept here and acted on by
 * SpriteManager. Loading an animation raises both by one, and a preload adds one more to the file
 * for each animation. Init comes first, and Deinit must follow even when Init fails.
 */
#include "SpriteResourceFile.h"

#include "Debug.h"
#include "FileManager.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "SpriteAnimation.h"
#include "UTF8.h"

namespace Velmora
{
namespace
{
// The document, or null; quiet, a missing file is looked for and a faulty one read without a word.
JSONValue* SpriteDocumentLoad(const char* fileName, bool quiet)
{
    if (!theFiles || (quiet && !JSONParser::GraphicsPathExistsCheck(fileName, theFiles, nullptr, 0)))
    {
        return nullptr;
    }
    JSONParser parser;
    parser.FaultWarningSet(!quiet);
    return parser.GraphicsPathLoad(fileName, theFiles, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0);
}
} // namespace

bool SpriteResourceFile::Init(const char* fileName, bool faultsNamed)
{
    animations.Init(StringComparator, theAllocatorDefault);
    referenceCount = 1;
    preloadCount = 0;
    definitions = SpriteDocumentLoad(fileName, faultsNamed);
    if (!definitions)
    {
        if (!faultsNamed)
        {
            WarningPrintf("SpriteResourceFile::Init -- failed to load sprite resource file: \"%s\"\n",
                          fileName);
        }
        return false;
    }
    // Its animations are its members: any other document holds none.
    if (!definitions->ObjectCheck())
    {
        if (!faultsNamed)
        {
            WarningPrintf("SpriteResourceFile::Init -- sprite resource file \"%s\" is not an object\n",
                          fileName);
        }
        return false;
    }
    name = StringClone(fileName);
    return true;
}

void SpriteResourceFile::AnimationDestroy(AnimationIterator& iterator)
{
    SpriteAnimation* animation = iterator.Value();
    // Value and key are read while the entry still exists; the key's text, cloned in
    // AnimationLoad, is freed only after the entry has left the map.
    const char* key = iterator.Key();
    animations.Remove(iterator);
    animation->Deinit();
    delete animation;
    StringDelete(key);
}

void SpriteResourceFile::Deinit()
{
    // Starts again from Begin each time because destroying an entry removes it from the map. The
    // animations go before the document, since each keeps a pointer to its member there.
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
    JSONValue* member = SpecificationGet(definitions, animationName);
    if (!member)
    {
        return nullptr;
    }
    SpriteAnimation* animation = new SpriteAnimation;
    animation->Init(animationName, member, this);
    animations.Add(StringClone(animationName), animation);
    // The animation's own count is already 1 from its Init, even when its definition had bad
    // members, so only the file's count is raised.
    ++referenceCount;
    return animation;
}

void SpriteResourceFile::AnimationUnload(SpriteAnimation* animation)
{
    if (!animation)
    {
        return;
    }
    // Searched by pointer, as the map is keyed by name and the iterator is needed to remove the
    // entry.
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

JSONValue* SpriteResourceFile::SpecificationGet(JSONValue* document, const char* animationName)
{
    if (!document || !animationName || !document->ObjectCheck())
    {
        return nullptr;
    }
    JSONValue* member = document->Get(animationName);
    return member->_valueType == JSONValue::TYPE_NULL ? nullptr : member;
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
        // One of the two file counts a preload holds per animation; AnimationLoad adds the other.
        // Three members that load take a fresh file from 1 to 7.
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
        // Moves on before current may be destroyed, which would leave the iterator on a removed
        // entry.
        iterator.Next();
        SpriteAnimation* animation = current.Value();
        --animation->referenceCount;
        // With three preloaded animations the count falls from 7 to 1, and
        // SpriteManager::ResourceFileUnload then drops the last one.
        referenceCount -= 2;
        if (animation->referenceCount <= 0)
        {
            AnimationDestroy(current);
        }
    }
}
} // namespace Velmora
