#pragma once
// Tavelin's playing screen (layer "MainGame"): a bug shooter on a board of cubes built from the
// floor plans of the constants. Stages of ant columns with spiders, roaches and side roaches,
// every fourth stage a bonus wave of roaches and wasps, then a new world; the game ends with no
// lives left or at a world change from stage 30 on. Every object of play is made once by Init
// and moves between the free and active tables of its pool. The frame shared by every game
// (pause, sounds, text, music, camera curve, hand-off) is GameScreen's. Main thread only.
//
// Failures: "LevelData" is checked in Init (more than three worlds or fewer than two, a
// "BoardSize" over 14, letters without a cube template: a warning each, the surplus cut, the
// cell left without a cube). A place search that finds nothing after 1,000 attempts skips its
// object with a developer message. Pools that run dry make nothing. Deinit releases everything
// Init made and may be called again after it.

#include "Box2.h"
#include "ExtraLifeTable.h"
#include "FloorPlans.h"
#include "GameScreen.h"
#include "Point3.h"
#include "Pool.h"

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

class MainGame : public GameScreen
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

    static constexpr int SOUND_COUNT = 20;
    static const char* const SOUND_PATHS[SOUND_COUNT];
    static constexpr int MUSIC_COUNT = 7;
    static const char* const MUSIC_PATHS[MUSIC_COUNT];
    static constexpr int EXTRA_LIVES_COUNT = 11;
    static const int EXTRA_LIVES[EXTRA_LIVES_COUNT];
    static const int FLOWER_SPRITE_TEMPLATE_NUMBER[10];
    static const int ROCK_SPRITE_TEMPLATE_NUMBER[2];
    static const int SPIDER_SPRITE_TEMPLATES[4];
    static constexpr int ROACH_SPRITE_TEMPLATES = 75;
    static constexpr int SIDE_ROACH_SPRITE_TEMPLATES = 79;
    static const int WASP_SPRITE_TEMPLATES[3];
    static constexpr int FLOWERS_PER_WORLD = 30;
    static constexpr int ROCKS_PER_WORLD = 10;
    static constexpr int BOMBS_PER_WORLD = 10;
    // Where pooled objects that are not in play wait.
    static const Point3<float> OUT_OF_PLAY_POSITION;

    // The game's start: layer, constants, world manager, sounds, sparkles, pools, world 1.
    void Init() override;
    // Releases everything Init made, in the reverse order of its needs.
    void Deinit() override;
    // The frame's update; only the layer's and the pause key's while paused.
    void Update() override;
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

    // The last idle object (the bug kinds also leave bugsFree); null when none.
    Bullet* BulletAvailableGet() { return bullets.AvailableGet(); }
    Explosive* ExplosiveAvailableGet() { return explosives.AvailableGet(); }
    Explosion* ExplosionAvailableGet() { return explosions.AvailableGet(); }
    FloatyScore* FloatyScoreAvailableGet() { return floatyScores.AvailableGet(); }
    NatureObject* NatureAvailableGet() { return nature.AvailableGet(); }
    Spider* SpiderAvailableGet();
    Roach* RoachAvailableGet();
    SideRoach* SideRoachAvailableGet();
    Wasp* WaspAvailableGet();
    Ant* AntAvailableGet();
    // Into the kind's table in play and bugsActive.
    void SpiderAddToWorld(Spider* bug);
    void RoachAddToWorld(Roach* bug);
    void SideRoachAddToWorld(SideRoach* bug);
    void WaspAddToWorld(Wasp* bug);
    void AntAddToWorld(Ant* bug);
    // Back to the kind's idle table and bugsFree, out of play (the ant also out of its column).
    void SpiderRecycle(Spider* bug);
    void RoachRecycle(Roach* bug);
    void SideRoachRecycle(SideRoach* bug);
    void WaspRecycle(Wasp* bug);
    void AntRecycle(Ant* bug);
    // The recycling step of the update for one object: parked (or hidden) and idle again.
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
    ExtraLifeTable extraLives = ExtraLifeTable(EXTRA_LIVES, EXTRA_LIVES_COUNT);
    FloorPlans floorPlans;
    unsigned spiderInterval = 0, spiderTimer = 0;
    unsigned roachInterval = 0, roachTimer = 0;
    unsigned sideRoachInterval = 0, sideRoachTimer = 0;
    unsigned antInterval = 0, antTimer = 0;
    unsigned weaponSphereTimer = 0;

    // The constants, read once by Init.
    float BLOCK_SIZE = 8.0f;
    float WORLD_WIDTH = 60.0f;
    float WORLD_HEIGHT = 40.0f;
    unsigned CAMERA_FLYIN_DURATION = 0;
    unsigned CAMERA_FLYOUT_DURATION = 0;
    Point3<float> CAMERA_LOOK_AT_OFFSET;
    Point3<float> CAMERA_OFFSET;
    Point3<float> CAMERA_FLYIN_START_OFFSET;
    Point3<float> CAMERA_FLYIN_MIDDLE_OFFSET;
    Point3<float> CAMERA_FLYOUT_MIDDLE_OFFSET;
    Point3<float> CAMERA_FLYOUT_END_OFFSET;
    // x, y = z, width, height = depth on the ground plane.
    Box2<float> GAME_AREA;
    // The near half of GAME_AREA.
    Box2<float> PLAYER_MOVEMENT_AREA;
    float GROUND_POSITION = 0.0f;
    unsigned LEVEL_UP_WAIT_DURATION = 0;
    unsigned WAIT_TO_RESET_DURATION = 0;
    int BOARD_SIZE = 0;
    unsigned BONUS_APPEAR_WAIT_DURATION = 0;
    float PLAYER_ACCELERATION = 0.0f;
    float PLAYER_DECELERATION = 0.0f;
    float PLAYER_MAX_VELOCITY = 0.0f;
    float PLAYER_JUMP_VELOCITY = 0.0f;
    float PLAYER_ANIMATION_MAGIC = 0.0f;
    Point3<float> PLAYER_STARTING_POSITION;
    unsigned PLAYER_SHOOT_WAIT_DURATION_MAX = 0;
    int PLAYER_JUMPS_PER_LEVEL = 0;
    float PLAYER_SCORE_SCROLL = 0.0f;
    float PLAYER_SCORE_SCALE_RATE = 0.0f;
    float PLAYER_SCORE_MAXIMUM_SCALE_OFFSET = 0.0f;
    float BUG_BASE_SPEED = 0.0f;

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

private:
    void ConstantsRead();
    // Warns about and empties the cells whose letters have no cube template.
    void FloorTemplatesCheck();
    void StateStep();
    void CameraFollow();
    void ExtraLifeUpdate();
    void CubesBuild();
    void BoardObjectsPlace(int count, const int* templates, int templateCount, bool canBeHit);
    // A bug of the pool taken (also out of bugsFree), put in play (also in bugsActive), or
    // returned (back in bugsFree).
    template <class T>
    T* BugTake(Pool<T>& pool);
    template <class T>
    void BugPlace(Pool<T>& pool, T* bug);
    template <class T>
    void BugReturn(Pool<T>& pool, T* bug);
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
