/*
 * Builds a still sprite from a level entry. Init is the overridden entry point and passes on to
 * InitChecked, dropping its result; a caller that needs to know whether the entry was accepted
 * calls InitChecked itself. The entry's two lists are joined into one table of steps before the
 * template is given to the base class.
 */
#include "Vorn/VornMoodSprite.h"

#include "Debug.h"
#include "JSONValue.h"
#include "Vorn/VornManagerOpenGL.h"
#include "WholeNumber.h"

namespace Velmora
{
void VornMoodSprite::Init(const char* spriteFile, JSONValue* entry)
{
    InitChecked(spriteFile, entry);
}

bool VornMoodSprite::InitChecked(const char* spriteFile, JSONValue* entry)
{
    movements.allocator = theAllocatorDefault;
    movement.progression = &ProgressionLinear::instance;
    JSONValue* positions = entry->Get("PositionSequence");
    JSONValue* durations = entry->Get("MovementDurations");
    const char* templateName = *entry->Get("VornSpriteTemplate");
    JSONValue* spriteTemplate = VornManagerOpenGL::instance.SpriteTemplateGet(templateName);
    // The sizes must match before the loop below, which uses one index for both lists: 3 positions
    // with 2 durations are refused.
    if (positions->SizeGet() < 1 || positions->SizeGet() != durations->SizeGet() || !spriteTemplate)
    {
        // Once a run for the definition's file, however often the level loads.
        WarningOncePrintf("%s: Mood sprite \"%s\" needs a known VornSpriteTemplate and as many "
                          "MovementDurations as PositionSequence points (at least one)\n",
                          entry->FileNameGet(), templateName ? templateName : "");
        // The template may be null here, so the plain Sprite set-up runs in place of the
        // VornSprite one, which takes a template.
        Sprite::Init();
        return false;
    }
    for (int i = 0; i < positions->SizeGet(); ++i)
    {
        Movement step = {Point3<float>(), DurationRead(entry, i)};
        // An element that is not a point keeps the default position. Its step is still added, so
        // step i goes on matching element i of both lists.
        if (positions->Get(i)->Point3FCheck())
        {
            step.position = *positions->Get(i);
        }
        movements.Add(step);
    }
    VornSprite::Init(spriteFile, spriteTemplate);
    return true;
}

int VornMoodSprite::DurationRead(JSONValue* entry, int index)
{
    return WholeNumber::IntRead(entry->Get("MovementDurations")->Get(index), "MovementDurations");
}

void VornMoodSprite::Deinit()
{
    movements.Deinit();
    VornSprite::Deinit();
}
} // namespace Velmora
