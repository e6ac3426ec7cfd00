#pragma once
// Tavelin's playing screen (layer "MainGame"): a bug shooter on a board of cubes built from the
// floor plans of the constants. Stages of ant columns with spiders, roaches and side roaches,
// every fourth stage a bonus wave of roaches and wasps, then a new world; the game ends with no
// lives left or at a world change from stage 30 on. Every object of play is made once by Init
// and moves between the free and active tables of its pool. The constants it reads are the
// fields of TavelinConstants, read through their table. The frame shared by every game
// (pause, sounds, text, music, camera curve, hand-off) is GameScreen's. Main thread only.
//
// Failures: "LevelData" is checked in Init (more than three worlds or fewer than two, a
// "BoardSize" over 14, letters without a cube template: a warning each, the surplus cut, the
// cell left without a cube). A world the world manager refuses (warned) sets nothing up: the
// game hands the score over at its first frame, as the other games do after a level that does
// not load. A place search that finds nothing after 1,000 attempts skips its
// object with a developer message. Pools that run dry make nothing. Deinit releases everything
// Init made and may be called again after it.

#include "Box2.h"
#include "ExtraLifeTable.h"
#include "FloorPlans.h"
#include "GameScreen.h"
#include "Point3.h"
#include "Pool.h"
#include "TavelinConstants.h"
#include "TavelinFiles.h"
#include "TavelinIds.h"

#include <vector>

namespace Velmora
{
class Ant;
class Bug;
class Bullet;
class Explosion;
class Explosive;
class FloatyScore;
class NatureObject;
class Roach;
class SideRoach;
class Spider;
class VornCubeOpenGL;
class Wasp;
class WeaponSphere;

class MainGame : public GameScreen, public TavelinConstants, public TavelinIds
{
public:
    enum State
    {
        STATE_FLY_IN = 0,
        STATE_PLAYING = 1,
        STATE_PLAYER_DEAD = 2,
        STATE_LEVEL_UP_WAIT = 3,
        STATE_WORLD_CLEAR = 4,
        STATE_FADE_OUT = 5,
        STATE_FLY_OUT = 6
    };

    static constexpr const char* const* SOUND_PATHS = TavelinFiles::SOUNDS;
    static constexpr int MUSIC_COUNT = TavelinFiles::TUNE_COUNT;
    static constexpr const char* const* MUSIC_PATHS = TavelinFiles::TUNES;
    static constexpr int EXTRA_LIVES_COUNT = 11;
    static const int EXTRA_LIVES[EXTRA_LIVES_COUNT];
    static constexpr int FLOWERS_PER_WORLD = 30;
    static constexpr int ROCKS_PER_WORLD = 10;
    static constexpr int BOMBS_PER_WORLD = 10;

    // Does nothing (the pools delete their objects); defined where every pooled kind is complete.
    ~MainGame() override;

    // The game's start: layer, constants, world manager, sounds, sparkles, pools, world 1.
    void Init() override;
    // Releases everything Init made, in the reverse order of its needs.
    void Deinit() override;
    // The frame, whole (WholeUpdate); only the layer's and the pause key's while paused.
    void Update() override { WholeUpdate(); }
    // Unless paused: music, camera curve, player, creatures and the state's step.
    void FrameUpdate(unsigned dt) override;
    void Draw() override;

    // Resets the state time and runs the state's entry.
    void StateSet(State s);
    // Levels, first form: `level` is the world being played.
    void LevelLoad(int n);
    void NextLevelLoad();
    void PreviousLevelLoad();
    void LevelReload();
    // The restart after a death, or the hand-off with no lives left.
    void LevelReset();
    // Builds the world: cubes from the floor plan, flowers, rocks, bombs, the player.
    void LevelInit();
    // Takes the world down; bugs and score sprites stay as they are.
    void LevelDeinit();
    void StartCameraInit();
    void StartCameraDeinit();

    // The next stage: a bug wave, or a bonus wave at every fourth stage, announced in the text.
    void StageInit();
    // The ant columns of the stage, the bugs' speed and the spawn intervals.
    void BugsInit();
    // Roaches and wasps, no columns, no spawns.
    void BonusWaveInit();
    // Every object of play by dt, then the spawners (state 1) and the sphere's timer.
    void ObjectsUpdate(unsigned dt);
    // Spawning while the stage's columns last.
    void SpawnUpdate(unsigned dt);
    // The weapon-sphere countdown while no sphere is on the board; true when one is due.
    bool SphereTimerUpdate(unsigned dt, bool sphereOnBoard);
    // Bullets against flowers, rocks, bugs and bombs; large explosions against flowers, rocks
    // and bugs; bugs against the player; the player against the weapon sphere.
    void ProcessCollisions();
    // A new weapon sphere at a free place of the player's half (not in a flower, rock or the
    // player); none when no place is found.
    void InitBonusSphere();
    // Whether p lies inside the box of a flower or rock in play.
    bool CollidesWithNature(const Point3<float>& p);
    // Three times in four a flower, otherwise a rock that cannot be hit, at p; nothing when the
    // pool is empty.
    void NatureRandomAddToWorld(const Point3<float>& p);
    // Every bug in play by dt; those flagged then return to their pools.
    void BugsUpdate(unsigned dt);

    // Makes every pooled object (tables reserved to their sizes first) and the weapon sphere;
    // every bug starts in bugsFree. Releases earlier ones.
    void PoolsInit();
    // Deletes every pooled object, free and in play, and the weapon sphere. Idempotent.
    void PoolsDeinit();

    // A bug of the kind's pool initialised by init(bug) (true when it took) and put in play: in
    // the kind's table in play and in bugsActive, out of bugsFree. Null when the pool is dry or
    // init refused (the bug stays idle).
    template <class T, class Init>
    T* BugSpawn(Pool<T>& pool, Init init)
    {
        T* bug = pool.Spawn(init);
        if (bug)
        {
            BugListsMove(bug, &bugsFree, &bugsActive);
        }
        return bug;
    }
    // Back to the kind's idle table and bugsFree, out of play (the ant also out of its column);
    // nothing for a bug not in play.
    void SpiderRecycle(Spider* bug);
    void RoachRecycle(Roach* bug);
    void SideRoachRecycle(SideRoach* bug);
    void WaspRecycle(Wasp* bug);
    void AntRecycle(Ant* bug);
    // The recycling step of the update for one object in play: its Deinit (parked), then idle.
    void ExplosiveRecycle(Explosive* bomb);
    void NatureRecycle(NatureObject* object);
    void BulletRecycle(Bullet* bullet);
    void ExplosionRecycle(Explosion* explosion);
    void FloatyScoreRecycle(FloatyScore* floaty);
    // An explosion from the pool started at p (nothing when the pool is empty).
    void ExplosionSmallMake(const Point3<float>& p);
    void ExplosionLargeMake(const Point3<float>& p);

    State state = STATE_FLY_IN;
    int level = 1;
    int stage = 0;
    bool bonusWaveActive = false;
    // Whether the world manager's level 1, the world the board is built in, loaded; without it
    // nothing is set up and the game ends.
    bool worldReady = false;
    ExtraLifeTable extraLives = ExtraLifeTable(EXTRA_LIVES, EXTRA_LIVES_COUNT);
    FloorPlans floorPlans;
    unsigned spiderInterval = 0, spiderTimer = 0;
    unsigned roachInterval = 0, roachTimer = 0;
    unsigned sideRoachInterval = 0, sideRoachTimer = 0;
    unsigned antInterval = 0, antTimer = 0;
    unsigned weaponSphereTimer = 0;

    // The world constants set by Init (those read from the constants are TavelinConstants').
    float BLOCK_SIZE = 8.0f;
    float WORLD_WIDTH = 60.0f;
    float WORLD_HEIGHT = 40.0f;

    // The near half of GAME_AREA, where the player moves (set by Init).
    Box2<float> playerMovementArea;
    // The bugs' speed in the current wave (set as each wave starts).
    float bugBaseSpeed = 0.0f;

    Pool<Bullet> bullets;
    Pool<Explosive> explosives;
    Pool<Explosion> explosions;
    Pool<FloatyScore> floatyScores;
    Pool<NatureObject> nature;
    Pool<Spider> spiders;
    Pool<Roach> roaches;
    Pool<SideRoach> sideRoaches;
    Pool<Wasp> wasps;
    Pool<Ant> ants;
    std::vector<Bug*> bugsActive;
    std::vector<Bug*> bugsFree;
    std::vector<Ant*> antColumn1;
    std::vector<Ant*> antColumn2;
    std::vector<VornCubeOpenGL*> boardCubes;
    WeaponSphere* weaponSphere = nullptr;

    static MainGame instance;

    // Warns once per world and floor letter without a cube template, and once when the world
    // holds fewer columns or rows than the board's grid uses (TavelinConstants::BoardCheck).
    void BoardCheck();
    // The world's cubes of world `level` (its board and the generic rows), each placed in the
    // world's own grid; a cell outside that grid is left out. Interior cubes go to boardCubes.
    void CubesBuild();

private:
    void ConstantsRead();
    void StateStep();
    void CameraFollow();
    void ExtraLifeUpdate();
    void BoardObjectsPlace(int count, const int* templates, int templateCount, bool canBeHit);
    // The stage in the level label.
    static void LevelLabelSet(int stage);
    // Every bullet, flower, rock, explosion and bomb out of play (bugs and score sprites stay).
    void BoardObjectsRecycle();
    // The bug out of one of bugsFree and bugsActive and appended to the other.
    static void BugListsMove(Bug* bug, std::vector<Bug*>* from, std::vector<Bug*>* to);
    // A bug back in its pool and in bugsFree; nothing when it was not in play.
    template <class T>
    bool BugReturn(Pool<T>& pool, T* bug);
    // A bug shot or caught: small explosion, score sprite, flagged, hidden and scored.
    void BugHit(Bug* bug);
    void BulletAgainstBoard(Bullet* bullet);
    void LargeExplosionsApply();
    // One ant from the pool started at x (waiting, delay, 100 points), in play; null when none.
    Ant* AntStart(float x, unsigned delay);
    float AntStartXDraw();
    // One countdown of a spawner: true when it expired (and was restarted).
    static bool SpawnerExpired(unsigned* timer, unsigned interval, unsigned dt);
};
} // namespace Velmora
