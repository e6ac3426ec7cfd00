#pragma once
// Tavelin's game screen (layer "MainGame"). The screen itself is still the stand-in (the layer
// with a Back button that returns to the main menu); the pooled objects of play and their
// operations are in place for the rules. Main thread only.

#include "MenuState.h"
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
class PressButtonWidget;
class Roach;
class SideRoach;
class Spider;
class Wasp;
class WeaponSphere;

class MainGame : public MenuState
{
public:
    // Where pooled objects that are not in play wait.
    static const Point3<float> OUT_OF_PLAY_POSITION;

    // Back returns.
    void OnGUILayerInit(LayerWidget* layer) override;
    const char* GUILayerNameGet() override { return "MainGame"; }
    // Ignored while a game-state change is pending; otherwise leaves with a fade to black.
    static void OnBackClick(PressButtonWidget* button, void* userData);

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
    WeaponSphere* weaponSphere = nullptr;

    static MainGame instance;

private:
    void BugTaken(Bug* bug);
    void BugPlaced(Bug* bug) { bugsActive.push_back(bug); }
    void BugReturned(Bug* bug);
};
} // namespace Velmora
