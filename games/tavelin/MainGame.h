#pragma once
// Tavelin's game screen (layer "MainGame"). The screen itself is still the stand-in (the layer
// with a Back button that returns to the main menu); the pooled objects of play and their
// operations are in place for the rules. Main thread only.

#include "Box2.h"
#include "CentredText.h"
#include "MenuState.h"
#include "SoundBank.h"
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

    // The next stage: a bug wave, or a bonus wave at every fourth stage, announced in the text.
    void StageInit();
    // The ant columns of the stage, the bugs' speed and the spawn intervals.
    void BugsInit();
    // Roaches and wasps, no columns, no spawns.
    void BonusWaveInit();
    // Spawning while the stage's columns last (state 1 only; the caller checks).
    void SpawnUpdate(unsigned dt);
    // The weapon-sphere countdown while no sphere is on the board; true when one is due.
    bool SphereTimerUpdate(unsigned dt, bool sphereOnBoard);
    // Bullets against flowers, rocks, bugs and bombs; large explosions against flowers, rocks
    // and bugs; bugs against the player; the player against the weapon sphere.
    void ProcessCollisions();
    // An explosion from the pool started at p (nothing when the pool is empty).
    void ExplosionSmallMake(const Point3<float>& p);
    void ExplosionLargeMake(const Point3<float>& p);
    // Whether p lies inside the box of a flower or rock in play.
    bool CollidesWithNature(const Point3<float>& p);
    // A new weapon sphere at a free place of the player's half (not in a flower, rock or the
    // player); none when no place is found.
    void InitBonusSphere();
    // Every bug in play by dt; those flagged then return to their pools.
    void BugsUpdate(unsigned dt);
    // Three times in four a flower, otherwise a rock that cannot be hit, grown at p and put in
    // play; nothing when the pool is empty.
    void NatureRandomAddToWorld(const Point3<float>& p);
    // Plays sound n of the table unless it is already playing or failed to load.
    void SoundPlay(int n);

    // The game's text, formatted "%s" when the text is missing.
    static const char* TextGet(const char* key);

    // Rules' state (the constants the flow reads are set by Init from the game's constants).
    int stage = 0;
    bool bonusWaveActive = false;
    float BUG_BASE_SPEED = 0.0f;
    Box2<float> GAME_AREA;
    // The near half of GAME_AREA.
    Box2<float> PLAYER_MOVEMENT_AREA;
    float GROUND_POSITION = 0.0f;
    Point3<float> PLAYER_STARTING_POSITION;
    unsigned bonusAppearWaitDuration = 0;
    unsigned spiderInterval = 0, spiderTimer = 0;
    unsigned roachInterval = 0, roachTimer = 0;
    unsigned sideRoachInterval = 0, sideRoachTimer = 0;
    unsigned antInterval = 0, antTimer = 0;
    unsigned weaponSphereTimer = 0;
    CentredText text;
    SoundBank sounds;
    char levelText[64] = {};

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
    // A bug shot or caught: small explosion, score sprite, flagged and scored.
    void BugHit(Bug* bug);
    void BulletAgainstBoard(Bullet* bullet);
    // One ant from the pool started at x (waiting, delay, 100 points), in play; null when none.
    Ant* AntStart(float x, unsigned delay);
    float AntStartXDraw();
    // One countdown of a spawner: true when it expired (and was restarted).
    static bool SpawnerExpired(unsigned* timer, unsigned interval, unsigned dt);
};
} // namespace Velmora
