// The resource archive: its directory, then every entry read whole and seeked through. An
// archive the engine calls malformed (a fatal error in a program) ends the input.
#include "File.h"
#include "FileManagerDat.h"
#include "FuzzSupport.h"

#include <vector>

using namespace Velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::MemoryFiles& files = Fuzz::Start();
    files.Set("resource.dat", data, size);
    FileManagerDat archive;
    try
    {
        archive.Init(&files.manager, "resource.dat", HEAP_DEFAULT);
    }
    catch (const Fuzz::FatalError&)
    {
        return 0;
    }
    std::vector<char> bytes;
    for (int i = 0; i < archive.EntryCountGet(); ++i)
    {
        File* entry = archive.Open(archive.EntryNameGet(i), FileManager::OPEN_READ, HEAP_TEMP);
        if (!entry)
        {
            continue;
        }
        bytes.resize(static_cast<size_t>(entry->SizeGet()) + 1);
        entry->Read(bytes.data(), static_cast<unsigned long>(bytes.size()));
        entry->Seek(-1, File::FILE_ORIGIN_END);
        entry->Read(bytes.data(), 1);
        archive.Close(entry);
    }
    archive.Deinit();
    return 0;
}
