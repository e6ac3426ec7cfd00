// MainGame's enemies and aliens: the level's formation from the constants, the six aliens, their
// slice updates and the collision pass.
#include "MainGame.h"

#include "Alien.h"
#include "Bullet.h"
#include "EnemyKind.h"
#include "EnemySimple.h"
#include "EnemySimpleFollow.h"
#include "EnemySimpleMoving.h"
#include "EnemyTankFollow.h"
#include "EnemyTankMoving.h"
#include "EnemyThreeShot.h"
#include "EnemyUFO.h"
#include "Explosion.h"
#include "JSONValue.h"
#include "Player.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"
#include "WeaponSphere.h"

#include <algorithm>

namespace Velmora
{
namespace
{
const int ALIENS_PER_LANE = 2;
const float EXPLOSION_DROP = 50.0f;

// A new enemy of the kind's class, initialised from its row.
template <class T>
Enemy* Make(const EnemyKind& kind, const Point3<float>& p)
{
    T* enemy = new T;
    enemy->Init(kind, p);
    return enemy;
}

// The maker of each EnemyKind::Class, in its order.
Enemy* (*const ENEMY_MAKERS[])(const EnemyKind& kind, const Point3<float>& p) = {
    Make<EnemySimple>, Make<EnemySimpleMoving>, Make<EnemyThreeShot>,  Make<EnemySimpleFollow>,
    Make<EnemyUFO>,    Make<EnemyTankMoving>,   Make<EnemyTankFollow>,
};
static_assert(sizeof(ENEMY_MAKERS) / sizeof(ENEMY_MAKERS[0]) == EnemyKind::CLASS_COUNT,
              "one maker per class");
} // namespace

Enemy* MainGame::EnemyCreate(int code, const Point3<float>& p)
{
    const EnemyKind* kind = EnemyKind::CodeGet(code);
    return kind ? ENEMY_MAKERS[kind->enemyClass](*kind, p) : nullptr;
}

void MainGame::LoadEnemies(int formationIndex)
{
    enemies.clear();
    if (!theConsts)
    {
        return;
    }
    // A level without a formation (the rows read as empty) has no enemies: it is won in its first
    // playing slice.
    static_assert(FORMATION_ROWS == LANE_COUNT, "one formation row per lane");
    const FormationRows rows = FormationRowsGet(theConsts, formationIndex);
    for (int r = 0; r < LANE_COUNT; r++)
    {
        // The first row fills the farthest lane, the last the start lane.
        const int lane = LANE_COUNT - 1 - r;
        const std::vector<int>& row = rows[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); c++)
        {
            const Point3<float> p(FormationPlaceXGet(c), PLAYER_BOUNDARY_TOP * 0.5f, TIER_Z_LOCATIONS[lane]);
            // A place whose code names no kind stays empty (the constants' check warned of it), as
            // does one the ship cannot destroy (the level's rules warned of it).
            const int code = row[static_cast<size_t>(c)];
            Enemy* enemy = FormationPlaceCheck(code, c) ? EnemyCreate(code, p) : nullptr;
            if (!enemy)
            {
                continue;
            }
            enemy->lane = lane;
            enemies.push_back(enemy);
        }
    }
}

void MainGame::AliensCreate()
{
    aliens.reserve(LANE_COUNT * ALIENS_PER_LANE);
    const int left = static_cast<int>(PLAYER_WARP_BOUNDARY_LEFT);
    const int right = static_cast<int>(PLAYER_WARP_BOUNDARY_RIGHT);
    for (int lane = 0; lane < LANE_COUNT; lane++)
    {
        for (int i = 0; i < ALIENS_PER_LANE; i++)
        {
            const float x = static_cast<float>(
                left + static_cast<int>(QuibMath::Random(right > left ? right - left : 0)));
            const float z = TIER_Z_LOCATIONS[lane];
            const Point3<float> p(x, Enemy::GroundGet(Point3<float>(x, 0.0f, z)), z);
            Alien* alien = new Alien;
            alien->Init();
            SpritePlace::PositionSet(alien->sprite, p);
            alien->lane = lane;
            aliens.push_back(alien);
        }
    }
}

void MainGame::AliensDelete()
{
    TableClear(aliens, ObjectDelete);
}

void MainGame::AliensUpdate(unsigned dt)
{
    for (Alien* alien : aliens)
    {
        if (!alien->rescued)
        {
            alien->Update(dt);
        }
    }
}

void MainGame::ProcessCollisions()
{
    ShotsAgainstEnemies();
    VornSprite* ship = Player::instance.sprite;
    if (!ship)
    {
        return;
    }
    // One life per death: once the ship is destroyed in this pass, further hits take nothing.
    bool destroyed = false;
    auto shipHit = [this, &destroyed]()
    {
        if (!destroyed && !Player::instance.invincible)
        {
            destroyed = true;
            StateSet(STATE_SHIP_DESTROYED);
        }
    };
    for (Bullet* bullet : enemyBullets)
    {
        if (!bullet->done && SpritePlace::OverlapCheck(bullet->sprite, ship))
        {
            bullet->RemoveFromPlaySet();
            shipHit();
        }
    }
    for (Enemy* enemy : enemies)
    {
        if (!enemy->dead && SpritePlace::OverlapCheck(enemy, ship))
        {
            // A ram: no explosion and no points.
            enemy->RemoveFromPlaySet();
            shipHit();
        }
    }
    // The rescue and the sphere count also when the ship went down in this pass.
    RescuesCheck(ship);
    SphereCheck(ship);
}

void MainGame::ShotsAgainstEnemies()
{
    Player& player = Player::instance;
    for (Bullet* bullet : playerBullets)
    {
        // A spent bullet waits out of play until the next slice: it destroys at most one enemy.
        for (Enemy* enemy : enemies)
        {
            if (bullet->done || enemy->dead || !SpritePlace::OverlapCheck(bullet->sprite, enemy))
            {
                continue;
            }
            const Point3<float> p = enemy->PlaceGet();
            if (!explosions.FreeGet().empty())
            {
                ExplosionStart(Point3<float>(p.x, p.y - EXPLOSION_DROP, p.z));
                SoundPlay(SOUND_ENEMY_DIE);
            }
            // A sphere already out moves here and may change its kind.
            if (QuibMath::Random(100) < POWER_UP_CHANCE && weaponSphere)
            {
                weaponSphere->Reset(p);
            }
            player.rolling.score += ENEMY_POINTS;
            enemy->RemoveFromPlaySet();
            bullet->RemoveFromPlaySet();
        }
    }
}

void MainGame::RescuesCheck(VornSprite* ship)
{
    for (Alien* alien : aliens)
    {
        if (!SpritePlace::OverlapCheck(alien->sprite, ship))
        {
            continue;
        }
        alien->RemoveFromPlaySet();
        FireworksStart();
        Player::instance.rolling.score += ALIEN_POINTS;
        SoundPlay(SOUND_ALIEN_RESCUE);
    }
}

void MainGame::SphereCheck(VornSprite* ship)
{
    if (!weaponSphere || weaponSphere->collected || !SpritePlace::OverlapCheck(weaponSphere->sprite, ship))
    {
        return;
    }
    weaponSphere->RemoveFromPlaySet();
    Player& player = Player::instance;
    player.WeaponSet(static_cast<Player::WeaponType>(weaponSphere->kind));
    player.rolling.score += POWER_UP_POINTS;
    SoundPlay(SOUND_WEAPON_GET);
}
} // namespace Velmora
