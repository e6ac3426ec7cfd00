/*
 * Carries a source's controls across threads: each public control posts a message through the
 * manager, and the sound thread does the work. Stop and Pause wait for it, the other controls
 * return at once. The state alone is read and written directly, under the mutex.
 */
#include "SoundSourceCommon.h"

#include "SoundManagerOpenAL.h"

namespace Velmora
{
// Leaves sound and loop as they were.
void SoundSourceCommon::Init()
{
    StateSet(STATE_STOPPED);
    volume = 100;
    usage = Sound::USAGE_EFFECTS;
    pauseCount = 0;
}

void SoundSourceCommon::MessageSend(unsigned type, bool wait, int newVolume, const Point3<float>* point)
{
    // The cast is unchecked: this object must be a SoundSourceOpenAL.
    SoundManagerOpenAL::instance.SourceMessageSend(type, static_cast<SoundSourceOpenAL*>(this), nullptr, wait,
                                                   newVolume, point);
}

void SoundSourceCommon::Stop()
{
    MessageSend(SoundManagerCommon::MESSAGE_SOURCE_STOP, true, 0, nullptr);
}

void SoundSourceCommon::Pause()
{
    MessageSend(SoundManagerCommon::MESSAGE_SOURCE_PAUSE, true, 0, nullptr);
}

void SoundSourceCommon::Unpause()
{
    MessageSend(SoundManagerCommon::MESSAGE_SOURCE_UNPAUSE, false, 0, nullptr);
}

void SoundSourceCommon::VolumeSet(int newVolume)
{
    // Clamped before it is posted: -5 goes out as 0, 130 as 100.
    newVolume = newVolume < 0 ? 0 : newVolume > 100 ? 100 : newVolume;
    MessageSend(SoundManagerCommon::MESSAGE_SOURCE_VOLUME_SET, false, newVolume, nullptr);
}

void SoundSourceCommon::PositionSet(const Point3<float>& position)
{
    MessageSend(SoundManagerCommon::MESSAGE_SOURCE_POSITION_SET, false, 0, &position);
}

void SoundSourceCommon::VelocitySet(const Point3<float>& velocity)
{
    MessageSend(SoundManagerCommon::MESSAGE_SOURCE_VELOCITY_SET, false, 0, &velocity);
}

bool SoundSourceCommon::StoppedCheck()
{
    MutexTinyThreadLock lock(&mutex);
    return state == STATE_STOPPED;
}

void SoundSourceCommon::StateSet(State newState)
{
    MutexTinyThreadLock lock(&mutex);
    state = newState;
}

void SoundSourceCommon::VolumeSetHelper(int newVolume)
{
    volume = newVolume;
    VolumeRefresh();
}
} // namespace Velmora
