#pragma once
// Corvath's playing screen (layer "MainGame"): a side-view shooter over a strip of cubes with
// three depth lanes. Time runs in slices of at most 128 ms; each level flies in, plays until no
// enemy is left (a level without enemies is won in its first playing slice), fades to black and
// loads the next; the last level won or the last ship lost hands the score to the high-score
// screen over the main menu. Bullets (shared by the ship and the enemies) and explosions are
// pooled per level, 256 each. The frame shared by every game (pause, sounds, text, music, camera
// curve) is GameScreen's. Main thread only.
//
// Failures: "PlayerWarpBoundaryRight" not above "PlayerWarpBoundaryLeft", or "PlayerBoundaryTop"
// not above 0, are warned about at Init (naming the key); the minimap then puts icons at their
// strip's origin. Enemies the ship can neither shoot, ram nor meet on the strip are warned about
// as the level starts (CorvathLevelRules) and left out; a strip reaching past the level's world
// is kept; a start outside the world is warned and moved to the middle of the strip. A level
// that fails to load leaves no ship: the ship's update and the camera are skipped and Exit is
// tried in every slice until it is accepted. An empty pool makes shots and explosions fail
// silently. Deinit releases everything Init made and may be called again.

#include "CorvathConstants.h"
#include "CorvathFiles.h"
#include "CorvathIds.h"
#include "CorvathLevelRules.h"
#include "ExtraLifeTable.h"
#include "ContinueLayer.h"
#include "GameScreen.h"
#include "Point2.h"
#include "Point3.h"
#include "Pool.h"

#include <vector>

namespace Velmora
{
class Alien;
class Bullet;
class Enemy;
class Explosion;
class JSONValue;
class LayerWidget;
class ParticleEffect2D;
class Player;
class PressButtonWidget;
class Sprite;
class VornSprite;
class WeaponSphere;

class MainGame : public GameScreen, public CorvathConstants, public CorvathIds
{
public:
    enum State
    {
        STATE_FLY_IN = 0,
        STATE_PLAYING = 1,
        STATE_LEVEL_WON = 2,
        STATE_SHIP_DESTROYED = 3
    };
    // Corvath ignores the result of Exit.
    enum Result
    {
        RESULT_QUIT = 0,
        RESULT_OUT_OF_LIVES = 1,
        RESULT_FINISHED = 2
    };
    static constexpr int CONTINUE_LIVES = 5;
    static constexpr Result CONTINUE_QUIT_RESULT = RESULT_QUIT;

    static const unsigned SLICE_MS = 128;
    static const int POOL_SIZE = 256;
    static const int LANE_COUNT = 3;
    // One path per SoundId, in its order (checked when compiled).
    static constexpr const char* const* SOUND_PATHS = CorvathFiles::SOUNDS;
    static constexpr int MUSIC_COUNT = CorvathFiles::TUNE_COUNT;
    static constexpr const char* const* MUSIC_PATHS = CorvathFiles::TUNES;
    static constexpr int EXTRA_LIVES_COUNT = 11;
    static const int EXTRA_LIVES[EXTRA_LIVES_COUNT];
    static const Point2<float> MAP_LOCATIONS[LANE_COUNT];
    static const Point2<float> MINI_MAP_SCALE;

    // A new game at level 1: layers, constants, world manager, effects, sounds, 5 lives.
    void Init() override;
    // Releases everything Init made.
    void Deinit() override;
    // The frame: the pause key, the world manager's frame update, then the slices.
    void Update() override;
    // The world, the screen effects, the centred text and the minimap.
    void Draw() override;

    // One slice of game time (at most 128 ms).
    void ThrottledUpdate(unsigned dt) override;
    // Resets the state time and runs the state's entry.
    void StateSet(State s);
    void ShowTextLevel();
    // The camera during play: follows the ship in x and z at the fly-in's height.
    void CameraUpdate(unsigned dt);
    void StartCameraInit();
    void StartCameraDeinit() {}
    // The rescue's fireworks around the ship.
    void FireworksStart();
    // The screen point of a world position's minimap icon on a lane.
    Point2<float> WorldToMap(const Point3<float>& p, int lane) const;

    // Levels, over the world manager's list.
    void LevelLoad(int n);
    void NextLevelLoad();
    void PreviousLevelLoad() {}
    void LevelReload();
    void LevelReset();
    // The level's set-up after its world loaded: ship, lanes, snow, pools, sphere, enemies.
    void LevelInit();
    // Takes the level's objects down; the world manager keeps its own until the next load.
    void LevelDeinit();
    // The level's enemies from the formation table: row r fills lane 2 - r, places 200 apart
    // from 50 inside the strip's left edge; codes outside 1-13 leave a place empty, and places
    // beyond a shot's reach are left out. A level without a formation has none (it is won in its
    // first playing slice).
    void LoadEnemies(int formationIndex);
    // The enemy of a formation code's EnemyKind row at p (null for an empty place).
    static Enemy* EnemyCreate(int code, const Point3<float>& p);
    // The slice's contacts, in order: ship shots against enemies, enemy shots and rams against
    // the ship (one life per pass), rescues, the weapon sphere.
    void ProcessCollisions();
    // The hand-off to the high-score screen over the main menu; false while a change is pending.
    bool Exit(Result r = RESULT_QUIT);

    // The pools: the slice's sweep returns a done bullet or explosion in the slice after it
    // ended. BulletSpawn gives a bullet from the pool fired as Bullet::Fire and listed in its
    // flight table, or null when the pool is empty. The recycles take one object out of play by
    // itself (a bullet also out of its flight table); refused with a developer message when it is
    // not in play.
    Bullet* BulletSpawn(bool fromPlayer, JSONValue* spriteTemplate, const Point3<float>& position,
                        const Point3<float>& velocity);
    void BulletRecycle(Bullet* bullet);
    void ExplosionRecycle(Explosion* explosion);
    // Puts an explosion from the pool at p with its animation; nothing when the pool is empty.
    void ExplosionStart(const Point3<float>& p);

    // The "Continue" layer's callbacks.
    using ContinueButtons = ContinueLayer<MainGame, Player>;

    State state = STATE_FLY_IN;
    bool deathFadeStarted = false;
    ExtraLifeTable extraLives = ExtraLifeTable(EXTRA_LIVES, EXTRA_LIVES_COUNT);
    WeaponSphere* weaponSphere = nullptr;
    // Every bullet of the level; those in play are in flight, each also listed, in the order
    // fired, in playerBullets or enemyBullets.
    Pool<Bullet> bullets;
    std::vector<Bullet*> playerBullets;
    std::vector<Bullet*> enemyBullets;
    Pool<Explosion> explosions;
    std::vector<Enemy*> enemies;
    // Six per level, two on each lane; rescued ones stay until the level ends.
    std::vector<Alien*> aliens;
    JSONValue* fireworkSpecification = nullptr;
    JSONValue* alienEffectSpecifications = nullptr;
    JSONValue* weaponEffectSpecifications = nullptr;
    ParticleEffect2D* warpEffect = nullptr;
    ParticleEffect2D* snowEffect = nullptr;
    // The minimap strips' opaque backing ("MapPanel" of the level's sprites, centred), drawn on each
    // strip under the icons so that nothing of the world shows through; made with the level.
    Sprite* mapPanel = nullptr;
    // Whether a level is set up (its load succeeded).
    bool levelReady = false;

    // The constants are CorvathConstants', read once by Init through its table; each level
    // starts with its own record from levelRules (what its ship can reach in its world).
    CorvathLevelRules levelRules;
    // Computed: each lane's depth (LevelInit) and the camera's height (each fly-in).
    float TIER_Z_LOCATIONS[LANE_COUNT] = {};
    float CAMERA_Y_POSITION = 0.0f;

    static MainGame instance;

private:
    void ConstantsRead();
    void EffectsLoad();
    void EffectsUnload();
    void StateStep(unsigned dt);
    void FlyInStep(unsigned dt);
    void PlayingStep(unsigned dt);
    void ShipDestroyedStep();
    void ExtraLifeUpdate();
    void ObjectsUpdate(unsigned dt);
    void BulletsSweep(bool fromPlayer, unsigned dt);
    // Takes a bullet in play out of its flight table.
    void FlightRemove(Bullet* bullet);
    void ExplosionsSweep(unsigned dt);
    void EnemiesUpdate(unsigned dt);
    void AliensCreate();
    void AliensDelete();
    void AliensUpdate(unsigned dt);
    void ShotsAgainstEnemies();
    void RescuesCheck(VornSprite* ship);
    void SphereCheck(VornSprite* ship);
    // The level's constants as its world holds them (levelRules).
    void LevelConstantsTake();
    void LanesSet();
    void SnowStart();
    void PoolsFill();
    void PoolsEmpty();
    void MinimapDraw();
};
} // namespace Velmora
