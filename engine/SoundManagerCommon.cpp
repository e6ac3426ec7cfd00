/*
 * Carries sound requests from callers to one sound thread through a queue of messages. A caller
 * takes a Message from a fixed pool, fills it and enqueues it; ThreadMethod handles the oldest
 * one, then removes it and returns it to the pool. A message stays queued while it is handled, so
 * Flush can wait for finished work by waiting for an empty queue. queueMutex guards the queue and
 * poolMutex the pool. Requests such as StreamPlay do nothing unless initialized is set. Loaded
 * sounds are kept in a reference-counted table keyed by name and file manager.
 */
#include "SoundManagerCommon.h"

#include "Debug.h"
#include "EventManager.h"
#include "ScreenCommon.h"
#include "SoundSourceOpenAL.h"
#include "SoundStreamOpenAL.h"
#include "UTF8.h"

#include <cstring>

namespace Velmora
{
const Point3<float> SoundManagerCommon::LISTENER_POSITION_DEFAULT(0.0f, 0.0f, 0.0f);
const Point3<float> SoundManagerCommon::LISTENER_VELOCITY_DEFAULT(0.0f, 0.0f, 0.0f);
const Point3<float> SoundManagerCommon::LISTENER_FORWARD_DEFAULT(0.0f, 0.0f, -1.0f);
const Point3<float> SoundManagerCommon::LISTENER_UP_DEFAULT(0.0f, 1.0f, 0.0f);

namespace
{
const EventID EVENT_FOCUS_LOSE("OnOSFocusLose");
const EventID EVENT_FOCUS_GAIN("OnOSFocusGain");

int VolumeClamp(int volume)
{
    return volume < 0 ? 0 : volume > 100 ? 100 : volume;
}
} // namespace

SoundManagerCommon::SoundManagerCommon()
{
    memset(static_cast<void*>(messages), 0, sizeof(messages));
    // UsageVolumeGet does not test initialized, so these are set here as well and it reports 100
    // even before Init.
    for (std::atomic<int>& volume : usageVolumesCaller)
    {
        volume = 100;
    }
    availableMessages.Clear();
    streams.Clear();
}

void SoundManagerCommon::Init(HeapID newHeap, HeapID newThreadHeap, Allocator* newSoundDataAllocator,
                              unsigned long stackSize, ThreadTinyThread::Priority priority)
{
    heap = newHeap;
    threadHeap = newThreadHeap;
    soundDataAllocator = newSoundDataAllocator;
    musicSource.Init();
    musicSource.stream = nullptr;
    musicName[0] = '\0';
    musicFileManager = nullptr;
    // Without focus at start, sounds start paused until the first gain.
    int focusCount = ScreenCommon::OSFocusCountGet();
    startingPauseCount = focusCount <= 0 ? 1 : 0;
    for (int usage = 0; usage < Sound::USAGE_COUNT; ++usage)
    {
        usageVolumes[usage] = 100;
        usageVolumesCaller[usage] = 100;
    }
    sounds.Init(heap);
    messageQueue.Init();
    availableMessages.Clear();
    for (Message& message : messages)
    {
        availableMessages.Add(&message);
    }
    streams.Clear();
    initialized = true;
    // The thread starts only now because ThreadMethod uses the queue, the pool and the streams at
    // once. The focus handlers are registered after it, as OnOSFocusLose waits for the sound
    // thread.
    thread.Init(ThreadFunction, this, priority, stackSize, heap, 8);
    EventManager::instance.Register(
        &EVENT_FOCUS_LOSE,
        new Method0EventRegistration<SoundManagerCommon>(this, &SoundManagerCommon::OnOSFocusLose, 0), this);
    EventManager::instance.Register(
        &EVENT_FOCUS_GAIN,
        new Method0EventRegistration<SoundManagerCommon>(this, &SoundManagerCommon::OnOSFocusGain, 0), this);
}

void SoundManagerCommon::Deinit()
{
    if (!initialized)
    {
        return;
    }
    // Unregistered first, so that no focus change can queue messages during the shutdown.
    EventManager::instance.UnregisterHandlerHelper(&EVENT_FOCUS_LOSE, this);
    EventManager::instance.UnregisterHandlerHelper(&EVENT_FOCUS_GAIN, this);

    // Every sound still registered goes, whatever its count.
    while (sounds.SizeGet() > 0)
    {
        FileReferenceCounter::Iterator last = sounds.LastGet();
        // The name is copied out so that Decrement does not work from a string inside the entry it
        // may remove. A sound counted three times takes three passes, and only the last hands it
        // back for deletion.
        char name[NAME_SIZE];
        UTF8Strncpy(name, last.Key().name, sizeof(name));
        FileManager* fileManager = last.Key().fileManager;
        Sound* sound = static_cast<Sound*>(sounds.Decrement(name, fileManager));
        if (sound)
        {
            sound->Deinit();
            delete sound;
        }
    }
    // This has to come before initialized is cleared, since MessageSend drops its message
    // afterwards.
    AllStop();
    musicSource.Deinit();

    initialized = false;
    // The quit message goes through the pool and queue directly, because MessageSend would now
    // ignore it.
    Message* message = AvailableMessageGet(true);
    message->type = MESSAGE_QUIT;
    MessageEnqueue(message);
    thread.Join();
    thread.Deinit();

    messageQueue.Init();
    availableMessages.Clear();
    sounds.Deinit();
}

// With wait, blocks until the pool has a message. Without it, null means either an empty pool or a
// lock held by another thread at that moment, so it does not prove the pool empty. A message keeps
// the values of its previous use, so the caller must set every field that its type reads. The
// sound thread is the one that refills the pool and must not wait here itself.
SoundManagerCommon::Message* SoundManagerCommon::AvailableMessageGet(bool wait)
{
    if (wait)
    {
        poolMutex.Lock();
        while (availableMessages.EmptyCheck())
        {
            poolCondition.Wait(&poolMutex);
        }
    }
    else if (!poolMutex.LockTry())
    {
        return nullptr;
    }
    else if (availableMessages.EmptyCheck())
    {
        poolMutex.Unlock();
        return nullptr;
    }
    Message* message = *availableMessages.GetBack();
    availableMessages.RemoveIndex(availableMessages.SizeGet() - 1);
    poolMutex.Unlock();
    return message;
}

void SoundManagerCommon::MessageEnqueue(Message* message)
{
    QUIB_ASSERT(message);
    MutexTinyThreadLock lock(&queueMutex);
    QUIB_ASSERT(!messageQueue.FullCheck());
    // New messages enter at the front and ThreadMethod reads from the back, so they are handled in
    // the order they were queued.
    messageQueue.AddFront(message);
    queueCondition.Notify();
}

// An empty queue means that every message has been handled, not just fetched. Messages that other
// threads add meanwhile are waited for too. Called from a handler on the sound thread this would
// never return, as the message in hand stays queued until the handler is done.
void SoundManagerCommon::Flush()
{
    MutexTinyThreadLock lock(&queueMutex);
    while (messageQueue.SizeGet() != 0)
    {
        poolCondition.Wait(&queueMutex);
    }
}

void SoundManagerCommon::SourceMessageSend(unsigned type, SoundSourceOpenAL* source,
                                           SoundStreamSource* streamSource, bool wait, int volume,
                                           const Point3<float>* point)
{
    if (!initialized)
    {
        return;
    }
    Message* message = AvailableMessageGet(true);
    message->type = type;
    message->source = source;
    message->streamSource = streamSource;
    message->volume = volume;
    if (point)
    {
        // The point goes into both fields, so one parameter serves position and velocity messages
        // alike.
        message->position = *point;
        message->velocity = *point;
    }
    MessageEnqueue(message);
    if (wait)
    {
        Flush();
    }
}

void SoundManagerCommon::MessageSend(unsigned type, bool wait)
{
    if (!initialized)
    {
        return;
    }
    Message* message = AvailableMessageGet(true);
    message->type = type;
    MessageEnqueue(message);
    if (wait)
    {
        Flush();
    }
}

void SoundManagerCommon::AllStop()
{
    MessageSend(MESSAGE_ALL_STOP, true);
}

void SoundManagerCommon::AllPause()
{
    MessageSend(MESSAGE_ALL_PAUSE, true);
}

void SoundManagerCommon::AllUnpause()
{
    MessageSend(MESSAGE_ALL_UNPAUSE, false);
}

void SoundManagerCommon::AllStartingPause()
{
    MessageSend(MESSAGE_ALL_STARTING_PAUSE, true);
}

void SoundManagerCommon::AllStartingUnpause()
{
    MessageSend(MESSAGE_ALL_STARTING_UNPAUSE, false);
}

void SoundManagerCommon::AllNonStreamingOneShotsStop()
{
    MessageSend(MESSAGE_ALL_NON_STREAMING_ONE_SHOTS_STOP, true);
}

Sound* SoundManagerCommon::Get(const char* name, FileManager* fileManager)
{
    if (!name || !fileManager || !initialized)
    {
        return nullptr;
    }
    return static_cast<Sound*>(sounds.Get(name, fileManager));
}

void SoundManagerCommon::SoundAdd(const char* name, FileManager* fileManager, Sound* sound)
{
    sounds.Add(name, fileManager, sound, nullptr);
}

void SoundManagerCommon::SoundRelease(Sound* sound)
{
    // Messages carry bare Sound pointers, so none that names this sound may still be queued when
    // it is deleted.
    sound->Stop();
    Flush();
    sound->Deinit();
    delete sound;
}

void SoundManagerCommon::Unload(Sound* sound)
{
    QUIB_ASSERT(sound);
    if (!initialized)
    {
        return;
    }
    Flush();
    // Decrement gives null while other users remain: with a count of 2 this returns and the sound
    // stays loaded, with 1 it goes on to the release. A sound that is not in the table is released
    // straight away.
    if (sounds.Get(sound, nullptr) && !sounds.Decrement(sound))
    {
        return;
    }
    SoundRelease(sound);
}

void SoundManagerCommon::Unload(const char* filename, FileManager* fileManager)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(fileManager);
    if (!initialized)
    {
        return;
    }
    Flush();
    Sound* sound = static_cast<Sound*>(sounds.Decrement(filename, fileManager));
    if (sound)
    {
        SoundRelease(sound);
    }
}

void SoundManagerCommon::StreamPlay(const char* name, SoundStreamSource* streamSource, bool loop,
                                    Sound::Usage usage, int volume, const Point3<float>& position,
                                    const Point3<float>& velocity, FileManager* fileManager)
{
    QUIB_ASSERT(fileManager);
    QUIB_ASSERT(usage >= 0 && usage < Sound::USAGE_COUNT);
    if (!initialized)
    {
        return;
    }
    volume = VolumeClamp(volume);
    if (streamSource)
    {
        if (!streamSource->StoppedCheck())
        {
            streamSource->Stop();
        }
        streamSource->StateSet(SoundStreamSource::STATE_STARTING);
    }
    Message* message = AvailableMessageGet(true);
    message->type = MESSAGE_STREAM_PLAY;
    // The name is copied into the message because this call returns without waiting for the sound
    // thread to read it.
    UTF8Strncpy(message->filename, name, sizeof(message->filename));
    message->fileManager = fileManager;
    message->streamSource = streamSource;
    message->loop = loop;
    message->usage = usage;
    message->volume = volume;
    message->position = position;
    message->velocity = velocity;
    MessageEnqueue(message);
}

void SoundManagerCommon::MusicPlay(const char* name, bool loop, int volume, const Point3<float>& position,
                                   const Point3<float>& velocity, FileManager* fileManager)
{
    if (!initialized)
    {
        return;
    }
    // Asking again for the music that is already playing leaves it running; the loop, volume,
    // position and velocity of the new request are then ignored.
    if (!musicSource.StoppedCheck() && fileManager == musicFileManager && strcmp(name, musicName) == 0)
    {
        return;
    }
    UTF8Strncpy(musicName, name, sizeof(musicName));
    musicFileManager = fileManager;
    musicSource.Stop();
    StreamPlay(musicName, &musicSource, loop, Sound::USAGE_MUSIC, volume, position, velocity,
               musicFileManager);
}

void SoundManagerCommon::UsageVolumeSet(Sound::Usage usage, int volume)
{
    if (usage < 0 || usage >= Sound::USAGE_COUNT || !initialized)
    {
        return;
    }
    volume = VolumeClamp(volume);
    // The caller's copy changes at once, so UsageVolumeGet shows the new volume before the sound
    // thread has handled the message; usageVolumes follows in UsageVolumeSetHelper.
    usageVolumesCaller[usage] = volume;
    Message* message = AvailableMessageGet(true);
    message->type = MESSAGE_USAGE_VOLUME_SET;
    message->usage = usage;
    message->volume = volume;
    MessageEnqueue(message);
}

int SoundManagerCommon::UsageVolumeGet(Sound::Usage usage) const
{
    return usage >= 0 && usage < Sound::USAGE_COUNT ? usageVolumesCaller[usage].load() : 0;
}

void SoundManagerCommon::ListenerPositionSet(const Point3<float>& position)
{
    if (!initialized)
    {
        return;
    }
    Message* message = AvailableMessageGet(true);
    message->type = MESSAGE_LISTENER_POSITION_SET;
    message->position = position;
    MessageEnqueue(message);
}

void SoundManagerCommon::ListenerVelocitySet(const Point3<float>& velocity)
{
    if (!initialized)
    {
        return;
    }
    Message* message = AvailableMessageGet(true);
    message->type = MESSAGE_LISTENER_VELOCITY_SET;
    message->velocity = velocity;
    MessageEnqueue(message);
}

void SoundManagerCommon::ListenerOrientationSet(const Point3<float>& forward, const Point3<float>& up)
{
    if (!initialized)
    {
        return;
    }
    Message* message = AvailableMessageGet(true);
    message->type = MESSAGE_LISTENER_ORIENTATION_SET;
    message->forward = forward;
    message->up = up;
    MessageEnqueue(message);
}

void SoundManagerCommon::OnOSFocusLose()
{
    // Two pauses are needed: the first is for plays that exist already, the second raises the
    // count that later plays begin with.
    AllPause();
    AllStartingPause();
}

void SoundManagerCommon::OnOSFocusGain()
{
    MessageSend(MESSAGE_ALL_UNPAUSE, false);
    MessageSend(MESSAGE_ALL_STARTING_UNPAUSE, false);
}

void SoundManagerCommon::ThreadFunction(void* argument)
{
    static_cast<SoundManagerCommon*>(argument)->ThreadMethod();
}

void SoundManagerCommon::ThreadMethod()
{
    Message* previous = nullptr;
    bool quit = false;
    for (;;)
    {
        queueMutex.Lock();
        if (previous)
        {
            // The message handled in the last pass is still the oldest: it leaves the queue only now.
            QUIB_ASSERT(messageQueue.SizeGet() != 0);
            // The oldest message sits just before the tail. Messages added during the handling
            // went in at the front, so this still removes the one that was handled.
            messageQueue.NodeRemove(messageQueue.tail.previous);
            // This locks poolMutex while queueMutex is held, so no code may take queueMutex while
            // holding poolMutex.
            AvailableMessagePush(previous);
            previous = nullptr;
        }
        if (quit)
        {
            queueMutex.Unlock();
            return;
        }
        Message* message = nullptr;
        if (messageQueue.SizeGet() != 0)
        {
            message = *messageQueue.GetBack();
        }
        else
        {
            // After a wake message is still null: streams and sources are updated once and the
            // next pass looks for a message. This lets ThreadWake ask for an update without
            // sending anything, and a wake without cause costs one extra pass.
            queueCondition.Wait(&queueMutex);
        }
        queueMutex.Unlock();

        StreamsUpdate();
        SourcesUpdate();
        if (message)
        {
            if (message->type == MESSAGE_QUIT)
            {
                // The thread leaves only in the next pass, so that the quit message too is taken
                // off the queue and returned to the pool.
                quit = true;
            }
            else
            {
                MessageHandle(message);
            }
            previous = message;
        }
    }
}

void SoundManagerCommon::ThreadWake()
{
    MutexTinyThreadLock lock(&queueMutex);
    queueCondition.Notify();
}

void SoundManagerCommon::AvailableMessagePush(Message* message)
{
    poolMutex.Lock();
    availableMessages.Add(message);
    poolMutex.Unlock();
    poolCondition.Notify();
}

void SoundManagerCommon::AllStartingPauseHelper()
{
    ++startingPauseCount;
}

void SoundManagerCommon::AllStartingUnpauseHelper()
{
    // An extra unpause at 0 is ignored; otherwise the count would reach -1 and the next pause
    // would bring it only to 0, pausing nothing.
    if (startingPauseCount > 0)
    {
        --startingPauseCount;
    }
}

void SoundManagerCommon::SourceVolumeSetHelper(SoundSourceOpenAL* source, int volume)
{
    // The source may have stopped between the request and its handling; the volume is then
    // dropped.
    if (!source->StoppedCheck())
    {
        source->VolumeSetHelper(volume);
    }
}

SoundStreamOpenAL* SoundManagerCommon::StreamGetHelper(SoundStreamSource* streamSource)
{
    // A stream source that is starting may still name no stream, or none any more: its requests
    // are dropped.
    if (!streamSource || streamSource->StoppedCheck())
    {
        return nullptr;
    }
    return streamSource->stream;
}

void SoundManagerCommon::StreamSourcePauseHelper(SoundStreamSource* streamSource)
{
    if (SoundStreamOpenAL* stream = StreamGetHelper(streamSource))
    {
        stream->Pause();
    }
}

void SoundManagerCommon::StreamSourceUnpauseHelper(SoundStreamSource* streamSource)
{
    if (SoundStreamOpenAL* stream = StreamGetHelper(streamSource))
    {
        stream->Unpause();
    }
}

void SoundManagerCommon::StreamSourcePositionSetHelper(SoundStreamSource* streamSource,
                                                       const Point3<float>& position)
{
    if (SoundStreamOpenAL* stream = StreamGetHelper(streamSource))
    {
        stream->PositionSet(position);
    }
}

void SoundManagerCommon::StreamSourceVelocitySetHelper(SoundStreamSource* streamSource,
                                                       const Point3<float>& velocity)
{
    if (SoundStreamOpenAL* stream = StreamGetHelper(streamSource))
    {
        stream->VelocitySet(velocity);
    }
}

void SoundManagerCommon::StreamSourceVolumeSetHelper(SoundStreamSource* streamSource, int volume)
{
    if (SoundStreamOpenAL* stream = StreamGetHelper(streamSource))
    {
        stream->VolumeSet(volume);
    }
}

void SoundManagerCommon::UsageVolumeSetHelper(Sound::Usage usage, int volume)
{
    // UsageVolumeSet has already checked the usage and clamped the volume. The new value is stored
    // before the streams are told to refresh.
    usageVolumes[usage] = volume;
    for (int i = streams.SizeGet() - 1; i >= 0; --i)
    {
        streams[i]->VolumeRefresh();
    }
}

int SoundManagerCommon::UsageVolumeGetHelper(int usage) const
{
    // An unknown usage gives 100 here, while UsageVolumeGet gives 0 for one.
    return usage >= 0 && usage < Sound::USAGE_COUNT ? usageVolumes[usage] : 100;
}

void SoundManagerCommon::StreamsActiveCheckHelper(bool* active)
{
    if (active)
    {
        *active = !streams.EmptyCheck();
    }
}
} // namespace Velmora
