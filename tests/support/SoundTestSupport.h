#pragma once
// Helpers of the sound tests: signals, WAV and ".snd" files in memory, and measurements.

#include <opus/opus.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace SoundTestSupport
{
inline void WordAppend(std::string& bytes, uint32_t value, int size = 4)
{
    for (int i = 0; i < size; ++i)
    {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
}

inline void WordSet(std::string& bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes[offset + i] = static_cast<char>(value >> (8 * i));
    }
}

// Interleaved 16-bit samples of a sine at the given frequency on every channel.
inline std::vector<int16_t> Tone(double frequency, uint32_t sampleRate, size_t frames, int channels,
                                 double amplitude = 0.5)
{
    std::vector<int16_t> samples(frames * channels);
    for (size_t i = 0; i < frames; ++i)
    {
        double value = amplitude * sin(2.0 * M_PI * frequency * static_cast<double>(i) / sampleRate);
        for (int c = 0; c < channels; ++c)
        {
            samples[i * channels + c] = static_cast<int16_t>(lround(value * 32767.0));
        }
    }
    return samples;
}

// A linear sweep from one frequency to another.
inline std::vector<int16_t> Sweep(double from, double to, uint32_t sampleRate, size_t frames,
                                  double amplitude = 0.5)
{
    std::vector<int16_t> samples(frames);
    double duration = static_cast<double>(frames) / sampleRate;
    for (size_t i = 0; i < frames; ++i)
    {
        double t = static_cast<double>(i) / sampleRate;
        double phase = 2.0 * M_PI * (from * t + (to - from) * t * t / (2.0 * duration));
        samples[i] = static_cast<int16_t>(lround(amplitude * sin(phase) * 32767.0));
    }
    return samples;
}

// A RIFF WAVE file. extraChunk goes between "fmt " and "data"; formatSize 16 or 18.
inline std::string WAVBytes(const std::string& data, int channels, uint32_t sampleRate, int bitsPerSample,
                            int audioFormat = 1, uint32_t formatSize = 16, const std::string& extraChunk = "")
{
    std::string bytes = "RIFF";
    WordAppend(bytes, 0);
    bytes += "WAVEfmt ";
    WordAppend(bytes, formatSize);
    WordAppend(bytes, static_cast<uint32_t>(audioFormat), 2);
    WordAppend(bytes, static_cast<uint32_t>(channels), 2);
    WordAppend(bytes, sampleRate);
    WordAppend(bytes, sampleRate * channels * bitsPerSample / 8);
    WordAppend(bytes, static_cast<uint32_t>(channels * bitsPerSample / 8), 2);
    WordAppend(bytes, static_cast<uint32_t>(bitsPerSample), 2);
    bytes.append(formatSize - 16, '\0');
    bytes += extraChunk;
    bytes += "data";
    WordAppend(bytes, static_cast<uint32_t>(data.size()));
    bytes += data;
    WordSet(bytes, 4, static_cast<uint32_t>(bytes.size() - 8));
    return bytes;
}

inline std::string SamplesBytes(const std::vector<int16_t>& samples)
{
    std::string bytes;
    for (int16_t sample : samples)
    {
        WordAppend(bytes, static_cast<uint16_t>(sample), 2);
    }
    return bytes;
}

// A ".snd" file encoded here with libopus: CELT-only, constant packet size.
inline std::string SndBytes(const std::vector<int16_t>& samples, uint32_t sampleRate,
                            uint32_t samplesPerFrame, int channels, uint32_t packetBytes)
{
    int error = 0;
    OpusEncoder* encoder = opus_encoder_create(static_cast<opus_int32>(sampleRate), channels,
                                               OPUS_APPLICATION_RESTRICTED_LOWDELAY, &error);
    opus_encoder_ctl(encoder, OPUS_SET_VBR(0));
    opus_encoder_ctl(encoder, OPUS_SET_BITRATE(OPUS_BITRATE_MAX));
    size_t frameSamples = samplesPerFrame * channels;
    uint32_t frameCount = static_cast<uint32_t>((samples.size() + frameSamples - 1) / frameSamples);
    std::string bytes;
    WordAppend(bytes, 1);
    WordAppend(bytes, sampleRate);
    WordAppend(bytes, frameCount);
    WordAppend(bytes, packetBytes);
    WordAppend(bytes, samplesPerFrame);
    WordAppend(bytes, static_cast<uint32_t>(channels));
    std::vector<int16_t> frame(frameSamples);
    std::vector<unsigned char> packet(packetBytes);
    for (uint32_t k = 0; k < frameCount; ++k)
    {
        for (size_t i = 0; i < frameSamples; ++i)
        {
            size_t at = k * frameSamples + i;
            frame[i] = at < samples.size() ? samples[at] : 0;
        }
        int length = opus_encode(encoder, frame.data(), static_cast<int>(samplesPerFrame), packet.data(),
                                 static_cast<opus_int32>(packetBytes));
        if (length > 0 && length < static_cast<int>(packetBytes))
        {
            opus_packet_pad(packet.data(), length, static_cast<opus_int32>(packetBytes));
        }
        bytes.append(reinterpret_cast<const char*>(packet.data()), packetBytes);
    }
    opus_encoder_destroy(encoder);
    return bytes;
}

// Energy of one frequency in a stretch of samples of one channel (Goertzel), normalised so that
// a full-scale sine gives about 0.25 per sample.
inline double GoertzelPower(const int16_t* samples, size_t frames, int channels, int channel,
                            double frequency, uint32_t sampleRate)
{
    double coefficient = 2.0 * cos(2.0 * M_PI * frequency / sampleRate);
    double s1 = 0.0, s2 = 0.0;
    for (size_t i = 0; i < frames; ++i)
    {
        double s0 = samples[i * channels + channel] / 32768.0 + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return power / (static_cast<double>(frames) * frames);
}

inline double Energy(const int16_t* samples, size_t frames, int channels, int channel)
{
    double sum = 0.0;
    for (size_t i = 0; i < frames; ++i)
    {
        double value = samples[i * channels + channel] / 32768.0;
        sum += value * value;
    }
    return sum / static_cast<double>(frames ? frames : 1);
}

// Signal-to-noise ratio in dB of a decoded stretch against the reference (both interleaved alike).
inline double SNR(const int16_t* reference, const int16_t* decoded, size_t samples)
{
    double signal = 0.0, noise = 0.0;
    for (size_t i = 0; i < samples; ++i)
    {
        double r = reference[i], d = decoded[i];
        signal += r * r;
        noise += (r - d) * (r - d);
    }
    return 10.0 * log10(signal / (noise > 0.0 ? noise : 1e-9));
}
// An OpenAL-soft configuration that records the mix into a stereo 16-bit 48 kHz WAV file (the
// "wave" output); with limiterOff the output limiter is off too, so that clipping shows as it
// is. Both files are removed at the end. Point ALSOFT_CONF at config before OpenAL starts.
class WaveCapture
{
public:
    explicit WaveCapture(const std::string& name, bool limiterOff = false)
    {
        const char* temporary = getenv("TMPDIR");
        std::string base = std::string(temporary && *temporary ? temporary : "/tmp") + "/velmora-" + name +
                           "-" + std::to_string(getpid());
        config = base + ".conf";
        output = base + ".wav";
        std::ofstream(config) << "[general]\ndrivers = wave\nfrequency = 48000\nchannels = stereo\n"
                                 "sample-type = int16\n"
                              << (limiterOff ? "output-limiter = false\n" : "") << "[wave]\nfile = " << output
                              << "\n";
    }
    ~WaveCapture()
    {
        remove(config.c_str());
        remove(output.c_str());
    }
    std::string config;
    std::string output;
};

// The samples recorded so far by the wave output. Its writer uses the extensible format, which
// effects may not, and fixes its sizes only when the device closes: the chunks are read here.
// False unless the file is a stereo 16-bit 48 kHz recording.
inline bool CaptureRead(const std::string& bytes, std::vector<int16_t>* samples)
{
    auto word = [&](size_t at, int size)
    {
        uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
        {
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    bool formatValid = false;
    for (size_t at = 12; at + 8 <= bytes.size();)
    {
        uint32_t size = word(at + 4, 4);
        std::string id = bytes.substr(at, 4);
        if (id == "fmt " && at + 24 <= bytes.size())
        {
            formatValid = word(at + 10, 2) == 2 && word(at + 12, 4) == 48000 && word(at + 22, 2) == 16;
        }
        else if (id == "data")
        {
            size_t available = (bytes.size() - at - 8) / 4 * 4;
            samples->resize((size == 0 || size > available ? available : size) / 2);
            memcpy(samples->data(), bytes.data() + at + 8, samples->size() * 2);
            return formatValid;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}
} // namespace SoundTestSupport
