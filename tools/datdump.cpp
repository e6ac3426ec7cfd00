// datdump ARCHIVE [NAME]: lists the entries of a resource archive (size and stored name, one a
// line) or writes the entry NAME to standard output. Failures warn on standard error and exit
// with status 1; an archive that is not one stops with the engine's fatal error (status 1).
#include "Debug.h"
#include "File.h"
#include "FileManagerDat.h"
#include "FileManagerStdio.h"
#include "Memory.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

using namespace Velmora;

namespace
{
// Writes the entry to standard output; false when it is missing or cannot be read or written.
bool EntryDump(FileManagerDat& archive, const char* name)
{
    File* file = archive.Open(name, FileManager::OPEN_READ, HEAP_TEMP);
    if (!file)
    {
        return false;
    }
    std::vector<unsigned char> buffer(65536);
    uint64_t remaining = file->SizeGet();
    bool written = true;
    while (written && remaining)
    {
        uint64_t read = file->Read(buffer.data(), static_cast<unsigned long>(buffer.size()));
        written = read != 0 && fwrite(buffer.data(), 1, read, stdout) == read;
        remaining -= written ? read : 0;
    }
    archive.Close(file);
    written = fflush(stdout) == 0 && written;
    if (!written)
    {
        WarningPrintf("datdump -- could not write \"%s\"\n", name);
    }
    return written;
}
} // namespace

int main(int argumentCount, char** arguments)
{
    QuibMemoryInit();
    if (argumentCount != 2 && argumentCount != 3)
    {
        WarningPrintf("usage: datdump ARCHIVE [NAME]\n");
        return 1;
    }
    // The loose-file manager refuses ".." components, so the path is resolved first.
    std::error_code error;
    std::filesystem::path path =
        std::filesystem::weakly_canonical(std::filesystem::absolute(arguments[1]), error);
    std::string archiveName = error ? std::string(arguments[1]) : path.string();
    FileManagerStdio files;
    FileManagerDat archive;
    if (!archive.Init(&files, archiveName.c_str(), HEAP_DEFAULT))
    {
        return 1;
    }
    bool done = true;
    if (argumentCount == 3)
    {
        done = EntryDump(archive, arguments[2]);
    }
    else
    {
        for (int i = 0; i < archive.EntryCountGet(); ++i)
        {
            printf("%u\t%s\n", archive.EntryDataSizeGet(i + 1), archive.EntryNameGet(i));
        }
        done = fflush(stdout) == 0;
    }
    archive.Deinit();
    return done ? 0 : 1;
}
