#include "SpawnCube.h"

#include "Debug.h"
#include "GameAccess.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "UmbrithIds.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornShadowOpenGL.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
const int VEHICLE_KINDS = 7;
// A spawned object sits this share of a cube width in front of the cube's middle.
const float FRONT_SHARE = 0.25f;

enum Flip
{
    FLIP_KEPT,
    FLIP_OFF,
    FLIP_ON
};

// What a spawn cube of each direction makes.
struct Lane
{
    int vehicleOffset;
    int logTemplate;
    // Skills index of the moving axis (0 x, 1 z) and the sign of the speed on it.
    int skill;
    int sign;
    Flip flip;
};

const Lane LANES[] = {
    {10, UmbrithIds::NUMBER_LOG_ALONG_Z, 1, -1, FLIP_KEPT},
    {20, UmbrithIds::NUMBER_LOG_ALONG_Z, 1, 1, FLIP_KEPT},
    {0, UmbrithIds::NUMBER_LOG_ALONG_X, 0, 1, FLIP_OFF},
    {0, UmbrithIds::NUMBER_LOG_ALONG_X, 0, -1, FLIP_ON},
};
} // namespace

void SpawnCube::Init(VornCubeOpenGL* vornCube)
{
    Init(vornCube, MainGame::instance.carArrowData, MainGame::instance.logArrowData);
}

void SpawnCube::Init(VornCubeOpenGL* vornCube, const ArrowData* carData, const ArrowData* logData)
{
    cube = vornCube;
    const int number = cube ? cube->templateNumber : 0;
    QUIB_ASSERT(NumberCheck(number));
    const ArrowData* record;
    if (number <= CAR_LAST)
    {
        isCar = 1;
        direction = (number - CAR_FIRST) % 4;
        const int index = (number - CAR_FIRST) / 4;
        QUIB_ASSERT(index < UmbrithLevelData::MAX_CAR_DATA_COUNT);
        record = &carData[index];
    }
    else
    {
        isCar = 0;
        direction = (number - LOG_FIRST) % 4;
        const int index = (number - LOG_FIRST) / 4;
        QUIB_ASSERT(index < UmbrithLevelData::MAX_LOG_DATA_COUNT);
        record = &logData[index];
    }
    delay = record->delay;
    chance = record->chance;
    speed = record->speed;
}

void SpawnCube::Update(unsigned dt)
{
    if (!cube)
    {
        return;
    }
    timer += dt;
    if (timer < static_cast<unsigned>(delay))
    {
        return;
    }
    // A failed try comes again after min(delay, 1000) ms.
    timer = delay > RETRY_MAX ? static_cast<unsigned>(delay - RETRY_MAX) : 0;
    if (static_cast<int>(QuibMath::Random() % 100) < chance)
    {
        timer = 0;
        Spawn();
    }
}

VornSprite* SpawnCube::Spawn()
{
    const Lane& lane = LANES[direction];
    const int number = isCar ? UmbrithIds::NUMBER_VEHICLE_FIRST +
                                   static_cast<int>(QuibMath::Random(VEHICLE_KINDS)) + lane.vehicleOffset
                             : lane.logTemplate;
    VornManagerOpenGL& world = World();
    VornSprite* sprite = world.SpriteAdd(number);
    if (!sprite)
    {
        DebugPrintf("Spawn cube: no sprite template %i; nothing spawned.\n", number);
        return nullptr;
    }
    sprite->skills[lane.skill] = lane.sign * speed;
    if (lane.flip != FLIP_KEPT)
    {
        sprite->flipX = lane.flip == FLIP_ON;
    }
    Point3<float> at = cube->CentreGet();
    at.z += FRONT_SHARE * world.cubeSizeInUnits.x;
    SpritePlace::PositionSet(sprite, at);
    if (sprite->shadow)
    {
        sprite->shadow->keepBelowSprite = true;
    }
    return sprite;
}
} // namespace Velmora
