// datpack FOLDER OUT: writes a resource archive of every file under FOLDER (names relative to it,
// "\" as separator). The archive is written next to OUT and renamed over it once complete.
// Failures warn on standard error and exit with status 1.
#include "Debug.h"
#include "File.h"
#include "FileManagerDat.h"
#include "FileManagerStdio.h"
#include "Memory.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

using namespace Velmora;

namespace
{
// One file to be packed. The walk in main fills in everything but the offset, which stays 0 until
// the entries are sorted and laid out. The size taken then is binding, because the offsets of
// later entries are computed from it before any data is copied.
struct Entry
{
    std::string path;
    std::string name;
    uint32_t offset;
    uint32_t size;
    unsigned char key;
};

const size_t CHUNK_SIZE = 65536;

// Folds a 32-bit FNV-1a hash of the text to one byte by XORing its four bytes. For "a" the hash is
// 0xE40C292C, and E4 ^ 0C ^ 29 ^ 2C gives 0xED. The hash is case-sensitive.
unsigned char KeyGet(const std::string& text)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : text)
    {
        hash = (hash ^ c) * 16777619u;
    }
    return static_cast<unsigned char>((hash ^ (hash >> 8) ^ (hash >> 16) ^ (hash >> 24)) & 0xFF);
}

// Least significant byte first, whatever the host's byte order: 0x01020304 is appended as 04 03 02
// 01.
void Uint32Append(std::vector<unsigned char>& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// Changes ASCII letters only; bytes of other characters pass through. Used just to compare names,
// so the archive keeps their case.
std::string UpperGet(std::string text)
{
    for (char& c : text)
    {
        if (c >= 'a' && c <= 'z')
        {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// Writes the bytes scrambled with key; false when fewer were written.
bool ScrambledWrite(File* out, const unsigned char* bytes, size_t size, unsigned char key)
{
    // Works on a copy, so the caller's bytes stay as they were. XOR with the same key restores the
    // data, and key 0 leaves it unchanged, which is how the trailer is written plain.
    std::vector<unsigned char> buffer(bytes, bytes + size);
    for (unsigned char& c : buffer)
    {
        c ^= key;
    }
    return size == 0 || out->Write(buffer.data(), size) == size;
}

// Copies the file at entry.path, scrambled, to out; false on a read or write failure.
bool EntryWrite(FileManagerStdio& files, File* out, const Entry& entry)
{
    File* in = files.Open(entry.path.c_str(), FileManager::OPEN_READ, HEAP_TEMP);
    if (!in)
    {
        return false;
    }
    std::vector<unsigned char> buffer(CHUNK_SIZE);
    uint64_t remaining = entry.size;
    // A file whose size changed since the walk is refused, since its bytes would no longer fit the
    // offsets already given out.
    bool written = in->SizeGet() == entry.size;
    while (written && remaining)
    {
        // 150000 bytes go out as chunks of 65536, 65536 and 18928. An empty file skips the loop
        // and counts as written.
        unsigned long chunk = static_cast<unsigned long>(std::min<uint64_t>(remaining, CHUNK_SIZE));
        written =
            in->Read(buffer.data(), chunk) == chunk && ScrambledWrite(out, buffer.data(), chunk, entry.key);
        remaining -= chunk;
    }
    files.Close(in);
    if (!written)
    {
        WarningPrintf("datpack -- could not copy \"%s\"\n", entry.path.c_str());
    }
    return written;
}
} // namespace

// Every check on names and sizes comes before the output is opened, so a refused folder leaves no
// file behind.
int main(int argumentCount, char** arguments)
{
    QuibMemoryInit();
    if (argumentCount != 3)
    {
        WarningPrintf("usage: datpack FOLDER OUT\n");
        return 1;
    }
    std::error_code error;
    std::filesystem::path folder =
        std::filesystem::weakly_canonical(std::filesystem::absolute(arguments[1]), error);
    if (error || !std::filesystem::is_directory(folder, error))
    {
        WarningPrintf("datpack -- not a folder: \"%s\"\n", arguments[1]);
        return 1;
    }
    // The output need not exist yet. Resolving it like the folder lets the walk recognise it by
    // plain comparison when it lies inside the folder.
    std::filesystem::path outPath =
        std::filesystem::weakly_canonical(std::filesystem::absolute(arguments[2]), error);
    if (error)
    {
        WarningPrintf("datpack -- invalid output path: \"%s\"\n", arguments[2]);
        return 1;
    }
    std::string out = outPath.string();
    std::string temporary = out + ".tmp";

    // Every regular file under the folder, except the archive being replaced.
    std::vector<Entry> entries;
    std::filesystem::recursive_directory_iterator walk(folder, error);
    for (; !error && walk != std::filesystem::recursive_directory_iterator(); walk.increment(error))
    {
        const std::filesystem::path& path = walk->path();
        std::error_code entryError;
        if (!walk->is_regular_file(entryError) || path == outPath || path.string() == temporary)
        {
            continue;
        }
        std::string relative = path.lexically_relative(folder).generic_string();
        // Must come before the separators are replaced: afterwards a file called "a\b" would look
        // the same as file "b" in folder "a".
        if (relative.find('\\') != std::string::npos)
        {
            WarningPrintf("datpack -- a name holds \"\\\": \"%s\"\n", relative.c_str());
            return 1;
        }
        std::replace(relative.begin(), relative.end(), '/', '\\');
        // NAME_SIZE includes the terminating zero.
        if (relative.size() >= static_cast<size_t>(FileManagerDat::NAME_SIZE))
        {
            WarningPrintf("datpack -- name longer than %d bytes: \"%s\"\n", FileManagerDat::NAME_SIZE - 1,
                          relative.c_str());
            return 1;
        }
        uintmax_t size = walk->file_size(entryError);
        if (entryError || size > UINT32_MAX)
        {
            WarningPrintf("datpack -- cannot pack \"%s\"\n", path.c_str());
            return 1;
        }
        // The key comes from the name as stored, with "\" separators and its own case.
        entries.push_back({path.string(), relative, 0, static_cast<uint32_t>(size), KeyGet(relative)});
    }
    // A failed step also ends the walk, so only this test tells a partial list from a complete
    // one.
    if (error)
    {
        WarningPrintf("datpack -- cannot list \"%s\": %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    // Directory iteration has no fixed order; sorting makes the layout depend on the names alone.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    // Names match without regard to case, so two that differ only in case would hide each other.
    for (size_t i = 1; i < entries.size(); ++i)
    {
        // Comparing neighbours would not do: in byte order "B", "a", "b" the clashing pair is not
        // adjacent.
        for (size_t j = 0; j < i; ++j)
        {
            if (UpperGet(entries[i].name) == UpperGet(entries[j].name))
            {
                WarningPrintf("datpack -- names differ only in case: \"%s\", \"%s\"\n",
                              entries[j].name.c_str(), entries[i].name.c_str());
                return 1;
            }
        }
    }

    // Data, then the directory, then the trailer.
    uint64_t offset = 0;
    for (Entry& entry : entries)
    {
        // Sizes 10, 0 and 5 give offsets 0, 10 and 10, and a total of 15. The total is kept in 64
        // bits, so a sum too big for this cast is still caught by the limit check below.
        entry.offset = static_cast<uint32_t>(offset);
        offset += entry.size;
    }
    std::vector<unsigned char> directory;
    for (const Entry& entry : entries)
    {
        // Each record holds the name twice, each zero-terminated, then three 32-bit values and the
        // key byte: 21 bytes for a three-byte name.
        for (int copy = 0; copy < 2; ++copy)
        {
            directory.insert(directory.end(), entry.name.begin(), entry.name.end());
            directory.push_back(0);
        }
        Uint32Append(directory, entry.offset);
        Uint32Append(directory, entry.size);
        Uint32Append(directory, 0);
        directory.push_back(entry.key);
    }
    if (offset + directory.size() + FileManagerDat::TRAILER_SIZE > FileManagerDat::ARCHIVE_SIZE_LIMIT)
    {
        WarningPrintf("datpack -- the archive would reach 2 GiB\n");
        return 1;
    }
    // The directory's key derives from the entry count in decimal, and is also stored in the
    // trailer.
    unsigned char directoryKey = KeyGet(std::to_string(entries.size()));
    std::vector<unsigned char> trailer;
    Uint32Append(trailer, entries.empty() ? FileManagerDat::MAGIC_EMPTY : FileManagerDat::MAGIC);
    // The directory starts where the data ends.
    Uint32Append(trailer, entries.empty() ? 0 : static_cast<uint32_t>(offset));
    Uint32Append(trailer, static_cast<uint32_t>(entries.size()));
    trailer.push_back(entries.empty() ? 0 : directoryKey);

    FileManagerStdio files;
    File* archive = files.Open(temporary.c_str(), FileManager::OPEN_WRITE, HEAP_TEMP);
    if (!archive)
    {
        return 1;
    }
    bool written = true;
    for (const Entry& entry : entries)
    {
        // Must follow the same order as the offsets. After one failure the remaining entries are
        // not opened.
        written = written && EntryWrite(files, archive, entry);
    }
    written = written && ScrambledWrite(archive, directory.data(), directory.size(), directoryKey) &&
              ScrambledWrite(archive, trailer.data(), trailer.size(), 0);
    // Closed even after a failed write, and its result counts too, before the rename may replace
    // the old archive.
    bool closed = files.Close(archive);
    if (!written || !closed || !files.FileRename(out.c_str(), temporary.c_str()))
    {
        WarningPrintf("datpack -- could not write \"%s\"\n", out.c_str());
        files.FileRemove(temporary.c_str());
        return 1;
    }
    return 0;
}
