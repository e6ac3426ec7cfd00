/*
 * Test doubles for the engine's file, alert, log and allocation services, with helpers for
 * temporary folders, environment variables and shell commands. In-memory files are cursors over
 * strings held in a manager's map, so what one open file writes is there for the next Open and for
 * the test to read directly. The log recorder builds on this: it installs such a manager as
 * theFilesPersistence, then reads the log's text straight from the map. Several helpers change
 * process-wide state in their constructor or Start and undo it in their destructor or Stop, so
 * their lifetimes must enclose the code under test.
 */
#include "TestSupport.h"

#include "Debug.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Velmora
{
namespace TestSupport
{
namespace
{
// Borrows its string from the manager's map, whose entries keep their address while others are
// added. The entry must outlive the open file.
class MemoryFile : public File
{
public:
    MemoryFile(std::string* contents, bool writable) : contents(contents), writable(writable) {}
    uint64_t Read(void* buffer, unsigned long size) override
    {
        // Seek may have left the position past the end, where the plain subtraction would wrap
        // round. With 10 bytes and the position at 8, a read of 5 copies 2.
        size_t available = position < contents->size() ? contents->size() - position : 0;
        size_t count = size < available ? size : available;
        memcpy(buffer, contents->data() + position, count);
        position += count;
        return count;
    }
    uint64_t Write(const void* buffer, unsigned long size) override
    {
        if (!writable)
        {
            return 0;
        }
        // A write past the end fills the gap with zero bytes: 4 bytes held, position 6, 2 written
        // gives 8 bytes, with bytes 4 and 5 zero.
        if (contents->size() < position + size)
        {
            contents->resize(position + size);
        }
        memcpy(&(*contents)[position], buffer, size);
        position += size;
        return size;
    }
    uint64_t SizeGet() override { return contents->size(); }
    int64_t Tell() override { return static_cast<int64_t>(position); }
    bool Seek(long long offset, FILE_ORIGIN origin) override
    {
        long long base = origin == FILE_ORIGIN_BEGIN     ? 0
                         : origin == FILE_ORIGIN_CURRENT ? static_cast<long long>(position)
                                                         : static_cast<long long>(contents->size());
        // A target before the start fails and leaves the position as it was; one past the end is
        // accepted.
        if (base + offset < 0)
        {
            return false;
        }
        position = static_cast<size_t>(base + offset);
        return true;
    }
    bool EndCheck() override { return position >= contents->size(); }

private:
    std::string* contents;
    bool writable;
    size_t position = 0;
};
} // namespace

File* MemoryFileManager::Open(const char* name, int options, HeapID)
{
    if (failOpen)
    {
        return nullptr;
    }
    // Only OPEN_WRITE creates or empties an entry; other modes need it to exist and keep its
    // contents.
    if (options == OPEN_WRITE)
    {
        files[name].clear();
    }
    else if (!files.count(name))
    {
        return nullptr;
    }
    ++openCount;
    return new MemoryFile(&files[name], options != OPEN_READ);
}

bool MemoryFileManager::Close(File* file)
{
    delete file;
    return true;
}

File* OverlayFileManager::Open(const char* name, int options, HeapID heap)
{
    if (options != OPEN_READ)
    {
        return nullptr;
    }
    if (!own.ExistsCheck(name))
    {
        return under->Open(name, options, heap);
    }
    File* file = own.Open(name, options, heap);
    ownOpen.insert(file);
    return file;
}

bool OverlayFileManager::Close(File* file)
{
    // The file goes back to the manager that opened it. Its entry is erased too, since a later
    // file of the other manager may get the same address.
    if (ownOpen.erase(file))
    {
        return own.Close(file);
    }
    return under->Close(file);
}

AlertRecorder* AlertRecorder::current = nullptr;

AlertRecorder::AlertRecorder()
{
    // The alert hook is a plain function without an object, so it finds its recorder through this
    // static pointer. One recorder can be active at a time.
    current = this;
    DebugAlertSet(&AlertRecorder::Record);
    DebugWarningEncounteredReset();
}

AlertRecorder::~AlertRecorder()
{
    DebugAlertSet(nullptr);
    current = nullptr;
}

void AlertRecorder::Record(const char* text, bool)
{
    if (current)
    {
        current->alerts.push_back(text);
    }
}

void LogRecorder::Start()
{
    // The old log is closed before the save folder is swapped, and the new one opened only after
    // it.
    DebugDeinit();
    theFilesPersistence = &saveFolder;
    DebugInit();
    // The log starts empty.
    seen = 0;
}

void LogRecorder::Stop()
{
    DebugDeinit();
    theFilesPersistence = nullptr;
}

std::string LogRecorder::Get()
{
    const std::string& log = saveFolder.files["Log.txt"];
    return log.size() > seen ? log.substr(seen) : std::string();
}

void LogRecorder::Clear()
{
    seen = saveFolder.files["Log.txt"].size();
}

std::string LogRecorder::Take()
{
    std::string taken = Get();
    Clear();
    return taken;
}

CountingAllocator::~CountingAllocator()
{
    EXPECT_TRUE(live.empty()) << live.size() << " blocks left";
}

void* CountingAllocator::Allocate(size_t size)
{
    // malloc(0) may return null, so an empty request takes one byte; sizes still records 0.
    void* block = malloc(size ? size : 1);
    sizes.push_back(size);
    live.insert(block);
    ++allocations;
    return block;
}

void CountingAllocator::Deallocate(void* pointer)
{
    if (!pointer)
    {
        return;
    }
    EXPECT_EQ(live.erase(pointer), 1u) << "released a block that is not live";
    ++deallocations;
    free(pointer);
}

TemporaryFolder::TemporaryFolder()
{
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/velmora-test-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    if (!mkdtemp(buffer.data()))
    {
        abort();
    }
    path = std::string(buffer.data()) + "/";
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code given, a failed removal doesn't throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

EnvironmentSetting::EnvironmentSetting(const char* name, const std::string& value) : name(name)
{
    const char* current = getenv(name);
    // Kept apart from the value, because a variable set to an empty string must come back as set,
    // not be removed.
    wasSet = current != nullptr;
    before = current ? current : "";
    setenv(name, value.c_str(), 1);
}

EnvironmentSetting::~EnvironmentSetting()
{
    if (wasSet)
    {
        setenv(name.c_str(), before.c_str(), 1);
    }
    else
    {
        unsetenv(name.c_str());
    }
}

std::string FileRead(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::stringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

std::vector<std::string> LinesGet(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // "a\n\nb\n" gives "a", "" and "b": empty lines are kept, and the final line end adds none.
    for (std::string line; std::getline(stream, line);)
    {
        lines.push_back(line);
    }
    return lines;
}

void FileWrite(const std::string& path, const std::string& contents)
{
    std::ofstream stream(path, std::ios::binary);
    stream << contents;
}

int CommandRun(const std::string& command, std::string* output)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
    {
        return -1;
    }
    std::string text;
    char buffer[4096];
    size_t count;
    // Reads up to the end of the output before pclose, so a command that prints more than the pipe
    // holds can finish.
    while ((count = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
    {
        text.append(buffer, count);
    }
    int status = pclose(pipe);
    if (output)
    {
        *output = text;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

CommandOutcome CommandRunApart(const std::string& command, const TemporaryFolder& folder)
{
    const std::string out = folder.PathGet() + "stdout";
    const std::string err = folder.PathGet() + "stderr";
    // The redirections bind to the last command of a list, so a compound command needs its own
    // brackets.
    const int status = std::system((command + " >" + out + " 2>" + err).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileRead(out), FileRead(err)};
}
} // namespace TestSupport
} // namespace Velmora
