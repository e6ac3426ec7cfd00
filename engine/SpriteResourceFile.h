#pragma once
// One loaded sprite resource file: a JSON document whose members are animations by name, and
// every animation loaded from it, each once, counted by the sprites and preloads that hold it.
// Main thread only.

#include "Map.h"

namespace Velmora
{
class JSONValue;
class SpriteAnimation;

class SpriteResourceFile
{
public:
    typedef bool (*NameComparator)(const char* const&, const char* const&);
    typedef Map<const char*, SpriteAnimation*, NameComparator> AnimationMap;
    typedef MapIterator<const char*, SpriteAnimation*, NameComparator> AnimationIterator;

    SpriteResourceFile() {}
    virtual ~SpriteResourceFile() {}
    SpriteResourceFile(const SpriteResourceFile&) = delete;
    SpriteResourceFile& operator=(const SpriteResourceFile&) = delete;

    // Count 1 and the document "<name>.json" behind the graphics paths of theFiles; false when it
    // cannot be loaded or is not an object, after the loader's warning and its own, or without a
    // word when faultsNamed (the file's faults were named before in this run).
    bool Init(const char* name, bool faultsNamed = false);
    // Destroys every animation whatever its count, the name and the document.
    void Deinit();

    // The animation of that name with one more reference (and one more file count), made from
    // the document's member on first use; null (nothing counted) for a null name, no document,
    // or a missing or null member.
    SpriteAnimation* AnimationLoad(const char* animationName);
    // Gives back one animation reference and one file count; the animation's last reference
    // destroys it. Never destroys the file. Asserts that the file holds the animation.
    void AnimationUnload(SpriteAnimation* animation);
    // The member of document an animation of that name is made from: null for a null name or
    // document, a document that is not an object, and a missing or null member (such a name gives
    // no animation). Any thread.
    static JSONValue* SpecificationGet(JSONValue* document, const char* animationName);
    // The loaded animation of that name or null; counts are not touched.
    SpriteAnimation* AnimationGet(const char* animationName);
    // Preloads every member: one animation reference and two file counts for each member that
    // loads.
    void AllLoad();
    // Gives back what one AllLoad took; nothing when no preload is outstanding.
    void AllUnload();

    int referenceCount = 0;
    // Owned; the name the file was loaded by, without ".json".
    char* name = nullptr;
    // The owned root of the document; null until Init succeeds.
    JSONValue* definitions = nullptr;
    AnimationMap animations;
    // AllLoad calls not yet matched by AllUnload.
    int preloadCount = 0;

private:
    void AnimationDestroy(AnimationIterator& iterator);
};
} // namespace Velmora
