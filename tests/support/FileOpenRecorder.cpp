/*
 * Notes each name asked of Open, even one whose open then fails, and passes the work on to the
 * manager Install found in theFiles.
 */
#include "FileOpenRecorder.h"

namespace Velmora
{
namespace TestSupport
{
File* FileOpenRecorder::Open(const char* name, int options, HeapID heap)
{
    {
        // Held only for the insert, so a slow open does not block other threads.
        std::lock_guard<std::mutex> guard(lock);
        opened.insert(name);
    }
    return inner->Open(name, options, heap);
}

bool FileOpenRecorder::Close(File* file)
{
    return inner->Close(file);
}

bool FileOpenRecorder::ExistsCheck(const char* name)
{
    return inner->ExistsCheck(name);
}

void FileOpenRecorder::Install()
{
    inner = theFiles;
    theFiles = this;
    std::lock_guard<std::mutex> guard(lock);
    opened.clear();
}

void FileOpenRecorder::Remove()
{
    // A manager installed later stays in place.
    if (inner && theFiles == this)
    {
        theFiles = inner;
    }
    inner = nullptr;
}

std::set<std::string> FileOpenRecorder::OpenedGet()
{
    std::lock_guard<std::mutex> guard(lock);
    return opened;
}
} // namespace TestSupport
} // namespace Velmora
