#pragma once
// A stream played on one OpenAL source from queued buffers, refilled on the sound thread.
// Everything here runs on the sound thread.

#include "HeapID.h"
#include "Point3.h"

namespace Velmora
{
class File;
class FileManager;
class SoundStreamSource;

class SoundStreamOpenAL
{
public:
    SoundStreamOpenAL() {}
    virtual ~SoundStreamOpenAL() {}
    SoundStreamOpenAL(const SoundStreamOpenAL&) = delete;
    SoundStreamOpenAL& operator=(const SoundStreamOpenAL&) = delete;

    // Takes over the open file (closed by Deinit) and starts playing, or prepares silently when
    // new sounds start paused. False on failure; the caller then calls Deinit.
    virtual bool Init(File* file, FileManager* fileManager, HeapID heap, SoundStreamSource* streamSource,
                      bool loop, int usage, int volume, const Point3<float>& position,
                      const Point3<float>& velocity) = 0;
    // Releases everything and tells the stream source it stopped; may be called more than once.
    virtual void Deinit() = 0;
    // Refills played buffers; called at every pass of the sound thread.
    virtual void Update() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
    virtual bool FinishedCheck() = 0;

    // Stores the volume and refreshes the gain.
    void VolumeSet(int newVolume);
    // AL_GAIN = usage volume × own volume, when the stream holds a source.
    void VolumeRefresh();
    void PositionSet(const Point3<float>& position);
    void VelocitySet(const Point3<float>& velocity);

    int usage = 0;
    int volume = 100;
    bool hasSource = false;
    unsigned int sourceID = 0;
    // The handle to tell when the stream stops; may be null.
    SoundStreamSource* streamSource = nullptr;
    // Heard only while 0; never below 0.
    int pauseCount = 0;

protected:
    bool AvailableSourceIDGet(unsigned int* newSourceID);
    void AvailableSourceIDPush(unsigned int oldSourceID);
    int StartingPauseCountGet();
    // Sets the stream source stopped and forgets this stream there.
    void StreamSourceProtectedNotifyStopped();
};
} // namespace Velmora
