#pragma once
// Reads a ".snd" file: six little-endian words (encoding 1, sample rate, frame count, packet
// bytes, samples per frame, channels) followed by frameCount packets of exactly packet bytes,
// each one CELT-only frame. Decodes frames into 16-bit interleaved samples and loops back to the
// first frame when asked. Used by the OpenAL stream on the sound thread and by the tools.

#include "HeapID.h"

#include <cstdint>

namespace Velmora
{
class File;
struct CELTMode;
struct CELTDecoder;

class SoundStreamReaderCelt
{
public:
    static const uint32_t HEADER_BYTES = 24;
    static const uint32_t ENCODING_CELT = 1;

    SoundStreamReaderCelt() {}
    ~SoundStreamReaderCelt() { Deinit(); }
    SoundStreamReaderCelt(const SoundStreamReaderCelt&) = delete;
    SoundStreamReaderCelt& operator=(const SoundStreamReaderCelt&) = delete;

    // Reads the header from the start of the file and checks all of it (rate, frame size, packet
    // size, channels, a file long enough for every packet, the first packet's table of contents)
    // before anything is allocated; then makes the packet buffer (from heap) and the decoder.
    // Leaves the file at the first packet. Returns false after a warning; Deinit then releases
    // whatever was made. The file stays open and owned by the caller.
    bool Init(File* file, HeapID heap, bool loop);
    // Releases the decoder and the packet buffer; may be called more than once.
    void Deinit();

    // Fills destination with frames frames (frames × samplesPerFrame × channels samples).
    // At the end of a file that does not loop, or after a short read or a frame that does not
    // decode (warned), the rest is silence. Returns the number of frames decoded.
    int FramesRead(int16_t* destination, int frames);

    uint32_t encoding = 0;
    uint32_t sampleRate = 0;
    uint32_t frameCount = 0;
    uint32_t compressedFrameBytes = 0;
    uint32_t samplesPerFrame = 0;
    uint32_t channels = 0;
    // Bytes of one decoded frame: samplesPerFrame × channels × 2.
    uint32_t bytesPerFrame = 0;
    // The fewest whole frames that cover 250 ms.
    int pageFrames = 0;
    // Frames not yet read in the current pass through the file.
    uint32_t framesRemaining = 0;
    bool loop = false;

private:
    bool HeaderCheck();

    File* file = nullptr;
    unsigned char* compressedFrame = nullptr;
    CELTMode* mode = nullptr;
    CELTDecoder* decoder = nullptr;
};
} // namespace Velmora
