#pragma once
// An emitter whose particles appear at random points of a box. Main thread only.

#include "Box2.h"
#include "ParticleEmitter2D.h"

namespace Velmora
{
class ParticleEmitterBox2D : public ParticleEmitter2D
{
public:
    // Activates the longest-idle particle at a random point of the box; null when the pool is
    // empty.
    Particle2D* Emit() override;
    virtual void EmissionBoxSet(const Box2<float>& box) { emissionBox = box; }

    Box2<float> emissionBox;
};
} // namespace Velmora
