#include "MainGame.h"

#include "Ant.h"
#include "Bullet.h"
#include "Explosion.h"
#include "Explosive.h"
#include "FloatyScore.h"
#include "GUI/PressButtonWidget.h"
#include "GameStateManager.h"
#include "NatureObject.h"
#include "Roach.h"
#include "SideRoach.h"
#include "Spider.h"
#include "Wasp.h"
#include "WeaponSphere.h"

#include <algorithm>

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
    PressButtonWidget::OnClickRegister("MainGame.Back", OnBackClick, nullptr);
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
