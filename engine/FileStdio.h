#pragma once
// One open file on disk, a C library stream. Made and destroyed only by FileManagerStdio.

#include "File.h"

#include <cstdio>

namespace Velmora
{
class FileStdio : public File
{
public:
    FileStdio() {}
    // Asserts that the stream is closed.
    ~FileStdio() override;

    uint64_t Read(void* buffer, unsigned long size) override;
    uint64_t Write(const void* buffer, unsigned long size) override;
    // False when buffered data could not be written out.
    bool Flush() override;
    // All bits set when any step of finding the size fails; the position is kept.
    uint64_t SizeGet() override;
    int64_t Tell() override;
    // Origin 0 from the beginning, 1 from the position, any other value from the end.
    bool Seek(long long offset, FILE_ORIGIN origin) override;
    // True only after a read has hit the end.
    bool EndCheck() override;

    FILE* fileHandle = nullptr;
};
} // namespace Velmora
