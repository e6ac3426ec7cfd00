#pragma once
// Helpers shared by the tests: an in-memory save folder, an alert recorder, a log kept in
// memory, a counting allocator, temporary folders and running commands.

#include "Allocator.h"
#include "File.h"
#include "FileManager.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Velmora
{
namespace TestSupport
{
// A file manager over named byte strings, enough to stand in for the save folder.
class MemoryFileManager : public FileManager
{
public:
    File* Open(const char* name, int options, HeapID heap) override;
    bool Close(File* file) override;
    bool ExistsCheck(const char* name) override { return files.count(name) != 0; }

    std::map<std::string, std::string> files;
    int openCount = 0;
    // When set, Open fails.
    bool failOpen = false;
};

// The files of another file manager, some of them replaced by (or added as) named byte strings
// read from memory. Read only.
class OverlayFileManager : public FileManager
{
public:
    explicit OverlayFileManager(FileManager* under) : under(under) {}
    File* Open(const char* name, int options, HeapID heap) override;
    bool Close(File* file) override;
    bool ExistsCheck(const char* name) override { return own.ExistsCheck(name) || under->ExistsCheck(name); }

    // The files that stand over the other manager's, by name.
    MemoryFileManager own;

private:
    FileManager* under;
    std::set<File*> ownOpen;
};

// Records alerts instead of showing them, for as long as it lives.
class AlertRecorder
{
public:
    AlertRecorder();
    ~AlertRecorder();
    std::vector<std::string> alerts;

private:
    static void Record(const char* text, bool error);
    static AlertRecorder* current;
};

// Sends the log into an in-memory save folder (theFilesPersistence) between Start and Stop.
class LogRecorder
{
public:
    // Closes any open log, makes the save folder theFilesPersistence and opens the log there,
    // empty (a new run of the log: a warning given once a run is given again).
    void Start();
    // Closes the log; theFilesPersistence becomes null.
    void Stop();
    // What was logged since the last Clear or Take.
    std::string Get();
    // Marks everything logged so far as seen.
    void Clear();
    // Get, then Clear.
    std::string Take();

    MemoryFileManager saveFolder;

private:
    size_t seen = 0;
};

// Hands out plain malloc blocks (so the address sanitizer sees past their ends), counts and
// remembers them; a null block given back is ignored. At its end every block must be back.
class CountingAllocator : public Allocator
{
public:
    ~CountingAllocator() override;
    void* Allocate(size_t size) override;
    void Deallocate(void* pointer) override;
    int LiveCountGet() const { return static_cast<int>(live.size()); }

    // The sizes asked for, in order.
    std::vector<size_t> sizes;
    // The blocks handed out and not yet given back.
    std::set<void*> live;
    int allocations = 0;
    int deallocations = 0;
};

// A new empty folder under the system's temporary folder, removed with its contents at the end.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    // The folder's path, ending in "/".
    const std::string& PathGet() const { return path; }

private:
    std::string path;
};

// Gives an environment variable a value for as long as it lives; its earlier value, or its
// absence, comes back at the end.
class EnvironmentSetting
{
public:
    EnvironmentSetting(const char* name, const std::string& value);
    ~EnvironmentSetting();
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

private:
    std::string name;
    std::string before;
    bool wasSet = false;
};

std::string FileRead(const std::string& path);
// The lines of a text, without their line ends.
std::vector<std::string> LinesGet(const std::string& text);
// Runs a shell command; fills output (when given) with its standard output. Returns its exit
// status, or -1 when it could not start or did not exit normally.
int CommandRun(const std::string& command, std::string* output = nullptr);
// A command's exit status (as CommandRun's), standard output and standard error.
struct CommandOutcome
{
    int status;
    std::string out;
    std::string err;
};
// Runs a shell command with its standard output and error kept apart (in files "stdout" and
// "stderr" of folder, replaced).
CommandOutcome CommandRunApart(const std::string& command, const TemporaryFolder& folder);
void FileWrite(const std::string& path, const std::string& contents);
} // namespace TestSupport
} // namespace Velmora
