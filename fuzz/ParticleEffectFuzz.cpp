// Particle effect files through ParticleEffect2D, with the project's sprite document for the
// particles; the effect then runs a few updates.
#include "FuzzSupport.h"
#include "ParticleEffect2D.h"

using namespace Velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::MemoryFiles& files = Fuzz::Start();
    files.Set("Graphics/Demo/SpriteAnimations.json", Fuzz::DataRead("Graphics/Demo/SpriteAnimations.json"));
    files.Set("Graphics/Effects/Fuzz.json", data, size);
    ParticleEffect2D effect;
    effect.Init("Effects/Fuzz", theFiles, HEAP_DEFAULT, HEAP_TEMP);
    for (int i = 0; i < 4; ++i)
    {
        effect.Update(33);
    }
    effect.Deinit();
    return 0;
}
