#pragma once
// A ".wav" sound effect held whole in one OpenAL buffer.

#include "Sound.h"

#include <cstdint>

namespace Velmora
{
class SoundOpenAL : public Sound
{
public:
    SoundOpenAL() {}
    // Does not free the buffer: Deinit does.
    ~SoundOpenAL() override {}

    // Stops every play, has the sound thread delete the buffer and waits. Nothing when not loaded.
    // Caller's thread.
    void Deinit() override;
    // Sound thread: sets the source up (position, velocity, volume, loop, pitch 1, the buffer)
    // and plays it, or rewinds it when new sounds start paused. True when OpenAL reports no error.
    bool PlayHelper(SoundSourceOpenAL* source, bool loop, Usage usage, int volume,
                    const Point3<float>& position, const Point3<float>& velocity) override;
    void StopHelper(SoundSourceOpenAL* source) override;

    bool loaded = false;
    int channels = 0;
    int bitsPerSample = 0;
    int sampleRate = 0;
    int format = 0;
    uint32_t dataSize = 0;
    unsigned int bufferID = 0;
};
} // namespace Velmora
