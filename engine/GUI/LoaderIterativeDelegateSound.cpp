/*
 * Does a sound item's whole load in one Update; Cancel reuses Unload to give the sound back,
 * guarded by the loaded flag.
 */
#include "LoaderIterativeDelegateSound.h"

#include "JSONValue.h"
#include "FileManager.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void LoaderIterativeDelegateSound::Init(JSONValue* newItem)
{
    LoaderIterativeDelegate::Init(newItem);
    loaded = false;
}

void LoaderIterativeDelegateSound::Update()
{
    const char* name = FilenameTextGet(item);
    if (name)
    {
        SoundManagerOpenAL::instance.Load(name, theFiles);
    }
    loaded = true;
}

void LoaderIterativeDelegateSound::Cancel()
{
    if (loaded)
    {
        // Clearing the flag makes a second Cancel do nothing, so the sound's count is not given
        // back twice.
        loaded = false;
        Unload(item);
    }
}

void LoaderIterativeDelegateSound::Unload(JSONValue* unloadItem)
{
    const char* name = FilenameTextGet(unloadItem);
    if (name)
    {
        SoundManagerOpenAL::instance.Unload(name, theFiles);
    }
}
} // namespace Velmora
