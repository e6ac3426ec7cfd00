#pragma once
// An emitter whose particles appear at one point. Main thread only.

#include "ParticleEmitter2D.h"

namespace Velmora
{
class ParticleEmitterPoint2D : public ParticleEmitter2D
{
public:
    // Activates the longest-idle particle at the point; null when the pool is empty.
    Particle2D* Emit() override;
    virtual void EmissionPointSet(const Point2<float>& point) { emissionPoint = point; }

    Point2<float> emissionPoint;
};
} // namespace Velmora
