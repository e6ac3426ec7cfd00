/*
 * Decodes single-frame Opus packets through libopus. A mode is a checked pair of sample rate and
 * frame size; a decoder keeps a pointer to its mode, not a copy, and reads the frame size through
 * it on every decode, so the mode must outlive its decoders. The packet check reads the packet
 * without decoding it and needs neither object.
 */
#include "Celt.h"

#include "Memory.h"

#include <opus/opus.h>

namespace Velmora
{
struct CELTMode
{
    int32_t sampleRate;
    int frameSize;
};

struct CELTDecoder
{
    const CELTMode* mode;
    int channels;
    // The libopus state follows in the same block.
    OpusDecoder* opus;
};

namespace
{
const int32_t SAMPLE_RATES[] = {48000, 24000, 16000, 12000, 8000};
} // namespace

bool CeltModeValidCheck(uint32_t sampleRate, uint32_t frameSize)
{
    bool rateValid = false;
    for (int32_t rate : SAMPLE_RATES)
    {
        rateValid = rateValid || sampleRate == static_cast<uint32_t>(rate);
    }
    if (!rateValid)
    {
        return false;
    }
    // 2.5 ms and its doublings up to 20 ms.
    uint32_t shortest = sampleRate / 400;
    // At 48000 Hz shortest is 120, so 120, 240, 480 and 960 pass; at 8000 Hz it is 20, so 20, 40,
    // 80 and 160 do. The listed rates all divide by 400 without remainder.
    for (int shift = 0; shift < 4; ++shift)
    {
        if (frameSize == shortest << shift)
        {
            return true;
        }
    }
    return false;
}

bool CeltPacketCheck(uint32_t sampleRate, uint32_t frameSize, int channels, const unsigned char* packet,
                     int length)
{
    // These tests come first because the next step reads packet[0], which needs at least one byte.
    if (!packet || length < 1 || length > CELT_PACKET_BYTES_MAX || !CeltModeValidCheck(sampleRate, frameSize))
    {
        return false;
    }
    // Configurations 16 to 31 are CELT-only.
    if ((packet[0] >> 3) < 16)
    {
        return false;
    }
    if (opus_packet_get_nb_channels(packet) != channels)
    {
        return false;
    }
    if (opus_packet_get_nb_frames(packet, length) != 1)
    {
        return false;
    }
    // The duration is counted in samples at the caller's rate: a 10 ms packet gives 480 at 48000
    // Hz and fails against a frame size of 960.
    return opus_packet_get_nb_samples(packet, length, static_cast<opus_int32>(sampleRate)) ==
           static_cast<int>(frameSize);
}

CELTMode* celt_mode_create(int32_t sampleRate, int frameSize, int* error)
{
    if (sampleRate <= 0 || frameSize <= 0 ||
        !CeltModeValidCheck(static_cast<uint32_t>(sampleRate), static_cast<uint32_t>(frameSize)))
    {
        if (error)
        {
            *error = CELT_BAD_ARG;
        }
        return nullptr;
    }
    CELTMode* mode = static_cast<CELTMode*>(_QuibCallocEx(1, sizeof(CELTMode), HEAP_SOUND_THREAD, 8));
    mode->sampleRate = sampleRate;
    mode->frameSize = frameSize;
    if (error)
    {
        *error = CELT_OK;
    }
    return mode;
}

void celt_mode_destroy(CELTMode* mode)
{
    QuibFree(mode);
}

CELTDecoder* celt_decoder_create(const CELTMode* mode, int channels, int* error)
{
    if (!mode || (channels != 1 && channels != 2))
    {
        if (error)
        {
            *error = CELT_BAD_ARG;
        }
        return nullptr;
    }
    // Rounded up to a multiple of 16 so that the libopus state behind the header starts as aligned
    // as the block itself: a header of 24 bytes takes 32.
    size_t headerSize = (sizeof(CELTDecoder) + 15) & ~static_cast<size_t>(15);
    size_t opusSize = static_cast<size_t>(opus_decoder_get_size(channels));
    unsigned char* block =
        static_cast<unsigned char*>(_QuibCallocEx(1, headerSize + opusSize, HEAP_SOUND_THREAD, 16));
    CELTDecoder* decoder = reinterpret_cast<CELTDecoder*>(block);
    decoder->mode = mode;
    decoder->channels = channels;
    decoder->opus = reinterpret_cast<OpusDecoder*>(block + headerSize);
    if (opus_decoder_init(decoder->opus, mode->sampleRate, channels) != OPUS_OK)
    {
        QuibFree(block);
        if (error)
        {
            *error = CELT_INTERNAL_ERROR;
        }
        return nullptr;
    }
    if (error)
    {
        *error = CELT_OK;
    }
    return decoder;
}

void celt_decoder_destroy(CELTDecoder* decoder)
{
    // The libopus state lies inside this block, so one call frees both. The mode stays with the
    // caller.
    QuibFree(decoder);
}

int celt_decode(CELTDecoder* decoder, const unsigned char* packet, int length, int16_t* pcm, int frameSize)
{
    if (!decoder || !pcm || frameSize != decoder->mode->frameSize)
    {
        return CELT_BAD_ARG;
    }
    // The length counts only when there is a packet; for a lost frame it is ignored and passed on
    // as 0.
    if (packet && (length < 1 || length > CELT_PACKET_BYTES_MAX))
    {
        return CELT_CORRUPTED_DATA;
    }
    // A packet of another duration would not fill the frame (shorter) or is refused by libopus
    // (longer); either way the frame is not what the stream promised.
    int decoded = opus_decode(decoder->opus, packet, packet ? length : 0, pcm, frameSize, 0);
    if (decoded == frameSize)
    {
        return CELT_OK;
    }
    // A wrong duration is CELT_INVALID_STATE, any other libopus error CELT_CORRUPTED_DATA. With a
    // frame size of 480 at 48000 Hz, a 5 ms packet decodes to 240 samples and gives
    // CELT_INVALID_STATE.
    return decoded < 0 && decoded != OPUS_BUFFER_TOO_SMALL ? CELT_CORRUPTED_DATA : CELT_INVALID_STATE;
}
} // namespace Velmora
