// Animated background documents through the background manager, with the project's sprite
// document for the items; the background then runs a few updates.
#include "AnimatedBackgroundManager.h"
#include "FuzzSupport.h"

using namespace Velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::MemoryFiles& files = Fuzz::Start();
    files.Set("Graphics/Demo/SpriteAnimations.json", Fuzz::DataRead("Graphics/Demo/SpriteAnimations.json"));
    files.Set("Graphics/AnimatedBackgrounds/Fuzz.json", data, size);
    AnimatedBackgroundManager& manager = AnimatedBackgroundManager::instance;
    manager.BackgroundSet("AnimatedBackgrounds/Fuzz");
    for (int i = 0; i < 4; ++i)
    {
        manager.Update(500);
    }
    manager.BackgroundSet(nullptr);
    return 0;
}
