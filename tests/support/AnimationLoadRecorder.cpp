#include "AnimationLoadRecorder.h"

#include "SpriteManager.h"

// The first byte of the program's image and the first past its static storage (the linker's).
extern "C" char __executable_start;
extern "C" char _end;

namespace Velmora
{
namespace TestSupport
{
AnimationLoadRecorder* AnimationLoadRecorder::installed = nullptr;

bool AnimationLoadRecorder::ProgramTextCheck(const char* text)
{
    const char* first = &__executable_start;
    const char* past = &_end;
    return text >= first && text < past;
}

void AnimationLoadRecorder::LoadObserve(const char* spriteResourceFile, const char* animationName)
{
    if (installed && ProgramTextCheck(animationName))
    {
        installed->played.emplace(spriteResourceFile, animationName);
    }
}

void AnimationLoadRecorder::Install()
{
    played.clear();
    installed = this;
    SpriteManager::instance.animationLoadObserver = LoadObserve;
}

void AnimationLoadRecorder::Remove()
{
    if (installed != this)
    {
        return;
    }
    installed = nullptr;
    SpriteManager::instance.animationLoadObserver = nullptr;
}
} // namespace TestSupport
} // namespace Velmora
