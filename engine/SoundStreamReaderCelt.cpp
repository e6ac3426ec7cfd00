/*
 * Turns a file of fixed-size CELT packets into 16-bit samples. Init checks the header, then makes
 * the packet buffer, the mode and the decoder, and FramesRead passes one packet after another
 * through them. The file's read position and framesRemaining move together and are reset together
 * for each pass, so nothing else may move the file's position between reads.
 */
#include "SoundStreamReaderCelt.h"

#include "Celt.h"
#include "Debug.h"
#include "File.h"
#include "LittleEndian.h"
#include "Memory.h"

#include <cmath>
#include <cstring>

namespace Velmora
{
bool SoundStreamReaderCelt::Init(File* file, HeapID heap, bool loop)
{
    // Lets a reader be used again: releases what an earlier Init made before the pointers are
    // overwritten.
    Deinit();
    this->file = file;
    this->loop = loop;
    if (!HeaderCheck())
    {
        return false;
    }

    compressedFrame = static_cast<unsigned char*>(_QuibMallocEx(compressedFrameBytes, heap, 8));
    if (!compressedFrame)
    {
        WarningPrintf("SoundStreamOpenALCelt::Init -- Unable to allocate compressedFrame buffer. size: %d\n",
                      static_cast<int>(compressedFrameBytes));
        return false;
    }
    mode = celt_mode_create(static_cast<int32_t>(sampleRate), static_cast<int>(samplesPerFrame), nullptr);
    if (!mode)
    {
        WarningPrintf("SoundStreamOpenALCelt::Init -- Unable to create Celt mode.\n");
        return false;
    }
    decoder = celt_decoder_create(mode, static_cast<int>(channels), nullptr);
    if (!decoder)
    {
        WarningPrintf("SoundStreamOpenALCelt::Init -- Unable to create Celt decoder.\n");
        return false;
    }
    return true;
}

bool SoundStreamReaderCelt::HeaderCheck()
{
    // Zeroed, so the fields a short file lacks read as 0; such a file is refused below.
    unsigned char header[HEADER_BYTES] = {};
    file->Seek(0, File::FILE_ORIGIN_BEGIN);
    uint64_t headerRead = file->Read(header, HEADER_BYTES);
    encoding = LittleEndian32Get(header);
    sampleRate = LittleEndian32Get(header + 4);
    frameCount = LittleEndian32Get(header + 8);
    compressedFrameBytes = LittleEndian32Get(header + 12);
    samplesPerFrame = LittleEndian32Get(header + 16);
    channels = LittleEndian32Get(header + 20);
    framesRemaining = frameCount;

    float samplesPerMillisecond = static_cast<float>(sampleRate) / 1000.0f;
    // Guards the division that follows. 48000 Hz gives 48 samples per millisecond, so 960 samples
    // last 20 ms.
    if (samplesPerMillisecond == 0.0f)
    {
        WarningPrintf("SoundStreamOpenALCelt::Init -- Sample rate too low: %d\n",
                      static_cast<int>(sampleRate));
        return false;
    }
    float millisecondsPerFrame = static_cast<float>(samplesPerFrame) / samplesPerMillisecond;
    // Guards the division that yields pageFrames.
    if (millisecondsPerFrame == 0.0f)
    {
        WarningPrintf("SoundStreamOpenALCelt::Init -- Not enough samples per frame: %d\n",
                      static_cast<int>(samplesPerFrame));
        return false;
    }

    // Everything the decoder and the buffers depend on is checked before anything is made.
    uint64_t packetsEnd = HEADER_BYTES + static_cast<uint64_t>(frameCount) * compressedFrameBytes;
    // The end of the packets is worked out in 64 bits because the product could wrap in 32:
    // 20,000,000 packets of 300 bytes make 6,000,000,000. For 1000 packets of 100 bytes the file
    // must hold at least 100024 bytes; a longer one passes.
    if (headerRead != HEADER_BYTES || !CeltModeValidCheck(sampleRate, samplesPerFrame) || frameCount == 0 ||
        compressedFrameBytes == 0 || compressedFrameBytes > static_cast<uint32_t>(CELT_PACKET_BYTES_MAX) ||
        file->SizeGet() < packetsEnd)
    {
        WarningPrintf("SoundStreamOpenALCelt::Init -- Unable to create Celt mode.\n");
        return false;
    }
    unsigned char firstPacket[CELT_PACKET_BYTES_MAX];
    // The packet size was held to CELT_PACKET_BYTES_MAX above, so this read cannot overrun
    // firstPacket; that test has to stay ahead of it.
    if (channels < 1 || channels > 2 ||
        file->Read(firstPacket, compressedFrameBytes) != compressedFrameBytes ||
        !CeltPacketCheck(sampleRate, samplesPerFrame, static_cast<int>(channels), firstPacket,
                         static_cast<int>(compressedFrameBytes)))
    {
        WarningPrintf("SoundStreamOpenALCelt::Init -- Unable to create Celt decoder.\n");
        return false;
    }
    // The check used up the first packet. Without going back, FramesRead would start at the second
    // while framesRemaining still counts them all.
    file->Seek(HEADER_BYTES, File::FILE_ORIGIN_BEGIN);

    bytesPerFrame = samplesPerFrame * channels * 2;
    // At 20 ms a frame, 250 / 20 = 12.5 rounds up to 13 frames, a page of 260 ms.
    pageFrames = static_cast<int>(ceilf(250.0f / millisecondsPerFrame));
    return true;
}

void SoundStreamReaderCelt::Deinit()
{
    // The decoder refers to the mode, so it is destroyed first.
    if (decoder)
    {
        celt_decoder_destroy(decoder);
        decoder = nullptr;
    }
    if (mode)
    {
        celt_mode_destroy(mode);
        mode = nullptr;
    }
    if (compressedFrame)
    {
        QuibFree(compressedFrame);
        compressedFrame = nullptr;
    }
}

// The destination needs room for frames × bytesPerFrame bytes, because the whole span is written,
// decoded or zeroed.
int SoundStreamReaderCelt::FramesRead(int16_t* destination, int frames)
{
    QUIB_ASSERT(decoder);
    const size_t frameSamples = static_cast<size_t>(samplesPerFrame) * channels;
    int decoded = 0;
    int remaining = frames;
    int16_t* position = destination;
    while (remaining > 0)
    {
        // A page may span the loop point: with 5 of 100 frames left and 13 asked for, it takes the
        // last 5 and then the first 8, leaving 92. HeaderCheck refuses a frameCount of 0, so the
        // decrement below cannot wrap.
        if (framesRemaining == 0)
        {
            if (!loop)
            {
                break;
            }
            framesRemaining = frameCount;
            file->Seek(HEADER_BYTES, File::FILE_ORIGIN_BEGIN);
        }
        // Counted before the read, so a packet that fails is used up too and a stream that does
        // not loop still reaches its end.
        --framesRemaining;
        uint64_t count = file->Read(compressedFrame, compressedFrameBytes);
        if (count != compressedFrameBytes)
        {
            WarningPrintf(
                "SoundStreamOpenALCelt::PagePrepare -- Only read %d bytes when expecting %d bytes.\n",
                static_cast<int>(count), static_cast<int>(compressedFrameBytes));
            break;
        }
        if (celt_decode(decoder, compressedFrame, static_cast<int>(compressedFrameBytes), position,
                        static_cast<int>(samplesPerFrame)) != CELT_OK)
        {
            WarningPrintf(
                "SoundStreamOpenALCelt::PagePrepare -- Unable to decode frame with %d frames remaining\n",
                static_cast<int>(framesRemaining));
            break;
        }
        ++decoded;
        --remaining;
        position += frameSamples;
    }
    // Silence after the end, and in place of anything that could not be read or decoded.
    if (remaining > 0)
    {
        // The position has not moved past a failed frame, so that frame is silenced as well. With
        // 13 frames asked for and 5 decoded, the last 8 are zeroed.
        memset(position, 0, static_cast<size_t>(remaining) * frameSamples * sizeof(int16_t));
    }
    return decoded;
}
} // namespace Velmora
