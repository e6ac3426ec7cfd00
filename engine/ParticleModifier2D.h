#pragma once
// The base of modifiers that belong to one particle each. Main thread only.

namespace Velmora
{
class ParticleEffectParticle2D;

class ParticleModifier2D
{
public:
    // Does nothing: the owner calls Deinit first.
    virtual ~ParticleModifier2D() {}
    // Forgets the particle.
    virtual void Deinit() { particle = nullptr; }
    // Runs after the particle's own update.
    virtual void Update(unsigned int) {}
    // Runs when the particle is activated.
    virtual void OnActivate() {}

    ParticleEffectParticle2D* particle = nullptr;
};
} // namespace Velmora
