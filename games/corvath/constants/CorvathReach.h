#pragma once
// Where the ship can destroy the enemies of a level, as the game's ship, shots and enemies do it.
// A shot leaves its muzzle ahead of the ship (MuzzleAheadGet), flies "PlayerBulletLifeDistance"
// and destroys an enemy whose collision box its own overlaps; the ship rams one the same way; the
// ship flies up to the strip's right edge. The single shot is always at hand, the sphere's three
// weapons when a kill may drop the sphere ("PowerUpChance" above 0). An enemy that walks (the
// wanderers, the dashers, the tanks) goes to a place within the strip on its first move when its
// walk ("MovingEnemyDxMax") reaches one; one that dashes or chases comes to the ship once it is in
// range. A saucer keeps its place when it lies outside the saucers' area ("UFOMovmentArea") or
// they do not move along x ("UFOEnemyVelocity"); else it bounces over the whole area, and comes
// within reach where its place or its area does. Made from a level's record and its definition
// (the boxes of the ship's, the bullets' and the enemies' templates); the formation's check and
// the game's placing of the formation ask it (CorvathConstants). A plain record; any thread.
//
// Failures: none. A template the definition lacks has an empty box at its point; a box that
// depends on an animation (a width in percent) is not known here, and an enemy it touches counts
// as within reach. Without a definition every place counts as within reach.

#include "Box2.h"

namespace Velmora
{
class JSONValue;
struct CorvathConstants;

struct CorvathReach
{
    static constexpr int WEAPON_TYPES = 4;
    static constexpr int WEAPON_FLAMETHROWER = 3;
    // The sprite templates of the ship's weapons' bullets, by weapon, and of the ship (by Number).
    static constexpr const char* const BULLET_TEMPLATES[WEAPON_TYPES] = {
        "PlayerBulletNormal", "PlayerBulletTriple", "PlayerBulletDouble", "PlayerBulletFlamethrower"};
    static constexpr int SHIP_TEMPLATE = 100;
    // The guns' muzzle sits this much short of a cube's width ahead of the ship; the flame this
    // much beyond it, and this much lower.
    static constexpr float MUZZLE_BACK = 10.0f;
    static constexpr float FLAME_AHEAD = 30.0f;
    static constexpr float FLAME_DROP = 40.0f;

    // How far ahead of the ship a weapon's shots leave, with cubes cubeWidth wide.
    static float MuzzleAheadGet(int weapon, float cubeWidth);

    // The reach in a level of the definition (may be null), its cubes cubeWidth wide, with the
    // record's strip, shot range, power-up chance, walk and range.
    void Make(const CorvathConstants& record, JSONValue* definition, float cubeWidth);
    // Whether an enemy of a formation code placed at x can be destroyed (true for a code that
    // names no kind: nothing is placed).
    bool PlaceCheck(int code, float x) const;
    // The x short of which a shot or the ship touches an enemy of code that stays where it is.
    float StandingReachGet(int code) const;

    bool known = false;
    float left = 0.0f;
    float right = 0.0f;
    // The farthest a shot's box reaches ahead of the ship, and the ship's own box.
    float shotAhead = 0.0f;
    float shipAhead = 0.0f;
    // How far each code's box reaches behind its point (index: the code; 0 unused).
    float behind[14] = {};
    float walk = 0.0f;
    float range = 0.0f;
    // The saucers' area and their speed along x.
    Box2<float> area;
    float bounce = 0.0f;
};
} // namespace Velmora
