/*
 * Applies gain and nested pauses to the OpenAL source; a stopped source is left alone.
 */
#include "SoundSourceOpenAL.h"

#include "SoundManagerOpenAL.h"

#include <AL/al.h>

namespace Velmora
{
void SoundSourceOpenAL::VolumeRefresh()
{
    if (StoppedCheck())
    {
        return;
    }
    float usageVolume = static_cast<float>(SoundManagerOpenAL::instance.UsageVolumeGetHelper(usage)) / 100.0f;
    float ownVolume = static_cast<float>(volume) / 100.0f;
    // Usage volume 50 and own volume 80 give 0.5 × 0.8 = 0.4.
    alSourcef(sourceID, AL_GAIN, usageVolume * ownVolume);
}

void SoundSourceOpenAL::PauseHelper()
{
    if (StoppedCheck())
    {
        return;
    }
    if (pauseCount++ == 0)
    {
        alSourcePause(sourceID);
    }
}

void SoundSourceOpenAL::UnpauseHelper()
{
    if (StoppedCheck())
    {
        return;
    }
    ALint sourceState = AL_STOPPED;
    alGetSourcei(sourceID, AL_SOURCE_STATE, &sourceState);
    // A play that has run out must not start again; paused and rewound sources pass.
    if (sourceState == AL_STOPPED)
    {
        return;
    }
    --pauseCount;
    if (pauseCount == 0)
    {
        alSourcePlay(sourceID);
    }
    else if (pauseCount < 0)
    {
        // Drops an unpause without a pause, so the next pause still counts from 0.
        pauseCount = 0;
    }
}
} // namespace Velmora
