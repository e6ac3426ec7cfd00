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
    float step = static_cast<float>(ms) / 1000.0f * Constants().DOOR_VELOCITY;
    if (distanceMoved + step > distance)
    {
        step = distance - distanceMoved;
        opening = false;
    }
    distanceMoved += step;
    if (cube)
    {
        cube->FaceAltitudeOffsetSet(rises ? step : -step);
    }
}
} // namespace Velmora
