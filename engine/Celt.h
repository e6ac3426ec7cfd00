#pragma once
// The low-delay decoder behind ".snd" streams: CELT-only, constant-size Opus packets decoded with
// libopus. The calls keep the shape of the CELT decoder interface (mode, decoder, decode).
//
// Only the rates 48000, 24000, 16000, 12000 and 8000 Hz with frames of 2.5, 5, 10 or 20 ms and
// one or two channels exist. Every argument is checked here before libopus sees it, since
// libopus ends the process on some arguments it does not expect.

#include <cstdint>

namespace Velmora
{
enum
{
    CELT_OK = 0,
    CELT_BAD_ARG = -1,
    CELT_INVALID_MODE = -2,
    CELT_INTERNAL_ERROR = -3,
    CELT_CORRUPTED_DATA = -4,
    CELT_UNIMPLEMENTED = -5,
    CELT_INVALID_STATE = -6,
    CELT_ALLOC_FAIL = -7
};

// The largest packet the decoder takes, in bytes.
const int CELT_PACKET_BYTES_MAX = 1275;

struct CELTMode;
struct CELTDecoder;

// True when the rate and frame size (samples per channel) make a mode.
bool CeltModeValidCheck(uint32_t sampleRate, uint32_t frameSize);
// True when the packet's table of contents says one CELT-only frame of the mode's frame size
// with the given channel count. False for an empty packet.
bool CeltPacketCheck(uint32_t sampleRate, uint32_t frameSize, int channels, const unsigned char* packet,
                     int length);

// A new mode, or null (error set to CELT_BAD_ARG when error is not null) for a rate or frame size
// that is not supported. Memory comes from the sound-thread heap. Any thread.
CELTMode* celt_mode_create(int32_t sampleRate, int frameSize, int* error);
// Null is ignored.
void celt_mode_destroy(CELTMode* mode);
// A new decoder for the mode, or null for no mode or channels other than 1 and 2.
CELTDecoder* celt_decoder_create(const CELTMode* mode, int channels, int* error);
// Null is ignored.
void celt_decoder_destroy(CELTDecoder* decoder);
// Decodes one packet into frameSize 16-bit samples per channel, interleaved. Returns CELT_OK, or
// a negative error when the arguments are wrong or the packet is not one frame of this mode; pcm
// may then hold a partial frame. A null packet conceals a lost frame.
int celt_decode(CELTDecoder* decoder, const unsigned char* packet, int length, int16_t* pcm, int frameSize);
} // namespace Velmora
