// MainGame's level objects: the creatures, doors and bones made from the level's world sprites
// and cubes by template Number, the barrel and dust pools, their updates in each slice and their
// tear-down.
#include "MainGame.h"

#include "Animation.h"
#include "Barrel.h"
#include "Bird.h"
#include "Bone.h"
#include "Door.h"
#include "GameAccess.h"
#include "Monkey.h"
#include "Rhino.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
Barrel* BarrelMake()
{
    Barrel* barrel = new Barrel;
    barrel->Init();
    return barrel;
}

template <class T>
void AnimalAdd(std::vector<T*>& table, VornSprite* sprite)
{
    T* animal = new T;
    animal->Init(sprite);
    table.push_back(animal);
}

void MonkeyAdd(MainGame& game, VornSprite* sprite)
{
    Monkey* monkey = new Monkey;
    monkey->Init(sprite);
    game.monkeys.push_back(monkey);
}

void BirdAdd(MainGame& game, VornSprite* sprite)
{
    AnimalAdd(game.birds, sprite);
}

void RhinoAdd(MainGame& game, VornSprite* sprite)
{
    AnimalAdd(game.rhinos, sprite);
}

// A bone or gem glitters until it is collected.
void BoneAdd(MainGame& game, VornSprite* sprite)
{
    VornParticleEffect* glitter =
        World().ParticleAdd(game.boneIdleEffectSpecification, SpritePlace::PositionGet(sprite), 0);
    Bone* bone = new Bone;
    bone->Init(sprite, glitter);
    game.bones.push_back(bone);
}

// The kinds of world sprite that become objects, tested in this order.
struct SpriteKind
{
    bool (*check)(int number);
    void (*add)(MainGame& game, VornSprite* sprite);
};
const SpriteKind SPRITE_KINDS[] = {
    {&MainGame::MonkeyCheck, MonkeyAdd},
    {&MainGame::BirdCheck, BirdAdd},
    {&MainGame::BoneCheck, BoneAdd},
    {&MainGame::RhinoCheck, RhinoAdd},
};
} // namespace

void MainGame::BarrelsCreate()
{
    barrels.Fill(BARREL_COUNT, BarrelMake);
}

void MainGame::DustEffectsCreate()
{
    dustEffects.clear();
    dustEffects.reserve(DUST_EFFECT_COUNT);
    for (int i = 0; i < DUST_EFFECT_COUNT; i++)
    {
        // The world manager draws, updates and finally deletes them; they wait here between puffs.
        VornParticleEffect* puff =
            World().ParticleAdd(dustEffectSpecification, Point3<float>(0.0f, 0.0f, 0.0f), 0);
        puff->deleteWhenFinished = false;
        puff->effect.EmissionActiveEnd();
        dustEffects.push_back(puff);
    }
}

void MainGame::WorldObjectsCreate()
{
    Table<VornSprite*>& sprites = World().sprites;
    for (int i = 0; i < sprites.SizeGet(); i++)
    {
        VornSprite* sprite = sprites[i];
        for (const SpriteKind& kind : SPRITE_KINDS)
        {
            if (kind.check(sprite->templateNumber))
            {
                kind.add(*this, sprite);
                break;
            }
        }
    }
    for (int i = 0; i < World().cubes.SizeGet(); i++)
    {
        VornCubeOpenGL* cube = World().cubes[i];
        if (cube && DoorCubeCheck(cube->templateNumber))
        {
            Door* door = new Door;
            door->Init(cube);
            doors.push_back(door);
        }
    }
}

void MainGame::LevelObjectsDelete()
{
    TableClear(monkeys, ObjectDelete);
    barrels.Clear([](Barrel* barrel) { barrel->Deinit(); });
    // The puffs are the world manager's.
    dustEffects.clear();
    TableClear(doors, ObjectDelete);
    TableClear(rhinos, ObjectDelete);
    TableClear(birds, ObjectDelete);
    TableClear(bones, ObjectDelete);
    TableClear(animations, ObjectDelete);
}

void MainGame::BarrelsReturn()
{
    barrels.Sweep([](Barrel*) { return true; },
                  [](Barrel* barrel)
                  {
                      barrel->active = false;
                      if (barrel->sprite)
                      {
                          barrel->sprite->visible = false;
                      }
                  });
}

void MainGame::BarrelAdd(const Point3<float>& p, bool forward)
{
    barrels.Spawn(
        [&](Barrel* barrel)
        {
            barrel->Activate(p, forward);
            return true;
        });
}

void MainGame::DustParticleEffectAdd(const Point3<float>& p)
{
    for (VornParticleEffect* puff : dustEffects)
    {
        if (puff->FinishedCheck())
        {
            puff->position = p;
            puff->effect.EmissionActiveBegin();
            return;
        }
    }
}

void MainGame::LevelObjectsUpdate(unsigned ms)
{
    for (Monkey* monkey : monkeys)
    {
        monkey->Update(ms);
    }
    // From the last to the first: a barrel that left play is back in the pool in the slice
    // after it fell out.
    barrels.Sweep(
        [ms](Barrel* barrel)
        {
            if (!barrel->active)
            {
                return true;
            }
            barrel->Update(ms);
            return false;
        },
        [](Barrel*) {}, SweepOrder::BACKWARDS);
    for (Door* door : doors)
    {
        door->Update(ms);
    }
}

void MainGame::AnimationsUpdate(unsigned ms)
{
    TableSweep(
        animations, SweepOrder::BACKWARDS,
        [ms](Animation* animation)
        {
            animation->Update(ms);
            return animation->FinishedCheck();
        },
        ObjectDelete);
}

void MainGame::AnimalsUpdate(unsigned ms)
{
    for (Rhino* rhino : rhinos)
    {
        rhino->Update(ms);
    }
    for (Bird* bird : birds)
    {
        bird->Update(ms);
    }
}
} // namespace Velmora
