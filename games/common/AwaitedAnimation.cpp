/*
 * Warns of animations that would hold a game for good and notes those a game waits on without
 * listing them. ListHand stores the list in file-wide state and hooks LevelSpritesCheck into the
 * world, which brings a level's sprite file and definition to ListCheck; that resolves names
 * through NameGet and tests them with EndlessCheck. FinishedCheck and DurationGet pass through
 * ListedNote, which searches the same stored list, so ListHand has to come before them.
 */
#include "AwaitedAnimation.h"

#include "GameAccess.h"
#include "JSONArena.h"
#include "JSONValue.h"
#include "KitChecks.h"
#include "SpriteAnimation.h"
#include "SpriteManager.h"
#include "SpriteResourceFile.h"
#include "Vorn/VornManagerCommon.h"
#include "Vorn/VornSprite.h"
#include "WholeNumber.h"

#include <cstring>
#include <string>
#include <vector>

namespace Velmora
{
namespace
{
// The game's list, as handed over.
const AwaitedAnimation* handed = nullptr;
// Stays 0 while handed is null, so loops over the list never reach a null pointer.
int handedCount = 0;
// The first animation waited out that the list lacks.
std::string unlisted;

void LevelSpritesCheck(const char* spriteFile, JSONValue* definition)
{
    AwaitedAnimation::ListCheck(spriteFile, definition, handed, handedCount);
}

// Notes the sprite's animation when the handed list lacks it (by name, or by the sprite's
// template): a debug check, left out of a release build's frames.
void ListedNote(const VornSprite* sprite)
{
    if (!KitDebugChecksCheck())
    {
        return;
    }
    const char* name = sprite && sprite->animation ? sprite->animation->name : nullptr;
    // Once a miss is stored the search is skipped, until ListHand clears it.
    if (!name || !unlisted.empty())
    {
        return;
    }
    for (int i = 0; i < handedCount; ++i)
    {
        const AwaitedAnimation& entry = handed[i];
        // An entry without a name matches on the template number alone, whatever animation the
        // sprite is playing.
        if (entry.name ? !strcmp(entry.name, name) : entry.spriteTemplate == sprite->templateNumber)
        {
            return;
        }
    }
    // This copies the text, so the note does not depend on how long the animation lives.
    unlisted = name;
}
} // namespace

const char* AwaitedAnimation::NameGet(JSONValue* definition) const
{
    if (name)
    {
        return name;
    }
    JSONValue* found = VornManagerCommon::SpriteTemplateFind(definition, spriteTemplate);
    return found ? static_cast<const char*>(*found->Get("Sprite")) : nullptr;
}

bool AwaitedAnimation::EndlessCheck(const SpriteAnimation* animation)
{
    if (!animation || animation->duration < WholeNumber::WAIT_ENDLESS)
    {
        return false;
    }
    const SpriteResourceFile* file = animation->resourceFile;
    const JSONArena* arena = file && file->definitions ? file->definitions->ArenaGet() : nullptr;
    // The warning still goes out when the file, its definitions or the arena's name is absent.
    const char* fileName = arena && arena->NameGet() ? arena->NameGet() : "(no file)";
    const std::string subject = std::string("animation \"") + (animation->name ? animation->name : "") + "\"";
    WholeNumber::WaitWarn(fileName, subject.c_str(), animation->duration, "the game");
    return true;
}

bool AwaitedAnimation::EndlessCheck(const char* spriteFile, const char* animationName)
{
    SpriteResourceFile* file = spriteFile ? SpriteManager::instance.ResourceFileGet(spriteFile) : nullptr;
    return file && EndlessCheck(file->AnimationGet(animationName));
}

int AwaitedAnimation::ListCheck(const char* spriteFile, JSONValue* definition, const AwaitedAnimation* list,
                                int count)
{
    std::vector<const char*> checked;
    int warnings = 0;
    for (int i = 0; i < count; ++i)
    {
        const char* animation = list[i].NameGet(definition);
        // An entry without a resolved name counts as seen from the start, which skips it and also
        // keeps the null away from strcmp. Two templates that both name "Star" lead to one check
        // and at most one warning.
        bool seen = !animation;
        for (const char* before : checked)
        {
            seen = seen || !strcmp(before, animation);
        }
        if (seen)
        {
            continue;
        }
        checked.push_back(animation);
        warnings += EndlessCheck(spriteFile, animation) ? 1 : 0;
    }
    return warnings;
}

void AwaitedAnimation::ListHand(const AwaitedAnimation* list, int count)
{
    handed = list;
    handedCount = list ? count : 0;
    unlisted.clear();
    // An empty list takes off the hook that an earlier call installed.
    World().levelSpritesCheck = handedCount > 0 ? LevelSpritesCheck : nullptr;
}

bool AwaitedAnimation::FinishedCheck(const VornSprite* sprite)
{
    ListedNote(sprite);
    return sprite->FinishedPlayingCheck();
}

// The sprite must not be null, but it may lack an animation.
unsigned AwaitedAnimation::DurationGet(const VornSprite* sprite)
{
    ListedNote(sprite);
    return sprite->animation ? sprite->animation->duration : 0;
}

const char* AwaitedAnimation::UnlistedGet()
{
    // The pointer looks into unlisted, so it must not be kept across the next ListHand.
    return unlisted.empty() ? nullptr : unlisted.c_str();
}
} // namespace Velmora
