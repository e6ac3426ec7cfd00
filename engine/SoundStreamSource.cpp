/*
 * Lets a caller control one playing sound stream without touching the stream itself. Each control
 * method becomes a message, sent through MessageSend to the sound manager's single instance, while
 * the playback state is kept here: StateSet writes it and StoppedCheck reads it, both under the
 * mutex. Init only marks the handle stopped.
 */
#include "SoundStreamSource.h"

#include "SoundManagerOpenAL.h"

namespace Velmora
{
void SoundStreamSource::Init()
{
    StateSet(STATE_STOPPED);
}

void SoundStreamSource::MessageSend(unsigned type, bool wait, int volume, const Point3<float>* point)
{
    SoundManagerOpenAL::instance.SourceMessageSend(type, nullptr, this, wait, volume, point);
}

void SoundStreamSource::Stop()
{
    MessageSend(SoundManagerCommon::MESSAGE_STREAM_SOURCE_STOP, true, 0, nullptr);
}

void SoundStreamSource::Pause()
{
    MessageSend(SoundManagerCommon::MESSAGE_STREAM_SOURCE_PAUSE, true, 0, nullptr);
}

void SoundStreamSource::Unpause()
{
    MessageSend(SoundManagerCommon::MESSAGE_STREAM_SOURCE_UNPAUSE, false, 0, nullptr);
}

void SoundStreamSource::VolumeSet(int volume)
{
    // Clamped before sending, so the message carries 0 to 100: -5 goes out as 0 and 250 as 100.
    volume = volume < 0 ? 0 : volume > 100 ? 100 : volume;
    MessageSend(SoundManagerCommon::MESSAGE_STREAM_SOURCE_VOLUME_SET, false, volume, nullptr);
}

void SoundStreamSource::PositionSet(const Point3<float>& position)
{
    MessageSend(SoundManagerCommon::MESSAGE_STREAM_SOURCE_POSITION_SET, false, 0, &position);
}

void SoundStreamSource::VelocitySet(const Point3<float>& velocity)
{
    MessageSend(SoundManagerCommon::MESSAGE_STREAM_SOURCE_VELOCITY_SET, false, 0, &velocity);
}

bool SoundStreamSource::StoppedCheck()
{
    MutexTinyThreadLock lock(&mutex);
    return state == STATE_STOPPED;
}

void SoundStreamSource::StateSet(State newState)
{
    MutexTinyThreadLock lock(&mutex);
    state = newState;
}
} // namespace Velmora
