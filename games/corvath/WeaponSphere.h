#pragma once
// The level's one power-up: a bobbing sphere with a sparkle that gives the ship weapon `kind`
// (1 triple, 2 double, 3 flamethrower) when collected. A kill may put it at a place (Reset),
// also while it is out. Main thread only.
//
// Failures: a missing template gives a sprite without animation; a missing effect document
// gives an effect without emitters. Deinit may be called any number of times.

#include "CorvathFiles.h"
#include "Point3.h"

namespace Velmora
{
class VornParticleEffect;
class VornSprite;

class WeaponSphere
{
public:
    static constexpr const char* const* SPRITE_NAMES = CorvathFiles::SPHERES;

    WeaponSphere() {}
    WeaponSphere(const WeaponSphere&) = delete;
    WeaponSphere& operator=(const WeaponSphere&) = delete;

    // Parked, not collected, a kind drawn, its effect in the world with emission ended.
    void Init();
    // At p, not collected, the effect emitting, a new kind drawn.
    void Reset(const Point3<float>& p);
    // The bob (also while parked or collected), then the sprite's own update.
    void Update(unsigned dt);
    // Releases the sprite to the world manager; forgets it and the effect (the manager's).
    void Deinit();
    // Collected, parked, the effect's emission ended.
    void RemoveFromPlaySet();

    VornSprite* sprite = nullptr;
    bool collected = false;
    int kind = 1;
    float phase = 0.0f;
    VornParticleEffect* effect = nullptr;

private:
    void KindDraw();
};
} // namespace Velmora
