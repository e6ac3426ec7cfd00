#include "Bone.h"

#include "Vorn/VornParticleEffect.h"

namespace Velmora
{
void Bone::Init(VornSprite* s, VornParticleEffect* e)
{
    sprite = s;
    effect = e;
}

void Bone::Deinit()
{
    sprite = nullptr;
    if (effect)
    {
        effect->delay = 0;
        effect->effect.EmissionActiveEnd();
    }
    effect = nullptr;
}
} // namespace Velmora
