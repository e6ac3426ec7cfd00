/*
 * Checks the resource archive from both ends: archives built byte by byte in memory, and archives
 * made by the datpack tool and listed by datdump. The bytes are written into a temporary folder,
 * FileManagerDat reads their directory through a FileManagerStdio, and the entries are then
 * opened, sought and read as File objects. Broken archives go through MutantsRun, where a forked
 * child tries one after the other and reports over a pipe, so a crash shows in the child's status
 * and does not end the test program.
 */
#include "Debug.h"
#include "File.h"
#include "FileDat.h"
#include "FileManagerDat.h"
#include "FileManagerStdio.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Velmora;
using TestSupport::FileRead;
using TestSupport::FileWrite;

namespace
{
namespace fs = std::filesystem;

// A directory record as the archive stores it, before scrambling.
struct EntryRecord
{
    std::string name;
    // Another name the entry can be found by; may be empty.
    std::string secondName;
    std::string data;
    // XORed with each byte of the data; 0 leaves them as they are.
    unsigned char key;
};

void Uint32Append(std::string& bytes, uint32_t value)
{
    // Lowest byte first, whatever the byte order of the machine: 0x12345678 is appended as 78 56
    // 34 12.
    for (int i = 0; i < 4; ++i)
    {
        bytes += static_cast<char>(value >> (8 * i));
    }
}

// XOR is its own inverse, so the same call with the same key scrambles and unscrambles.
std::string Scramble(std::string bytes, unsigned char key)
{
    for (char& c : bytes)
    {
        c = static_cast<char>(c ^ key);
    }
    return bytes;
}

// An archive of the records: data, directory, trailer.
std::string ArchiveBuild(const std::vector<EntryRecord>& records, unsigned char directoryKey = 0x5C)
{
    std::string data;
    std::string directory;
    for (const EntryRecord& record : records)
    {
        directory += record.name + '\0' + record.secondName + '\0';
        // This record's data are not appended yet, so the size so far is the offset at which they
        // will begin.
        Uint32Append(directory, static_cast<uint32_t>(data.size()));
        Uint32Append(directory, static_cast<uint32_t>(record.data.size()));
        // With these four bytes, the offset, the size and the key, a record takes 13 bytes after
        // its two names.
        Uint32Append(directory, 0);
        directory += static_cast<char>(record.key);
        data += Scramble(record.data, record.key);
    }
    std::string archive = data + Scramble(directory, directoryKey);
    // The trailer stays unscrambled, since its last byte is the key to the directory. It has 4 + 4
    // + 4 + 1 = 13 bytes, and the directory it points to starts where the data end.
    Uint32Append(archive, FileManagerDat::MAGIC);
    Uint32Append(archive, static_cast<uint32_t>(data.size()));
    Uint32Append(archive, static_cast<uint32_t>(records.size()));
    archive += static_cast<char>(directoryKey);
    return archive;
}

// Builds the trailer alone, so that a test can combine its fields with bytes they do not fit.
std::string TrailerBuild(uint32_t magic, uint32_t directoryOffset, uint32_t count, unsigned char key)
{
    std::string trailer;
    Uint32Append(trailer, magic);
    Uint32Append(trailer, directoryOffset);
    Uint32Append(trailer, count);
    trailer += static_cast<char>(key);
    return trailer;
}

// Runs a tool of the build; returns its exit status and fills its standard output.
int ToolRun(const std::string& commandLine, std::string* output = nullptr)
{
    return TestSupport::CommandRun(std::string(VELMORA_BIN_DIR) + "/" + commandLine + " 2>/dev/null", output);
}

class FileManagerDatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        ASSERT_TRUE(files.Init(folder.PathGet().c_str()));
    }
    // Also runs after tests in which Init failed, so Deinit has to cope with an archive that was
    // not read.
    void TearDown() override { archive.Deinit(); }

    // Writes the bytes as "resource.dat" and reads its directory.
    void ArchiveOpen(const std::string& bytes)
    {
        FileWrite(folder.PathGet() + "resource.dat", bytes);
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(archive.Init(&files, "resource.dat", HEAP_DEFAULT));
    }

    std::string EntryRead(const char* name)
    {
        File* file = archive.Open(name, FileManager::OPEN_READ, HEAP_TEMP);
        if (!file)
        {
            // No entry in these tests holds this text, so a missing entry cannot be mistaken for
            // an empty one, which gives "".
            return "<missing>";
        }
        std::string contents(static_cast<size_t>(file->SizeGet()), '\0');
        uint64_t read =
            contents.empty() ? 0 : file->Read(&contents[0], static_cast<unsigned long>(contents.size()));
        EXPECT_EQ(read, contents.size());
        EXPECT_TRUE(archive.Close(file));
        return contents;
    }

    // Each member depends on the one above it: archive reads through files, and files reads in
    // folder. Destruction runs in reverse, so the order of declaration matters.
    TestSupport::TemporaryFolder folder;
    FileManagerStdio files;
    FileManagerDat archive;
};

// Game data made into an archive by datpack.
class DatpackTest : public FileManagerDatTest
{
protected:
    void SetUp() override
    {
        // The base goes first: it starts the memory and points files at the folder that is filled
        // below.
        FileManagerDatTest::SetUp();
        std::string binary;
        // 70000 does not fit in 16 bits. The low byte of i * 31 alone would repeat every 256
        // bytes; the XOR with i >> 8 makes neighbouring blocks differ (byte 0 is 0, byte 256 is
        // 1), so data read from the wrong block show.
        for (int i = 0; i < 70000; ++i)
        {
            binary += static_cast<char>((i * 31) ^ (i >> 8));
        }
        contents = {
            {"Scripts/Consts.json", "{\"Lives\": 3}\n"},
            {"Graphics/Sprites/Player.png", "\x89PNG fake"},
            {"Graphics/Big.bin", binary},
            {"Empty.txt", ""},
            {"Text/English/Text.json", "{}"},
        };
        for (const auto& entry : contents)
        {
            fs::create_directories(fs::path(PathGet("data/" + entry.first)).parent_path());
            FileWrite(PathGet("data/" + entry.first), entry.second);
        }
        ASSERT_EQ(ToolRun("datpack " + PathGet("data") + " " + PathGet("resource.dat")), 0);
        ASSERT_TRUE(archive.Init(&files, "resource.dat", HEAP_DEFAULT));
    }
    // Adds no separator, so the folder's own path has to end in one.
    std::string PathGet(const std::string& name) const { return folder.PathGet() + name; }
    std::map<std::string, std::string> contents;
};

// ---- The archive packer ---------------------------------------------------------------------
TEST_F(DatpackTest, EveryFileReadsBackByItsName)
{
    EXPECT_EQ(archive.EntryCountGet(), static_cast<int>(contents.size()));
    for (const auto& entry : contents)
    {
        EXPECT_TRUE(archive.ExistsCheck(entry.first.c_str())) << entry.first;
        // Comparing inside EXPECT_TRUE keeps a failure from printing 70000 bytes.
        EXPECT_TRUE(EntryRead(entry.first.c_str()) == entry.second) << entry.first;
    }
    // Whole-file loads go through the same entries; an empty entry opens but does not load.
    unsigned long size = 0;
    // The text comes back with a terminator that size does not count: 13 is the length of the JSON
    // line alone.
    char* text = archive.TextFileLoad("scripts/consts.json", &size, 8, HEAP_TEMP);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "{\"Lives\": 3}\n");
    EXPECT_EQ(size, 13u);
    archive.TextFileUnload(text);
    EXPECT_EQ(archive.FileLoad("Empty.txt", &size, 8, HEAP_TEMP), nullptr);
    EXPECT_EQ(EntryRead("Empty.txt"), "");
}

TEST_F(DatpackTest, NamesMatchWithoutRegardToCaseOrSeparator)
{
    for (const char* name : {"graphics/sprites/player.png", "GRAPHICS\\SPRITES\\PLAYER.PNG",
                             "Graphics\\Sprites/Player.png", "gRaPhIcS/sPrItEs/PlAyEr.PnG"})
    {
        EXPECT_EQ(EntryRead(name), "\x89PNG fake") << name;
    }
    TestSupport::AlertRecorder recorder;
    // Neither a folder nor a file name without its folder is an entry, and asking for one raises
    // no alert.
    EXPECT_FALSE(archive.ExistsCheck("Graphics/Sprites"));
    EXPECT_FALSE(archive.ExistsCheck("Player.png"));
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(DatpackTest, DatdumpListsAndExtracts)
{
    std::string listing;
    ASSERT_EQ(ToolRun("datdump " + PathGet("resource.dat"), &listing), 0);
    // A line is size, tab and name. The names come out in upper case with "\" and in sorted order,
    // not in the spelling they had in the folder.
    EXPECT_EQ(listing, "0\tEMPTY.TXT\n70000\tGRAPHICS\\BIG.BIN\n9\tGRAPHICS\\SPRITES\\PLAYER.PNG\n"
                       "13\tSCRIPTS\\CONSTS.JSON\n2\tTEXT\\ENGLISH\\TEXT.JSON\n");
    std::string extracted;
    ASSERT_EQ(ToolRun("datdump " + PathGet("resource.dat") + " graphics/big.bin", &extracted), 0);
    EXPECT_TRUE(extracted == contents["Graphics/Big.bin"]);
    EXPECT_EQ(ToolRun("datdump " + PathGet("resource.dat") + " missing.bin"), 1);
    EXPECT_EQ(ToolRun("datdump " + PathGet("missing.dat")), 1);
    // The file has 0 bytes, too few for a trailer, so it is no archive.
    EXPECT_EQ(ToolRun("datdump " + PathGet("data/Empty.txt")), 1);
}

TEST_F(DatpackTest, DatpackRefusesWhatAnArchiveCannotHold)
{
    // Names that differ only in case would hide each other.
    FileWrite(PathGet("data/empty.TXT"), "x");
    EXPECT_EQ(ToolRun("datpack " + PathGet("data") + " " + PathGet("other.dat")), 1);
    EXPECT_FALSE(fs::exists(PathGet("other.dat")));
    fs::remove(PathGet("data/empty.TXT"));
    // A "\" in a name would read as a separator.
    FileWrite(PathGet("data/back\\slash"), "x");
    EXPECT_EQ(ToolRun("datpack " + PathGet("data") + " " + PathGet("other.dat")), 1);
    // Removed again, or the later runs on this folder would be refused as well.
    fs::remove(PathGet("data/back\\slash"));
    EXPECT_EQ(ToolRun("datpack " + PathGet("missing") + " " + PathGet("other.dat")), 1);

    // An archive written into the packed folder is not packed into its successor.
    ASSERT_EQ(ToolRun("datpack " + PathGet("data") + " " + PathGet("data/resource.dat")), 0);
    // This run finds the archive of the first run among the files in data. Packing it would give
    // one entry more than contents has.
    ASSERT_EQ(ToolRun("datpack " + PathGet("data") + " " + PathGet("data/resource.dat")), 0);
    FileManagerDat inner;
    ASSERT_TRUE(inner.Init(&files, "data/resource.dat", HEAP_DEFAULT));
    EXPECT_EQ(inner.EntryCountGet(), static_cast<int>(contents.size()));
    inner.Deinit();

    // An empty folder gives the empty archive.
    fs::create_directory(PathGet("nothing"));
    ASSERT_EQ(ToolRun("datpack " + PathGet("nothing") + " " + PathGet("empty.dat")), 0);
    // With no data and no directory, just the 13 bytes of the trailer are left.
    EXPECT_EQ(fs::file_size(PathGet("empty.dat")), 13u);
    ASSERT_TRUE(inner.Init(&files, "empty.dat", HEAP_DEFAULT));
    EXPECT_EQ(inner.EntryCountGet(), 0);
}

// ---- The archive ----------------------------------------------------------------------------
TEST_F(FileManagerDatTest, SecondNamesFindEntriesAndTheFirstMatchWins)
{
    ArchiveOpen(ArchiveBuild({
        {"Sounds\\Jump.wav", "JUMP", "jump", 0x11},
        {"Other", "Sounds\\Jump.wav", "other", 0x22},
        {"Alias", "Other", "alias", 0x00},
    }));
    // Found by the second name of the first record. The next lookup fits the name of the first
    // record and the second name of the second; the earlier record wins.
    EXPECT_EQ(EntryRead("jump"), "jump");
    EXPECT_EQ(EntryRead("sounds/jump.wav"), "jump");
    // A name is compared before the second name of the same record.
    EXPECT_EQ(EntryRead("Other"), "other");
    EXPECT_EQ(EntryRead("alias"), "alias");
}

TEST_F(FileManagerDatTest, OnlyAsciiLettersIgnoreCase)
{
    ArchiveOpen(ArchiveBuild({{"\xC3\x84pfel.txt", "", "apple", 0x33}}));
    // C3 84 and C3 A4 are the UTF-8 forms of the upper and lower case of one letter. Folding
    // leaves such bytes alone, so they have to match exactly, while "pfel" and "PFEL" are the
    // same.
    EXPECT_EQ(EntryRead("\xC3\x84PFEL.TXT"), "apple");
    TestSupport::AlertRecorder recorder;
    EXPECT_FALSE(archive.ExistsCheck("\xC3\xA4pfel.txt"));
    EXPECT_EQ(archive.EntryNameGet(0), std::string("\xC3\x84PFEL.TXT"));
    EXPECT_EQ(archive.EntryNameGet(1), nullptr);
}

TEST_F(FileManagerDatTest, NamesLongerThanTheBufferMatchNothing)
{
    // 260 bytes still match. With one byte more, a lookup that cut the name at 260 would wrongly
    // find this entry.
    const std::string stored(260, 'N');
    ArchiveOpen(ArchiveBuild({{stored, "", "long", 0x44}}));
    EXPECT_EQ(EntryRead(stored.c_str()), "long");
    TestSupport::AlertRecorder recorder;
    EXPECT_FALSE(archive.ExistsCheck((stored + "x").c_str()));
    EXPECT_EQ(archive.Open((stored + "x").c_str(), FileManager::OPEN_READ, HEAP_TEMP), nullptr);
}

TEST_F(FileManagerDatTest, ReadsStopAtTheEntryEnd)
{
    const std::string forty = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
    // B's data lie directly behind A's, so a read that ran past the end of A would return bytes of
    // B.
    ArchiveOpen(ArchiveBuild({{"A", "", forty, 0x5A}, {"B", "", "following entry", 0x6B}}));
    File* file = archive.Open("a", FileManager::OPEN_READ, HEAP_TEMP);
    ASSERT_NE(file, nullptr);
    char buffer[100];
    EXPECT_EQ(file->SizeGet(), 40u);
    EXPECT_FALSE(file->EndCheck());
    // Asks for 100 bytes where 40 exist: the read is shortened, and the next one gives 0.
    EXPECT_EQ(file->Read(buffer, 100), 40u);
    EXPECT_EQ(std::string(buffer, 40), forty);
    EXPECT_EQ(file->Read(buffer, 100), 0u);
    EXPECT_TRUE(file->EndCheck());
    EXPECT_EQ(file->Read(buffer, 0), 0u);

    EXPECT_TRUE(file->Seek(-4, File::FILE_ORIGIN_END));
    EXPECT_EQ(file->Tell(), 36);
    EXPECT_EQ(file->Read(buffer, 100), 4u);
    EXPECT_EQ(std::string(buffer, 4), "ABCD");
    EXPECT_TRUE(file->Seek(10, File::FILE_ORIGIN_BEGIN));
    // 10 - 3 = 7, counted from the start of the entry.
    EXPECT_TRUE(file->Seek(-3, File::FILE_ORIGIN_CURRENT));
    EXPECT_EQ(file->Tell(), 7);
    EXPECT_EQ(file->Read(buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "789");
    // Past the end is allowed; the reads there give nothing.
    EXPECT_TRUE(file->Seek(50, File::FILE_ORIGIN_BEGIN));
    EXPECT_EQ(file->Read(buffer, 100), 0u);
    EXPECT_TRUE(file->EndCheck());
    // Reads 2 bytes at offset 38 of the entry. The position, still 50 from the seek, plays no part
    // and does not move.
    EXPECT_TRUE(file->ReadAsync(buffer, 2, 38));
    EXPECT_EQ(std::string(buffer, 2), "CD");
    EXPECT_EQ(file->Tell(), 50);
    EXPECT_TRUE(archive.Close(file));
}

TEST_F(FileManagerDatTest, SeeksBeforeTheEntryStartAreRefused)
{
    // The data of "First" take 11 bytes, so position -1 in "Second" would be a byte of the other
    // entry.
    ArchiveOpen(ArchiveBuild({{"First", "", "first entry", 0x12}, {"Second", "", "second", 0x34}}));
    File* file = archive.Open("second", FileManager::OPEN_READ, HEAP_TEMP);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->Seek(2, File::FILE_ORIGIN_BEGIN));
    struct Case
    {
        long long offset;
        File::FILE_ORIGIN origin;
    };
    // From position 2 in a 6-byte entry, 2 - 3 and 6 - 7 both give -1. LLONG_MAX overflows as soon
    // as the entry's start in the archive, 11, or its size is added. The last case is an origin
    // that does not exist.
    const Case cases[] = {
        {-1, File::FILE_ORIGIN_BEGIN},
        {-3, File::FILE_ORIGIN_CURRENT},
        {-7, File::FILE_ORIGIN_END},
        {LLONG_MIN, File::FILE_ORIGIN_CURRENT},
        {LLONG_MAX, File::FILE_ORIGIN_BEGIN},
        {LLONG_MAX, File::FILE_ORIGIN_END},
        {0, static_cast<File::FILE_ORIGIN>(3)},
    };
    char buffer[16];
    for (const Case& c : cases)
    {
        EXPECT_FALSE(file->Seek(c.offset, c.origin)) << c.offset << " " << c.origin;
        EXPECT_EQ(file->Tell(), 2);
    }
    // The position is still 2 after all the refusals, so "cond" is what is left of "second".
    EXPECT_EQ(file->Read(buffer, sizeof(buffer)), 4u);
    EXPECT_EQ(std::string(buffer, 4), "cond");
    EXPECT_TRUE(archive.Close(file));
}

TEST_F(FileManagerDatTest, OpenEntriesReadIndependently)
{
    ArchiveOpen(ArchiveBuild({{"One", "", "1111111111", 0x01}, {"Two", "", "2222222222", 0xFE}}));
    File* one = archive.Open("one", FileManager::OPEN_READ, HEAP_TEMP);
    File* two = archive.Open("two", FileManager::OPEN_READ, HEAP_TEMP);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    char buffer[8];
    EXPECT_EQ(one->Read(buffer, 3), 3u);
    EXPECT_EQ(two->Read(buffer, 5), 5u);
    EXPECT_EQ(std::string(buffer, 5), "22222");
    // Goes on at byte 3 although the other file has read in between: 10 - 3 = 7 bytes are left,
    // unscrambled with this entry's own key.
    EXPECT_EQ(one->Read(buffer, 8), 7u);
    EXPECT_EQ(std::string(buffer, 7), "1111111");
    EXPECT_EQ(one->Tell(), 10);
    EXPECT_EQ(two->Tell(), 5);
    EXPECT_TRUE(archive.Close(one));
    EXPECT_TRUE(archive.Close(two));
}

TEST_F(FileManagerDatTest, OpenWarnings)
{
    ArchiveOpen(ArchiveBuild({{"Name", "", "x", 0}}));
    struct Case
    {
        const char* name;
        int options;
        std::string expected;
    };
    // The first case names an entry that exists, so the options alone cause the refusal.
    const Case cases[] = {
        {"Name", 2, "FileManagerDat::Open -- invalid options (2) for file \"Name\"\n"},
        {nullptr, 1, "FileManagerDat::Open -- filename not specified\n"},
        {"", 1, "FileManagerDat::Open -- filename not specified\n"},
        {"Other", 1, "FileManagerDat::Open -- Unable to open file for reading: \"Other\"\n"},
    };
    for (const Case& c : cases)
    {
        TestSupport::AlertRecorder recorder;
        EXPECT_EQ(archive.Open(c.name, c.options, HEAP_TEMP), nullptr);
        ASSERT_EQ(recorder.alerts.size(), 1u);
        EXPECT_EQ(recorder.alerts[0], "Warning -- " + c.expected);
    }
    // For ExistsCheck a null name simply matches nothing, where Open warns.
    EXPECT_FALSE(archive.ExistsCheck(nullptr));
}

TEST_F(FileManagerDatTest, EmptyArchiveHasNoEntries)
{
    // With this magic the offset and the count are not used; neither 99999 nor 12345 would fit so
    // short a file.
    ArchiveOpen("some leading bytes" + TrailerBuild(FileManagerDat::MAGIC_EMPTY, 99999, 12345, 0x77));
    TestSupport::AlertRecorder recorder;
    EXPECT_FALSE(archive.ExistsCheck("Anything"));
    EXPECT_EQ(archive.Open("Anything", FileManager::OPEN_READ, HEAP_TEMP), nullptr);
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(recorder.alerts[0],
              "Warning -- FileManagerDat::Open -- Unable to open file for reading: \"Anything\"\n");
    EXPECT_EQ(archive.EntryCountGet(), 0);
    // A never-initialised manager is the same.
    FileManagerDat fresh;
    EXPECT_FALSE(fresh.ExistsCheck("Anything"));
}

TEST_F(FileManagerDatTest, ArchiveNameLongerThan260BytesIsRefused)
{
    TestSupport::AlertRecorder recorder;
    EXPECT_FALSE(archive.Init(&files, std::string(261, 'a').c_str(), HEAP_DEFAULT));
}

// Malformed archives are run in one child process. A fatal report there leaves Init through this
// exception instead of ending the child, so that the next archive can follow; Init has released
// everything before it reports.
struct FatalReport
{
    // A copy, since the alert's text need not outlive the call that the throw leaves.
    std::string text;
};

void FatalAlertThrow(const char* text, bool error)
{
    // Warnings return normally, so a reading operation may raise one without ending the work on
    // its mutant.
    if (error)
    {
        throw FatalReport{text};
    }
}

// Reads the archive's every entry by every name it may have.
void ArchiveExercise(FileManagerDat& archive, std::vector<std::string> names)
{
    // names is passed by value so that the archive's own names can join it; damage may have turned
    // them into names that are not in the caller's list.
    for (int i = 0; i < archive.EntryCountGet(); ++i)
    {
        names.push_back(archive.EntryNameGet(i));
    }
    char buffer[512];
    for (const std::string& name : names)
    {
        // Keeps Open from warning about names that a mutant has lost.
        if (!archive.ExistsCheck(name.c_str()))
        {
            continue;
        }
        File* file = archive.Open(name.c_str(), FileManager::OPEN_READ, HEAP_TEMP);
        if (!file)
        {
            continue;
        }
        // Ends because Read gives 0 at the end of the entry.
        while (file->Read(buffer, sizeof(buffer)) != 0)
        {
        }
        // Refused where the entry is shorter than 3 bytes, and the read then goes on from the end.
        // The results are not looked at: what counts is that the calls return.
        file->Seek(-3, File::FILE_ORIGIN_END);
        file->Read(buffer, sizeof(buffer));
        file->Seek(1, File::FILE_ORIGIN_BEGIN);
        file->Read(buffer, 2);
        archive.Close(file);
    }
}

// Runs each mutant through Init and every reading operation in a child process, which reports
// "mutant N" before each and "fatal N: message" for each refused one, then "done". Returns the
// child's exit status and everything it wrote to standard error.
int MutantsRun(FileManagerStdio& files, const std::string& path, const std::vector<std::string>& mutants,
               const std::vector<std::string>& names, std::string* report)
{
    int output[2];
    if (pipe(output) != 0)
    {
        return -1;
    }
    // Output still in a stdio buffer would be copied by fork and could be written twice.
    fflush(nullptr);
    pid_t child = fork();
    if (child == 0)
    {
        dup2(output[1], 2);
        close(output[0]);
        close(output[1]);
        // Takes effect in the child alone, which has its own copy of the program's memory.
        DebugAlertSet(&FatalAlertThrow);
        for (size_t i = 0; i < mutants.size(); ++i)
        {
            fprintf(stderr, "mutant %zu\n", i);
            // path has to be "mutant.dat" in the folder that files was given, because Init opens
            // the archive by that bare name.
            FileWrite(path, mutants[i]);
            FileManagerDat archive;
            try
            {
                archive.Init(&files, "mutant.dat", HEAP_DEFAULT);
            }
            catch (const FatalReport& fatal)
            {
                // No line end in the format: the alert's text brings its own.
                fprintf(stderr, "fatal %zu: %s", i, fatal.text.c_str());
                continue;
            }
            ArchiveExercise(archive, names);
            archive.Deinit();
        }
        fprintf(stderr, "done\n");
        fflush(stderr);
        // _exit leaves out exit handlers and static destructors, and it keeps the child from
        // returning into the test.
        _exit(0);
    }
    // As long as the parent holds a write end, read never reports the end of the pipe and the loop
    // below would hang.
    close(output[1]);
    char buffer[4096];
    ssize_t count;
    // The pipe is drained before the wait: a child blocked on a full pipe could not end, and
    // waitpid would wait for ever.
    while ((count = read(output[0], buffer, sizeof(buffer))) > 0)
    {
        report->append(buffer, static_cast<size_t>(count));
    }
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // This is the raw wait status, to be taken apart with WIFEXITED and WEXITSTATUS.
    return status;
}

TEST_F(FileManagerDatTest, MalformedArchivesAreFatal)
{
    // The directory key is 0, so the directory lies there in plain bytes and can be edited by
    // index.
    const std::string valid = ArchiveBuild({{"Entry", "Second", "data bytes", 0x42}}, 0x00);
    // The directory starts after the 10 data bytes and holds 6 + 7 + 13 = 26 bytes.
    const std::string data = valid.substr(0, 10);
    const std::string directory = valid.substr(10, 26);
    // Without a 0 byte, the first name would run through the whole directory.
    const std::string noTerminator(directory.size(), 'Z');
    std::string dataPastDirectory = directory;
    // The two names take bytes 0 to 12, the offset 13 to 16, the size 17 to 20. Size 11 at offset
    // 0, or offset 1 with size 10, ends at 11, one past the 10 data bytes.
    dataPastDirectory[17] = 11;
    std::string offsetPastDirectory = directory;
    offsetPastDirectory[13] = 1;
    // The first two are shorter than the 13 bytes of a trailer. 36 = 10 + 26 is where the trailer
    // begins, and the directory cut to 20 bytes ends inside the size field.
    const std::vector<std::string> malformed = {
        "",
        std::string(12, 'x'),
        data + directory + TrailerBuild(0xBABEFACF, 10, 1, 0),
        // The directory at the trailer, past the end.
        data + directory + TrailerBuild(FileManagerDat::MAGIC, 36, 1, 0),
        data + directory + TrailerBuild(FileManagerDat::MAGIC, 0xFFFFFFFF, 1, 0),
        // More records than the directory holds.
        data + directory + TrailerBuild(FileManagerDat::MAGIC, 10, 2, 0),
        data + directory + TrailerBuild(FileManagerDat::MAGIC, 10, 0xFFFFFFFF, 0),
        data + noTerminator + TrailerBuild(FileManagerDat::MAGIC, 10, 1, 0),
        data + directory.substr(0, 20) + TrailerBuild(FileManagerDat::MAGIC, 10, 1, 0),
        // Entry data that run into the directory.
        data + dataPastDirectory + TrailerBuild(FileManagerDat::MAGIC, 10, 1, 0),
        data + offsetPastDirectory + TrailerBuild(FileManagerDat::MAGIC, 10, 1, 0),
    };
    // The well-formed original is accepted.
    ArchiveOpen(valid);
    EXPECT_EQ(EntryRead("second"), "data bytes");

    std::string report;
    int status = MutantsRun(files, folder.PathGet() + "mutant.dat", malformed, {}, &report);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
    for (size_t i = 0; i < malformed.size(); ++i)
    {
        std::string expected = "fatal " + std::to_string(i) +
                               ": Error -- FileManagerDat::Init -- Failed to initialize using resource file: "
                               "mutant.dat\n";
        EXPECT_NE(report.find(expected), std::string::npos) << i;
    }

    // The fatal error ends the program with status 1.
    FileWrite(folder.PathGet() + "bad.dat", std::string(12, 'x'));
    // Runs without the throwing alert function, so the fatal error takes its normal way out.
    EXPECT_EXIT(archive.Init(&files, "bad.dat", HEAP_DEFAULT), ::testing::ExitedWithCode(1),
                "Error -- FileManagerDat::Init -- Failed to initialize using resource file: bad.dat");
    EXPECT_EXIT(archive.Init(&files, "missing.dat", HEAP_DEFAULT), ::testing::ExitedWithCode(1),
                "Error -- FileManagerDat::Init -- Unable to open resource file: missing.dat");
}

TEST_F(FileManagerDatTest, LosingTheArchiveAfterInitIsFatalOnOpen)
{
    ArchiveOpen(ArchiveBuild({{"Entry", "", "x", 0}}));
    fs::remove(folder.PathGet() + "resource.dat");
    // The directory was read by Init, but Open opens the archive file anew and so notices that it
    // is gone.
    EXPECT_EXIT(archive.Open("Entry", FileManager::OPEN_READ, HEAP_TEMP), ::testing::ExitedWithCode(1),
                "Error -- FileManagerDat::Open -- Failed to open resource file\\.");
}

// ---- Damaged archives -----------------------------------------------------------------------
TEST(FileManagerDatDeathTest, CloseAndDestructionAssert)
{
    FileManagerDat archive;
    EXPECT_DEATH(archive.Close(nullptr), "Assertion failed: \\(file\\)");
    EXPECT_DEATH(
        {
            FileDat* file = new FileDat;
            archive.Close(file);
        },
        "Assertion failed: \\(fileDat->resourceFile\\)");
    EXPECT_DEATH(archive.Init(nullptr, "x", HEAP_DEFAULT), "Assertion failed: \\(_parentFileManager\\)");
    // The archive serves here only as a parent that is not null, so that the check of the filename
    // is the one that fails.
    EXPECT_DEATH(archive.Init(&archive, nullptr, HEAP_DEFAULT), "Assertion failed: \\(_resourceFilename\\)");
    // A file without an entry answers without touching an archive.
    FileDat empty;
    char buffer[4];
    EXPECT_EQ(empty.Read(buffer, 4), 0u);
    EXPECT_FALSE(empty.Seek(0, File::FILE_ORIGIN_BEGIN));
    EXPECT_TRUE(empty.EndCheck());
    // Read, Seek and EndCheck have an answer without an entry; a size or a position has none, so
    // these two assert.
    EXPECT_DEATH(empty.SizeGet(), "Assertion failed: \\(hresource\\)");
    EXPECT_DEATH(empty.Tell(), "Assertion failed: \\(hresource\\)");
}

TEST_F(FileManagerDatTest, MutatedArchivesAreReadOrRefusedNeverCrash)
{
    const std::string original = ArchiveBuild({
        {"Scripts\\Consts.json", "CONSTS", "{\"a\": 1}", 0x21},
        {"Graphics\\A.png", "", "png bytes here", 0x9C},
        {"Empty", "E", "", 0x00},
        {"Sounds\\Jump.wav", "JUMP", "RIFF....WAVE", 0xFF},
    });
    const std::vector<std::string> names = {
        "scripts/consts.json", "consts", "graphics/a.png", "empty", "e", "sounds/jump.wav", "jump", ""};
    // The lengths of the four records' data, which puts the directory at byte 34.
    const size_t directoryStart = 8 + 14 + 0 + 12;
    ASSERT_LT(directoryStart, original.size());
    // The seed is fixed, so the number of a failing mutant means the same mutant when the same
    // build runs again.
    std::mt19937 random(20240607);
    std::vector<std::string> mutants;
    // Every truncation.
    for (size_t length = 0; length < original.size(); ++length)
    {
        mutants.push_back(original.substr(0, length));
    }
    // Flipped bits, most of them in the directory and the trailer.
    for (int i = 0; i < 250; ++i)
    {
        std::string mutant = original;
        int flips = 1 + static_cast<int>(random() % 3);
        for (int f = 0; f < flips; ++f)
        {
            // One mutant in four may change anywhere, data included; the others change from byte
            // 34 on.
            size_t low = i % 4 == 0 ? 0 : directoryStart;
            size_t index = low + random() % (mutant.size() - low);
            mutant[index] = static_cast<char>(mutant[index] ^ (1 << (random() % 8)));
        }
        mutants.push_back(mutant);
    }
    // Random trailer fields over the same bytes.
    for (int i = 0; i < 60; ++i)
    {
        // Takes off the 13 bytes of the old trailer. The new offset may lie up to 3 bytes past the
        // original's size, and the count runs from 0 to 7 where 4 is right.
        mutants.push_back(original.substr(0, original.size() - 13) +
                          TrailerBuild(i % 10 == 0 ? FileManagerDat::MAGIC_EMPTY : FileManagerDat::MAGIC,
                                       static_cast<uint32_t>(random() % (original.size() + 4)),
                                       static_cast<uint32_t>(random() % 8),
                                       static_cast<unsigned char>(random())));
    }

    std::string report;
    int status = MutantsRun(files, folder.PathGet() + "mutant.dat", mutants, names, &report);
    // Where a child ends early, the last mutant it started is the culprit.
    size_t last = report.rfind("mutant ");
    // The text searched for ends in a space, so it finds the progress lines and not the file name
    // "mutant.dat" in a fatal message.
    std::string culprit =
        last == std::string::npos ? "none" : report.substr(last, report.find('\n', last) - last);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << culprit << "\n" << report.substr(last);
    // In a build with sanitizers their reports land in the same pipe. Some only print "runtime
    // error" and let the program go on, which the exit status would not show.
    EXPECT_EQ(report.find("Sanitizer"), std::string::npos) << culprit;
    EXPECT_EQ(report.find("runtime error"), std::string::npos) << culprit;
    ASSERT_GE(report.size(), 5u);
    EXPECT_EQ(report.substr(report.size() - 5), "done\n");
    // Every refusal is the malformed-archive error, and both outcomes occur.
    int fatalCount = 0;
    for (size_t at = report.find("fatal "); at != std::string::npos; at = report.find("fatal ", at + 1))
    {
        ++fatalCount;
        // Skips "fatal N: "; the rest of the line has to be the one message allowed.
        size_t start = report.find(": ", at) + 2;
        EXPECT_EQ(report.substr(start, report.find('\n', start) - start),
                  "Error -- FileManagerDat::Init -- Failed to initialize using resource file: mutant.dat");
    }
    // Truncations below 13 bytes are bound to be refused, and mutants with the empty magic to be
    // accepted, so a count of none or all means that the run did not do its work.
    EXPECT_GT(fatalCount, 0);
    EXPECT_LT(fatalCount, static_cast<int>(mutants.size()));
}
} // namespace
