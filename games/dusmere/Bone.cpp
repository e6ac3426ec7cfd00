#include "Bone.h"

#include "Vorn/VornParticleEffect.h"

namespace Velmora
{
void Bone::Init(VornSprite* s, VornParticleEffect* e)
{
    sprite = s;
    effect = e;
    // Held while the bone lies there: a glitter that ends early (no emitters, or emitters that
    // stop) is not deleted under the bone.
    if (effect)
    {
        effect->deleteWhenFinished = false;
    }
}

void Bone::Deinit()
{
    sprite = nullptr;
    if (effect)
    {
        effect->delay = 0;
        effect->effect.EmissionActiveEnd();
        // Handed back: the world manager deletes it once its particles are gone.
        effect->deleteWhenFinished = true;
    }
    effect = nullptr;
}
} // namespace Velmora
