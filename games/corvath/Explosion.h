#pragma once
// A one-shot blast: plays the animation "Explosion" at a point, then waits parked. The screen's
// pool holds 256 per level. Its sprite is also advanced by the world manager, so the animation
// runs at twice its rate. Main thread only.
//
// Failures: a missing template gives a sprite without animation, which ends at its first update.
// Deinit may be called any number of times; the destructor calls it.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class Explosion
{
public:
    Explosion() {}
    Explosion(const Explosion&) = delete;
    Explosion& operator=(const Explosion&) = delete;
    ~Explosion() { Deinit(); }

    // The sprite from the template "Explosion", parked, in the world manager's table; done.
    void Init();
    // Playing "Explosion" at p.
    void Start(const Point3<float>& p);
    // Animates; done and parked once the animation has played.
    void Update(unsigned dt);
    void Deinit();

    VornSprite* sprite = nullptr;
    bool done = true;
};
} // namespace Velmora
