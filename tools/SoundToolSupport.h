/*
 * Lets engine code read an already open C stream, and separately turns samples in memory into a
 * complete WAV file. The writer gathers header and samples in one byte vector, lowest byte first,
 * then writes it in a single call. The two halves share no state.
 */
#pragma once
// Shared by the sound tools: a read-only engine file over the C library, and 16-bit WAV output.

#include "File.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace SoundTool
{
class FileStdioRead : public Velmora::File
{
public:
    // Takes ownership of the stream: the destructor closes it, so the caller must not.
    explicit FileStdioRead(FILE* stream) : stream(stream) {}
    ~FileStdioRead() override
    {
        if (stream)
        {
            fclose(stream);
        }
    }
    uint64_t Read(void* buffer, unsigned long size) override { return fread(buffer, 1, size, stream); }
    uint64_t SizeGet() override
    {
        // Measuring moves the stream to its end, so the position is saved and put back.
        long position = ftell(stream);
        fseek(stream, 0, SEEK_END);
        long size = ftell(stream);
        fseek(stream, position, SEEK_SET);
        return size < 0 ? 0 : static_cast<uint64_t>(size);
    }
    int64_t Tell() override { return ftell(stream); }
    bool Seek(long long offset, FILE_ORIGIN origin) override
    {
        int whence = origin == FILE_ORIGIN_BEGIN     ? SEEK_SET
                     : origin == FILE_ORIGIN_CURRENT ? SEEK_CUR
                                                     : SEEK_END;
        return fseek(stream, static_cast<long>(offset), whence) == 0;
    }
    // True only after a read has hit the end; a successful seek, SizeGet's included, clears it.
    bool EndCheck() override { return feof(stream) != 0; }

private:
    FILE* stream;
};

// Appends the low size bytes (at most 4), lowest first: 0x1234 with size 2 gives 34 12.
inline void WordPut(std::vector<unsigned char>& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
    {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// Writes 16-bit PCM; false when the file cannot be written.
inline bool WAVWrite(const char* path, const int16_t* samples, size_t frameCount, int channels,
                     uint32_t sampleRate)
{
    uint32_t dataSize = static_cast<uint32_t>(frameCount * channels * 2);
    std::vector<unsigned char> bytes;
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // Counts the bytes after this field: 36 of header plus the samples. 100 stereo frames hold 400
    // bytes, giving 436.
    WordPut(bytes, 36 + dataSize, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    WordPut(bytes, 16, 4);
    WordPut(bytes, 1, 2);
    WordPut(bytes, static_cast<uint32_t>(channels), 2);
    WordPut(bytes, sampleRate, 4);
    WordPut(bytes, sampleRate * channels * 2, 4);
    WordPut(bytes, static_cast<uint32_t>(channels * 2), 2);
    WordPut(bytes, 16, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    WordPut(bytes, dataSize, 4);
    for (size_t i = 0; i < frameCount * channels; ++i)
    {
        WordPut(bytes, static_cast<uint16_t>(samples[i]), 2);
    }
    FILE* stream = fopen(path, "wb");
    if (!stream)
    {
        return false;
    }
    bool written = fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    // Closes even after a short write; a failed close also returns false, since buffered bytes may
    // be lost there.
    return fclose(stream) == 0 && written;
}
} // namespace SoundTool
