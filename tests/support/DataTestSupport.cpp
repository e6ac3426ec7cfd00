/*
 * Gives the data tests their file, byte order, archive and sprite text helpers, which share no
 * state. Archive contents come from running datdump and parsing what it prints, and sprite files
 * are edited as plain text, so that everything outside the replaced value stays byte for byte the
 * same.
 */
#include "DataTestSupport.h"

#include "TestSupport.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

namespace Velmora
{
namespace TestSupport
{
void FileWriteMaking(const std::string& path, const std::string& contents)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FileWrite(path, contents);
}

uint32_t LittleEndian32At(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
    {
        // The cast keeps bytes above 127 from being sign-extended, and at() throws when fewer than
        // four bytes are left. Bytes 01 02 00 00 give 513.
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<size_t>(i)));
    }
    return value;
}

uint32_t BigEndian32At(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
    {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

std::string ArchiveNameGet(const std::string& name)
{
    std::string stored = name;
    std::transform(stored.begin(), stored.end(), stored.begin(),
                   [](unsigned char c) { return c == '/' ? '\\' : static_cast<char>(std::toupper(c)); });
    return stored;
}

std::map<std::string, uintmax_t> ArchiveListGet(const std::string& archive)
{
    std::string listing;
    std::map<std::string, uintmax_t> entries;
    if (CommandRun(std::string(VELMORA_BIN_DIR) + "/datdump " + archive, &listing) != 0)
    {
        return entries;
    }
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line))
    {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos)
        {
            // A line is the size, a tab and the stored name; a name listed twice keeps its last
            // size.
            entries[line.substr(tab + 1)] = std::stoull(line.substr(0, tab));
        }
    }
    return entries;
}

std::string AnimationMemberSet(const std::string& text, const std::string& animation, const std::string& key,
                               const std::string& value)
{
    const char* blanks = " \t\r\n";
    const size_t name = text.find("\"" + animation + "\"");
    const size_t open = name == std::string::npos ? name : text.find('{', name);
    // The definition's object, to its matching brace.
    size_t close = open;
    for (int depth = 0; close < text.size(); ++close)
    {
        depth += text[close] == '{' ? 1 : (text[close] == '}' ? -1 : 0);
        if (depth == 0)
        {
            break;
        }
    }
    const size_t slash = key.find('/');
    // The quotes are part of the search, so "FrameDuration" does not match "FrameDurations".
    const std::string member = "\"" + key.substr(0, slash) + "\"";
    const size_t at = open == std::string::npos ? open : text.find(member, open);
    // A member found only past the closing brace belongs to a later definition, so the text is
    // returned unchanged.
    if (at == std::string::npos || at > close)
    {
        return text;
    }
    size_t start = text.find_first_not_of(blanks, text.find(':', at) + 1);
    if (slash != std::string::npos)
    {
        if (text[start] != '[')
        {
            return text;
        }
        start = text.find_first_not_of(blanks, start + 1);
    }
    // A scalar or an array: to the bracket that closes it, else to the next separator.
    size_t end = text[start] == '[' ? text.find(']', start) + 1 : text.find_first_of(",]}", start);
    // Steps back over blanks, so the line break before a closing brace survives the replacement.
    end = text.find_last_not_of(blanks, end - 1) + 1;
    std::string edited = text;
    edited.replace(start, end - start, value);
    return edited;
}
} // namespace TestSupport
} // namespace Velmora
