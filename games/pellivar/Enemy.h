#pragma once
// An enemy of a Pellivar level, by its sprite's template Number: robots (60 to 65) and fish (76
// to 81) walk on ground of their own height, springs (66, 67) bounce as they walk and step down
// no more than "EnemyMaxAltitude", bees (68 to 75) fly over lower ground, devils (82 and up)
// come at intervals, translucent and harmless for "EnemyInactiveTime". An odd Number starts
// moving left. A blocked enemy turns without moving; a trapped one is carried by its bubble; a
// freed one drops straight down. Main thread only.
//
// Failures: an enemy over no cube is not grounded and falls; CanMove is false over no cube.
// Deinit may be called any number of times.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class Enemy
{
public:
    enum Kind
    {
        KIND_BEE = 0,
        KIND_ROBOT = 1,
        KIND_FISH = 2,
        KIND_SPRING = 3,
        KIND_DEVIL = 4
    };

    Enemy() {}
    virtual ~Enemy() {}
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    // Takes sprite (not null): kind and speed by its Number, on the cube under it.
    virtual void Init(VornSprite* sprite);
    // The sprite released to the world manager.
    virtual void Deinit();
    // One slice: age, the devil's countdown, then walking, bouncing or falling.
    virtual void Update(unsigned ms);
    // Grounded only over a cube; when b, the ground is that cube's top.
    void GroundedSet(bool b);
    // Whether the enemy may stand at p.
    bool CanMove(const Point3<float>& p);
    void InactiveTimeUpdate(unsigned ms);

    // The kind of a template Number and whether it is a devil.
    static Kind KindGet(int number);
    static bool DevilCheck(int number) { return KindGet(number) == KIND_DEVIL; }

    VornSprite* sprite = nullptr;
    Kind kind = KIND_ROBOT;
    bool trapped = false;
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    float groundY = 0.0f;
    unsigned age = 0;
    bool grounded = false;
    unsigned inactiveTime = 0;

private:
    float SpeedGet() const;
    bool AltitudeAllowedCheck(const Point3<float>& p, float m) const;
};
} // namespace Velmora
