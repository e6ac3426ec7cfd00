#pragma once
// Keeps every loaded sprite resource file once, by name, counting its users; sprites reach
// their animations only through AnimationLoad and AnimationUnload, and screens preload whole
// files with ResourceFileLoad and ResourceFileUnload. A file that cannot be loaded and an
// animation that cannot be found give no animation and are each warned about once until Deinit;
// a file that failed is not kept, and the next load of its name reads it again (it may have been
// mended meanwhile). Main thread only.

#include "Table.h"

#include <string>
#include <vector>

namespace Velmora
{
class SpriteAnimation;
class SpriteResourceFile;

class SpriteManager
{
public:
    SpriteManager() {}
    SpriteManager(const SpriteManager&) = delete;
    SpriteManager& operator=(const SpriteManager&) = delete;

    void Init();
    // Destroys every resource file whatever its count (with the animations sprites still hold),
    // and forgets the files and animations that were missing.
    void Deinit();

    // The loaded file of exactly that name (case-sensitive), or null. Asserts name.
    SpriteResourceFile* ResourceFileGet(const char* name);
    // One more count of a loaded file, or the file loaded (a file that fails is not kept; its
    // faults are named at its first failure only).
    void ResourceFileSpecificationsLoad(const char* name);
    // One count less; the last destroys the file. Nothing for a name that is not loaded.
    void ResourceFileSpecificationsUnload(const char* name);
    // Destroys the file and removes it from the table; nothing for a file not in the table.
    void ResourceFileDeinit(SpriteResourceFile* file);
    // The named animation of the named file, with one animation reference and two file counts;
    // null (after the first such warning, with nothing left counted) when either cannot be found.
    SpriteAnimation* AnimationLoad(const char* spriteResourceFile, const char* animationName);
    // The words AnimationLoad warns with when the file holds no animation of that name (a missing
    // or null member: SpriteResourceFile::SpecificationGet), one line with its end. Any thread.
    static std::string AnimationMissingWordsGet(const char* spriteResourceFile, const char* animationName);
    // Gives back what AnimationLoad took; the last count destroys the file. Asserts the
    // animation and its file.
    void AnimationUnload(SpriteAnimation* animation);
    // Loads (or counts) the file and preloads all its animations.
    void ResourceFileLoad(const char* name);
    // Gives back one ResourceFileLoad; nothing when the file has no outstanding preload.
    void ResourceFileUnload(const char* name);

    static SpriteManager instance;

    // Told the names of each AnimationLoad before it runs, when set (null: nothing is told); for
    // the tests that ask which animations a program played. Nothing the manager does depends on it.
    typedef void (*AnimationLoadObserver)(const char* spriteResourceFile, const char* animationName);
    AnimationLoadObserver animationLoadObserver = nullptr;

    bool initialized = false;
    // Owned, in load order.
    Table<SpriteResourceFile*> resourceFiles;
    // The names of the files that failed to load since Init (their faults named), and
    // "file\nanimation" of each animation found missing: a record of what was warned about, as the
    // log is, so kept off the engine's heaps.
    std::vector<std::string> resourceFilesFailed;
    std::vector<std::string> animationsMissing;

private:
    void ResourceFileCountDown(SpriteResourceFile* file);
    // Whether the names hold text.
    static bool NameListedCheck(const std::vector<std::string>& names, const std::string& text);
};
} // namespace Velmora
