#include "AwaitedAnimation.h"

#include "JSONArena.h"
#include "JSONValue.h"
#include "SpriteAnimation.h"
#include "SpriteManager.h"
#include "SpriteResourceFile.h"
#include "Vorn/VornManagerCommon.h"
#include "WholeNumber.h"

#include <cstring>
#include <string>
#include <vector>

namespace Velmora
{
const char* AwaitedAnimation::NameGet(JSONValue* definition) const
{
    if (name)
    {
        return name;
    }
    JSONValue* found = VornManagerCommon::SpriteTemplateFind(definition, spriteTemplate);
    return found ? static_cast<const char*>(*found->Get("Sprite")) : nullptr;
}

bool AwaitedAnimation::Check(const SpriteAnimation* animation)
{
    if (!animation || animation->duration < WholeNumber::WAIT_ENDLESS)
    {
        return false;
    }
    const SpriteResourceFile* file = animation->resourceFile;
    const JSONArena* arena = file && file->definitions ? file->definitions->ArenaGet() : nullptr;
    const char* fileName = arena && arena->NameGet() ? arena->NameGet() : "(no file)";
    const std::string subject = std::string("animation \"") + (animation->name ? animation->name : "") + "\"";
    WholeNumber::WaitWarn(fileName, subject.c_str(), animation->duration, "the game");
    return true;
}

bool AwaitedAnimation::Check(const char* spriteFile, const char* animationName)
{
    SpriteResourceFile* file = spriteFile ? SpriteManager::instance.ResourceFileGet(spriteFile) : nullptr;
    return file && Check(file->AnimationGet(animationName));
}

int AwaitedAnimation::ListCheck(const char* spriteFile, JSONValue* definition, const AwaitedAnimation* list,
                                int count)
{
    std::vector<const char*> checked;
    int warnings = 0;
    for (int i = 0; i < count; ++i)
    {
        const char* animation = list[i].NameGet(definition);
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
        warnings += Check(spriteFile, animation) ? 1 : 0;
    }
    return warnings;
}
} // namespace Velmora
