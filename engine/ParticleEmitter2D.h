#pragma once
// An emitter of two-dimensional particles from a fixed pool: emitting takes the longest-idle
// particle from the inactive list and activates it, an expired particle goes back to the
// inactive list, so nothing is allocated while an effect runs. Emits at a frequency with a
// chance per particle, for an active duration, and can be pre-simulated. An emitter either owns
// its pool or shares another emitter's. Main thread only.

#include "List.h"
#include "Point2.h"

namespace Velmora
{
class Particle2D;
class ParticleEffect2D;

class ParticleEmitter2D
{
public:
    ParticleEmitter2D() {}
    // Does nothing: the owner calls Deinit first.
    virtual ~ParticleEmitter2D() {}
    ParticleEmitter2D(const ParticleEmitter2D&) = delete;
    ParticleEmitter2D& operator=(const ParticleEmitter2D&) = delete;

    // Owns its pool; both lists reserve nodes for capacity particles.
    void Init(int capacity);
    // Emits from (and leaves updating and drawing to) the pool of another emitter.
    void Init(ParticleEmitter2D* poolOwnerEmitter);
    // Destroys the pooled particles of a pool owner. Asserts initialised.
    virtual void Deinit();
    // Updates the active particles (moving expired ones to the inactive list), counts down the
    // emission time and emits the particles due.
    virtual void Update(unsigned int milliseconds);
    // Draws the active particles, newest first.
    virtual void Draw();
    // A pool owner takes the particle into its inactive list; others ignore it.
    virtual void Add(Particle2D* particle);
    // Takes the particle out of a pool owner's lists without destroying it; false when absent.
    virtual bool Remove(Particle2D* particle);
    // Destroys every pooled particle of an initialised pool owner.
    virtual void Clear();
    // Emission restarts for the active duration, then the pre-simulation runs.
    virtual void EmissionActiveBegin();
    // Emission stops; live particles play out.
    virtual void EmissionActiveEnd();
    virtual bool EmissionActiveCheck();
    // Emits one particle; null when the pool is empty.
    virtual Particle2D* Emit() = 0;

    // The active duration (-1 unlimited), clamping the time left.
    void EmissionActiveDurationSet(int milliseconds);
    // Runs whole updates of the step while at least a step of the duration is left.
    void PreSimulate();
    // The sizes of the lists; 0 for an emitter that does not own its pool. Assert initialised.
    int ParticlesActiveCountGet();
    int ParticlesInactiveCountGet();
    // Expires every active particle of a pool owner.
    void AllExpire();
    // Moves the longest-idle particle of the pool to the front of the active list and returns
    // it; null when none is idle.
    Particle2D* EmitHelper();

    bool initialized = false;
    // Milliseconds; -1 emits without limit, 0 does not emit.
    int emissionTimeRemaining = -1;
    int emissionActiveDuration = -1;
    // Particles per second.
    float emissionFrequency = 0.0f;
    // Particles due but not yet emitted.
    float emissionAccumulator = 0.0f;
    float emissionChance = 1.0f;
    int preSimulationDuration = 0;
    unsigned preSimulationStep = 33;
    ParticleEffect2D* effect = nullptr;
    ParticleEmitter2D* poolOwner = nullptr;
    // Newest first.
    List<Particle2D*> activeParticles;
    // Most recently expired first.
    List<Particle2D*> inactiveParticles;

protected:
    void InitHelper();
    bool PoolOwnerCheck() const { return poolOwner == this; }

private:
    // Calls action on each active particle of a pool owner, newest first. Asserts initialised.
    void ActiveParticlesEach(void (Particle2D::*action)());
};
} // namespace Velmora
