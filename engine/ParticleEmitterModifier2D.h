#pragma once
// The base of modifiers that act on all the particles of one emitter. Main thread only.

namespace Velmora
{
class Particle2D;
class ParticleEffectEmitter2D;

class ParticleEmitterModifier2D
{
public:
    // Does nothing: the owner calls Deinit first.
    virtual ~ParticleEmitterModifier2D() {}
    // Forgets the emitter.
    virtual void Deinit() { emitter = nullptr; }
    // Runs after the emitter's own update.
    virtual void Update(unsigned int) {}
    // Runs for every emitted particle before it is activated.
    virtual void OnEmit(Particle2D*) {}

    ParticleEffectEmitter2D* emitter = nullptr;
};
} // namespace Velmora
