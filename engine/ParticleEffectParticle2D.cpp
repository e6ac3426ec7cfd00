/*
 * Runs a particle's modifiers alongside the particle itself: Init gives the table its heap,
 * modifiers are added later, and activation and updates reach them in table order.
 */
#include "ParticleEffectParticle2D.h"

#include "Allocator.h"
#include "ParticleModifier2D.h"

namespace Velmora
{
void ParticleEffectParticle2D::Init(const char* spriteResourceFile, const char* animationName, HeapID heap)
{
    Particle2D::Init(spriteResourceFile, animationName);
    modifiers.allocator = theAllocatorHeaps[heap];
}

void ParticleEffectParticle2D::Init(HeapID heap)
{
    Particle2D::Init();
    modifiers.allocator = theAllocatorHeaps[heap];
}

void ParticleEffectParticle2D::Deinit()
{
    for (int i = 0; i < modifiers.SizeGet(); ++i)
    {
        modifiers[i]->Deinit();
        delete modifiers[i];
    }
    modifiers.Deinit();
    Sprite::Deinit();
}

void ParticleEffectParticle2D::Activate()
{
    Particle2D::Activate();
    // Modifiers come after the base call, so whatever they write to the particle stands.
    for (int i = 0; i < modifiers.SizeGet(); ++i)
    {
        modifiers[i]->OnActivate();
    }
}

void ParticleEffectParticle2D::Update(unsigned int milliseconds)
{
    Particle2D::Update(milliseconds);
    for (int i = 0; i < modifiers.SizeGet(); ++i)
    {
        modifiers[i]->Update(milliseconds);
    }
}
} // namespace Velmora
