// Sprite resource files through the sprite manager: every animation preloaded, played and
// measured (keeping its pixels where the document asks), then unloaded.
#include "FuzzSupport.h"
#include "SpriteAnimation.h"
#include "SpriteManager.h"
#include "SpriteResourceFile.h"

using namespace Velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::MemoryFiles& files = Fuzz::Start();
    files.Set("Graphics/Sprites/Fuzz.json", data, size);
    SpriteManager& manager = SpriteManager::instance;
    manager.ResourceFileLoad("Sprites/Fuzz");
    SpriteResourceFile* file = manager.ResourceFileGet("Sprites/Fuzz");
    if (file)
    {
        for (SpriteResourceFile::AnimationMap::Iterator i = file->animations.Begin(); i.WithinCheck();
             i.Next())
        {
            SpriteAnimation* animation = i.Value();
            if (animation)
            {
                animation->SizeGet(animation->duration / 2);
                animation->FullBoundsGet();
                animation->OpaqueBoundsGet();
            }
        }
    }
    manager.ResourceFileUnload("Sprites/Fuzz");
    return 0;
}
