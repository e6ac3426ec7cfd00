#pragma once
// A cube whose top face, bottom face or both move through a list of altitude offsets, one leg
// after the other, forever. A leg lasts a whole number of seconds (|difference| / speed with the
// fraction dropped) after its delay; its time grows only in Update, so legs pause while the world
// is not updated or is frozen. Main thread only.
//
// Data errors are made safe with a warning: an empty "Destinations" gives a cube that stands
// still, a "Speed" of 0 a leg that happens at once after its delay, an unknown "Type" moves the
// top face; each warning once a run for the template's file, whatever the number of cubes made of
// it. Deinit may be called any number of times.

#include "Table.h"
#include "TimedTransition.h"
#include "Vorn/VornCubeOpenGL.h"

namespace Velmora
{
class VornMovingCube : public VornCubeOpenGL
{
public:
    enum MovementType
    {
        MOVEMENT_UP_FACE = 0,
        MOVEMENT_DOWN_FACE = 1,
        MOVEMENT_BOTH = 2
    };
    struct Movement
    {
        float altitude;
        unsigned speed;
        unsigned delay;
    };

    VornMovingCube() {}

    // Reads "Movement" and starts the first leg, then the cube's own Init.
    void Init(int gridIndex, JSONValue* cubeTemplate) override;
    // Frees the destinations, then the cube's own Deinit.
    void Deinit() override;
    // Moves the faces by this update's change of the leg's value; see the class comment.
    void Update(unsigned dt) override;

    // The milliseconds a leg of distance at speed takes after its delay: whole seconds, 0 for a
    // speed of 0. Pure.
    static unsigned LegDurationGet(float distance, unsigned speed);
    // A "Destinations" entry as the cube reads it: "Speed" and "Delay" through WholeNumber, which
    // names a number that reads as another; speedExact tells whether the speed is the number
    // written (one that only reads as 0 is not a speed of 0).
    static Movement LegRead(JSONValue* entry, bool* speedExact);

    int movementType = MOVEMENT_UP_FACE;
    Table<Movement> destinations;
    int destinationIndex = 0;
    float previousOffset = 0.0f;
    float currentOffset = 0.0f;
    TimedTransitionLinear<float> transition;

private:
    void MovementRead(JSONValue* movement, const char* cubeName);
    // Starts the leg at destinationIndex from currentOffset.
    void LegStart();
    void OffsetApply(float change);
};
} // namespace Velmora
