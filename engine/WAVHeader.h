#pragma once
// The layout of a PCM ".wav" file: "RIFF", "WAVE", the "fmt " chunk first, then any chunks
// (skipped) up to the "data" chunk.

#include <cstdint>

namespace Velmora
{
class File;

struct WAVHeader
{
    // 1 or 2.
    int channels = 0;
    // 8 (unsigned samples) or 16 (signed little-endian samples).
    int bitsPerSample = 0;
    uint32_t sampleRate = 0;
    // Where the samples start, and their size in bytes: a whole number of frames, never 0, and
    // all inside the file.
    uint64_t dataOffset = 0;
    uint32_t dataSize = 0;

    // Reads the header of the file and leaves its position at the first sample. Returns false
    // for anything but 8- or 16-bit PCM with one or two channels whose samples lie inside the
    // file; ADPCM also gives a warning naming the file. The fields are then undefined.
    bool Read(File* file, const char* name);
};
} // namespace Velmora
