/*
 * Moves an idle particle to the emission point before activating it, so it never starts from its
 * old position.
 */
#include "ParticleEmitterPoint2D.h"

#include "Debug.h"
#include "Particle2D.h"

namespace Velmora
{
Particle2D* ParticleEmitterPoint2D::Emit()
{
    QUIB_ASSERT(initialized);
    Particle2D* particle = EmitHelper();
    if (particle)
    {
        particle->position = emissionPoint;
        particle->Activate();
    }
    return particle;
}
} // namespace Velmora
