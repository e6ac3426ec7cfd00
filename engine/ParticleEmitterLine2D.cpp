/*
 * Places an idle particle on the segment, then activates it.
 */
#include "ParticleEmitterLine2D.h"

#include "Debug.h"
#include "Particle2D.h"
#include "QuibMath.h"

namespace Velmora
{
Particle2D* ParticleEmitterLine2D::Emit()
{
    QUIB_ASSERT(initialized);
    Particle2D* particle = EmitHelper();
    if (particle)
    {
        const float t = QuibMath::RandomF();
        // A t of 0 gives pointB, 1 gives pointA.
        particle->position = pointA * t + pointB * (1.0f - t);
        particle->Activate();
    }
    return particle;
}
} // namespace Velmora
