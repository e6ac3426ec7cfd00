#pragma once
// Helpers of the data tests: writing files with their folders, reading integers out of file
// bytes, and listing a resource archive with datdump.

#include <cstdint>
#include <map>
#include <string>

namespace Velmora
{
namespace TestSupport
{
// Writes the file, making its folders first.
void FileWriteMaking(const std::string& path, const std::string& contents);
uint32_t LittleEndian32At(const std::string& bytes, size_t at);
uint32_t BigEndian32At(const std::string& bytes, size_t at);
// The name an archive stores for a relative path: upper case, "\" between folders.
std::string ArchiveNameGet(const std::string& name);
// The archive's entries (stored name to size) as datdump lists them; empty when it fails.
std::map<std::string, uintmax_t> ArchiveListGet(const std::string& archive);
} // namespace TestSupport
} // namespace Velmora
