/*
 * Places an idle particle inside the box before activating it.
 */
#include "ParticleEmitterBox2D.h"

#include "Debug.h"
#include "Particle2D.h"
#include "QuibMath.h"

namespace Velmora
{
Particle2D* ParticleEmitterBox2D::Emit()
{
    QUIB_ASSERT(initialized);
    Particle2D* particle = EmitHelper();
    if (particle)
    {
        // Two separate draws cover the whole area; a single shared one would reach only the
        // diagonal.
        const float r1 = QuibMath::RandomF();
        const float r2 = QuibMath::RandomF();
        particle->position =
            Point2<float>(emissionBox.x + r1 * emissionBox.width, emissionBox.y + r2 * emissionBox.height);
        particle->Activate();
    }
    return particle;
}
} // namespace Velmora
