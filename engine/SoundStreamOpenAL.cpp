/*
 * Holds what a stream needs whatever its format: gain, position and velocity for its OpenAL
 * source, and access to the manager's source names and starting pause count. The setters reach
 * OpenAL only while hasSource is set; without it the volume is still stored, but a position or
 * velocity is dropped.
 */
#include "SoundStreamOpenAL.h"

#include "SoundManagerOpenAL.h"
#include "SoundStreamSource.h"

#include <AL/al.h>

namespace Velmora
{
void SoundStreamOpenAL::VolumeSet(int newVolume)
{
    volume = newVolume;
    VolumeRefresh();
}

void SoundStreamOpenAL::VolumeRefresh()
{
    if (!hasSource)
    {
        return;
    }
    float usageVolume = static_cast<float>(SoundManagerOpenAL::instance.UsageVolumeGetHelper(usage)) / 100.0f;
    float ownVolume = static_cast<float>(volume) / 100.0f;
    // Usage volume 50 and own volume 50 give 0.5 × 0.5 = 0.25.
    alSourcef(sourceID, AL_GAIN, usageVolume * ownVolume);
}

void SoundStreamOpenAL::PositionSet(const Point3<float>& position)
{
    if (hasSource)
    {
        alSource3f(sourceID, AL_POSITION, position.x, position.y, position.z);
    }
}

void SoundStreamOpenAL::VelocitySet(const Point3<float>& velocity)
{
    if (hasSource)
    {
        alSource3f(sourceID, AL_VELOCITY, velocity.x, velocity.y, velocity.z);
    }
}

bool SoundStreamOpenAL::AvailableSourceIDGet(unsigned int* newSourceID)
{
    return SoundManagerOpenAL::instance.AvailableSourceIDGet(newSourceID);
}

void SoundStreamOpenAL::AvailableSourceIDPush(unsigned int oldSourceID)
{
    SoundManagerOpenAL::instance.AvailableSourceIDPush(oldSourceID);
}

int SoundStreamOpenAL::StartingPauseCountGet()
{
    return SoundManagerOpenAL::instance.StartingPauseCountGet();
}

void SoundStreamOpenAL::StreamSourceProtectedNotifyStopped()
{
    if (streamSource)
    {
        // Clears the link only when it still leads here, so a handle that points at another stream
        // keeps it.
        if (streamSource->stream == this)
        {
            streamSource->stream = nullptr;
        }
        streamSource->StateSet(SoundStreamSource::STATE_STOPPED);
    }
}
} // namespace Velmora
