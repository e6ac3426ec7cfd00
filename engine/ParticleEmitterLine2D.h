#pragma once
// An emitter whose particles appear at random points of a segment. Main thread only.

#include "ParticleEmitter2D.h"

namespace Velmora
{
class ParticleEmitterLine2D : public ParticleEmitter2D
{
public:
    // Activates the longest-idle particle at a random point between the ends; null when the pool
    // is empty.
    Particle2D* Emit() override;
    virtual void EmissionLineSet(const Point2<float>& a, const Point2<float>& b)
    {
        pointA = a;
        pointB = b;
    }

    Point2<float> pointA;
    Point2<float> pointB;
};
} // namespace Velmora
