#pragma once
// A bone or gem not yet collected: its world sprite and the glitter effect around it, both the
// world manager's. Main thread only.
//
// Failures: none; a null effect is ignored. Init keeps the glitter from being deleted while the
// bone holds it, even when it ends by itself. Deinit forgets the sprite and ends the glitter (the
// world manager deletes the effect once its particles are gone), then forgets it; it may be
// called any number of times.

namespace Velmora
{
class VornParticleEffect;
class VornSprite;

class Bone
{
public:
    Bone() {}
    Bone(const Bone&) = delete;
    Bone& operator=(const Bone&) = delete;

    void Init(VornSprite* sprite, VornParticleEffect* effect);
    void Deinit();

    VornSprite* sprite = nullptr;
    VornParticleEffect* effect = nullptr;
};
} // namespace Velmora
