#pragma once
// The sound manager on OpenAL: the device and its context, 32 sources shared by plays and
// streams, the sound thread's handling of every message, the reaping of finished plays, the
// stream service and a timer thread that wakes the sound thread every 16 ms.
//
// Without an audio device the manager runs silent: one line in the log, every request still goes
// through the queue, plays end at once and loaded sounds have no buffer.

#include "SoundManagerCommon.h"
#include "SoundOpenAL.h"
#include "SoundSourceOpenAL.h"
#include "TableStatic.h"

#include <AL/alc.h>

namespace Velmora
{
class File;

class SoundManagerOpenAL : public SoundManagerCommon
{
public:
    static const int SOURCE_COUNT = 32;
    static const unsigned TIMER_PERIOD = 16;
    // The listener's gain. Every sound and tune peaks near full scale on its own; the music and
    // several loud effects at once need room in the mix, and this leaves 6 dB of it.
    static constexpr float MIX_GAIN = 0.5f;

    SoundManagerOpenAL();
    // Without Deinit (a program that exits without it), stops the timer and the sound thread
    // before anything they use is destroyed; the device is left to the process's end.
    ~SoundManagerOpenAL() override;

    // Opens the default device (or runs silent without one), makes up to 32 sources, sets the
    // listener (its gain MIX_GAIN), and starts the sound thread and the timer thread. Main thread.
    void Init(HeapID newHeap, HeapID newThreadHeap, Allocator* newSoundDataAllocator);
    // Stops the timer, stops everything, deletes the sources, unloads every sound, ends the sound
    // thread and closes the device. Main thread.
    void Deinit();

    // The sound "name.wav" from the file manager, shared by name: a sound already loaded has its
    // count raised. Null after a warning when the file is missing or cannot be played. Main thread.
    Sound* Load(const char* filename, FileManager* fileManager);
    // A sound read from an open ".wav" file, not registered; null when the file cannot be played.
    // Main thread.
    SoundOpenAL* WAVLoad(File* file, const char* name);
    // A new source owned by the caller, stopped and not pooled.
    SoundSourceOpenAL* SoundSourceCreate(HeapID sourceHeap);
    // True when no device could be opened.
    bool SilentCheck() const { return !soundContext; }

    // Sound thread: the free OpenAL source names, the longest idle first.
    bool AvailableSourceIDGet(unsigned int* sourceID);
    void AvailableSourceIDPush(unsigned int sourceID);

    // Sound thread.
    void MessageHandle(Message* message) override;
    void SourcesUpdate() override;
    void StreamsUpdate() override;
    void UsageVolumeSetHelper(Sound::Usage usage, int volume) override;
    void PlayHelper(Sound* sound, SoundSourceOpenAL* source, bool loop, Sound::Usage usage, int volume,
                    const Point3<float>& position, const Point3<float>& velocity);
    void SoundStopHelper(Sound* sound);
    void SourceStopHelper(SoundSourceOpenAL* source);
    void SourcePositionSetHelper(SoundSourceOpenAL* source, const Point3<float>& position);
    void SourceVelocitySetHelper(SoundSourceOpenAL* source, const Point3<float>& velocity);
    void SourcePauseHelper(SoundSourceOpenAL* source) { source->PauseHelper(); }
    void SourceUnpauseHelper(SoundSourceOpenAL* source) { source->UnpauseHelper(); }
    void AllStopHelper();
    void AllPauseHelper();
    void AllUnpauseHelper();
    void AllNonStreamingOneShotsStopHelper();
    void ListenerPositionSetHelper(const Point3<float>& position);
    void ListenerVelocitySetHelper(const Point3<float>& velocity);
    void ListenerOrientationSetHelper(const Point3<float>& forward, const Point3<float>& up);
    void SoundLoadHelper(Sound* sound, void* data, bool* loaded);
    void SoundUnloadHelper(Sound* sound);
    // Caller's thread: has the sound thread release the sound's buffer, and waits.
    void SoundUnloadHelperRequest(Sound* sound);
    void StreamPlayHelper(const char* name, FileManager* fileManager, SoundStreamSource* streamSource,
                          bool loop, Sound::Usage usage, int volume, const Point3<float>& position,
                          const Point3<float>& velocity);
    void StreamSourceStopHelper(SoundStreamSource* streamSource);
    // Ends a play: the source is stopped and freed, its name freed, its sound told.
    void SourceRecycle(SoundSourceOpenAL* source);

    // Ends the timer thread and waits for it; nothing when it is not running.
    void TimerStop();
    static void TimerThreadFunction(void* argument);
    void TimerThreadMethod();

    static SoundManagerOpenAL instance;

    ALCdevice* soundDevice = nullptr;
    ALCcontext* soundContext = nullptr;
    // Sound thread only (and Init, Deinit).
    TableStatic<SoundSourceOpenAL*, SOURCE_COUNT> activeSources;

private:
    void SourceStopAndRecycle(int activeIndex);
    // OpenAL's state of the source, AL_STOPPED without a device.
    int SourceStateGet(SoundSourceOpenAL* source);

    ThreadTinyThread timerThread;
    bool timerRunning = false;
    MutexTinyThread timerMutex;
    TableStatic<unsigned int, SOURCE_COUNT> availableSourceIDs;
    TableStatic<SoundSourceOpenAL*, SOURCE_COUNT> availableSources;
    SoundSourceOpenAL sources[SOURCE_COUNT];
};
} // namespace Velmora
