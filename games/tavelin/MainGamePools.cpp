// MainGame: the pools (every object of play made once, updated, recycled).
#include "MainGame.h"

#include "Ant.h"
#include "BugKind.h"
#include "Bullet.h"
#include "Explosion.h"
#include "Explosive.h"
#include "FloatyScore.h"
#include "NatureObject.h"
#include "Roach.h"
#include "SideRoach.h"
#include "Spider.h"
#include "TableSweep.h"
#include "Vorn/VornSprite.h"
#include "Wasp.h"
#include "WeaponSphere.h"

namespace Velmora
{
namespace
{
// Handed to Fill by name as the maker of one object, so T must be a complete type here.
template <class T>
T* Make()
{
    return new T();
}

// The recycling step of every pooled object: its Deinit parks its sprite.
template <class T>
void Park(T* object)
{
    object->Deinit();
}

// Every object of a pool is done (the whole pool swept back to idle).
template <class T>
bool Done(T*)
{
    return true;
}

// The update step of an object whose update ends with its finished flag.
template <class T>
auto Stepped(unsigned dt)
{
    return [dt](T* object)
    {
        object->Update(dt);
        return object->finished;
    };
}

// Deinit runs only when the pool answers true, so an object that the pool does not take back keeps
// its sprite as it is.
template <class T>
void PoolRecycle(Pool<T>& pool, T* object)
{
    if (pool.Recycle(object))
    {
        object->Deinit();
    }
}

// Numbers of objects that PoolsInit makes. They limit play: Player::BulletsFire wants a free
// bullet for each one of a shot, so a triple shot needs three of these 64 idle.
const int BULLETS = 64;
const int EXPLOSIONS = 12;
const int FLOATY_SCORES = 64;
const int EXPLOSIVES = 12;
const int NATURE = 64;
} // namespace

// Made here, where every pooled kind is complete.
MainGame MainGame::instance;

MainGame::~MainGame() {}

// Recycle is expected to take the bug out of bugsActive, as BugReturn does, which puts another bug
// at index i; so i advances only when the bug stays. Advancing in both cases would skip a bug's
// update for a frame. The size is read again on each pass because the list shrinks meanwhile.
void MainGame::BugsUpdate(unsigned dt)
{
    for (size_t i = 0; i < bugsActive.size();)
    {
        Bug* bug = bugsActive[i];
        bug->Update(dt);
        if (bug->recycle)
        {
            bug->Recycle();
        }
        else
        {
            i++;
        }
    }
}

// Bugs stand still during the fly-in while the other objects go on. New bugs come only in
// STATE_PLAYING, but the sphere timer is offered its time in whatever state this runs.
void MainGame::ObjectsUpdate(unsigned dt)
{
    if (state != STATE_FLY_IN)
    {
        BugsUpdate(dt);
    }
    // Only the bomb's sprite is advanced here; exploded is merely read, and a bomb that has it set
    // goes back to the pool in this sweep.
    explosives.Sweep(
        [dt](Explosive* bomb)
        {
            if (bomb->sprite)
            {
                bomb->sprite->Update(dt);
            }
            return bomb->exploded;
        },
        Park<Explosive>);
    nature.Sweep(Stepped<NatureObject>(dt), Park<NatureObject>);
    bullets.Sweep(Stepped<Bullet>(dt), Park<Bullet>);
    explosions.Sweep(Stepped<Explosion>(dt), Park<Explosion>);
    floatyScores.Sweep(Stepped<FloatyScore>(dt), Park<FloatyScore>);
    // Taken before the sphere's update and used again for the timer below, so both steps see the
    // same answer within a frame. A sphere that became taken during its update would start the
    // timer one frame later.
    const bool sphereOnBoard = weaponSphere && !weaponSphere->taken;
    if (sphereOnBoard)
    {
        weaponSphere->Update(dt);
    }
    if (state == STATE_PLAYING)
    {
        SpawnUpdate(dt);
    }
    if (SphereTimerUpdate(dt, sphereOnBoard))
    {
        InitBonusSphere();
    }
}

void MainGame::ExplosionSmallMake(const Point3<float>& p)
{
    explosions.Spawn(
        [&p](Explosion* explosion)
        {
            explosion->Init(Explosion::EXPLOSION_SMALL, p);
            return true;
        });
}

void MainGame::ExplosionLargeMake(const Point3<float>& p)
{
    explosions.Spawn(
        [&p](Explosion* explosion)
        {
            explosion->Init(Explosion::EXPLOSION_LARGE, p);
            return true;
        });
}

void MainGame::ExplosiveRecycle(Explosive* bomb)
{
    PoolRecycle(explosives, bomb);
}

void MainGame::NatureRecycle(NatureObject* object)
{
    PoolRecycle(nature, object);
}

void MainGame::BulletRecycle(Bullet* bullet)
{
    PoolRecycle(bullets, bullet);
}

void MainGame::ExplosionRecycle(Explosion* explosion)
{
    PoolRecycle(explosions, explosion);
}

void MainGame::FloatyScoreRecycle(FloatyScore* floaty)
{
    PoolRecycle(floatyScores, floaty);
}

// Done answers true for every object, so each sweep empties its pool's active side. Floating
// scores and bugs are not touched here.
void MainGame::BoardObjectsRecycle()
{
    bullets.Sweep(Done<Bullet>, Park<Bullet>);
    nature.Sweep(Done<NatureObject>, Park<NatureObject>);
    explosions.Sweep(Done<Explosion>, Park<Explosion>);
    explosives.Sweep(Done<Explosive>, Park<Explosive>);
}

// Clearing first makes a repeated call start from empty pools and lists and frees the earlier
// weapon sphere. The typed bug pools must be filled before bugsFree is built from them.
void MainGame::PoolsInit()
{
    PoolsDeinit();
    bullets.Fill(BULLETS, Make<Bullet>);
    explosions.Fill(EXPLOSIONS, Make<Explosion>);
    floatyScores.Fill(FLOATY_SCORES, Make<FloatyScore>);
    explosives.Fill(EXPLOSIVES, Make<Explosive>);
    nature.Fill(NATURE, Make<NatureObject>);
    // Both shared lists get room for the bugs of every kind together, so moving a bug from one to
    // the other needs no new memory during play.
    int bugs = 0;
    for (const BugKind& kind : BugKind::KINDS)
    {
        bugs += kind.pooled;
    }
    bugsFree.reserve(bugs);
    bugsActive.reserve(bugs);
    antColumn1.reserve(BugKind::KINDS[BugKind::ANT].pooled);
    antColumn2.reserve(BugKind::KINDS[BugKind::ANT].pooled);
    boardCubes.reserve(FloorPlans::ROWS * FloorPlans::CELLS);
    spiders.Fill(BugKind::KINDS[BugKind::SPIDER].pooled, Make<Spider>);
    roaches.Fill(BugKind::KINDS[BugKind::ROACH].pooled, Make<Roach>);
    sideRoaches.Fill(BugKind::KINDS[BugKind::SIDE_ROACH].pooled, Make<SideRoach>);
    wasps.Fill(BugKind::KINDS[BugKind::WASP].pooled, Make<Wasp>);
    ants.Fill(BugKind::KINDS[BugKind::ANT].pooled, Make<Ant>);
    // Each bug is now listed twice: in the pool of its own kind and in this list of mixed kinds.
    // The shared list only points at the pool's objects, and BugReturn keeps the two in step.
    bugsFree.insert(bugsFree.end(), spiders.FreeGet().begin(), spiders.FreeGet().end());
    bugsFree.insert(bugsFree.end(), roaches.FreeGet().begin(), roaches.FreeGet().end());
    bugsFree.insert(bugsFree.end(), sideRoaches.FreeGet().begin(), sideRoaches.FreeGet().end());
    bugsFree.insert(bugsFree.end(), wasps.FreeGet().begin(), wasps.FreeGet().end());
    bugsFree.insert(bugsFree.end(), ants.FreeGet().begin(), ants.FreeGet().end());
    weaponSphere = new WeaponSphere();
}

// The bug lists and ant columns point at pooled objects, so they are emptied in the same call and
// keep no pointers to cleared pools. Setting weaponSphere to null makes a second call harmless and
// lets ObjectsUpdate skip the sphere.
void MainGame::PoolsDeinit()
{
    bullets.Clear();
    explosions.Clear();
    floatyScores.Clear();
    explosives.Clear();
    nature.Clear();
    spiders.Clear();
    roaches.Clear();
    sideRoaches.Clear();
    wasps.Clear();
    ants.Clear();
    bugsActive.clear();
    bugsFree.clear();
    antColumn1.clear();
    antColumn2.clear();
    boardCubes.clear();
    delete weaponSphere;
    weaponSphere = nullptr;
}

void MainGame::BugListsMove(Bug* bug, std::vector<Bug*>* from, std::vector<Bug*>* to)
{
    TableTake(*from, bug);
    to->push_back(bug);
}

// The typed pool decides first: if it refuses the bug, the shared lists stay as they are and the
// caller learns of it by false. Unlike PoolRecycle, this does not call Deinit.
template <class T>
bool MainGame::BugReturn(Pool<T>& pool, T* bug)
{
    if (!pool.Recycle(bug))
    {
        return false;
    }
    BugListsMove(bug, &bugsActive, &bugsFree);
    return true;
}

void MainGame::SpiderRecycle(Spider* bug)
{
    BugReturn(spiders, bug);
}

void MainGame::RoachRecycle(Roach* bug)
{
    BugReturn(roaches, bug);
}

void MainGame::SideRoachRecycle(SideRoach* bug)
{
    BugReturn(sideRoaches, bug);
}

void MainGame::WaspRecycle(Wasp* bug)
{
    BugReturn(wasps, bug);
}

// Leaving the columns matters beyond bookkeeping: once both are empty, SpawnUpdate stops sending
// bugs. A refused ant returns early, so its column is left alone.
void MainGame::AntRecycle(Ant* bug)
{
    if (!BugReturn(ants, bug))
    {
        return;
    }
    // An ant of a wave's column leaves it; one the spawner started is in neither.
    for (std::vector<Ant*>* column : {&antColumn1, &antColumn2})
    {
        TableTakeIfHeld(*column, bug);
    }
}
} // namespace Velmora
