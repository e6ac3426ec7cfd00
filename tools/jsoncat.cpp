// jsoncat FILE [--indent]: reads a JSON document through the engine's reader
// and writes it back through the engine's writer to standard output (compact,
// or indented with three spaces). Members come out in key order. Exit status 0
// on success; 1, after the engine's warning on standard error, when the
// document cannot be read or written.
#include "File.h"
#include "FileManagerStdio.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "JSONWriter.h"
#include "Memory.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace Velmora;

namespace
{
// Standard output as a write-only file.
class StandardOutputFile : public File
{
public:
    uint64_t Read(void*, unsigned long) override { return 0; }
    uint64_t Write(const void* buffer, unsigned long size) override
    {
        return fwrite(buffer, 1, size, stdout);
    }
    bool Flush() override { return fflush(stdout) == 0; }
    uint64_t SizeGet() override { return 0; }
    int64_t Tell() override { return 0; }
    bool Seek(long long, FILE_ORIGIN) override { return false; }
    bool EndCheck() override { return false; }
};

int Usage()
{
    fputs("usage: jsoncat FILE [--indent]\n", stderr);
    return 1;
}

// The document at path: path's folder becomes the root of a loose-file manager.
JSONValue* DocumentLoad(const std::string& path)
{
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    FileManagerStdio files;
    if (!files.Init(folder.c_str()))
    {
        fprintf(stderr, "jsoncat -- folder path is too long: %s\n", folder.c_str());
        return nullptr;
    }
    JSONParser parser;
    const std::string extension = ".json";
    if (name.size() > extension.size() &&
        name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
    {
        return parser.Load(name.substr(0, name.size() - extension.size()).c_str(), &files, HEAP_DEFAULT,
                           HEAP_TEMP);
    }
    File* file = files.Open(name.c_str(), FileManager::OPEN_READ, HEAP_TEMP);
    if (!file)
    {
        return nullptr;
    }
    JSONValue* root = parser.Load(file, HEAP_DEFAULT, HEAP_TEMP, name.c_str());
    files.Close(file);
    return root;
}
} // namespace

int main(int argc, char** argv)
{
    const char* path = nullptr;
    bool indent = false;
    for (int i = 1; i < argc; ++i)
    {
        if (strcmp(argv[i], "--indent") == 0)
        {
            indent = true;
        }
        else if (!path)
        {
            path = argv[i];
        }
        else
        {
            return Usage();
        }
    }
    if (!path || !path[0])
    {
        return Usage();
    }
    QuibMemoryInit();
    JSONValue* root = DocumentLoad(path);
    if (!root)
    {
        return 1;
    }
    StandardOutputFile output;
    JSONWriter writer;
    bool written = writer.Save(&output, root, indent ? "   " : nullptr, HEAP_TEMP, "standard output");
    root->Deinit();
    delete root;
    if (written && !output.Flush())
    {
        fputs("jsoncat -- failed to write to standard output\n", stderr);
        written = false;
    }
    return written ? 0 : 1;
}
