/*
 * Moves the faces of a cube by feeding them the change of one running offset. Init reads the
 * template into a table of legs and starts the first; Update then either advances the transition
 * and applies the difference, or, once a leg has reached its end, starts the next one.
 * currentOffset links the legs, since each begins at the value it holds and not at the altitude
 * written for the leg before.
 */
#include "Vorn/VornMovingCube.h"

#include "Debug.h"
#include "JSONValue.h"
#include "Vorn/VornManagerOpenGL.h"
#include "WholeNumber.h"

#include <cmath>
#include <cstring>

namespace Velmora
{
namespace
{
// Null is tested before each comparison because strncmp needs real strings. Null or unknown text
// gives the warning and then falls through to the same result as "UpFace".
int MovementTypeRead(const char* text, const char* cubeName, const char* file)
{
    if (text && !strncmp(text, "Both", 8))
    {
        return VornMovingCube::MOVEMENT_BOTH;
    }
    if (text && !strncmp(text, "DownFace", 8))
    {
        return VornMovingCube::MOVEMENT_DOWN_FACE;
    }
    if (!text || strncmp(text, "UpFace", 8))
    {
        WarningOncePrintf("%s: Moving cube \"%s\": unknown movement Type, moving the top face\n", file,
                          cubeName ? cubeName : "");
    }
    return VornMovingCube::MOVEMENT_UP_FACE;
}
} // namespace

unsigned VornMovingCube::LegDurationGet(float distance, unsigned speed)
{
    if (speed == 0)
    {
        return 0;
    }
    // A distance of 100 at speed 30 is 3.33 seconds, cut to 3 and returned as 3000. A distance
    // smaller than the speed gives 0.
    double seconds = std::trunc(std::fabs(static_cast<double>(distance)) / speed);
    // Longer legs than a day are held at a day.
    return seconds < 86400.0 ? static_cast<unsigned>(seconds) * 1000u : 86400000u;
}

void VornMovingCube::Init(int index, JSONValue* cubeTemplate)
{
    destinationIndex = 0;
    previousOffset = 0.0f;
    currentOffset = 0.0f;
    // Emptying the table first keeps a repeated Init from adding its legs behind the old ones.
    destinations.Deinit();
    destinations.allocator = theAllocatorDefault;
    transition.Reset();
    MovementRead(cubeTemplate->Get("Movement"), *cubeTemplate->Get("Name"));
    // LegStart indexes the table, so it must not run when there are no legs.
    if (destinations.SizeGet() > 0)
    {
        LegStart();
    }
    VornCubeCommon::Init(index, cubeTemplate);
}

VornMovingCube::Movement VornMovingCube::LegRead(JSONValue* entry, bool* speedExact)
{
    return Movement{static_cast<float>(*entry->Get("Altitude")),
                    WholeNumber::UnsignedRead(entry->Get("Speed"), "Speed", speedExact),
                    WholeNumber::UnsignedRead(entry->Get("Delay"), "Delay")};
}

void VornMovingCube::MovementRead(JSONValue* movement, const char* cubeName)
{
    // A template's faults once a run for its file, whatever the number of cubes made of it.
    const char* file = movement->FileNameGet();
    movementType = MovementTypeRead(*movement->Get("Type"), cubeName, file);
    JSONValue* list = movement->Get("Destinations");
    for (int i = 0; i < list->SizeGet(); ++i)
    {
        // A speed that only reads as 0 (4294967296) is named by the reader.
        bool exact = true;
        const Movement leg = LegRead(list->Get(i), &exact);
        if (leg.speed == 0 && exact)
        {
            WarningOncePrintf("%s: Moving cube \"%s\": destination %d has Speed 0 and happens at once\n",
                              file, cubeName ? cubeName : "", i);
        }
        // A leg with speed 0 is kept despite the warning; LegDurationGet gives it a duration of 0.
        destinations.Add(leg);
    }
    if (destinations.SizeGet() == 0)
    {
        WarningOncePrintf("%s: Moving cube \"%s\" has no Destinations and stands still\n", file,
                          cubeName ? cubeName : "");
    }
}

// The distance is taken from currentOffset, so after a leg to 30 a leg to -10 covers 40. Its sign
// does not matter, because LegDurationGet uses the absolute value. Needs at least one destination
// and an index within the table.
void VornMovingCube::LegStart()
{
    const Movement& leg = destinations[destinationIndex];
    transition.Start(leg.delay, LegDurationGet(currentOffset - leg.altitude, leg.speed),
                     &ProgressionSmooth::instance);
    transition.beginValue = currentOffset;
    transition.endValue = leg.altitude;
}

void VornMovingCube::Deinit()
{
    destinations.Deinit();
    VornCubeCommon::Deinit();
}

void VornMovingCube::Update(unsigned dt)
{
    VornCubeCommon::Update(dt);
    // The common cube update above runs even while the world is frozen; just the leg stands still.
    if (VornManagerOpenGL::instance.frozen)
    {
        return;
    }
    transition.ProgressGet();
    // A leg that ended before it moved anything (no delay, no duration) still moves once.
    if (transition.finished && destinations.SizeGet() > 0 && currentOffset == transition.endValue)
    {
        // The remainder wraps the list: with 3 destinations, index 2 is followed by 0. This
        // update's dt is not given to the new leg, which begins to run at the next call.
        destinationIndex = (destinationIndex + 1) % destinations.SizeGet();
        LegStart();
        return;
    }
    previousOffset = currentOffset;
    transition.Update(dt);
    currentOffset = transition.ValueGet();
    // The faces get the step and not the total: going from 10 to 12.5 passes 2.5. Passing
    // currentOffset would add the whole offset again at each update if the faces accumulate what
    // they are given.
    OffsetApply(currentOffset - previousOffset);
}

// MOVEMENT_BOTH meets both conditions, so the two faces receive the same change and the cube
// shifts without changing its height.
void VornMovingCube::OffsetApply(float change)
{
    if (movementType == MOVEMENT_UP_FACE || movementType == MOVEMENT_BOTH)
    {
        FaceUpAltitudeOffsetSet(change);
    }
    if (movementType == MOVEMENT_DOWN_FACE || movementType == MOVEMENT_BOTH)
    {
        FaceDownAltitudeOffsetSet(change);
    }
}
} // namespace Velmora
