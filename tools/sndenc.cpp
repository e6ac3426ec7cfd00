// sndenc IN.wav OUT.snd [--bitrate N] [--frame MS] [--loop]
// Encodes an 8- or 16-bit PCM WAV file (one or two channels) into a ".snd" stream of CELT-only,
// constant-size Opus packets. Rates other than 48, 24, 16, 12 and 8 kHz are resampled to 48 kHz.
// With --loop the stream is made to repeat without a seam: its length becomes a whole number of
// frames (resampled by at most half a frame when needed) and the encoder starts from the end of
// the loop.
#include "Celt.h"
#include "SoundStreamReaderCelt.h"
#include "SoundToolSupport.h"
#include "WAVHeader.h"

#include <opus/opus.h>
#include <samplerate.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
int Fail(const char* format, const char* detail = "")
{
    fprintf(stderr, "sndenc -- ");
    fprintf(stderr, format, detail);
    fprintf(stderr, "\n");
    return 1;
}

// Resamples interleaved samples to exactly outputFrames frames with the given converter.
bool Resample(std::vector<float>& samples, int channels, size_t outputFrames, int converter)
{
    size_t inputFrames = samples.size() / channels;
    std::vector<float> output(outputFrames * channels + channels);
    SRC_DATA data = {};
    data.data_in = samples.data();
    data.input_frames = static_cast<long>(inputFrames);
    data.data_out = output.data();
    data.output_frames = static_cast<long>(outputFrames + 1);
    data.src_ratio = static_cast<double>(outputFrames) / static_cast<double>(inputFrames);
    if (src_simple(&data, converter, channels) != 0)
    {
        return false;
    }
    // The converter may stop a frame short; the end is held.
    for (size_t i = static_cast<size_t>(data.output_frames_gen); i < outputFrames; ++i)
    {
        for (int c = 0; c < channels; ++c)
        {
            output[i * channels + c] = i > 0 ? output[(i - 1) * channels + c] : 0.0f;
        }
    }
    output.resize(outputFrames * channels);
    samples.swap(output);
    return true;
}

int16_t SampleClamp(float value)
{
    float scaled = roundf(value * 32768.0f);
    return static_cast<int16_t>(scaled > 32767.0f ? 32767.0f : scaled < -32768.0f ? -32768.0f : scaled);
}
} // namespace

int main(int argc, char** argv)
{
    const char* inputPath = nullptr;
    const char* outputPath = nullptr;
    long bitrate = 0;
    double frameMilliseconds = 20.0;
    bool loop = false;
    for (int i = 1; i < argc; ++i)
    {
        std::string argument = argv[i];
        if (argument == "--loop")
        {
            loop = true;
        }
        else if ((argument == "--bitrate" || argument == "--frame") && i + 1 < argc)
        {
            char* end = nullptr;
            double value = strtod(argv[++i], &end);
            if (!end || *end || !(value > 0))
            {
                return Fail("bad value for %s", argument.c_str());
            }
            if (argument == "--bitrate")
            {
                bitrate = static_cast<long>(value);
            }
            else
            {
                frameMilliseconds = value;
            }
        }
        else if (!inputPath && argument[0] != '-')
        {
            inputPath = argv[i];
        }
        else if (!outputPath && argument[0] != '-')
        {
            outputPath = argv[i];
        }
        else
        {
            return Fail("usage: sndenc IN.wav OUT.snd [--bitrate N] [--frame MS] [--loop]%s");
        }
    }
    if (!inputPath || !outputPath)
    {
        return Fail("usage: sndenc IN.wav OUT.snd [--bitrate N] [--frame MS] [--loop]%s");
    }

    FILE* inputStream = fopen(inputPath, "rb");
    if (!inputStream)
    {
        return Fail("unable to open \"%s\"", inputPath);
    }
    SoundTool::FileStdioRead input(inputStream);
    WAVHeader header;
    if (!header.Read(&input, inputPath))
    {
        return Fail("not an 8- or 16-bit PCM WAV file with one or two channels: \"%s\"", inputPath);
    }
    const int channels = header.channels;
    const int bytesPerSample = header.bitsPerSample / 8;
    std::vector<unsigned char> raw(header.dataSize);
    if (input.Read(raw.data(), header.dataSize) != header.dataSize)
    {
        return Fail("unable to read the samples of \"%s\"", inputPath);
    }
    std::vector<float> samples(header.dataSize / bytesPerSample);
    for (size_t i = 0; i < samples.size(); ++i)
    {
        samples[i] =
            bytesPerSample == 1
                ? (static_cast<int>(raw[i]) - 128) / 128.0f
                : static_cast<int16_t>(static_cast<uint16_t>(raw[2 * i] | raw[2 * i + 1] << 8)) / 32768.0f;
    }

    // The stream's rate: the file's when the codec has it, else 48 kHz.
    uint32_t sampleRate = header.sampleRate;
    if (!CeltModeValidCheck(sampleRate, sampleRate / 400))
    {
        sampleRate = 48000;
        size_t frames = static_cast<size_t>(
            llround(static_cast<double>(samples.size() / channels) * sampleRate / header.sampleRate));
        if (frames == 0 || !Resample(samples, channels, frames, SRC_SINC_BEST_QUALITY))
        {
            return Fail("unable to resample \"%s\" to 48000 Hz", inputPath);
        }
    }
    const double samplesPerFrameExact = sampleRate * frameMilliseconds / 1000.0;
    const uint32_t samplesPerFrame = static_cast<uint32_t>(llround(samplesPerFrameExact));
    if (fabs(samplesPerFrameExact - samplesPerFrame) > 1e-9 ||
        !CeltModeValidCheck(sampleRate, samplesPerFrame))
    {
        return Fail("frames must last 2.5, 5, 10 or 20 ms%s");
    }
    if (bitrate == 0)
    {
        bitrate = 64000L * channels;
    }
    const long packetBytes =
        static_cast<long>(static_cast<double>(bitrate) * samplesPerFrame / (8.0 * sampleRate));
    if (packetBytes < 8 || packetBytes > CELT_PACKET_BYTES_MAX)
    {
        return Fail("the bitrate gives packets outside 8 to 1275 bytes%s");
    }

    int error = 0;
    OpusEncoder* encoder = opus_encoder_create(static_cast<opus_int32>(sampleRate), channels,
                                               OPUS_APPLICATION_RESTRICTED_LOWDELAY, &error);
    if (!encoder)
    {
        return Fail("unable to create the encoder: %s", opus_strerror(error));
    }
    opus_encoder_ctl(encoder, OPUS_SET_VBR(0));
    opus_encoder_ctl(
        encoder, OPUS_SET_BITRATE(static_cast<opus_int32>(packetBytes * 8 * sampleRate / samplesPerFrame)));
    opus_int32 lookahead = 0;
    opus_encoder_ctl(encoder, OPUS_GET_LOOKAHEAD(&lookahead));

    size_t inputFrames = samples.size() / channels;
    size_t frameCount = 0;
    // What the encoder is fed: frame k of the stream is encoded from feed[(k + primeFrames) * spf].
    std::vector<float> feed;
    size_t primeFrames = 0;
    if (loop)
    {
        frameCount = static_cast<size_t>(llround(static_cast<double>(inputFrames) / samplesPerFrame));
        frameCount = frameCount == 0 ? 1 : frameCount;
        size_t loopLength = frameCount * samplesPerFrame;
        if (loopLength != inputFrames)
        {
            // A loop is stretched by less than half a frame: the medium converter (121 dB) is
            // as clean there as the best, in a quarter of its time.
            if (inputFrames < 2 || !Resample(samples, channels, loopLength, SRC_SINC_MEDIUM_QUALITY))
            {
                return Fail("unable to fit the loop of \"%s\" to whole frames", inputPath);
            }
            fprintf(stderr, "sndenc: loop of %zu samples fitted to %zu (%u per frame)\n", inputFrames,
                    loopLength, samplesPerFrame);
        }
        // The loop repeats: the encoder first hears about 100 ms of its end, and everything is
        // advanced by the encoder's delay so that the decoded stream starts at the loop's start.
        primeFrames = static_cast<size_t>(ceil(0.1 * sampleRate / samplesPerFrame));
        size_t feedFrames = (primeFrames + frameCount) * samplesPerFrame;
        feed.resize(feedFrames * channels);
        long long start =
            static_cast<long long>(lookahead) - static_cast<long long>(primeFrames * samplesPerFrame);
        for (size_t i = 0; i < feedFrames; ++i)
        {
            long long at = (start + static_cast<long long>(i)) % static_cast<long long>(loopLength);
            at = at < 0 ? at + static_cast<long long>(loopLength) : at;
            for (int c = 0; c < channels; ++c)
            {
                feed[i * channels + c] = samples[static_cast<size_t>(at) * channels + c];
            }
        }
    }
    else
    {
        // The encoder's delay is followed by silence so that nothing is cut off.
        frameCount = (inputFrames + lookahead + samplesPerFrame - 1) / samplesPerFrame;
        feed = samples;
        feed.resize(frameCount * samplesPerFrame * channels, 0.0f);
    }

    std::vector<unsigned char> output;
    SoundTool::WordPut(output, SoundStreamReaderCelt::ENCODING_CELT, 4);
    SoundTool::WordPut(output, sampleRate, 4);
    SoundTool::WordPut(output, static_cast<uint32_t>(frameCount), 4);
    SoundTool::WordPut(output, static_cast<uint32_t>(packetBytes), 4);
    SoundTool::WordPut(output, samplesPerFrame, 4);
    SoundTool::WordPut(output, static_cast<uint32_t>(channels), 4);
    std::vector<int16_t> pcm(samplesPerFrame * channels);
    unsigned char packet[CELT_PACKET_BYTES_MAX];
    for (size_t k = 0; k < primeFrames + frameCount; ++k)
    {
        for (size_t i = 0; i < pcm.size(); ++i)
        {
            pcm[i] = SampleClamp(feed[k * pcm.size() + i]);
        }
        int length = opus_encode(encoder, pcm.data(), static_cast<int>(samplesPerFrame), packet,
                                 static_cast<opus_int32>(packetBytes));
        if (length > 0 && length < packetBytes)
        {
            length = opus_packet_pad(packet, length, static_cast<opus_int32>(packetBytes)) == OPUS_OK
                         ? static_cast<int>(packetBytes)
                         : -1;
        }
        if (length != packetBytes)
        {
            opus_encoder_destroy(encoder);
            return Fail("the encoder failed%s");
        }
        if (k >= primeFrames)
        {
            output.insert(output.end(), packet, packet + packetBytes);
        }
    }
    opus_encoder_destroy(encoder);

    FILE* outputStream = fopen(outputPath, "wb");
    if (!outputStream)
    {
        return Fail("unable to write \"%s\"", outputPath);
    }
    bool written = fwrite(output.data(), 1, output.size(), outputStream) == output.size();
    if (fclose(outputStream) != 0 || !written)
    {
        return Fail("unable to write \"%s\"", outputPath);
    }
    return 0;
}
