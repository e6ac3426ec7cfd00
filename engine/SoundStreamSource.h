#pragma once
// The caller's handle of one stream: asks for changes through messages to the sound thread.

#include "Point3.h"
#include "TinyThread/MutexTinyThread.h"

namespace Velmora
{
class SoundStreamOpenAL;

class SoundStreamSource
{
public:
    enum State
    {
        STATE_STOPPED = 0,
        // Asked for, not yet begun on the sound thread.
        STATE_STARTING = 1,
        STATE_PLAYING = 2
    };

    SoundStreamSource() {}
    virtual ~SoundStreamSource() {}
    SoundStreamSource(const SoundStreamSource&) = delete;
    SoundStreamSource& operator=(const SoundStreamSource&) = delete;

    // Stopped.
    void Init();
    // Stops the stream (which is then deleted) and waits. Caller's thread.
    void Stop();
    // The same as Stop.
    void Deinit() { Stop(); }
    // Pauses (nested with the focus pause) and waits. Caller's thread.
    void Pause();
    // Undoes one pause; does not wait. Caller's thread.
    void Unpause();
    // Volume clamped to 0..100; does not wait. Ignored while stopped. Caller's thread.
    void VolumeSet(int volume);
    void PositionSet(const Point3<float>& position);
    void VelocitySet(const Point3<float>& velocity);
    // Any thread.
    bool StoppedCheck();
    void StateSet(State newState);

    // The stream playing for this handle; sound thread only. Null once that stream is deleted.
    SoundStreamOpenAL* stream = nullptr;

protected:
    // Guarded by mutex: both threads use it.
    State state = STATE_STOPPED;
    MutexTinyThread mutex;

private:
    void MessageSend(unsigned type, bool wait, int volume, const Point3<float>* point);
};
} // namespace Velmora
