#pragma once
// The base of Corvath's enemies: a world sprite on one of the three lanes that the playing
// screen updates each slice until it is flagged dead, then de-initialises and drops. While the
// ship is within range on the same lane and the screen plays, its shot cooldown runs down and it
// fires through the screen's shared bullet pool (aimed, fanned, or only the shot sound). It
// updates its own sprite and its minimap icon. The world manager owns and deletes it with the
// level's sprites. Main thread only.
//
// Failures: a missing template gives a sprite without animation (the sprite's own warning). An
// empty bullet pool drops a shot silently (the cooldown is still spent); a fan the pool cannot
// supply whole fires nothing. Without a ship the enemy is never in range. Deinit may be called
// any number of times (the screen and then the world manager).

#include "Box2.h"
#include "EnemyKind.h"
#include "Point2.h"
#include "Point3.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
class JSONValue;
class Sprite;

class Enemy : public VornSprite
{
public:
    // The weapons of the kinds' rows.
    typedef EnemyKind::Weapon WeaponType;
    static constexpr WeaponType WEAPON_SLOW = EnemyKind::WEAPON_SLOW;
    static constexpr WeaponType WEAPON_FAST = EnemyKind::WEAPON_FAST;
    static constexpr WeaponType WEAPON_FAN = EnemyKind::WEAPON_FAN;
    static constexpr WeaponType WEAPON_SOUND_ONLY = EnemyKind::WEAPON_SOUND_ONLY;
    static constexpr WeaponType WEAPON_COUNT = EnemyKind::WEAPON_COUNT;

    Enemy() {}
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    using VornSprite::Init;
    // Deletes the minimap icon, then the sprite's own Deinit.
    void Deinit() override;
    // The common step: the cooldown and shot, the minimap icon, the sprite's animation.
    void Update(unsigned dt) override;
    // The weapon and its reload, a random first cooldown, the sprite from the template (not
    // updated by the world manager), registered with the world manager, its animation advanced
    // by a random time, the minimap icon.
    virtual void Init(JSONValue* spriteTemplate, WeaponType weapon);

    // Whether the ship is closer than the range in the x-y plane and at exactly this depth.
    bool PlayerInRange() const;
    // Fires the weapon at the ship and restarts the cooldown.
    void Shoot();
    // Dead and parked out of play.
    void RemoveFromPlaySet();
    void DrawMap();

    // Where the enemy is: (x, altitude y, depth z).
    Point3<float> PlaceGet() const;
    void PlaceSet(const Point3<float>& p);
    // The face-up altitude of the world's cube at p, or 0 where there is none.
    static float GroundGet(const Point3<float>& p);
    // The level's template of that name.
    static JSONValue* TemplateGet(const char* name);

    // Random(max - min), or a drawn 0 when max is below min (the generator advances either way).
    static unsigned RandomRangeDraw(unsigned min, unsigned max);
    // time / duration clamped to 0..1; 1 for a duration of 0 or less.
    static float ProgressGet(float time, float duration);
    // A wandering enemy's move: 1000 ms plus a random part up to "MovingEnemyMoveDurationMax".
    static unsigned MoveDurationDraw();

    int lane = 0;
    unsigned shotCooldown = 0;
    unsigned reloadDelay = 0;
    WeaponType weaponType = WEAPON_SLOW;
    bool dead = false;
    Sprite* mapIcon = nullptr;
};
} // namespace Velmora
