// snd2wav IN.snd OUT.wav
// Decodes a ".snd" stream to a 16-bit PCM WAV file through the engine's stream reader: every
// frame of the file, at the stream's rate.
#include "SoundStreamReaderCelt.h"
#include "SoundToolSupport.h"

#include <cstdio>
#include <vector>

using namespace Velmora;

// Once Init succeeds, the reader's fields size one buffer for the whole decoded stream, which the
// loop fills and a single call writes out. Every failure exits with 1, and the output is not
// touched until all frames have decoded.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        fprintf(stderr, "snd2wav -- usage: snd2wav IN.snd OUT.wav\n");
        return 1;
    }
    FILE* stream = fopen(argv[1], "rb");
    if (!stream)
    {
        fprintf(stderr, "snd2wav -- unable to open \"%s\"\n", argv[1]);
        return 1;
    }
    SoundTool::FileStdioRead file(stream);
    SoundStreamReaderCelt reader;
    if (!reader.Init(&file, HEAP_DEFAULT, false))
    {
        fprintf(stderr, "snd2wav -- not a playable sound stream: \"%s\"\n", argv[1]);
        return 1;
    }
    // Counts values across all channels: 960 samples in stereo make 1920, so frame 3 starts at
    // value 5760.
    const size_t frameSamples = static_cast<size_t>(reader.samplesPerFrame) * reader.channels;
    std::vector<int16_t> samples(static_cast<size_t>(reader.frameCount) * frameSamples);
    for (uint32_t frame = 0; frame < reader.frameCount; ++frame)
    {
        // No frame index is passed, so calls must follow stream order; asking for one at a time
        // lets the message name the failing frame.
        if (reader.FramesRead(samples.data() + frame * frameSamples, 1) != 1)
        {
            fprintf(stderr, "snd2wav -- frame %u of \"%s\" does not decode\n", frame, argv[1]);
            return 1;
        }
    }
    // The length is passed per channel: 96000 stereo values become 48000.
    if (!SoundTool::WAVWrite(argv[2], samples.data(), samples.size() / reader.channels,
                             static_cast<int>(reader.channels), reader.sampleRate))
    {
        fprintf(stderr, "snd2wav -- unable to write \"%s\"\n", argv[2]);
        return 1;
    }
    return 0;
}
