#pragma once
// Helpers of the data tests: writing files with their folders, reading integers out of file
// bytes, listing a resource archive with datdump and editing an animation of a sprite file.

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
// A sprite resource file's text with one member of an animation's definition given the JSON text
// value: key names the member ("FrameDuration") or the first element of its array
// ("FrameDurations/0"). The text as it was when the animation or the member is not there.
std::string AnimationMemberSet(const std::string& text, const std::string& animation, const std::string& key,
                               const std::string& value);
} // namespace TestSupport
} // namespace Velmora
