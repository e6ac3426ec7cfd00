// ".snd" sound streams: the header checks, then decoding the packets, once through and looping.
#include "FileRAM.h"
#include "FuzzSupport.h"
#include "SoundStreamReaderCelt.h"

#include <vector>

using namespace Velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    // The file and the reader are built anew for each setting, so the looping run starts again
    // from the first byte.
    for (bool loop : {false, true})
    {
        FileRAM file;
        file.Init(data, size);
        SoundStreamReaderCelt reader;
        if (!reader.Init(&file, HEAP_DEFAULT, loop))
        {
            return 0;
        }
        const int frames = 4;
        std::vector<int16_t> samples(static_cast<size_t>(frames) * reader.samplesPerFrame * reader.channels);
        // A looping stream need not run out, so the cap of 16 reads, 64 frames in all, ends the
        // pass.
        for (int pass = 0; pass < 16 && reader.FramesRead(samples.data(), frames) > 0; ++pass)
        {
        }
        reader.Deinit();
    }
    return 0;
}
