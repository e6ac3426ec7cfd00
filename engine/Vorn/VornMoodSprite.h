#pragma once
// A decorative world sprite from the level definition's "VornMoodSprites": it reads its position
// sequence and durations, takes the look of the named sprite template and then neither moves nor
// animates. Main thread only.
//
// Init returns false, with a warning (once a run for the definition's file and the template) and
// nothing to release but what Deinit releases, for an entry without positions, with a different
// number of durations, or naming a template the level does not have. Deinit may be called any number of
// times.

#include "Point3.h"
#include "Table.h"
#include "TimedTransition.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
class VornMoodSprite : public VornSprite
{
public:
    struct Movement
    {
        Point3<float> position;
        int duration;
    };

    VornMoodSprite() {}

    // Frees the movements, then the world sprite's Deinit.
    void Deinit() override;
    // Does nothing: a mood sprite stays as it is.
    void Update(unsigned) override {}
    void Init(const char* spriteFile, JSONValue* entry) override;
    // The same, telling whether the entry was taken.
    bool InitChecked(const char* spriteFile, JSONValue* entry);
    // The entry's "MovementDurations" element index as a taken entry reads it, through WholeNumber
    // (which names one that reads as another).
    static int DurationRead(JSONValue* entry, int index);

    Table<Movement> movements;
    TimedTransitionLinear<Point3<float>> movement;
};
} // namespace Velmora
