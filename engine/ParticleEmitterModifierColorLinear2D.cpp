/*
 * Recolours an emitter's active particles on every update from the fraction of life each has used,
 * passed through a progression curve. The result replaces the particle's colour outright, alpha
 * included.
 */
#include "ParticleEmitterModifierColorLinear2D.h"

#include "Particle2D.h"
#include "ParticleEffectEmitter2D.h"
#include "Progression.h"

namespace Velmora
{
void ParticleEmitterModifierColorLinear2D::Init(ParticleEffectEmitter2D* modifiedEmitter,
                                                const ColorRGBA8& begin, const ColorRGBA8& end,
                                                Progression* curve)
{
    emitter = modifiedEmitter;
    colorBegin = begin;
    colorEnd = end;
    progression = curve;
}

void ParticleEmitterModifierColorLinear2D::Update(unsigned int)
{
    if (!emitter)
    {
        return;
    }
    List<Particle2D*>& particles = emitter->activeParticles;
    for (ListNode<Particle2D*>* node = particles.head.next; node != &particles.tail; node = node->next)
    {
        Particle2D* particle = node->value;
        // Unlimited life has no fraction to blend by, so the particle keeps its colour.
        if (particle->lifetime == -1)
        {
            continue;
        }
        float t = progression->ValueGet(LifeFractionGet(particle));
        // A curve may leave 0 to 1, and the channels would then overflow a byte.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        // Fractions are cut off, not rounded: 200 to 101 at t = 0.25 is 175.25, stored as 175.
        auto channel = [t](unsigned char begin, unsigned char end)
        { return static_cast<unsigned char>(static_cast<int>(begin * (1.0f - t) + end * t)); };
        particle->color =
            ColorRGBA8(channel(colorBegin.red, colorEnd.red), channel(colorBegin.green, colorEnd.green),
                       channel(colorBegin.blue, colorEnd.blue), channel(colorBegin.alpha, colorEnd.alpha));
    }
}
} // namespace Velmora
