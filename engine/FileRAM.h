#pragma once
// One open block of a FileManagerRAM; the bytes are not owned.

#include "File.h"

namespace Velmora
{
class FileRAM : public File
{
public:
    FileRAM() {}

    // Serves size bytes at data from position 0.
    void Init(const void* _data, unsigned long _size);

    // Copies up to the block's end; 0 without data.
    uint64_t Read(void* buffer, unsigned long size) override;
    uint64_t SizeGet() override { return size; }
    int64_t Tell() override { return position; }
    // From the beginning: the offset (a negative one is refused with false); from the position:
    // moved by the offset, a result past the end (or before the start) becomes the end; from
    // the end: the end, whatever the offset. False only without data or for a negative position.
    bool Seek(long long offset, FILE_ORIGIN origin) override;
    bool EndCheck() override;

private:
    const unsigned char* data = nullptr;
    int64_t position = 0;
    uint64_t size = 0;
};
} // namespace Velmora
