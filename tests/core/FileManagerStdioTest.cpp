#include "Debug.h"
#include "File.h"
#include "FileManagerStdio.h"
#include "FileStdio.h"
#include "Memory.h"
#include "Table.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace Velmora;
using TestSupport::FileRead;
using TestSupport::FileWrite;

namespace
{
namespace fs = std::filesystem;

// A named pipe whose size cannot be found; the returned descriptor keeps it open for writing, so
// that opening it for reading does not wait.
int FifoMake(const std::string& path)
{
    if (mkfifo(path.c_str(), 0600) != 0)
    {
        return -1;
    }
    return open(path.c_str(), O_RDWR);
}

class FileManagerStdioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        ASSERT_TRUE(files.Init(folder.PathGet().c_str()));
    }

    // The full path of a name in the temporary folder.
    std::string PathGet(const std::string& name) const { return folder.PathGet() + name; }

    TestSupport::TemporaryFolder folder;
    FileManagerStdio files;
};

// ---- Loose files ----------------------------------------------------------------------------
TEST_F(FileManagerStdioTest, RootGetsOneFinalSlashAndAtMost257Characters)
{
    struct Case
    {
        bool null;
        std::string root;
        bool result;
        std::string expected;
    };
    const std::string longest(257, 'r');
    const Case cases[] = {
        {true, "", true, ""},
        {false, "", true, ""},
        {false, "data", true, "data/"},
        {false, "data/", true, "data/"},
        {false, "/a/b", true, "/a/b/"},
        {false, longest, true, longest + "/"},
        {false, longest + "/", false, ""},
        {false, longest + "r", false, ""},
    };
    for (const Case& c : cases)
    {
        FileManagerStdio manager;
        manager.Init("previous");
        EXPECT_EQ(manager.Init(c.null ? nullptr : c.root.c_str()), c.result) << c.root;
        EXPECT_EQ(manager.RootPathGet(), c.expected) << c.root;
    }
}

TEST_F(FileManagerStdioTest, WrittenFileReadsBackWithSeeksAndSize)
{
    File* file = files.Open("data.bin", FileManager::OPEN_WRITE, HEAP_TEMP);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Write("hello world", 11), 11u);
    EXPECT_TRUE(file->Flush());
    EXPECT_TRUE(files.Close(file));
    EXPECT_EQ(FileRead(PathGet("data.bin")), "hello world");

    file = files.Open("data.bin", FileManager::OPEN_READ, HEAP_TEMP);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->SizeGet(), 11u);
    EXPECT_EQ(file->Tell(), 0);
    EXPECT_EQ(file->Write("x", 1), 0u);
    char buffer[32] = {};
    EXPECT_TRUE(file->Seek(-5, File::FILE_ORIGIN_END));
    EXPECT_EQ(file->Read(buffer, 5), 5u);
    EXPECT_EQ(std::string(buffer, 5), "world");
    // The end counts only once a read has hit it.
    EXPECT_FALSE(file->EndCheck());
    EXPECT_EQ(file->Read(buffer, 5), 0u);
    EXPECT_TRUE(file->EndCheck());
    EXPECT_TRUE(file->Seek(6, File::FILE_ORIGIN_BEGIN));
    EXPECT_TRUE(file->Seek(-2, File::FILE_ORIGIN_CURRENT));
    EXPECT_EQ(file->Tell(), 4);
    EXPECT_FALSE(file->Seek(-1, File::FILE_ORIGIN_BEGIN));
    EXPECT_EQ(file->Tell(), 4);
    // SizeGet keeps the position.
    EXPECT_EQ(file->SizeGet(), 11u);
    EXPECT_EQ(file->Tell(), 4);
    // ReadAsync reads at an offset and comes back.
    EXPECT_TRUE(file->ReadAsync(buffer, 5, 0));
    EXPECT_EQ(std::string(buffer, 5), "hello");
    EXPECT_EQ(file->Tell(), 4);
    EXPECT_TRUE(files.Close(file));

    // Read and write keeps the contents it does not overwrite.
    file = files.Open("data.bin", FileManager::OPEN_READ_WRITE, HEAP_TEMP);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Write("J", 1), 1u);
    EXPECT_TRUE(files.Close(file));
    EXPECT_EQ(FileRead(PathGet("data.bin")), "Jello world");
}

TEST_F(FileManagerStdioTest, OpenFailuresWarnWithTheFullPath)
{
    TestSupport::AlertRecorder recorder;
    EXPECT_EQ(files.Open("missing", FileManager::OPEN_READ, HEAP_TEMP), nullptr);
    EXPECT_EQ(files.Open("missing", FileManager::OPEN_READ_WRITE, HEAP_TEMP), nullptr);
    EXPECT_EQ(files.Open("no/such/folder", FileManager::OPEN_WRITE, HEAP_TEMP), nullptr);
    EXPECT_EQ(files.Open("data", 4, HEAP_TEMP), nullptr);
    EXPECT_EQ(files.Open("data", 0, HEAP_TEMP), nullptr);
    EXPECT_FALSE(fs::exists(PathGet("missing")));
    // The first warning is alerted; the recorder sees only it, the log would hold all.
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(recorder.alerts[0], "Warning -- FileManagerStdio::Open -- Unable to open file for reading: \"" +
                                      PathGet("missing") + "\"\n");
}

TEST_F(FileManagerStdioTest, OpenWarningTexts)
{
    struct Case
    {
        const char* name;
        int options;
        std::string expected;
    };
    const Case cases[] = {
        {"missing", 3,
         "FileManagerStdio::Open -- Unable to open file for writing: \"" + PathGet("missing") + "\"\n"},
        {"a/b", 2, "FileManagerStdio::Open -- Unable to open file for writing: \"" + PathGet("a/b") + "\"\n"},
        {"data", 4, "FileManagerStdio::Open -- invalid options (4) for file \"data\"\n"},
    };
    for (const Case& c : cases)
    {
        TestSupport::AlertRecorder recorder;
        EXPECT_EQ(files.Open(c.name, c.options, HEAP_TEMP), nullptr);
        ASSERT_EQ(recorder.alerts.size(), 1u);
        EXPECT_EQ(recorder.alerts[0], "Warning -- " + c.expected);
    }
}

TEST_F(FileManagerStdioTest, FullPathsHoldAtMost260Characters)
{
    TestSupport::AlertRecorder recorder;
    const std::string root = folder.PathGet();
    // A folder, then a file name that brings the full path to 260 or 261 characters.
    const std::string sub(200, 'd');
    fs::create_directory(PathGet(sub));
    const std::string fits = sub + "/" + std::string(260 - root.size() - sub.size() - 1, 'f');
    const std::string tooLong = fits + "g";
    ASSERT_EQ((root + fits).size(), 260u);
    FileWrite(root + fits, "x");
    FileWrite(root + tooLong, "x");

    EXPECT_TRUE(files.ExistsCheck(fits.c_str()));
    EXPECT_TRUE(files.FileCheck(fits.c_str()));
    File* file = files.Open(fits.c_str(), FileManager::OPEN_READ, HEAP_TEMP);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(files.Close(file));

    EXPECT_FALSE(files.ExistsCheck(tooLong.c_str()));
    EXPECT_FALSE(files.FileCheck(tooLong.c_str()));
    EXPECT_EQ(files.Open(tooLong.c_str(), FileManager::OPEN_READ, HEAP_TEMP), nullptr);
    EXPECT_EQ(files.ModificationTimeGet(tooLong.c_str()), 0);
    EXPECT_FALSE(files.FileRemove(tooLong.c_str()));
    EXPECT_TRUE(fs::exists(root + tooLong));
    ASSERT_FALSE(recorder.alerts.empty());
    EXPECT_NE(recorder.alerts[0].find("QuibVsnprintf -- truncation"), std::string::npos);

    // Folder listings form their path in 260 bytes: 259 characters at most.
    const std::string listed = sub + "/" + std::string(259 - root.size() - sub.size() - 1, 'l');
    fs::create_directory(root + listed);
    fs::create_directory(root + listed + "m");
    FolderContentsTable* table = files.FolderContentsGet(listed.c_str(), HEAP_TEMP, HEAP_TEMP);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->SizeGet(), 0);
    files.FolderContentsTableFree(table);
    EXPECT_EQ(files.FolderContentsGet((listed + "m").c_str(), HEAP_TEMP, HEAP_TEMP), nullptr);
}

TEST_F(FileManagerStdioTest, UnsafeNamesAreRefusedByEveryOperation)
{
    TestSupport::AlertRecorder recorder;
    // A file beside the root that a name must not reach.
    fs::create_directory(PathGet("root"));
    FileWrite(PathGet("secret"), "secret");
    FileWrite(PathGet("root/inside"), "inside");
    FileManagerStdio rooted;
    ASSERT_TRUE(rooted.Init(PathGet("root").c_str()));
    const std::string absolute = PathGet("secret");
    const char* unsafe[] = {"../secret", "..",          "a/../../secret",
                            "inside/..", "./../secret", absolute.c_str()};
    for (const char* name : unsafe)
    {
        EXPECT_FALSE(rooted.ExistsCheck(name)) << name;
        EXPECT_FALSE(rooted.FileCheck(name)) << name;
        EXPECT_FALSE(rooted.FolderCheck(name)) << name;
        EXPECT_EQ(rooted.Open(name, FileManager::OPEN_READ, HEAP_TEMP), nullptr) << name;
        EXPECT_EQ(rooted.Open(name, FileManager::OPEN_WRITE, HEAP_TEMP), nullptr) << name;
        EXPECT_EQ(rooted.FileLoad(name, nullptr, 8, HEAP_TEMP), nullptr) << name;
        EXPECT_EQ(rooted.ModificationTimeGet(name), 0) << name;
        EXPECT_EQ(rooted.FolderContentsGet(name, HEAP_TEMP, HEAP_TEMP), nullptr) << name;
        EXPECT_FALSE(rooted.FolderCreate(name)) << name;
        EXPECT_FALSE(rooted.FileRename(name, "inside")) << name;
        EXPECT_FALSE(rooted.FileRename("inside2", name)) << name;
        EXPECT_FALSE(rooted.FileCopy(name, "inside", HEAP_TEMP)) << name;
        EXPECT_FALSE(rooted.FileCopy("copy", name, HEAP_TEMP)) << name;
        EXPECT_FALSE(rooted.FileRemove(name)) << name;
        EXPECT_FALSE(rooted.FolderRemove(name)) << name;
    }
    EXPECT_EQ(FileRead(PathGet("secret")), "secret");
    EXPECT_EQ(FileRead(PathGet("root/inside")), "inside");
    EXPECT_FALSE(fs::exists(PathGet("root/copy")));
    ASSERT_FALSE(recorder.alerts.empty());
    EXPECT_EQ(recorder.alerts[0],
              "Warning -- FileManagerStdio::RootPathApply -- unsafe name refused: \"../secret\"\n");

    // Dots that are not a ".." component are ordinary names.
    for (const char* name : {"..a", "a..", "...", ".hidden", "a/./b..c"})
    {
        fs::create_directories(fs::path(PathGet("root/") + name).parent_path());
        FileWrite(PathGet("root/") + name, name);
        EXPECT_TRUE(rooted.FileCheck(name)) << name;
    }

    // Without a root, absolute names are used as they are; ".." stays refused.
    FileManagerStdio unrooted;
    EXPECT_TRUE(unrooted.FileCheck(absolute.c_str()));
    EXPECT_FALSE(unrooted.FileCheck((PathGet("root") + "/../secret").c_str()));
    EXPECT_FALSE(unrooted.ExistsCheck(nullptr));
}

TEST_F(FileManagerStdioTest, ChecksTellFilesFromFolders)
{
    FileWrite(PathGet("file"), "x");
    fs::create_directory(PathGet("folder"));
    struct Case
    {
        const char* name;
        bool exists;
        bool file;
        bool folder;
    };
    const Case cases[] = {
        {"file", true, true, false},      {"folder", true, false, true}, {"folder/", true, false, true},
        {"missing", false, false, false}, {"", true, false, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(files.ExistsCheck(c.name), c.exists) << c.name;
        EXPECT_EQ(files.FileCheck(c.name), c.file) << c.name;
        EXPECT_EQ(files.FolderCheck(c.name), c.folder) << c.name;
    }
}

TEST_F(FileManagerStdioTest, FoldersAreMadeWithMode0700AndRemovedWhenEmpty)
{
    EXPECT_TRUE(files.FolderCreate("made"));
    struct stat status;
    ASSERT_EQ(stat(PathGet("made").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_FALSE(files.FolderCreate("made"));
    EXPECT_FALSE(files.FolderCreate("no/parent"));

    FileWrite(PathGet("made/file"), "x");
    EXPECT_FALSE(files.FolderRemove("made"));
    EXPECT_FALSE(files.FileRemove("missing"));
    EXPECT_TRUE(files.FileRemove("made/file"));
    EXPECT_FALSE(fs::exists(PathGet("made/file")));
    EXPECT_TRUE(files.FolderRemove("made"));
    EXPECT_FALSE(fs::exists(PathGet("made")));
}

TEST_F(FileManagerStdioTest, RenameTakesTheNewNameFirst)
{
    FileWrite(PathGet("old"), "contents");
    EXPECT_TRUE(files.FileRename("new", "old"));
    EXPECT_FALSE(fs::exists(PathGet("old")));
    EXPECT_EQ(FileRead(PathGet("new")), "contents");
    // Swapped arguments rename the other way.
    EXPECT_TRUE(files.FileRename("old", "new"));
    EXPECT_EQ(FileRead(PathGet("old")), "contents");
    EXPECT_FALSE(fs::exists(PathGet("new")));
    EXPECT_FALSE(files.FileRename("other", "missing"));

    fs::create_directory(PathGet("folder"));
    FileWrite(PathGet("folder/inner"), "inner");
    EXPECT_TRUE(files.FolderRename("moved", "folder"));
    EXPECT_EQ(FileRead(PathGet("moved/inner")), "inner");
}

TEST_F(FileManagerStdioTest, SaveThroughATemporaryFileReplacesTheOldOneWhole)
{
    FileWrite(PathGet("Settings.json"), "old document");
    File* file = files.Open("Settings.json.tmp", FileManager::OPEN_WRITE, HEAP_TEMP);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Write("new document", 12), 12u);
    // Until the rename the old file is untouched.
    EXPECT_EQ(FileRead(PathGet("Settings.json")), "old document");
    ASSERT_TRUE(files.Close(file));
    EXPECT_TRUE(files.FileRename("Settings.json", "Settings.json.tmp"));
    EXPECT_EQ(FileRead(PathGet("Settings.json")), "new document");
    EXPECT_FALSE(fs::exists(PathGet("Settings.json.tmp")));
}

TEST_F(FileManagerStdioTest, WritesThatCannotReachTheDiskMakeCloseFail)
{
    if (access("/dev/full", W_OK) != 0)
    {
        GTEST_SKIP() << "no /dev/full";
    }
    FileManagerStdio unrooted;
    File* file = unrooted.Open("/dev/full", FileManager::OPEN_WRITE, HEAP_TEMP);
    ASSERT_NE(file, nullptr);
    // The bytes are buffered; writing them out fails at close.
    file->Write("abc", 3);
    EXPECT_FALSE(unrooted.Close(file));

    FileWrite(PathGet("source"), std::string(20000, 's'));
    EXPECT_FALSE(unrooted.FileCopy("/dev/full", PathGet("source").c_str(), HEAP_TEMP));
}

TEST_F(FileManagerStdioTest, CopyCopiesEveryByteOrReportsFailure)
{
    std::string contents;
    for (int i = 0; i < 20000; ++i)
    {
        contents += static_cast<char>(i * 7);
    }
    FileWrite(PathGet("source"), contents);
    EXPECT_TRUE(files.FileCopy("copy", "source", HEAP_TEMP));
    EXPECT_TRUE(FileRead(PathGet("copy")) == contents);

    FileWrite(PathGet("empty"), "");
    EXPECT_TRUE(files.FileCopy("emptyCopy", "empty", HEAP_TEMP));
    EXPECT_EQ(FileRead(PathGet("emptyCopy")), "");

    TestSupport::AlertRecorder recorder;
    EXPECT_FALSE(files.FileCopy("copy2", "missing", HEAP_TEMP));
    EXPECT_FALSE(fs::exists(PathGet("copy2")));
    fs::create_directory(PathGet("folder"));
    EXPECT_FALSE(files.FileCopy("folder", "source", HEAP_TEMP));

    // A source whose size cannot be found stops the copy at once.
    int writer = FifoMake(PathGet("pipe"));
    EXPECT_FALSE(files.FileCopy("pipeCopy", "pipe", HEAP_TEMP));
    close(writer);
}

TEST_F(FileManagerStdioTest, FolderContentsListEveryEntryButDots)
{
    fs::create_directory(PathGet("list"));
    fs::create_directory(PathGet("list/sub"));
    FileWrite(PathGet("list/a.txt"), "a");
    FileWrite(PathGet("list/.hidden"), "h");
    FileWrite(PathGet("list/sub/deeper"), "d");
    FolderContentsTable* table = files.FolderContentsGet("list", HEAP_TEMP, HEAP_DEFAULT);
    ASSERT_NE(table, nullptr);
    std::set<std::string> names;
    for (int i = 0; i < table->SizeGet(); ++i)
    {
        names.insert((*table)[i]);
    }
    EXPECT_EQ(table->SizeGet(), 3);
    EXPECT_EQ(names, (std::set<std::string>{"a.txt", ".hidden", "sub"}));
    files.FolderContentsTableFree(table);
    files.FolderContentsTableFree(nullptr);

    EXPECT_EQ(files.FolderContentsGet("missing", HEAP_TEMP, HEAP_TEMP), nullptr);
    EXPECT_EQ(files.FolderContentsGet("list/a.txt", HEAP_TEMP, HEAP_TEMP), nullptr);
    EXPECT_EQ(files.FolderContentsGet(nullptr, HEAP_TEMP, HEAP_TEMP), nullptr);

    // The empty name without a root lists the working folder.
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
    ASSERT_EQ(chdir(PathGet("list").c_str()), 0);
    FileManagerStdio unrooted;
    table = unrooted.FolderContentsGet("", HEAP_TEMP, HEAP_TEMP);
    EXPECT_EQ(chdir(previous), 0);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->SizeGet(), 3);
    unrooted.FolderContentsTableFree(table);
}

TEST_F(FileManagerStdioTest, ModificationTimeInSecondsOrZero)
{
    FileWrite(PathGet("dated"), "x");
    struct timeval times[2] = {{1234567890, 0}, {1234567890, 500000}};
    ASSERT_EQ(utimes(PathGet("dated").c_str(), times), 0);
    EXPECT_EQ(files.ModificationTimeGet("dated"), 1234567890);
    EXPECT_EQ(files.ModificationTimeGet("missing"), 0);
}

TEST_F(FileManagerStdioTest, WholeFileLoads)
{
    TestSupport::AlertRecorder recorder;
    FileWrite(PathGet("ten"), "0123456789");
    unsigned long size = 99;
    char* text = files.TextFileLoad("ten", &size, 8, HEAP_TEMP);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(theMemory->AllocationSizeGet(text), 11u);
    EXPECT_STREQ(text, "0123456789");
    files.TextFileUnload(text);

    void* data = files.FileLoad("ten", &size, 64, HEAP_TEMP);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(data) % 64, 0u);
    EXPECT_EQ(theMemory->AllocationSizeGet(data), 10u);
    EXPECT_EQ(memcmp(data, "0123456789", 10), 0);
    files.FileUnload(data);

    // An empty file is not loaded and the size is left alone.
    FileWrite(PathGet("empty"), "");
    size = 99;
    EXPECT_EQ(files.FileLoad("empty", &size, 8, HEAP_TEMP), nullptr);
    EXPECT_EQ(files.TextFileLoad("empty", &size, 8, HEAP_TEMP), nullptr);
    EXPECT_EQ(size, 99u);
    EXPECT_TRUE(recorder.alerts.empty());

    EXPECT_EQ(files.FileLoad("missing", &size, 8, HEAP_TEMP), nullptr);
    EXPECT_EQ(recorder.alerts.size(), 1u);

    // A size that cannot be found is a failure, not a huge file.
    int writer = FifoMake(PathGet("pipe"));
    ASSERT_EQ(write(writer, "data", 4), 4);
    EXPECT_EQ(files.FileLoad("pipe", &size, 8, HEAP_TEMP), nullptr);
    EXPECT_EQ(files.TextFileLoad("pipe", &size, 8, HEAP_TEMP), nullptr);
    EXPECT_EQ(size, 99u);
    close(writer);
}

TEST_F(FileManagerStdioTest, TextIsCutAtItsFirstMalformedCharacter)
{
    struct Case
    {
        std::string contents;
        std::string expected;
        bool warns;
    };
    const Case cases[] = {
        {"abcd\xC3\xA9xyz", "abcd\xC3\xA9xyz", false},
        // The first two bytes of a three-byte character at the end.
        {"abcdefgh\xE2\x82", "abcdefgh", true},
        {"abc\xE9"
         "defghi",
         "abc", true},
    };
    for (const Case& c : cases)
    {
        TestSupport::AlertRecorder recorder;
        FileWrite(PathGet("text"), c.contents);
        unsigned long size = 0;
        char* text = files.TextFileLoad("text", &size, 8, HEAP_TEMP);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(size, c.contents.size());
        EXPECT_EQ(std::string(text), c.expected);
        EXPECT_EQ(!recorder.alerts.empty(), c.warns);
        files.TextFileUnload(text);
    }
}

using TestSupport::CountingAllocator;

TEST_F(FileManagerStdioTest, LoadIntoAnAllocator)
{
    FileWrite(PathGet("data"), "abc");
    CountingAllocator allocator;
    unsigned long size = 0;
    void* data = files.FileLoad("data", &size, &allocator);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(memcmp(data, "abc", 3), 0);
    allocator.Deallocate(data);
    TestSupport::AlertRecorder recorder;
    int writer = FifoMake(PathGet("pipe"));
    EXPECT_EQ(files.FileLoad("pipe", &size, &allocator), nullptr);
    close(writer);
    EXPECT_EQ(files.FileLoad("missing", &size, &allocator), nullptr);
    EXPECT_EQ(allocator.allocations, allocator.deallocations);
}

TEST(FileManagerStdioDeathTest, CloseAssertsAnOpenFileOfItsOwnKind)
{
    FileManagerStdio files;
    EXPECT_DEATH(files.Close(nullptr), "Assertion failed: \\(file\\)");
    TestSupport::MemoryFileManager memory;
    memory.files["x"] = "x";
    File* foreign = memory.Open("x", FileManager::OPEN_READ, HEAP_TEMP);
    EXPECT_DEATH(files.Close(foreign), "Assertion failed: \\(fileStdio\\)");
    memory.Close(foreign);
    EXPECT_DEATH(
        {
            FileStdio* closed = new FileStdio;
            files.Close(closed);
        },
        "Assertion failed: \\(fileStdio->fileHandle\\)");
    EXPECT_DEATH(
        {
            FileStdio open;
            open.fileHandle = stdin;
        },
        "Assertion failed: \\(!fileHandle\\)");
}

class PersistenceTest : public FileManagerStdioTest
{
protected:
    void TearDown() override { theFilesPersistence = nullptr; }
    FileManagerStdio saveFolder;
};

// ---- The save folder ------------------------------------------------------------------------
TEST_F(PersistenceTest, MakesTheThreeFoldersAndRootsTheManager)
{
    const std::string base = PathGet("Application Data");
    ASSERT_TRUE(FileManagerStdio::PersistenceFileManagerInit(&saveFolder, base.c_str(), "Developer", "Game"));
    EXPECT_EQ(theFilesPersistence, &saveFolder);
    EXPECT_EQ(std::string(saveFolder.RootPathGet()), base + "/Developer/Game/");
    for (const std::string& path : {base, base + "/Developer", base + "/Developer/Game"})
    {
        struct stat status;
        ASSERT_EQ(stat(path.c_str(), &status), 0) << path;
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0700u) << path;
    }
    // Once everything exists nothing is made and the result is the same.
    FileWrite(base + "/Developer/Game/kept", "kept");
    FileManagerStdio again;
    ASSERT_TRUE(FileManagerStdio::PersistenceFileManagerInit(&again, base.c_str(), "Developer", "Game"));
    EXPECT_EQ(theFilesPersistence, &again);
    EXPECT_EQ(std::string(again.RootPathGet()), base + "/Developer/Game/");
    EXPECT_TRUE(again.FileCheck("kept"));
}

// A folder that cannot be made is told once, at once, even after other warnings: the folder and
// the system's reason; the saves of the run say no more.
TEST_F(PersistenceTest, FailuresLeaveNoSaveFolderAndAreToldOnceNamingTheFolderAndWhy)
{
    FileWrite(PathGet("file"), "x");
    struct Case
    {
        std::string base;
        std::string parent;
        std::string game;
        std::string warning;
    };
    const std::string init = "FileManagerStdio::PersistenceFileManagerInit -- Failed to create the ";
    const std::string lost = "; nothing is saved\n";
    const Case cases[] = {
        {PathGet("file/base"), "Developer", "Game",
         init + "grandparent of the game's persistence folder: \"" + PathGet("file/base") +
             "\" (Not a directory)" + lost},
        {PathGet("missing/base"), "Developer", "Game",
         init + "grandparent of the game's persistence folder: \"" + PathGet("missing/base") +
             "\" (No such file or directory)" + lost},
        {PathGet(""), "file/x", "Game",
         init + "parent of the game's persistence folder: \"" + PathGet("") + "/file/x\" (Not a directory)" +
             lost},
        {PathGet(""), "file", "Game",
         init + "parent of the game's persistence folder: \"" + PathGet("") + "/file\" (File exists)" + lost},
        {PathGet(""), "ok", "file/x",
         init + "the game's persistence folder: \"" + PathGet("") +
             "/ok/file/x\" (No such file or directory)" + lost},
    };
    for (const Case& c : cases)
    {
        TestSupport::AlertRecorder recorder;
        WarningPrintf("PersistenceTest -- an earlier warning\n");
        theFilesPersistence = &files;
        EXPECT_FALSE(FileManagerStdio::PersistenceFileManagerInit(&saveFolder, c.base.c_str(),
                                                                  c.parent.c_str(), c.game.c_str()));
        EXPECT_EQ(theFilesPersistence, nullptr);
        FileManagerStdio::PersistenceMissingWarn();
        FileManagerStdio::PersistenceMissingWarn();
        ASSERT_EQ(recorder.alerts.size(), 2u) << c.base;
        EXPECT_EQ(recorder.alerts[1], "Warning -- " + c.warning);
    }
    // Folders made before the failure stay.
    EXPECT_TRUE(fs::is_directory(PathGet("ok")));
    TestSupport::AlertRecorder recorder;
    // With a save folder nothing is said.
    ASSERT_TRUE(FileManagerStdio::PersistenceFileManagerInit(&saveFolder, PathGet("base").c_str(),
                                                             "Developer", "Game"));
    FileManagerStdio::PersistenceMissingWarn();
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(PersistenceTest, PathsTooLongForARootLeaveNoSaveFolder)
{
    TestSupport::AlertRecorder recorder;
    // Full save paths of 258 to 260 characters fit the path buffer but not a root.
    for (size_t length : {257u, 258u, 260u, 261u})
    {
        const std::string base = PathGet("p" + std::to_string(length));
        const std::string parent = "d";
        const std::string game(length - base.size() - parent.size() - 2, 'g');
        ASSERT_EQ((base + "/" + parent + "/" + game).size(), length);
        theFilesPersistence = &files;
        bool result = FileManagerStdio::PersistenceFileManagerInit(&saveFolder, base.c_str(), parent.c_str(),
                                                                   game.c_str());
        EXPECT_EQ(result, length <= 257) << length;
        EXPECT_EQ(theFilesPersistence, length <= 257 ? &saveFolder : nullptr) << length;
        if (!result)
        {
            EXPECT_STREQ(saveFolder.RootPathGet(), "");
            // Not told at the set-up: the first save tells, once.
            recorder.alerts.clear();
            FileManagerStdio::PersistenceMissingWarn();
            FileManagerStdio::PersistenceMissingWarn();
            ASSERT_EQ(recorder.alerts.size(), 1u) << length;
            // Named cut when it does not fit a path.
            const std::string named =
                (base + "/" + parent + "/" + game).substr(0, FileManagerStdio::PATH_SIZE - 1);
            EXPECT_EQ(recorder.alerts[0],
                      "Warning -- FileManagerStdio -- Nothing is saved: the save folder \"" + named +
                          "\" could not be made (its path is too long)\n");
        }
    }
}

TEST(PersistenceDeathTest, NullArgumentsAreAssertionFailures)
{
    FileManagerStdio manager;
    EXPECT_DEATH(FileManagerStdio::PersistenceFileManagerInit(nullptr, "a", "b", "c"),
                 "\\(fileManagerPersistence\\)");
    EXPECT_DEATH(FileManagerStdio::PersistenceFileManagerInit(&manager, nullptr, "b", "c"),
                 "\\(rootPersistencePath\\)");
    EXPECT_DEATH(FileManagerStdio::PersistenceFileManagerInit(&manager, "a", nullptr, "c"),
                 "\\(parentFolderName\\)");
    EXPECT_DEATH(FileManagerStdio::PersistenceFileManagerInit(&manager, "a", "b", nullptr), "\\(gameName\\)");
}

// Sets environment variables for a test and puts the old values back.
class EnvironmentKeep
{
public:
    explicit EnvironmentKeep(std::vector<std::string> names) : names(std::move(names))
    {
        for (const std::string& name : this->names)
        {
            const char* value = getenv(name.c_str());
            values.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~EnvironmentKeep()
    {
        for (size_t i = 0; i < names.size(); ++i)
        {
            Set(names[i].c_str(), values[i] ? values[i]->c_str() : nullptr);
        }
    }
    static void Set(const char* name, const char* value)
    {
        if (value)
        {
            setenv(name, value, 1);
        }
        else
        {
            unsetenv(name);
        }
    }

private:
    std::vector<std::string> names;
    std::vector<std::optional<std::string>> values;
};

TEST(PersistenceRootTest, DataHomeElseLocalShareInHomeWithEveryMissingFolderMade)
{
    TestSupport::TemporaryFolder folder;
    const std::string root = folder.PathGet();
    EnvironmentKeep keep({"XDG_DATA_HOME", "HOME"});
    struct Case
    {
        const char* dataHome; // null: unset
        std::string home;
        std::string expected;
        std::vector<std::string> made;
    };
    const std::string relative = "relative/data";
    const Case cases[] = {
        {nullptr, root + "one", root + "one/.local/share", {root + "one/.local", root + "one/.local/share"}},
        {relative.c_str(), root + "two", root + "two/.local/share", {root + "two/.local/share"}},
        {"", root + "three", root + "three/.local/share", {root + "three/.local/share"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        EnvironmentKeep::Set("XDG_DATA_HOME", c.dataHome);
        EnvironmentKeep::Set("HOME", c.home.c_str());
        char buffer[FileManagerStdio::FOLDER_PATH_SIZE];
        ASSERT_TRUE(FileManagerStdio::PersistenceRootPathGet(buffer, sizeof(buffer)));
        EXPECT_EQ(std::string(buffer), c.expected);
        for (const std::string& path : c.made)
        {
            struct stat status;
            ASSERT_EQ(stat(path.c_str(), &status), 0) << path;
            EXPECT_TRUE(S_ISDIR(status.st_mode));
            EXPECT_EQ(status.st_mode & 0777, 0700u) << path;
        }
    }
    // An absolute data home is used as it is, its missing folders made.
    const std::string dataHome = root + "a/b/data";
    EnvironmentKeep::Set("XDG_DATA_HOME", dataHome.c_str());
    char buffer[FileManagerStdio::FOLDER_PATH_SIZE];
    ASSERT_TRUE(FileManagerStdio::PersistenceRootPathGet(buffer, sizeof(buffer)));
    EXPECT_EQ(std::string(buffer), dataHome);
    EXPECT_TRUE(fs::is_directory(dataHome));
    // A data home under a file cannot be made: the path is still given, for the save folder's
    // own check to report.
    FileWrite(root + "file", "x");
    EnvironmentKeep::Set("XDG_DATA_HOME", (root + "file/data").c_str());
    ASSERT_TRUE(FileManagerStdio::PersistenceRootPathGet(buffer, sizeof(buffer)));
    EXPECT_EQ(std::string(buffer), root + "file/data");
}

// The log written into a real save folder.
class LogFileTest : public PersistenceTest
{
protected:
    void SetUp() override
    {
        PersistenceTest::SetUp();
        DebugDeinit();
        ASSERT_TRUE(FileManagerStdio::PersistenceFileManagerInit(&saveFolder, PathGet("save").c_str(),
                                                                 "Developer", "Game"));
        logPath = PathGet("save/Developer/Game/Log.txt");
    }
    void TearDown() override
    {
        DebugDeinit();
        PersistenceTest::TearDown();
    }
    std::string logPath;
};

// ---- The log file ---------------------------------------------------------------------------
TEST_F(LogFileTest, WarningsAreLoggedInOrderAndAFreshRunEmptiesTheLog)
{
    FileWrite(logPath, "previous run\n");
    TestSupport::AlertRecorder recorder;
    DebugInit();
    EXPECT_EQ(FileRead(logPath), "");
    DebugPrintf("not logged\n");
    WarningPrintf("first %d\n", 1);
    WarningPrintf("second\n");
    DebugDeinit();
    EXPECT_EQ(FileRead(logPath), "first 1\nsecond\n");
    EXPECT_EQ(recorder.alerts.size(), 1u);
}

TEST_F(LogFileTest, FileWarningsReachTheLog)
{
    TestSupport::AlertRecorder recorder;
    DebugInit();
    EXPECT_EQ(saveFolder.Open("missing", FileManager::OPEN_READ, HEAP_TEMP), nullptr);
    DebugDeinit();
    EXPECT_EQ(FileRead(logPath), "FileManagerStdio::Open -- Unable to open file for reading: \"" +
                                     PathGet("save/Developer/Game/missing") + "\"\n");
}

TEST_F(LogFileTest, AnErrorIsTheLastLineOfTheLog)
{
    EXPECT_EXIT(
        {
            DebugInit();
            WarningPrintf("before\n");
            ErrorPrintf("fatal %s\n", "end");
        },
        ::testing::ExitedWithCode(1), "Error -- fatal end");
    EXPECT_EQ(FileRead(logPath), "before\nfatal end\n");
}
} // namespace
