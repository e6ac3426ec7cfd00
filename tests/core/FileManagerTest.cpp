/*
 * Drives the whole-file loaders and graphics path lookups of FileManager against fake managers, so
 * every size, read count and open or close result is chosen by the test. The loader tests count
 * opens, closes and allocations to show that a failed load releases what it took. The path tests
 * first fill GraphicsPathManager::instance with prefixes, then look names up through a manager
 * that holds its files in memory. That instance is shared by the whole process, so the fixture
 * resets it around each test.
 */
#include "Debug.h"
#include "File.h"
#include "FileManager.h"
#include "GraphicsPathManager.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

using namespace Velmora;

namespace
{
// A file whose size, read count and close result are set by the test.
class ScriptedFile : public File
{
public:
    // Delivers the smaller of the request and readCount: asking for 5 bytes with readCount 4
    // returns 4, which a loader sees as a short read. No position is kept, so a second call would
    // deliver the same count again.
    uint64_t Read(void* buffer, unsigned long size) override
    {
        uint64_t count = size < readCount ? size : readCount;
        memset(buffer, 'r', count);
        return count;
    }
    uint64_t SizeGet() override { return size; }
    int64_t Tell() override { return 0; }
    bool Seek(long long, FILE_ORIGIN) override { return true; }
    bool EndCheck() override { return false; }

    uint64_t size = 0;
    uint64_t readCount = 0;
};

// Overrides only opening, closing and the existence check, so the loaders under test are the
// inherited ones. Open hands out a new file that Close deletes; equal counts therefore also mean
// that no file object leaked.
class ScriptedFileManager : public FileManager
{
public:
    File* Open(const char*, int, HeapID) override
    {
        ScriptedFile* file = new ScriptedFile;
        file->size = size;
        file->readCount = readCount;
        ++openCount;
        return file;
    }
    bool Close(File* file) override
    {
        delete file;
        ++closeCount;
        // The file is already deleted when false is returned, so a failed close leaves the caller
        // nothing to retry or free.
        return closeResult;
    }
    bool ExistsCheck(const char*) override { return true; }

    // Copied into each file at Open, so these must be set before a load starts.
    uint64_t size = 0;
    uint64_t readCount = 0;
    bool closeResult = true;
    int openCount = 0;
    int closeCount = 0;
};

using TestSupport::CountingAllocator;

// Runs each case through the allocator, heap and text loaders, which must agree on whether the
// load succeeds.
TEST(FileManagerTest, WholeFileLoadsFailCleanly)
{
    QuibMemoryInit();
    struct Case
    {
        const char* what;
        uint64_t size;
        uint64_t readCount;
        bool closeResult;
        bool loaded;
        // Separate from loaded, because a short read or failed close is noticed only after the
        // buffer exists, while an empty or unknown size is refused before any allocation.
        bool allocates;
    };
    const Case cases[] = {
        {"complete", 5, 5, true, true, true},
        {"short read", 5, 4, true, false, true},
        {"failed close", 5, 5, false, false, true},
        {"empty", 0, 0, true, false, false},
        {"size unknown", UINT64_MAX, 0, true, false, false},
    };
    for (const Case& c : cases)
    {
        ScriptedFileManager files;
        files.size = c.size;
        files.readCount = c.readCount;
        files.closeResult = c.closeResult;
        CountingAllocator allocator;
        // 77 matches no size in the table, so finding it afterwards shows that a failed load left
        // the caller's size alone.
        unsigned long size = 77;
        void* data = files.FileLoad("name", &size, &allocator);
        EXPECT_EQ(data != nullptr, c.loaded) << c.what;
        EXPECT_EQ(size, c.loaded ? c.size : 77u) << c.what;
        EXPECT_EQ(allocator.allocations, c.allocates ? 1 : 0) << c.what;
        // Only a successful load passes ownership to the test. After a failure the loader must
        // have freed its own buffer, so the counts below match either way: 1 and 1 for the short
        // read, 0 and 0 for the empty file.
        if (data)
        {
            allocator.Deallocate(data);
        }
        EXPECT_EQ(allocator.allocations, allocator.deallocations) << c.what;

        void* block = files.FileLoad("name", &size, 8, HEAP_TEMP);
        EXPECT_EQ(block != nullptr, c.loaded) << c.what;
        // In the failing cases the pointer is null, so both unload calls must accept null as well.
        files.FileUnload(block);
        char* text = files.TextFileLoad("name", nullptr, 8, HEAP_TEMP);
        EXPECT_EQ(text != nullptr, c.loaded) << c.what;
        files.TextFileUnload(text);
        // Three loads ran, with one open and one close apiece, whatever their outcome.
        EXPECT_EQ(files.openCount, 3) << c.what;
        EXPECT_EQ(files.closeCount, 3) << c.what;
    }
}

TEST(FileManagerTest, OperationsOfLooseFilesAreNotSupportedByDefault)
{
    TestSupport::MemoryFileManager files;
    // With an entry really present, the refusals below can't be put down to a missing file.
    files.files["a"] = "a";
    EXPECT_FALSE(files.FileCheck("a"));
    EXPECT_FALSE(files.FolderCheck("a"));
    EXPECT_FALSE(files.FileRemove("a"));
    EXPECT_FALSE(files.FolderRemove("a"));
    EXPECT_FALSE(files.FileRename("b", "a"));
    EXPECT_FALSE(files.FolderRename("b", "a"));
    EXPECT_FALSE(files.FileCopy("b", "a", HEAP_TEMP));
    EXPECT_FALSE(files.FolderCreate("b"));
    EXPECT_EQ(files.FolderContentsGet("", HEAP_TEMP, HEAP_TEMP), nullptr);
    files.FolderContentsTableFree(nullptr);
    EXPECT_EQ(files.ModificationTimeGet("a"), 0);
    // The refused remove, rename and copy calls must not have touched the stored entry.
    EXPECT_EQ(files.files.size(), 1u);
}

class GraphicsPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        GraphicsPathManager::instance = GraphicsPathManager();
    }
    // Resetting here too keeps prefixes from leaking into tests outside this fixture.
    void TearDown() override { GraphicsPathManager::instance = GraphicsPathManager(); }
    TestSupport::MemoryFileManager files;
};

TEST_F(GraphicsPathTest, SetStoresPrefixesWithASlash)
{
    TestSupport::AlertRecorder recorder;
    GraphicsPathManager& paths = GraphicsPathManager::instance;
    EXPECT_EQ(paths.CountGet(), 0);
    EXPECT_EQ(paths.Get(0), nullptr);
    // Setting index 2 first raises the count to 3 and leaves slots 0 and 1 as empty strings, not
    // null. Filling a lower slot later doesn't change the count.
    paths.Set(2, "Third");
    EXPECT_EQ(paths.CountGet(), 3);
    EXPECT_STREQ(paths.Get(0), "");
    EXPECT_STREQ(paths.Get(1), "");
    EXPECT_STREQ(paths.Get(2), "Third/");
    paths.Set(0, "Graphics");
    EXPECT_EQ(paths.CountGet(), 3);
    EXPECT_STREQ(paths.Get(0), "Graphics/");
    EXPECT_EQ(paths.Get(3), nullptr);
    EXPECT_EQ(paths.Get(-1), nullptr);

    // A negative index or null path is ignored without an alert, unlike an index past the end,
    // which warns.
    paths.Set(-1, "x");
    paths.Set(1, nullptr);
    EXPECT_TRUE(recorder.alerts.empty());
    paths.Set(3, "Fourth");
    EXPECT_EQ(paths.CountGet(), 3);
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(
        recorder.alerts[0],
        "Warning -- GraphicsPathManager::Set -- pathIndex (3) is too high.  GRAPHICS_PATHS_COUNT_MAX: 3\n");

    // 258 characters and the slash fill the 260 bytes; one more does not fit.
    const std::string fits(258, 'p');
    paths.Set(1, fits.c_str());
    EXPECT_EQ(std::string(paths.Get(1)), fits + "/");
    // 259 characters, the slash and the terminator need 261 bytes. The slot ends up empty; it
    // keeps neither the earlier prefix nor a shortened one.
    paths.Set(1, (fits + "p").c_str());
    EXPECT_STREQ(paths.Get(1), "");
}

TEST_F(GraphicsPathTest, LookupsUseTheFirstPrefixThatHasTheName)
{
    files.files["Sprite.png"] = "bare";
    files.files["Graphics/Sprite.png"] = "graphics";
    files.files["Extra/Sprite.png"] = "extra";
    files.files["Extra/Only.png"] = "only";
    char found[GraphicsPathManager::GRAPHICS_PATH_SIZE];
    // No prefixes: nothing is found, not even the bare name.
    EXPECT_FALSE(files.GraphicsPathExistsCheck("Sprite.png", found, sizeof(found)));

    GraphicsPathManager::instance.Set(0, "Graphics");
    GraphicsPathManager::instance.Set(1, "Extra");
    // The output buffer is optional when only existence matters.
    EXPECT_TRUE(files.GraphicsPathExistsCheck("Sprite.png"));
    EXPECT_TRUE(files.GraphicsPathExistsCheck("Sprite.png", found, sizeof(found)));
    EXPECT_STREQ(found, "Graphics/Sprite.png");
    EXPECT_TRUE(files.GraphicsPathExistsCheck("Only.png", found, sizeof(found)));
    EXPECT_STREQ(found, "Extra/Only.png");
    EXPECT_FALSE(files.GraphicsPathExistsCheck("Missing.png", found, sizeof(found)));
    EXPECT_FALSE(files.GraphicsPathExistsCheck(nullptr));

    TestSupport::AlertRecorder recorder;
    // The file exists, but its path does not fit the caller's buffer.
    char small[10];
    // "Graphics/Sprite.png" takes 19 characters plus the terminator, twice what the buffer holds.
    EXPECT_FALSE(files.GraphicsPathExistsCheck("Sprite.png", small, sizeof(small)));

    // An empty prefix tries the bare name.
    GraphicsPathManager::instance = GraphicsPathManager();
    // Slot 0 becomes an empty prefix and is tried before slot 1, so the bare file wins although
    // "Extra/Sprite.png" exists too.
    GraphicsPathManager::instance.Set(1, "Extra");
    EXPECT_TRUE(files.GraphicsPathExistsCheck("Sprite.png", found, sizeof(found)));
    EXPECT_STREQ(found, "Sprite.png");
}

// "G/" plus 257 characters makes 259, which with the terminator fills the 260 bytes. One more
// character gets the candidate cut.
TEST_F(GraphicsPathTest, CandidatesHoldAtMost259Characters)
{
    TestSupport::AlertRecorder recorder;
    GraphicsPathManager::instance.Set(0, "G");
    const std::string fits(257, 'n');
    files.files["G/" + fits] = "x";
    // The longer file exists as well, so the failed lookup comes from the truncation and not from
    // a missing file.
    files.files["G/" + fits + "n"] = "x";
    EXPECT_TRUE(files.GraphicsPathExistsCheck(fits.c_str()));
    EXPECT_FALSE(files.GraphicsPathExistsCheck((fits + "n").c_str()));
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_NE(recorder.alerts[0].find("QuibVsnprintf -- truncation"), std::string::npos);
}

TEST_F(GraphicsPathTest, OpenWarnsWithTheRequestedName)
{
    files.files["Graphics/Font.png"] = "font";
    GraphicsPathManager::instance.Set(0, "Graphics");
    char found[GraphicsPathManager::GRAPHICS_PATH_SIZE] = {};
    File* file = files.GraphicsPathOpen("Font.png", FileManager::OPEN_READ, HEAP_TEMP, found, sizeof(found));
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(found, "Graphics/Font.png");
    char buffer[8] = {};
    // Eight bytes are requested but the file has four. The zeroed buffer supplies the terminator
    // for the string comparison.
    EXPECT_EQ(file->Read(buffer, sizeof(buffer)), 4u);
    EXPECT_STREQ(buffer, "font");
    files.Close(file);

    // Pairs an open option with its warning: 1 is worded as reading, 2 as writing.
    struct Case
    {
        int options;
        std::string expected;
    };
    const Case cases[] = {
        {1, "Warning -- FileManager::GraphicsPathOpen -- Unable to open file for reading: \"Missing.png\"\n"},
        {2, "Warning -- FileManager::GraphicsPathOpen -- Unable to open file for writing: \"Missing.png\"\n"},
    };
    for (const Case& c : cases)
    {
        // A fresh recorder per case keeps the expected alert count at one.
        TestSupport::AlertRecorder recorder;
        EXPECT_EQ(files.GraphicsPathOpen("Missing.png", c.options, HEAP_TEMP), nullptr);
        ASSERT_EQ(recorder.alerts.size(), 1u);
        EXPECT_EQ(recorder.alerts[0], c.expected);
    }

    // Found but not opened.
    TestSupport::AlertRecorder recorder;
    // The lookup still succeeds and only the open fails. The warning names "Font.png" as
    // requested, not the resolved "Graphics/Font.png".
    files.failOpen = true;
    EXPECT_EQ(files.GraphicsPathOpen("Font.png", FileManager::OPEN_READ, HEAP_TEMP), nullptr);
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(recorder.alerts[0],
              "Warning -- FileManager::GraphicsPathOpen -- Unable to open file for reading: \"Font.png\"\n");
}

TEST_F(GraphicsPathTest, FileLoadNeedsAnAllocatorAndAFileWithBytes)
{
    files.files["Graphics/Level.map"] = "map data";
    files.files["Graphics/Empty.map"] = "";
    GraphicsPathManager::instance.Set(0, "Graphics");
    CountingAllocator allocator;
    unsigned long size = 0;
    char found[GraphicsPathManager::GRAPHICS_PATH_SIZE] = {};
    // A null allocator is refused before any file is opened, which the open count of 0 confirms.
    EXPECT_EQ(files.GraphicsPathFileLoad("Level.map", &size, nullptr, HEAP_TEMP, found, sizeof(found)),
              nullptr);
    EXPECT_EQ(files.openCount, 0);

    void* data = files.GraphicsPathFileLoad("Level.map", &size, &allocator, HEAP_TEMP, found, sizeof(found));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(memcmp(data, "map data", 8), 0);
    EXPECT_STREQ(found, "Graphics/Level.map");
    allocator.Deallocate(data);

    // A recognisable value, since the failed load must leave the size unchanged.
    size = 5;
    EXPECT_EQ(files.GraphicsPathFileLoad("Empty.map", &size, &allocator, HEAP_TEMP, nullptr, 0), nullptr);
    EXPECT_EQ(size, 5u);
    // Both counts stem from the Level.map load, so the empty file caused no allocation.
    EXPECT_EQ(allocator.allocations, 1);
    EXPECT_EQ(allocator.deallocations, 1);
}
} // namespace
