// MainGame's levels: loading, set-up and tear-down, the pools, the hand-off and the "Continue"
// layer's callbacks.
#include "MainGame.h"

#include "Bullet.h"
#include "Enemy.h"
#include "Explosion.h"
#include "FadeManager.h"
#include "FileManager.h"
#include "Fireworks.h"
#include "GUI/GUIManager.h"
#include "GUI/PressButtonWidget.h"
#include "GameAccess.h"
#include "JSONValue.h"
#include "LevelFlow.h"
#include "ParticleEffect2D.h"
#include "Platform/Clock.h"
#include "Player.h"
#include "QuibMath.h"
#include "Sprite.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornSprite.h"
#include "WeaponSphere.h"

#include <cmath>

namespace Velmora
{
namespace
{
const unsigned LEVEL_FADE_IN_MS = 500;
const float LANE_SPACING_IN_CUBES = 8.0f;
const unsigned FIREWORKS_DELAY_RANGE = 1000;

// The pools' maker: Init has already run on an object when the pool receives it, so spawning needs
// no further set-up.
template <class T>
T* Made()
{
    T* object = new T;
    object->Init();
    return object;
}
} // namespace

void MainGame::LevelLoad(int n)
{
    levelReady = LevelFlow::Load(*this, n);
}

void MainGame::NextLevelLoad()
{
    // With no level left the score is handed over and levelReady stays as it was, so the won level
    // remains set up. Otherwise levelReady takes the outcome of loading the next one.
    if (!LevelFlow::MoreCheck())
    {
        Exit(RESULT_FINISHED);
        return;
    }
    levelReady = LevelFlow::Next(*this);
}

void MainGame::LevelReload()
{
    levelReady = LevelFlow::Reload(*this);
}

void MainGame::LevelReset()
{
    // Rebuilds just the ship; enemies, aliens, bullets and the sphere stay as they are. The Deinit
    // must come first, because Player::LevelInit overwrites its sprite and icon pointers without
    // releasing the old objects.
    Player::instance.LevelDeinit();
    Player::instance.LevelInit();
    StateSet(STATE_FLY_IN);
}

void MainGame::LevelInit()
{
    Clock::instance.ResetRequest();
    // Comes before the ship and the lanes, because it may move the world's start point, which both
    // of them read.
    LevelConstantsTake();
    Player::instance.LevelInit();
    mapPanel = new Sprite;
    mapPanel->Init(World().levelSpriteFile, CorvathFiles::MAP_PANEL);
    // The lane depths must be set before AliensCreate and LoadEnemies, which place their objects
    // at TIER_Z_LOCATIONS.
    LanesSet();
    SnowStart();
    PoolsFill();
    AliensCreate();
    weaponSphere = new WeaponSphere;
    weaponSphere->Init();
    // Levels count from 1 and formations from 0, so level 1 takes formation 0.
    LoadEnemies(World().currentLevel - 1);
    FadeManager& fade = FadeManager::instance;
    fade.ColorSet(COLOR_RGBA8_BLACK);
    fade.FadeToColor(COLOR_RGBA8_TRANSPARENT, LEVEL_FADE_IN_MS);
    StateSet(STATE_FLY_IN);
}

void MainGame::LevelConstantsTake()
{
    VornManagerOpenGL& world = World();
    // Assigns the CorvathConstants base alone, so MainGame's own members keep their values while
    // the level's record replaces the previous level's.
    CorvathConstants::operator=(
        levelRules.LevelGet(theConsts, world.currentLevel, world.levelDefinition, world.cubeSizeInUnits.x));
    // A start outside the world moves to the middle of the strip.
    Point2<float> cells;
    if (levelRules.StartMend(theFiles, world.currentLevel, world.levelDefinition,
                             static_cast<int>(world.worldSizeInCubes.x),
                             static_cast<int>(world.worldSizeInCubes.y), world.cubeSizeInUnits.x, &cells))
    {
        world.StartPointSet(cells);
    }
}

void MainGame::LanesSet()
{
    VornManagerOpenGL& world = World();
    for (int i = 0; i < LANE_COUNT; i++)
    {
        // Lane 0 lies at the start point's depth and each further lane 8 cubes deeper, toward
        // smaller z. With cubes of 10 units and a start at z 0 the lanes are at 0, -80 and -160.
        TIER_Z_LOCATIONS[i] = world.playerStartPoint.z -
                              static_cast<float>(i) * LANE_SPACING_IN_CUBES * world.cubeSizeInUnits.y;
    }
}

void MainGame::SnowStart()
{
    // The effect is reused from level to level, so emission is stopped and the remaining flakes
    // are expired before the new draw; otherwise a level without snow would begin with the last
    // one's.
    snowEffect->EmissionActiveEnd();
    snowEffect->AllExpire();
    if (QuibMath::Random(100) < SNOW_CHANCE)
    {
        snowEffect->EmissionActiveBegin();
    }
}

void MainGame::PoolsFill()
{
    bullets.Fill(POOL_SIZE, Made<Bullet>);
    playerBullets.clear();
    enemyBullets.clear();
    // Neither table can outgrow the pool that supplies its bullets, so this room lasts the whole
    // level without a reallocation.
    playerBullets.reserve(POOL_SIZE);
    enemyBullets.reserve(POOL_SIZE);
    explosions.Fill(POOL_SIZE, Made<Explosion>);
}

void MainGame::PoolsEmpty()
{
    // Every bullet in flight back to the pool, its sprite's look released on the way.
    bullets.Sweep([](Bullet*) { return true; },
                  [](Bullet* bullet)
                  {
                      if (bullet->sprite)
                      {
                          bullet->sprite->Deinit();
                      }
                  });
    // The tables merely borrow the pool's bullets, so they are emptied along with it and keep no
    // stale pointers.
    playerBullets.clear();
    enemyBullets.clear();
    bullets.Clear();
    explosions.Clear();
}

Bullet* MainGame::BulletSpawn(bool fromPlayer, JSONValue* spriteTemplate, const Point3<float>& position,
                              const Point3<float>& velocity)
{
    Bullet* bullet = bullets.Spawn(
        [&](Bullet* idle)
        {
            idle->Fire(fromPlayer, spriteTemplate, position, velocity);
            return true;
        });
    // The table is picked by the same flag that was given to Fire. FlightRemove later picks it by
    // the bullet's fromPlayer, so the two must agree.
    if (bullet)
    {
        (fromPlayer ? playerBullets : enemyBullets).push_back(bullet);
    }
    return bullet;
}

void MainGame::BulletRecycle(Bullet* bullet)
{
    // The flight table is touched only once the pool has accepted the bullet; a refused one
    // changes nothing.
    if (bullets.Recycle(bullet))
    {
        FlightRemove(bullet);
    }
}

void MainGame::FlightRemove(Bullet* bullet)
{
    TableTake(bullet->fromPlayer ? playerBullets : enemyBullets, bullet);
}

void MainGame::ExplosionRecycle(Explosion* explosion)
{
    explosions.Recycle(explosion);
}

void MainGame::LevelDeinit()
{
    Player::instance.LevelDeinit();
    // The null checks and resets for the panel and the sphere let this run when they were not
    // made, or a second time.
    if (mapPanel)
    {
        mapPanel->Deinit();
        delete mapPanel;
        mapPanel = nullptr;
    }
    AliensDelete();
    // The world manager deletes them with the level's sprites.
    TableClear(enemies, [](Enemy* enemy) { enemy->Deinit(); });
    PoolsEmpty();
    if (weaponSphere)
    {
        weaponSphere->Deinit();
        delete weaponSphere;
        weaponSphere = nullptr;
    }
    levelReady = false;
}

bool MainGame::Exit(Result)
{
    // Hands over the full score, not the rolling figure on the label, which may still be catching
    // up.
    return HighScoresHandOff(static_cast<double>(Player::instance.rolling.score));
}

void MainGame::ExplosionStart(const Point3<float>& p)
{
    explosions.Spawn(
        [&p](Explosion* explosion)
        {
            explosion->Start(p);
            return true;
        });
}

void MainGame::FireworksStart()
{
    // Reads the ship's sprite, so it must be called while there is one; RescuesCheck runs only
    // then.
    const Point3<float> ship = SpritePlace::PositionGet(Player::instance.sprite);
    Fireworks::Start(fireworkSpecification, ship, FIREWORKS_BOX, FIREWORKS_COUNT, FIREWORKS_DELAY_RANGE);
}

} // namespace Velmora
