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
            entries[line.substr(tab + 1)] = std::stoull(line.substr(0, tab));
        }
    }
    return entries;
}
} // namespace TestSupport
} // namespace Velmora
