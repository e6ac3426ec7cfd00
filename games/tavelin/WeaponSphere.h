#pragma once
// The sphere that carries a weapon (1 to 4) onto the near half of the board, with a sparkle that
// never stops while it lies there. It is "taken" when it is not on the board (also after
// construction). The playing screen owns the one object. Main thread only.
//
// Failures: a missing template gives a sprite without animation; a missing effect document is
// the particle system's warning and an effect without emitters. Deinit and TakenSet may be
// called any number of times.

#include "Point3.h"

namespace Velmora
{
class VornParticleEffect;
class VornSprite;

class WeaponSphere
{
public:
    // The sprite templates by weapon (entry 0 is never placed).
    static const int WEAPON_SPHERE_SPRITE_TEMPLATES_NUMBERS[5];

    // A hidden sprite in the world manager's table, taken.
    WeaponSphere();
    // Ends the sparkle and releases the sprite to the world manager.
    ~WeaponSphere();
    WeaponSphere(const WeaponSphere&) = delete;
    WeaponSphere& operator=(const WeaponSphere&) = delete;

    // A random weapon 1..4, its template, visible at p, not advanced by the world manager, and a
    // new sparkle effect at p owned by the world manager.
    void Init(const Point3<float>& p);
    // The sprite by dt; the sparkle follows it and starts again whenever it stops emitting.
    void Update(unsigned dt);
    // Off the board: hidden, parked, the sparkle stopped and left to the world manager to
    // finish and delete.
    void TakenSet();
    // Off the board: hidden, parked at the out-of-play point, the sparkle ended and left to the
    // world manager to finish. `taken` is untouched.
    void Deinit();

    VornSprite* sprite = nullptr;
    VornParticleEffect* effect = nullptr;
    bool taken = true;
    int weapon = 1;
};
} // namespace Velmora
