#pragma once
// The platform-neutral sound manager: a pool of 256 messages, the first-in first-out queue to the
// sound thread and that thread's loop, the registry of sounds loaded by name, the usage volumes,
// the one music stream, the listener and the pause that follows the application's focus.
//
// The caller's thread (the main thread) never touches the audio device: it fills a message,
// queues it and, for some requests, waits until the sound thread has carried out everything
// queued so far. Requests made before Init or after Deinit are ignored.

#include "Allocator.h"
#include "FileReferenceCounter.h"
#include "HeapID.h"
#include "ListStatic.h"
#include "Point3.h"
#include "Sound.h"
#include "SoundStreamSource.h"
#include "TableStatic.h"
#include "TinyThread/ConditionVariableTinyThread.h"
#include "TinyThread/MutexTinyThread.h"
#include "TinyThread/ThreadTinyThread.h"

#include <atomic>

namespace Velmora
{
class FileManager;
class SoundSourceOpenAL;
class SoundStreamOpenAL;

class SoundManagerCommon
{
public:
    static const int MESSAGE_COUNT = 256;
    static const int STREAM_COUNT_MAX = 64;
    static const int NAME_SIZE = 261;

    enum MessageType
    {
        MESSAGE_QUIT = 0,
        MESSAGE_ALL_STOP = 1,
        MESSAGE_ALL_PAUSE = 2,
        MESSAGE_ALL_UNPAUSE = 3,
        MESSAGE_ALL_STARTING_PAUSE = 4,
        MESSAGE_ALL_STARTING_UNPAUSE = 5,
        MESSAGE_ALL_NON_STREAMING_ONE_SHOTS_STOP = 6,
        MESSAGE_SOUND_LOAD = 7,
        MESSAGE_SOUND_UNLOAD = 8,
        MESSAGE_PLAY = 9,
        MESSAGE_SOUND_STOP = 10,
        MESSAGE_SOURCE_STOP = 11,
        MESSAGE_SOURCE_PAUSE = 12,
        MESSAGE_SOURCE_UNPAUSE = 13,
        MESSAGE_SOURCE_POSITION_SET = 14,
        MESSAGE_SOURCE_VELOCITY_SET = 15,
        MESSAGE_SOURCE_VOLUME_SET = 16,
        MESSAGE_LISTENER_POSITION_SET = 17,
        MESSAGE_LISTENER_VELOCITY_SET = 18,
        MESSAGE_LISTENER_ORIENTATION_SET = 19,
        MESSAGE_STREAM_PLAY = 20,
        MESSAGE_STREAM_SOURCE_STOP = 21,
        MESSAGE_STREAM_SOURCE_PAUSE = 22,
        MESSAGE_STREAM_SOURCE_UNPAUSE = 23,
        MESSAGE_STREAM_SOURCE_VELOCITY_SET = 24,
        MESSAGE_STREAM_SOURCE_POSITION_SET = 25,
        MESSAGE_STREAM_SOURCE_VOLUME_SET = 26,
        MESSAGE_USAGE_VOLUME_SET = 28
    };

    // One request to the sound thread. A message keeps what its previous use left in the fields
    // its type does not set; handlers read only their type's fields.
    struct Message
    {
        unsigned type;
        bool loop;
        Sound::Usage usage;
        int volume;
        Sound* sound;
        SoundSourceOpenAL* source;
        SoundStreamSource* streamSource;
        FileManager* fileManager;
        Point3<float> position;
        Point3<float> velocity;
        Point3<float> forward;
        Point3<float> up;
        void* data;
        bool* loaded;
        char filename[NAME_SIZE];
    };

    static const Point3<float> LISTENER_POSITION_DEFAULT;
    static const Point3<float> LISTENER_VELOCITY_DEFAULT;
    static const Point3<float> LISTENER_FORWARD_DEFAULT;
    static const Point3<float> LISTENER_UP_DEFAULT;

    SoundManagerCommon();
    virtual ~SoundManagerCommon() {}
    SoundManagerCommon(const SoundManagerCommon&) = delete;
    SoundManagerCommon& operator=(const SoundManagerCommon&) = delete;

    virtual int StartingPauseCountGet() { return startingPauseCount; }
    // Sound thread: carries out one message; unknown types are ignored.
    virtual void MessageHandle(Message* message) = 0;
    // Sound thread: reaps finished plays.
    virtual void SourcesUpdate() = 0;
    // Sound thread: refills streams and deletes finished ones.
    virtual void StreamsUpdate() = 0;

    // Starts the sound thread and registers the focus handlers. Called by SoundManagerOpenAL::Init.
    void Init(HeapID newHeap, HeapID newThreadHeap, Allocator* newSoundDataAllocator, unsigned long stackSize,
              ThreadTinyThread::Priority priority);
    // Unloads every sound, stops everything, ends the sound thread. Called by
    // SoundManagerOpenAL::Deinit.
    void Deinit();
    bool InitializedCheck() const { return initialized; }

    // The last free message; with wait it blocks until one is free, without it returns null when
    // none is free or the pool is busy. Caller's thread.
    Message* AvailableMessageGet(bool wait);
    // Appends the message at the newest end of the queue and wakes the sound thread.
    void MessageEnqueue(Message* message);
    // Waits until every message queued before the call has been carried out. Never on the sound
    // thread.
    void Flush();
    // Queues a message of the type for a play's source or for a stream source (the other null),
    // with the volume and, when point is given, point as both position and velocity; with wait
    // it then flushes. Does nothing before Init. Caller's thread.
    void SourceMessageSend(unsigned type, SoundSourceOpenAL* source, SoundStreamSource* streamSource,
                           bool wait, int volume, const Point3<float>* point);

    // Stops (and deletes) every stream and every play, and waits.
    void AllStop();
    // Pauses every stream and play (nested), and waits.
    void AllPause();
    // Undoes one AllPause; does not wait.
    void AllUnpause();
    // New plays and streams start paused (nested), and waits.
    void AllStartingPause();
    // Undoes one AllStartingPause; does not wait.
    void AllStartingUnpause();
    // Stops every play that does not loop, and waits; streams and looping plays go on.
    void AllNonStreamingOneShotsStop();

    // The sound registered for the pair, count unchanged; null when either is null or none is.
    Sound* Get(const char* name, FileManager* fileManager);
    // Registers a newly loaded sound with count 1.
    void SoundAdd(const char* name, FileManager* fileManager, Sound* sound);
    // Lowers the sound's count; when it reaches 0, or the sound was not registered, stops,
    // de-initialises and deletes it. Waits.
    void Unload(Sound* sound);
    // The same by name; a pair that is not registered does nothing.
    void Unload(const char* name, FileManager* fileManager);

    // Asks for the stream name + ".snd" from the file manager (volume clamped to 0..100; usage
    // one of the three); a stream source that is given and still playing is stopped first (which
    // waits). Does not wait for the stream.
    void StreamPlay(const char* name, SoundStreamSource* streamSource, bool loop, Sound::Usage usage,
                    int volume, const Point3<float>& position, const Point3<float>& velocity,
                    FileManager* fileManager);
    // Plays the music stream with usage 1, unless the same name from the same file manager is
    // still playing.
    void MusicPlay(const char* name, bool loop, int volume, const Point3<float>& position,
                   const Point3<float>& velocity, FileManager* fileManager);
    // Volume clamped to 0..100; a usage of 3 or more is ignored. Does not wait.
    void UsageVolumeSet(Sound::Usage usage, int volume);
    // The usage volume last set on the caller's thread (100 after Init); 0 for an unknown usage.
    // Caller's thread.
    int UsageVolumeGet(Sound::Usage usage) const;
    void ListenerPositionSet(const Point3<float>& position);
    void ListenerVelocitySet(const Point3<float>& velocity);
    void ListenerOrientationSet(const Point3<float>& forward, const Point3<float>& up);

    // Handlers of "OnOSFocusLose" (pauses everything, new sounds start paused; waits) and
    // "OnOSFocusGain" (undoes both; does not wait). Main thread.
    void OnOSFocusLose();
    void OnOSFocusGain();

    // Sound thread.
    static void ThreadFunction(void* argument);
    void ThreadMethod();
    // Wakes the sound thread; any thread.
    void ThreadWake();
    void AvailableMessagePush(Message* message);
    void AllStartingPauseHelper();
    void AllStartingUnpauseHelper();
    void SourceVolumeSetHelper(SoundSourceOpenAL* source, int volume);
    void StreamSourcePauseHelper(SoundStreamSource* streamSource);
    void StreamSourceUnpauseHelper(SoundStreamSource* streamSource);
    void StreamSourcePositionSetHelper(SoundStreamSource* streamSource, const Point3<float>& position);
    void StreamSourceVelocitySetHelper(SoundStreamSource* streamSource, const Point3<float>& velocity);
    void StreamSourceVolumeSetHelper(SoundStreamSource* streamSource, int volume);
    virtual void UsageVolumeSetHelper(Sound::Usage usage, int volume);
    // The usage volume the sound thread applies; 100 for an unknown usage.
    int UsageVolumeGetHelper(int usage) const;
    void StreamsActiveCheckHelper(bool* active);

    // The one music stream. Screens ask its StoppedCheck to start the next track.
    SoundStreamSource musicSource;

protected:
    void MessageSend(unsigned type, bool wait);
    // Has the sound thread carry out what is queued, then end; waits for it. Nothing when not
    // initialised; afterwards not initialised. Main thread.
    void SoundThreadStop();
    // The stream of a stream source that is not stopped, or null.
    SoundStreamOpenAL* StreamGetHelper(SoundStreamSource* streamSource);

    // Sound thread only.
    int startingPauseCount = 0;
    int usageVolumes[Sound::USAGE_COUNT] = {100, 100, 100};
    // The caller's thread's copy of the usage volumes.
    std::atomic<int> usageVolumesCaller[Sound::USAGE_COUNT];
    char musicName[NAME_SIZE] = {};
    FileManager* musicFileManager = nullptr;
    HeapID heap = HEAP_DEFAULT;
    HeapID threadHeap = HEAP_SOUND_THREAD;
    Allocator* soundDataAllocator = nullptr;
    ThreadTinyThread thread;
    FileReferenceCounter sounds;
    MutexTinyThread queueMutex;
    ConditionVariableTinyThread queueCondition;
    // Notified, under queueMutex, whenever a carried-out message leaves the queue (Flush).
    ConditionVariableTinyThread flushCondition;
    ListStatic<Message*, MESSAGE_COUNT> messageQueue;
    MutexTinyThread poolMutex;
    ConditionVariableTinyThread poolCondition;
    TableStatic<Message*, MESSAGE_COUNT> availableMessages;
    Message messages[MESSAGE_COUNT];
    // The streams being played; sound thread only.
    TableStatic<SoundStreamOpenAL*, STREAM_COUNT_MAX> streams;
    bool initialized = false;

private:
    void SoundRelease(Sound* sound);
};
} // namespace Velmora
