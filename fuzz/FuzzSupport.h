#pragma once
// Shared set-up of the fuzz targets: the engine's memory, silenced alerts, and named in-memory
// files served by the engine's own FileManagerRAM behind the graphics path "Graphics", with the
// texture, image, sprite and font managers started once per process.

#include "FileManagerRAM.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Velmora
{
namespace Fuzz
{
// Thrown by the alert hook for a fatal error (which would end the program), so that a target
// can go on with the next input; whatever the engine still held at that point stays held.
struct FatalError
{
};

// Named byte blocks as files; every change re-serves the whole set.
class MemoryFiles
{
public:
    // Replaces (or adds) the block of that name.
    void Set(const std::string& name, const uint8_t* data, size_t size);
    void Set(const std::string& name, const std::string& bytes);
    void Remove(const std::string& name);

    FileManagerRAM manager;

private:
    void Serve();

    std::map<std::string, std::string> blocks;
    std::vector<FileManagerRAMArchiveEntry> entries;
    FileManagerRAMArchive archive = {0, nullptr};
};

// Starts everything once; theFiles is the files' manager. Returns the files.
MemoryFiles& Start();
// A ".tex" or ".img" file holding the payload: its size, then the payload raw-deflated.
std::string ContainerMake(const uint8_t* payload, size_t size);
// The bytes of a file of the project's data folder ("Graphics/Demo/Spark.png"); empty when absent.
std::string DataRead(const char* relativePath);
} // namespace Fuzz
} // namespace Velmora
