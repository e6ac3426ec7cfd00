/*
 * Turns play and stop requests from the caller's thread into messages for the sound thread and
 * counts the plays still in progress. Play counts and queues a request, the sound thread starts it
 * through PlayHelper, and NotifyStopped takes it off the count. Both sides share playingCount, so
 * every access here holds mutex.
 */
#include "Sound.h"

#include "SoundManagerOpenAL.h"

namespace Velmora
{
const Point3<float> Sound::POSITION_DEFAULT(0.0f, 0.0f, 0.0f);
const Point3<float> Sound::VELOCITY_DEFAULT(0.0f, 0.0f, 0.0f);

void Sound::Init()
{
    MutexTinyThreadLock lock(&mutex);
    playingCount = 0;
}

bool Sound::PlayHelper(SoundSourceOpenAL* source, bool loop, Usage usage, int volume, const Point3<float>&,
                       const Point3<float>&)
{
    (void)volume;
    source->StateSet(SoundSourceCommon::STATE_PLAYING);
    // A play that starts while starting plays are paused takes over that count and so begins
    // paused.
    source->pauseCount = SoundManagerOpenAL::instance.StartingPauseCountGet();
    source->usage = usage;
    source->loop = loop;
    return true;
}

void Sound::Play(SoundSourceOpenAL* source, bool loop, Usage usage, int volume, const Point3<float>& position,
                 const Point3<float>& velocity)
{
    SoundManagerOpenAL& manager = SoundManagerOpenAL::instance;
    QUIB_ASSERT(usage >= 0 && usage < USAGE_COUNT);
    if (!manager.InitializedCheck())
    {
        return;
    }
    volume = volume < 0 ? 0 : volume > 100 ? 100 : volume;
    if (source)
    {
        if (!source->StoppedCheck())
        {
            source->Stop();
        }
        source->StateSet(SoundSourceCommon::STATE_STARTING);
    }
    {
        // The play is counted before its message is queued, so NotifyStopped cannot run ahead of
        // it. The lock ends with this block because the next call may wait for the sound thread,
        // which itself needs mutex in NotifyStopped.
        MutexTinyThreadLock lock(&mutex);
        ++playingCount;
    }
    SoundManagerCommon::Message* message = manager.AvailableMessageGet(true);
    message->type = SoundManagerCommon::MESSAGE_PLAY;
    message->sound = this;
    message->source = source;
    message->loop = loop;
    message->usage = usage;
    message->volume = volume;
    message->position = position;
    message->velocity = velocity;
    manager.MessageEnqueue(message);
}

void Sound::Stop()
{
    SoundManagerOpenAL& manager = SoundManagerOpenAL::instance;
    if (!manager.InitializedCheck())
    {
        return;
    }
    SoundManagerCommon::Message* message = manager.AvailableMessageGet(true);
    message->type = SoundManagerCommon::MESSAGE_SOUND_STOP;
    message->sound = this;
    manager.MessageEnqueue(message);
    manager.Flush();
}

int Sound::PlayingCountGet()
{
    MutexTinyThreadLock lock(&mutex);
    return playingCount;
}

void Sound::NotifyStopped()
{
    MutexTinyThreadLock lock(&mutex);
    --playingCount;
}
} // namespace Velmora
