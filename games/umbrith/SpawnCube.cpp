/*
 * Feeds one lane with vehicles or logs. Init turns the cube's template number into a kind, a
 * direction and a record of the arrow data, and copies that record's delay, chance and speed.
 * Update adds up time and rolls when a try is due; a successful roll goes to Spawn, which puts a
 * sprite on the cube with its signed speed in a skill. Traffic moves the sprite from there.
 */
#include "SpawnCube.h"

#include "Debug.h"
#include "GameAccess.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "UmbrithIds.h"
#include "UmbrithLane.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornShadowOpenGL.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
const int VEHICLE_KINDS = 7;

enum Flip
{
    FLIP_KEPT,
    FLIP_OFF,
    FLIP_ON
};

// What a spawn cube of each direction makes (its speed's axis and sign are UmbrithLane's).
struct Lane
{
    int vehicleOffset;
    int logTemplate;
    Flip flip;
};

// Indexed by direction, so the rows keep the order -z, +z, +x, -x. The offset picks a block of
// seven vehicle numbers: direction 0 with a roll of 3 gives 100 + 3 + 10 = 113.
const Lane LANES[UmbrithLane::DIRECTION_COUNT] = {
    {10, UmbrithIds::NUMBER_LOG_ALONG_Z, FLIP_KEPT},
    {20, UmbrithIds::NUMBER_LOG_ALONG_Z, FLIP_KEPT},
    {0, UmbrithIds::NUMBER_LOG_ALONG_X, FLIP_OFF},
    {0, UmbrithIds::NUMBER_LOG_ALONG_X, FLIP_ON},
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
    const UmbrithLane::Kind kind = UmbrithLane::KindGet(number);
    isCar = kind.car ? 1 : 0;
    direction = kind.direction;
    const ArrowData* record;
    if (kind.car)
    {
        QUIB_ASSERT(kind.record < UmbrithLevelData::MAX_CAR_DATA_COUNT);
        record = &carData[kind.record];
    }
    else
    {
        QUIB_ASSERT(kind.record < UmbrithLevelData::MAX_LOG_DATA_COUNT);
        record = &logData[kind.record];
    }
    delay = record->delay;
    chance = record->chance;
    speed = record->speed;
    standingMade = false;
}

void SpawnCube::Update(unsigned dt)
{
    if (!cube || standingMade)
    {
        return;
    }
    timer += dt;
    if (timer < static_cast<unsigned>(delay))
    {
        return;
    }
    // A chance of 25 passes for the remainders 0 to 24, so 0 never spawns and 100 always does. One
    // call makes at most one try, however long dt is.
    const bool spawned = static_cast<int>(QuibMath::Random() % 100) < chance;
    timer = UmbrithLane::TimerAfterTryGet(delay, spawned);
    if (spawned)
    {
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
    sprite->skills[UmbrithLane::SkillGet(direction)] = UmbrithLane::SignGet(direction) * speed;
    // Set only once a sprite exists, so a standing lane that found no template keeps trying.
    standingMade = speed == 0;
    if (lane.flip != FLIP_KEPT)
    {
        sprite->flipX = lane.flip == FLIP_ON;
    }
    SpritePlace::PositionSet(sprite, UmbrithLane::SpawnPointGet(cube->CentreGet(), world.cubeSizeInUnits.x));
    if (sprite->shadow)
    {
        sprite->shadow->keepBelowSprite = true;
    }
    return sprite;
}
} // namespace Velmora
