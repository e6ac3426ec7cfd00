#pragma once
// One open entry of the resource archive, with its own handle on the archive. Made and destroyed
// only by FileManagerDat. Positions are relative to the entry's first byte.

#include "File.h"

namespace Velmora
{
class FileManagerDat;

class FileDat : public File
{
public:
    FileDat() {}
    // Asserts that the archive handle was closed by FileManagerDat::Close.
    ~FileDat() override;

    // Reads at most up to the entry's end, descrambled; 0 without an entry.
    uint64_t Read(void* buffer, unsigned long size) override;
    // The entry's size; asserts an entry.
    uint64_t SizeGet() override;
    // The position within the entry; asserts an entry.
    int64_t Tell() override;
    // False, with the position unchanged, without an entry or for a position before the entry's
    // start. Positions past its end are allowed (reads there give 0).
    bool Seek(long long offset, FILE_ORIGIN origin) override;
    // True without an entry or at or past the entry's end.
    bool EndCheck() override;

    File* resourceFile = nullptr;
    int hresource = 0;
    FileManagerDat* fileManager = nullptr;
};
} // namespace Velmora
