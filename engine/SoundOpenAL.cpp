/*
 * Runs a fully loaded effect on OpenAL: the play and stop helpers work directly on the source they
 * are handed, while Deinit goes through the manager's queue.
 */
#include "SoundOpenAL.h"

#include "SoundManagerOpenAL.h"

#include <AL/al.h>

namespace Velmora
{
void SoundOpenAL::Deinit()
{
    if (!loaded)
    {
        return;
    }
    // OpenAL refuses to delete a buffer that a source still holds, so the plays end before the
    // unload is asked for.
    Stop();
    SoundManagerOpenAL::instance.Flush();
    SoundManagerOpenAL::instance.SoundUnloadHelperRequest(this);
    loaded = false;
    Sound::Deinit();
}

bool SoundOpenAL::PlayHelper(SoundSourceOpenAL* source, bool loop, Usage usage, int volume,
                             const Point3<float>& position, const Point3<float>& velocity)
{
    SoundManagerOpenAL& manager = SoundManagerOpenAL::instance;
    // Clears any older error, so the result covers just the calls below.
    alGetError();
    Sound::PlayHelper(source, loop, usage, volume, position, velocity);
    manager.SourcePositionSetHelper(source, position);
    manager.SourceVelocitySetHelper(source, velocity);
    manager.SourceVolumeSetHelper(source, volume);
    alSourcei(source->sourceID, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source->sourceID, AL_PITCH, 1.0f);
    alSourcei(source->sourceID, AL_BUFFER, static_cast<ALint>(bufferID));
    if (source->pauseCount > 0)
    {
        // Rewinding leaves AL_INITIAL, not AL_STOPPED, so UnpauseHelper can start it later.
        alSourceRewind(source->sourceID);
    }
    else
    {
        alSourcePlay(source->sourceID);
    }
    return alGetError() == AL_NO_ERROR;
}

void SoundOpenAL::StopHelper(SoundSourceOpenAL* source)
{
    alSourceStop(source->sourceID);
}
} // namespace Velmora
