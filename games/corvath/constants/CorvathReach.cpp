#include "CorvathReach.h"

#include "Box3.h"
#include "CorvathConstants.h"
#include "EnemyKind.h"
#include "JSONValue.h"
#include "Vorn/VornManagerCommon.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <limits>

namespace Velmora
{
static_assert(CorvathReach::WEAPON_TYPES == CorvathConstants::WEAPON_TYPES, "one bullet template a weapon");
static_assert(sizeof(CorvathReach::behind) / sizeof(CorvathReach::behind[0]) ==
                  CorvathConstants::FORMATION_CODE_MAX + 1,
              "one box a code");

namespace
{
const float UNBOUNDED = std::numeric_limits<float>::infinity();

// The box of a sprite of the template in a level of the definition, about its point, as the sprite
// reads it; false when its width follows the animation.
bool TemplateBoxGet(JSONValue* definition, JSONValue* spriteTemplate, Box3<float>* box)
{
    bool animated = false;
    *box = VornSprite::TemplateBoxRead(spriteTemplate,
                                       VornManagerCommon::CollisionDepthDefaultGet(definition), &animated);
    return !animated;
}

// How far the box of a sprite of the template reaches ahead of (+x) its point; unbounded when not known.
float AheadGet(JSONValue* definition, JSONValue* spriteTemplate)
{
    Box3<float> box;
    return TemplateBoxGet(definition, spriteTemplate, &box) ? box.x + box.width : UNBOUNDED;
}
} // namespace

float CorvathReach::MuzzleAheadGet(int weapon, float cubeWidth)
{
    return weapon == WEAPON_FLAMETHROWER ? cubeWidth + FLAME_AHEAD : cubeWidth - MUZZLE_BACK;
}

void CorvathReach::Make(const CorvathConstants& record, JSONValue* definition, float cubeWidth)
{
    *this = CorvathReach();
    left = record.PLAYER_WARP_BOUNDARY_LEFT;
    right = record.PLAYER_WARP_BOUNDARY_RIGHT;
    walk = static_cast<float>(record.MOVING_ENEMY_DX_MAX);
    range = record.ENEMY_TO_PLAYER_RANGE;
    area = record.UFO_MOVEMENT_AREA;
    bounce = record.UFO_ENEMY_VELOCITY.x;
    known = definition != nullptr;
    if (!known)
    {
        return;
    }
    // The single shot always; the sphere's weapons when a kill may drop it.
    shotAhead = -UNBOUNDED;
    for (int weapon = 0; weapon < WEAPON_TYPES; weapon++)
    {
        if (weapon == 0 || record.POWER_UP_CHANCE > 0)
        {
            const float ahead =
                MuzzleAheadGet(weapon, cubeWidth) + record.PLAYER_BULLET_LIFE_DISTANCE +
                AheadGet(definition,
                         VornManagerCommon::SpriteTemplateFind(definition, BULLET_TEMPLATES[weapon]));
            shotAhead = std::max(shotAhead, ahead);
        }
    }
    shipAhead = AheadGet(definition, VornManagerCommon::SpriteTemplateFind(definition, SHIP_TEMPLATE));
    for (int code = EnemyKind::CODE_FIRST; code < EnemyKind::CODE_FIRST + EnemyKind::CODE_COUNT; code++)
    {
        Box3<float> box;
        JSONValue* enemyTemplate =
            VornManagerCommon::SpriteTemplateFind(definition, EnemyKind::CodeGet(code)->spriteTemplate);
        behind[code] = TemplateBoxGet(definition, enemyTemplate, &box) ? -box.x : UNBOUNDED;
    }
}

float CorvathReach::StandingReachGet(int code) const
{
    if (!known || !EnemyKind::CodeGet(code))
    {
        return UNBOUNDED;
    }
    // The boxes overlap when the enemy's near side lies short of the shot's (or ship's) far side.
    return right + std::max(shotAhead, shipAhead) + behind[code];
}

bool CorvathReach::PlaceCheck(int code, float x) const
{
    const EnemyKind* kind = EnemyKind::CodeGet(code);
    if (!kind || x < StandingReachGet(code))
    {
        return true;
    }
    // A saucer placed within its area bounces over all of it, down to the area's left edge.
    if (kind->BouncerCheck() && bounce != 0.0f && area.x <= x && x <= area.x + area.width &&
        area.x < StandingReachGet(code))
    {
        return true;
    }
    // A walker's every destination lies within the strip: the world's origin when it does, else
    // one its walk (a whole number of units short of "MovingEnemyDxMax") reaches.
    if (kind->WalkerCheck() &&
        ((left <= 0.0f && 0.0f <= right) || (walk >= 1.0f && x - (walk - 1.0f) <= right)))
    {
        return true;
    }
    return kind->FollowerCheck() && x - right < range;
}
} // namespace Velmora
