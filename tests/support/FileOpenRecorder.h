#pragma once
// A file manager in front of another that notes each name opened through it (any thread: the
// sound thread opens its streams), for tests that ask which files a game read. Everything is done
// by the manager behind it. Installed as theFiles by Install, which Remove undoes.

#include "FileManager.h"

#include <mutex>
#include <set>
#include <string>

namespace Velmora
{
namespace TestSupport
{
class FileOpenRecorder : public FileManager
{
public:
    File* Open(const char* name, int options, HeapID heap) override;
    bool Close(File* file) override;
    bool ExistsCheck(const char* name) override;

    // theFiles goes through the recorder, which forgets what it noted before.
    void Install();
    // theFiles is the manager behind it again; nothing when not installed.
    void Remove();
    // The names opened so far, as asked for.
    std::set<std::string> OpenedGet();

private:
    FileManager* inner = nullptr;
    std::mutex lock;
    std::set<std::string> opened;
};
} // namespace TestSupport
} // namespace Velmora
