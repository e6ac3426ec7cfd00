#include "MainGame.h"

#include "Ant.h"
#include "BoxRules.h"
#include "Bullet.h"
#include "Explosion.h"
#include "Explosive.h"
#include "FreePlace.h"
#include "FloatyScore.h"
#include "GUI/PressButtonWidget.h"
#include "GameStateManager.h"
#include "NatureObject.h"
#include "Player.h"
#include "QuibMath.h"
#include "Roach.h"
#include "SideRoach.h"
#include "StageRules.h"
#include "TextManager.h"
#include "Spider.h"
#include "SpritePlace.h"
#include "Wasp.h"
#include "WeaponSphere.h"

#include <algorithm>
#include <cstdio>

namespace Velmora
{
MainGame MainGame::instance;
const Point3<float> MainGame::OUT_OF_PLAY_POSITION(9999.0f, 9999.0f, 9999.0f);

namespace
{
const int BULLETS = 64;
const int EXPLOSIONS = 12;
const int FLOATY_SCORES = 64;
const int EXPLOSIVES = 12;
const int NATURE = 64;
const int BUGS_PER_KIND = 8;
const int ANTS = 64;

template <class T>
void Remove(std::vector<T*>& table, T* object)
{
    auto found = std::find(table.begin(), table.end(), object);
    if (found != table.end())
    {
        table.erase(found);
    }
}

template <class T>
T* Make()
{
    return new T();
}
} // namespace

void MainGame::OnGUILayerInit(LayerWidget*)
{
    PressButtonWidget::OnClickRegister("MainGame.QuitButton", OnBackClick, nullptr); // stub until merged
}

void MainGame::OnBackClick(PressButtonWidget*, void*)
{
    if (StateChangePendingCheck())
    {
        return;
    }
    instance.StateChangeTransitionBegin(true);
    GameStateManager::instance.Pop();
}

void MainGame::PoolsInit()
{
    PoolsDeinit();
    bullets.Fill(BULLETS, Make<Bullet>);
    explosions.Fill(EXPLOSIONS, Make<Explosion>);
    floatyScores.Fill(FLOATY_SCORES, Make<FloatyScore>);
    explosives.Fill(EXPLOSIVES, Make<Explosive>);
    nature.Fill(NATURE, Make<NatureObject>);
    bugsFree.reserve(4 * BUGS_PER_KIND + ANTS);
    bugsActive.reserve(4 * BUGS_PER_KIND + ANTS);
    antColumn1.reserve(ANTS);
    antColumn2.reserve(ANTS);
    spiders.Fill(BUGS_PER_KIND, Make<Spider>);
    roaches.Fill(BUGS_PER_KIND, Make<Roach>);
    sideRoaches.Fill(BUGS_PER_KIND, Make<SideRoach>);
    wasps.Fill(BUGS_PER_KIND, Make<Wasp>);
    ants.Fill(ANTS, Make<Ant>);
    bugsFree.insert(bugsFree.end(), spiders.FreeGet().begin(), spiders.FreeGet().end());
    bugsFree.insert(bugsFree.end(), roaches.FreeGet().begin(), roaches.FreeGet().end());
    bugsFree.insert(bugsFree.end(), sideRoaches.FreeGet().begin(), sideRoaches.FreeGet().end());
    bugsFree.insert(bugsFree.end(), wasps.FreeGet().begin(), wasps.FreeGet().end());
    bugsFree.insert(bugsFree.end(), ants.FreeGet().begin(), ants.FreeGet().end());
    weaponSphere = new WeaponSphere();
}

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
    delete weaponSphere;
    weaponSphere = nullptr;
}

void MainGame::BugTaken(Bug* bug)
{
    if (bug)
    {
        Remove(bugsFree, bug);
    }
}

void MainGame::BugReturned(Bug* bug)
{
    Remove(bugsActive, bug);
    bugsFree.push_back(bug);
}

Spider* MainGame::SpiderAvailableGet()
{
    Spider* bug = spiders.AvailableGet();
    BugTaken(bug);
    return bug;
}

Roach* MainGame::RoachAvailableGet()
{
    Roach* bug = roaches.AvailableGet();
    BugTaken(bug);
    return bug;
}

SideRoach* MainGame::SideRoachAvailableGet()
{
    SideRoach* bug = sideRoaches.AvailableGet();
    BugTaken(bug);
    return bug;
}

Wasp* MainGame::WaspAvailableGet()
{
    Wasp* bug = wasps.AvailableGet();
    BugTaken(bug);
    return bug;
}

Ant* MainGame::AntAvailableGet()
{
    Ant* bug = ants.AvailableGet();
    BugTaken(bug);
    return bug;
}

void MainGame::SpiderAddToWorld(Spider* bug)
{
    spiders.AddToWorld(bug);
    BugPlaced(bug);
}

void MainGame::RoachAddToWorld(Roach* bug)
{
    roaches.AddToWorld(bug);
    BugPlaced(bug);
}

void MainGame::SideRoachAddToWorld(SideRoach* bug)
{
    sideRoaches.AddToWorld(bug);
    BugPlaced(bug);
}

void MainGame::WaspAddToWorld(Wasp* bug)
{
    wasps.AddToWorld(bug);
    BugPlaced(bug);
}

void MainGame::AntAddToWorld(Ant* bug)
{
    ants.AddToWorld(bug);
    BugPlaced(bug);
}

void MainGame::SpiderRecycle(Spider* bug)
{
    spiders.Recycle(bug);
    BugReturned(bug);
}

void MainGame::RoachRecycle(Roach* bug)
{
    roaches.Recycle(bug);
    BugReturned(bug);
}

void MainGame::SideRoachRecycle(SideRoach* bug)
{
    sideRoaches.Recycle(bug);
    BugReturned(bug);
}

void MainGame::WaspRecycle(Wasp* bug)
{
    wasps.Recycle(bug);
    BugReturned(bug);
}

void MainGame::AntRecycle(Ant* bug)
{
    ants.Recycle(bug);
    BugReturned(bug);
    Remove(antColumn1, bug);
    Remove(antColumn2, bug);
}
} // namespace Velmora

namespace Velmora
{
namespace
{
// Sound numbers of the table.
const int SOUND_BONUS_LEVEL_START = 1;
const int SOUND_ROACH_APPEAR = 11;
const int SOUND_SIDE_ROACH_APPEAR = 12;
const int SOUND_SPIDER_APPEAR = 13;
const unsigned TEXT_DURATION = 3000;
const int ANT_POINTS = 100;
const int SPIDER_TEMPLATES[] = {71, 70, 69, 72};
const int ROACH_TEMPLATE = 75;
const int SIDE_ROACH_TEMPLATE = 79;
const int WASP_TEMPLATES[] = {78, 77, 76};
const int ANT_TEMPLATE = 35;
} // namespace

const char* MainGame::TextGet(const char* key)
{
    const char* text = TextManager::instance.Get(key);
    return text ? text : "";
}

void MainGame::StageInit()
{
    stage++;
    char line1[64];
    char line2[64];
    if (!StageRules::BonusCheck(stage))
    {
        BugsInit();
        snprintf(line1, sizeof(line1), "%s %i", TextGet("Level"), stage);
    }
    else
    {
        BonusWaveInit();
        bonusWaveActive = true;
        sounds.Play(SOUND_BONUS_LEVEL_START);
        snprintf(line1, sizeof(line1), "%s %s", TextGet("Bonus"), TextGet("Level"));
    }
    snprintf(line2, sizeof(line2), "%s!", TextGet("Start"));
    snprintf(levelText, sizeof(levelText), "%s %i", TextGet("Level"), stage);
    text.Show(line1, line2, TEXT_DURATION);
}

float MainGame::AntStartXDraw()
{
    return GAME_AREA.x + static_cast<float>(QuibMath::Random(static_cast<unsigned>(GAME_AREA.width)));
}

Ant* MainGame::AntStart(float x, unsigned delay)
{
    Ant* ant = AntAvailableGet();
    if (!ant)
    {
        return nullptr;
    }
    ant->Init(ANT_TEMPLATE);
    ant->startPosition = Point3<float>(x, GROUND_POSITION, GAME_AREA.y);
    ant->startDelay = delay;
    ant->points = ANT_POINTS;
    AntAddToWorld(ant);
    return ant;
}

void MainGame::BugsInit()
{
    StageRules::Wave wave = StageRules::WaveDraw(stage);
    for (int column = 0; column < wave.columns; column++)
    {
        float x = AntStartXDraw();
        std::vector<Ant*>& antColumn = column == 0 ? antColumn1 : antColumn2;
        for (int k = 0; k < wave.antsPerColumn; k++)
        {
            Ant* ant = AntStart(x, 300u * static_cast<unsigned>(k));
            if (!ant)
            {
                break;
            }
            antColumn.push_back(ant);
        }
    }
    BUG_BASE_SPEED = StageRules::BugSpeedGet(stage);
    unsigned* timers[] = {&spiderTimer, &roachTimer, &sideRoachTimer, &antTimer};
    unsigned* intervals[] = {&spiderInterval, &roachInterval, &sideRoachInterval, &antInterval};
    for (int i = 0; i < 4; i++)
    {
        *intervals[i] = StageRules::SpawnIntervalDraw(stage);
        *timers[i] = *intervals[i];
    }
}

void MainGame::BonusWaveInit()
{
    StageRules::BonusWave wave = StageRules::BonusWaveDraw();
    BUG_BASE_SPEED = StageRules::BonusBugSpeedGet(stage);
    for (int i = 0; i < wave.roaches; i++)
    {
        if (Roach* roach = RoachAvailableGet())
        {
            roach->Init(ROACH_TEMPLATE);
            roach->points = 200;
            RoachAddToWorld(roach);
        }
    }
    for (int i = 0; i < wave.wasps; i++)
    {
        if (Wasp* wasp = WaspAvailableGet())
        {
            wasp->Init(WASP_TEMPLATES[QuibMath::Random(3)]);
            wasp->points = 200;
            WaspAddToWorld(wasp);
        }
    }
}

bool MainGame::SpawnerExpired(unsigned* timer, unsigned interval, unsigned dt)
{
    if (*timer > dt)
    {
        *timer -= dt;
        return false;
    }
    *timer = interval;
    return true;
}

void MainGame::SpawnUpdate(unsigned dt)
{
    if (antColumn1.empty() && antColumn2.empty())
    {
        return;
    }
    if (spiders.ActiveGet().empty() && SpawnerExpired(&spiderTimer, spiderInterval, dt))
    {
        if (Spider* spider = SpiderAvailableGet())
        {
            spider->Init(SPIDER_TEMPLATES[QuibMath::Random(4)]);
            spider->points = 300;
            SpiderAddToWorld(spider);
            sounds.Play(SOUND_SPIDER_APPEAR);
        }
    }
    if (roaches.ActiveGet().empty() && SpawnerExpired(&roachTimer, roachInterval, dt))
    {
        if (Roach* roach = RoachAvailableGet())
        {
            roach->Init(ROACH_TEMPLATE);
            roach->points = 200;
            RoachAddToWorld(roach);
            sounds.Play(SOUND_ROACH_APPEAR);
        }
    }
    if (sideRoaches.ActiveGet().empty() && SpawnerExpired(&sideRoachTimer, sideRoachInterval, dt))
    {
        if (SideRoach* sideRoach = SideRoachAvailableGet())
        {
            sideRoach->Init(SIDE_ROACH_TEMPLATE);
            sideRoach->points = 200;
            SideRoachAddToWorld(sideRoach);
            sounds.Play(SOUND_SIDE_ROACH_APPEAR);
        }
    }
    if (SpawnerExpired(&antTimer, antInterval, dt) && AntStart(AntStartXDraw(), 0))
    {
        sounds.Play(SOUND_SPIDER_APPEAR);
    }
}

bool MainGame::SphereTimerUpdate(unsigned dt, bool sphereOnBoard)
{
    if (sphereOnBoard)
    {
        return false;
    }
    if (weaponSphereTimer > dt)
    {
        weaponSphereTimer -= dt;
        return false;
    }
    weaponSphereTimer = StageRules::SphereTimerRestart(bonusAppearWaitDuration, stage);
    return true;
}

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
} // namespace Velmora

namespace Velmora
{
namespace
{
const int SOUND_BOMB_EXPLODE = 0;
const int SOUND_BUG_EXPLODE = 2;
const int SOUND_WEAPON_GET = 16;

template <class T>
bool Contains(const T* object, const Point3<float>& point, const Point3<float>& position)
{
    return BoxRules::PointInside(point, position + object->boxOffset, object->boxSize);
}

template <class A, class B>
bool Overlaps(const A* a, const Point3<float>& positionA, const B* b, const Point3<float>& positionB)
{
    return BoxRules::Overlap(positionA + a->boxOffset, a->boxSize, positionB + b->boxOffset, b->boxSize);
}
} // namespace

void MainGame::ExplosionSmallMake(const Point3<float>& p)
{
    if (Explosion* explosion = ExplosionAvailableGet())
    {
        explosion->Init(Explosion::EXPLOSION_SMALL, p);
        explosions.AddToWorld(explosion);
    }
}

void MainGame::ExplosionLargeMake(const Point3<float>& p)
{
    if (Explosion* explosion = ExplosionAvailableGet())
    {
        explosion->Init(Explosion::EXPLOSION_LARGE, p);
        explosions.AddToWorld(explosion);
    }
}

void MainGame::BugHit(Bug* bug)
{
    const Point3<float> place = SpritePlace::PositionGet(bug->sprite);
    ExplosionSmallMake(place);
    if (FloatyScore* floaty = FloatyScoreAvailableGet())
    {
        floaty->Init(place);
        floaty->amount = bug->points;
        floatyScores.AddToWorld(floaty);
    }
    bug->recycle = true;
    Player::instance.rolling.score += bug->points;
}

void MainGame::BulletAgainstBoard(Bullet* bullet)
{
    bool stops = !bullet->PiercingCheck();
    for (NatureObject* object : nature.ActiveGet())
    {
        if (SpritePlace::PointInsideCheck(bullet->position, object->sprite))
        {
            if (object->canBeHit)
            {
                object->TakeHit();
            }
            bullet->finished = bullet->finished || stops;
        }
    }
    for (Bug* bug : bugsActive)
    {
        if (SpritePlace::PointInsideCheck(bullet->position, bug->sprite))
        {
            BugHit(bug);
            bullet->finished = bullet->finished || stops;
            sounds.Play(SOUND_BUG_EXPLODE);
        }
    }
    for (Explosive* bomb : explosives.ActiveGet())
    {
        if (SpritePlace::PointInsideCheck(bullet->position, bomb->sprite))
        {
            ExplosionLargeMake(SpritePlace::PositionGet(bomb->sprite));
            bomb->exploded = true;
            bullet->finished = bullet->finished || stops;
            sounds.Play(SOUND_BOMB_EXPLODE);
        }
    }
}

void MainGame::ProcessCollisions()
{
    for (Bullet* bullet : bullets.ActiveGet())
    {
        BulletAgainstBoard(bullet);
    }
    // Explosions made above are examined too: a large one damages from its first frame.
    std::vector<Explosion*>& running = explosions.ActiveGet();
    for (size_t i = 0; i < running.size(); i++)
    {
        Explosion* explosion = running[i];
        if (explosion->explosionType != Explosion::EXPLOSION_LARGE)
        {
            continue;
        }
        for (NatureObject* object : nature.ActiveGet())
        {
            if (object->canBeHit && SpritePlace::OverlapCheck(object->sprite, explosion->sprite))
            {
                object->TakeHit();
            }
        }
        for (Bug* bug : bugsActive)
        {
            if (SpritePlace::OverlapCheck(bug->sprite, explosion->sprite))
            {
                BugHit(bug);
            }
        }
    }
    Player& player = Player::instance;
    for (Bug* bug : bugsActive)
    {
        if (Contains(&player, SpritePlace::PositionGet(bug->sprite), player.position))
        {
            player.Die();
        }
    }
    WeaponSphere* sphere = weaponSphere;
    if (sphere && !sphere->taken && Overlaps(sphere, sphere->position, &player, player.position))
    {
        sounds.Play(SOUND_WEAPON_GET);
        sphere->taken = true;
        sphere->position = OUT_OF_PLAY_POSITION;
        player.WeaponSet(static_cast<Player::WeaponType>(sphere->weapon));
    }
}
} // namespace Velmora

namespace Velmora
{
bool MainGame::CollidesWithNature(const Point3<float>& p)
{
    for (NatureObject* object : nature.ActiveGet())
    {
        if (SpritePlace::PointInsideCheck(p, object->sprite))
        {
            return true;
        }
    }
    return false;
}

void MainGame::InitBonusSphere()
{
    const Box2<float>& area = PLAYER_MOVEMENT_AREA;
    auto pick = [&area]()
    {
        float x = area.x + static_cast<float>(QuibMath::Random(static_cast<unsigned>(area.width)));
        float z = area.y + static_cast<float>(QuibMath::Random(static_cast<unsigned>(area.height)));
        return Point3<float>(x, 0.0f, z);
    };
    Player& player = Player::instance;
    auto isFree = [this, &player](const Point3<float>& p)
    {
        return !CollidesWithNature(p) &&
               !BoxRules::PointInside(p, player.position + player.boxOffset, player.boxSize);
    };
    Point3<float> place;
    if (weaponSphere && FreePlace::Find(&place, pick, isFree, "the weapon sphere"))
    {
        weaponSphere->Init(place);
    }
}
} // namespace Velmora

namespace Velmora
{
void MainGame::SoundPlay(int n)
{
    sounds.Play(n);
}

// stub until merged: the flower-or-rock drop, so that the roaches' drops can be seen.
void MainGame::NatureRandomAddToWorld(const Point3<float>& p)
{
    static const int FLOWERS[] = {300, 304, 308, 312, 316, 320, 324, 328, 332, 336};
    static const int ROCKS[] = {340, 344};
    const bool flower = (QuibMath::Random() & 3) != 0;
    const int base = flower ? FLOWERS[QuibMath::Random(10)] : ROCKS[QuibMath::Random(2)];
    NatureObject* object = NatureAvailableGet();
    if (!object)
    {
        return;
    }
    object->Init(p, base);
    object->canBeHit = flower;
    nature.AddToWorld(object);
}
} // namespace Velmora
