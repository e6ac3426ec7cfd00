#pragma once
// Helpers shared by the tests: an in-memory save folder, an alert recorder and temporary
// folders.

#include "File.h"
#include "FileManager.h"

#include <map>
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

std::string FileRead(const std::string& path);
void FileWrite(const std::string& path, const std::string& contents);
} // namespace TestSupport
} // namespace Velmora
