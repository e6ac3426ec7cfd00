// Sound costs: decoding a minute of 48 kHz stereo through the engine's stream reader against
// libopus alone, and the main thread's cost of 1,000 play requests (OpenAL-soft's null output
// unless ALSOFT_DRIVERS says otherwise).
#include "Allocator.h"
#include "BenchSupport.h"
#include "EventManager.h"
#include "File.h"
#include "FileManager.h"
#include "Memory.h"
#include "SoundManagerOpenAL.h"
#include "SoundStreamReaderCelt.h"

#include <benchmark/benchmark.h>
#include <opus/opus.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
using BenchSupport::MemoryFile;
using BenchSupport::MemoryFileManager;

// Appends the low size bytes of value, least significant first, whatever the machine's byte order.
// WordAppend(bytes, 48000) adds 80 BB 00 00; a size of 2 gives the 16-bit fields of the WAV header
// below. The shift is defined only while size is 4 or less.
void WordAppend(std::string& bytes, uint32_t value, int size = 4)
{
    for (int i = 0; i < size; ++i)
    {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
}

const uint32_t RATE = 48000;
const uint32_t FRAME = 960;
// Bytes per packet: 128,000 bits a second for 20 ms is 2,560 bits, or 320 bytes.
const uint32_t PACKET = 320;
// 60 * 48000 / 960 = 3000 packets.
const uint32_t MINUTE_FRAMES = 60 * RATE / FRAME;

// A minute of two chords and a little noise, encoded as sndenc does (128 kb/s, 20 ms).
const std::string& MinuteGet()
{
    // Encoded on the first call and kept, so both decoding benchmarks read the same bytes and
    // neither times the encoder.
    static std::string bytes;
    if (!bytes.empty())
    {
        return bytes;
    }
    int error = 0;
    OpusEncoder* encoder = opus_encoder_create(RATE, 2, OPUS_APPLICATION_RESTRICTED_LOWDELAY, &error);
    // With a constant bit rate the packets come out at one size, which the fixed stride of the
    // stream depends on.
    opus_encoder_ctl(encoder, OPUS_SET_VBR(0));
    opus_encoder_ctl(encoder, OPUS_SET_BITRATE(PACKET * 8 * RATE / FRAME));
    // Six words of four bytes make a header of 24 bytes; BM_MinuteDecodeOpus skips exactly that
    // many, so a field added here must be counted there too.
    WordAppend(bytes, 1);
    WordAppend(bytes, RATE);
    WordAppend(bytes, MINUTE_FRAMES);
    WordAppend(bytes, PACKET);
    WordAppend(bytes, FRAME);
    WordAppend(bytes, 2);
    // The fixed seed gives the same noise, and so the same input, in every run.
    std::mt19937 random(7);
    std::vector<int16_t> pcm(FRAME * 2);
    unsigned char packet[PACKET];
    for (uint32_t k = 0; k < MINUTE_FRAMES; ++k)
    {
        for (uint32_t i = 0; i < FRAME; ++i)
        {
            // Time runs on across packets, so the tones keep their phase and no click arises at a
            // packet's edge.
            double t = static_cast<double>(k * FRAME + i) / RATE;
            double left = 0.2 * sin(2 * M_PI * 220 * t) + 0.15 * sin(2 * M_PI * 277 * t) +
                          0.1 * sin(2 * M_PI * 330 * t);
            double right = 0.2 * sin(2 * M_PI * 247 * t) + 0.15 * sin(2 * M_PI * 311 * t) +
                           0.1 * sin(2 * M_PI * 370 * t);
            // Noise lies within 0.02 either way. With the tones' peak of 0.45 the sum stays under
            // 0.47, far from overflowing 16 bits.
            double noise = (static_cast<double>(random() % 2001) - 1000.0) / 1000.0 * 0.02;
            pcm[2 * i] = static_cast<int16_t>((left + noise) * 32767);
            pcm[2 * i + 1] = static_cast<int16_t>((right + noise) * 32767);
        }
        int length = opus_encode(encoder, pcm.data(), FRAME, packet, PACKET);
        // A shorter packet is padded to the full 320 bytes in a form the decoder still accepts,
        // since packets are found by position alone.
        if (length > 0 && length < static_cast<int>(PACKET))
        {
            opus_packet_pad(packet, length, PACKET);
        }
        bytes.append(reinterpret_cast<const char*>(packet), PACKET);
    }
    opus_encoder_destroy(encoder);
    return bytes;
}

// The engine's stream reader, a page at a time as the sound thread fills OpenAL buffers.
void BM_MinuteDecodeEngine(benchmark::State& state)
{
    const std::string& bytes = MinuteGet();
    std::vector<int16_t> page;
    for (auto _ : state)
    {
        // File and reader are made anew in each pass so that decoding starts at the first packet;
        // opening the stream is therefore part of the measured time.
        MemoryFile file(&bytes);
        SoundStreamReaderCelt reader;
        if (!reader.Init(&file, HEAP_SOUND_THREAD, false))
        {
            state.SkipWithError("the stream does not open");
            return;
        }
        // Room for one page: pageFrames packets of 960 samples in each of two channels.
        page.resize(static_cast<size_t>(reader.pageFrames) * FRAME * 2);
        int decoded = 0;
        while (reader.framesRemaining > 0)
        {
            decoded += reader.FramesRead(page.data(), reader.pageFrames);
        }
        benchmark::DoNotOptimize(page.data());
        // The reader counts packets here, so a full minute is 3000, while the libopus benchmark
        // below counts samples per channel.
        if (decoded != static_cast<int>(MINUTE_FRAMES))
        {
            state.SkipWithError("frames lost");
        }
    }
    state.SetLabel("60 s of 48 kHz stereo");
}
BENCHMARK(BM_MinuteDecodeEngine)->Unit(benchmark::kMillisecond);

// libopus alone over the same packets in memory.
void BM_MinuteDecodeOpus(benchmark::State& state)
{
    const std::string& bytes = MinuteGet();
    std::vector<int16_t> pcm(FRAME * 2);
    for (auto _ : state)
    {
        int error = 0;
        // A decoder carries state from packet to packet, so each pass begins with a fresh one.
        OpusDecoder* decoder = opus_decoder_create(RATE, 2, &error);
        const unsigned char* packet = reinterpret_cast<const unsigned char*>(bytes.data()) + 24;
        long decoded = 0;
        for (uint32_t k = 0; k < MINUTE_FRAMES; ++k, packet += PACKET)
        {
            // Returns samples per channel, 960 for a good packet and a negative code on failure.
            // The total must reach 3000 * 960 = 2,880,000.
            decoded += opus_decode(decoder, packet, PACKET, pcm.data(), FRAME, 0);
        }
        if (decoded != static_cast<long>(MINUTE_FRAMES) * FRAME)
        {
            state.SkipWithError("frames lost");
        }
        benchmark::DoNotOptimize(pcm.data());
        opus_decoder_destroy(decoder);
    }
    state.SetLabel("60 s of 48 kHz stereo");
}
BENCHMARK(BM_MinuteDecodeOpus)->Unit(benchmark::kMillisecond);

// What 1,000 play requests cost the main thread (the sound thread drops all but 32 of them).
void BM_PlayRequests1000(benchmark::State& state)
{
    // The last argument 0 keeps a value already set by the user. This must precede the manager's
    // Init, as OpenAL Soft reads its drivers when it starts.
    setenv("ALSOFT_DRIVERS", "null", 0);
    QuibMemoryInit();
    EventManager::instance.Init(HEAP_DEFAULT);
    MemoryFileManager files;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples.
    WordAppend(wav, 36 + 9600);
    wav += "WAVEfmt ";
    WordAppend(wav, 16);
    WordAppend(wav, 1, 2);
    WordAppend(wav, 1, 2);
    WordAppend(wav, RATE);
    WordAppend(wav, RATE * 2);
    WordAppend(wav, 2, 2);
    WordAppend(wav, 16, 2);
    wav += "data";
    // 9600 bytes of 16-bit mono at 48 kHz are 4800 samples, a tenth of a second of silence.
    WordAppend(wav, 9600);
    wav.append(9600, '\0');
    files.files["Sounds/Click.wav"] = wav;
    SoundManagerOpenAL& manager = SoundManagerOpenAL::instance;
    manager.Init(HEAP_DEFAULT, HEAP_SOUND_THREAD, theAllocatorSoundData);
    Sound* sound = manager.Load("Sounds/Click", &files);
    for (auto _ : state)
    {
        for (int i = 0; i < 1000; ++i)
        {
            sound->Play(nullptr, false, Sound::USAGE_EFFECTS, 100, Sound::POSITION_DEFAULT,
                        Sound::VELOCITY_DEFAULT);
        }
        // Stopping the sounds is kept out of the figure, and no pass inherits the requests of the
        // one before.
        state.PauseTiming();
        manager.AllStop();
        state.ResumeTiming();
    }
    state.SetLabel(manager.SilentCheck() ? "no device" : "1000 Sound::Play");
    // Taken down in the reverse order of the start.
    manager.Deinit();
    EventManager::instance.Deinit();
}
BENCHMARK(BM_PlayRequests1000)->Unit(benchmark::kMicrosecond);
} // namespace
