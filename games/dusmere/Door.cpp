/*
 * Slides a cube vertically by a set distance once the opening flag is set by the door's user. Init
 * records the closed altitudes, and Update advances the distance and has PlaceAt rebuild the cube
 * from them.
 */
#include "Door.h"

#include "DusmereConstants.h"
#include "DusmereIds.h"
#include "GameConstants.h"
#include "Vorn/VornCubeOpenGL.h"

namespace Velmora
{
void Door::Init(VornCubeOpenGL* c)
{
    cube = c;
    opening = false;
    distanceMoved = 0.0f;
    rises = cube && DusmereIds::DoorRisesCheck(cube->templateNumber);
    if (cube)
    {
        cube->VerticesGet(closed);
    }
}

void Door::Deinit()
{
    cube = nullptr;
}

void Door::Update(unsigned ms)
{
    if (!opening)
    {
        return;
    }
    const float distance = Constants().DOOR_DISTANCE;
    const float step = static_cast<float>(ms) / 1000.0f * Constants().DOOR_VELOCITY;
    // With a distance of 100, 98 moved and a step of 5, the door stops at 100. A step that lands
    // exactly on 100 leaves opening set until the next slice with time in it.
    if (distanceMoved + step > distance)
    {
        distanceMoved = distance;
        opening = false;
    }
    else
    {
        distanceMoved += step;
    }
    if (cube)
    {
        PlaceAt(distanceMoved);
    }
}

void Door::PlaceAt(float moved)
{
    // Each corner from where it stood closed, so that an opened door ends exactly its distance away.
    const float offset = DusmereIds::DoorOpenedOffsetGet(cube->templateNumber, moved);
    float a[8];
    for (int i = 0; i < 8; ++i)
    {
        a[i] = closed[i] + offset;
    }
    cube->VerticesSet(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
}
} // namespace Velmora
