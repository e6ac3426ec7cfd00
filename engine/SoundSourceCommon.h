#pragma once
// A playing slot: one play of a Sound occupies a source until it ends. The caller's thread asks
// for changes through messages; the sound thread keeps every field but the state.

#include "Point3.h"
#include "Sound.h"
#include "TinyThread/MutexTinyThread.h"

namespace Velmora
{
class SoundSourceCommon
{
public:
    enum State
    {
        STATE_STOPPED = 0,
        // Asked for on the caller's thread, not yet begun on the sound thread.
        STATE_STARTING = 1,
        STATE_PLAYING = 2
    };

    SoundSourceCommon() {}
    virtual ~SoundSourceCommon() {}
    SoundSourceCommon(const SoundSourceCommon&) = delete;
    SoundSourceCommon& operator=(const SoundSourceCommon&) = delete;

    // Stopped, volume 100, usage 0, not paused.
    virtual void Init();
    // Sound thread: applies the gain (usage volume × own volume).
    virtual void VolumeRefresh() = 0;

    // Stops the play and waits. Caller's thread.
    void Stop();
    // The same as Stop.
    void Deinit() { Stop(); }
    // Pauses (nested with the focus pause) and waits. Caller's thread.
    void Pause();
    // Undoes one pause; does not wait. Caller's thread.
    void Unpause();
    // Volume clamped to 0..100; does not wait. Ignored once the play has ended. Caller's thread.
    void VolumeSet(int volume);
    void PositionSet(const Point3<float>& position);
    void VelocitySet(const Point3<float>& velocity);
    // Any thread.
    bool StoppedCheck();
    void StateSet(State newState);

    // Sound thread: stores the volume and refreshes the gain.
    void VolumeSetHelper(int newVolume);

    // Sound thread only, from here on.
    Sound* sound = nullptr;
    int volume = 100;
    Sound::Usage usage = Sound::USAGE_EFFECTS;
    // Heard only while 0; never below 0.
    int pauseCount = 0;
    bool loop = false;

protected:
    // Guarded by mutex: both threads use it.
    State state = STATE_STOPPED;
    MutexTinyThread mutex;

private:
    void MessageSend(unsigned type, bool wait, int newVolume, const Point3<float>* point);
};
} // namespace Velmora
