#pragma once
// A loaded sound effect: requests plays and stops through the sound thread and counts the plays
// that have not ended.

#include "Point3.h"
#include "TinyThread/MutexTinyThread.h"

namespace Velmora
{
class SoundSourceOpenAL;

class Sound
{
public:
    // The class of a sound, indexing the usage volumes.
    enum Usage
    {
        USAGE_EFFECTS = 0,
        USAGE_MUSIC = 1,
        USAGE_OTHER = 2,
        USAGE_COUNT = 3
    };

    // For sounds without a place in space: (0, 0, 0).
    static const Point3<float> POSITION_DEFAULT;
    static const Point3<float> VELOCITY_DEFAULT;

    Sound() {}
    virtual ~Sound() {}
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // No plays in progress.
    virtual void Init();
    virtual void Deinit() {}
    // Sound thread: marks the source playing with the starting pause count, its usage and loop.
    // Returns true when the play started.
    virtual bool PlayHelper(SoundSourceOpenAL* source, bool loop, Usage usage, int volume,
                            const Point3<float>& position, const Point3<float>& velocity);
    // Sound thread: stops the play on the source.
    virtual void StopHelper(SoundSourceOpenAL* source) = 0;

    // Asks for a play (volume clamped to 0..100; usage one of the three). A source that is given
    // and still playing is stopped first (which waits). Does not wait for the play. A play that
    // finds no free source is dropped on the sound thread. Caller's thread, never the sound thread.
    void Play(SoundSourceOpenAL* source, bool loop, Usage usage, int volume, const Point3<float>& position,
              const Point3<float>& velocity);
    // Stops every play of this sound and waits until they are stopped. Caller's thread.
    void Stop();
    // The plays asked for that have not ended. Any thread.
    int PlayingCountGet();
    // Sound thread: one play ended or failed to start.
    void NotifyStopped();

protected:
    int playingCount = 0;
    MutexTinyThread mutex;
};
} // namespace Velmora
