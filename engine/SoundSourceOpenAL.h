#pragma once
// A source with its OpenAL source name.

#include "SoundSourceCommon.h"

namespace Velmora
{
class SoundSourceOpenAL : public SoundSourceCommon
{
public:
    // Sound thread: sets AL_GAIN when the source is not stopped.
    void VolumeRefresh() override;
    // Sound thread: one more pause; the first pauses the OpenAL source. Nothing when stopped.
    void PauseHelper();
    // Sound thread: one pause less; the last plays the OpenAL source again. Nothing when stopped
    // or when OpenAL reports the source stopped.
    void UnpauseHelper();

    // The OpenAL source name of the current play (sound thread).
    unsigned int sourceID = 0;
    // True for the manager's 32 sources.
    bool pooled = false;
};
} // namespace Velmora
