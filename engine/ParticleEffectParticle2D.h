#pragma once
// The particle pooled by the emitters of particle effect files; it carries its own particle
// modifiers. Main thread only.

#include "HeapID.h"
#include "Particle2D.h"
#include "Table.h"

namespace Velmora
{
class ParticleModifier2D;

class ParticleEffectParticle2D : public Particle2D
{
public:
    // Particle2D::Init with the animation; the modifier table allocates on heap.
    void Init(const char* spriteResourceFile, const char* animationName, HeapID heap);
    void Init(HeapID heap);
    // Destroys the modifiers, then Sprite::Deinit.
    void Deinit() override;
    // Particle2D::Activate, then every modifier's OnActivate.
    void Activate() override;
    // Particle2D::Update, then every modifier's Update.
    void Update(unsigned int milliseconds) override;

    // Owned.
    Table<ParticleModifier2D*> modifiers;
};
} // namespace Velmora
