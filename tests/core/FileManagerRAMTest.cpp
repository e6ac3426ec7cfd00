#include "Debug.h"
#include "File.h"
#include "FileManagerRAM.h"
#include "FileRAM.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

using namespace Velmora;

namespace
{
const char VERTEX_SOURCE[] = "attribute vec4 position;\nvoid main() { gl_Position = position; }\n";
const char FRAGMENT_SOURCE[] = "void main() { gl_FragColor = vec4(1.0); }\n";

const FileManagerRAMArchiveEntry ENTRIES[] = {
    {"QuibUntexturedVS.glsl", sizeof(VERTEX_SOURCE) - 1, VERTEX_SOURCE},
    {"QuibUntexturedFS.glsl", sizeof(FRAGMENT_SOURCE) - 1, FRAGMENT_SOURCE},
    {"Empty", 0, ""},
    {"", 3, "abc"},
    {"QuibUntexturedVS.glsl", 5, "later"},
};
const FileManagerRAMArchive ARCHIVE = {5, ENTRIES};

class FileManagerRAMTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        EXPECT_TRUE(files.Init(&ARCHIVE));
    }
    FileManagerRAM files;
};

TEST_F(FileManagerRAMTest, NamesMatchExactly)
{
    File* file = files.Open("QuibUntexturedVS.glsl", FileManager::OPEN_READ, HEAP_TEMP);
    ASSERT_NE(file, nullptr);
    // The first entry of a name wins.
    EXPECT_EQ(file->SizeGet(), sizeof(VERTEX_SOURCE) - 1);
    EXPECT_TRUE(files.Close(file));
    EXPECT_TRUE(files.ExistsCheck("QuibUntexturedFS.glsl"));
    EXPECT_TRUE(files.ExistsCheck(""));
    EXPECT_FALSE(files.ExistsCheck("quibuntexturedvs.glsl"));
    EXPECT_FALSE(files.ExistsCheck("QuibUntexturedVS"));
    EXPECT_FALSE(files.ExistsCheck(nullptr));

    unsigned long size = 0;
    char* text = files.TextFileLoad("QuibUntexturedFS.glsl", &size, 8, HEAP_TEMP);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, FRAGMENT_SOURCE);
    EXPECT_EQ(size, strlen(FRAGMENT_SOURCE));
    files.TextFileUnload(text);
}

TEST_F(FileManagerRAMTest, OpenWarnings)
{
    struct Case
    {
        const char* name;
        int options;
        std::string expected;
    };
    const Case cases[] = {
        {"quibuntexturedvs.glsl", 1,
         "FileManagerRAM::Open -- Unable to open file for reading: \"quibuntexturedvs.glsl\"\n"},
        {"QuibUntexturedVS.glsl", 2,
         "FileManagerRAM::Open -- invalid options (2) for file \"QuibUntexturedVS.glsl\"\n"},
        {nullptr, 1, "FileManagerRAM::Open -- filename not specified\n"},
    };
    for (const Case& c : cases)
    {
        TestSupport::AlertRecorder recorder;
        EXPECT_EQ(files.Open(c.name, c.options, HEAP_TEMP), nullptr);
        ASSERT_EQ(recorder.alerts.size(), 1u);
        EXPECT_EQ(recorder.alerts[0], "Warning -- " + c.expected);
    }
    EXPECT_FALSE(files.Close(nullptr));
    files.Deinit();
    EXPECT_FALSE(files.ExistsCheck("QuibUntexturedVS.glsl"));
}

TEST_F(FileManagerRAMTest, ReadsAndSeeksStayInTheBlock)
{
    File* file = files.Open("QuibUntexturedFS.glsl", FileManager::OPEN_READ, HEAP_TEMP);
    ASSERT_NE(file, nullptr);
    const int64_t size = static_cast<int64_t>(strlen(FRAGMENT_SOURCE));
    char buffer[128];
    EXPECT_EQ(file->Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "void");
    EXPECT_EQ(file->Tell(), 4);
    struct Case
    {
        long long offset;
        File::FILE_ORIGIN origin;
        bool result;
        int64_t position;
    };
    const Case cases[] = {
        {5, File::FILE_ORIGIN_BEGIN, true, 5},
        {2, File::FILE_ORIGIN_CURRENT, true, 7},
        // Before the start or past the end from the position: the end.
        {-8, File::FILE_ORIGIN_CURRENT, true, size},
        {0, File::FILE_ORIGIN_BEGIN, true, 0},
        {-1, File::FILE_ORIGIN_CURRENT, true, size},
        {1000, File::FILE_ORIGIN_CURRENT, true, size},
        {LLONG_MIN, File::FILE_ORIGIN_CURRENT, true, size},
        // From the end the offset is not used.
        {5, File::FILE_ORIGIN_END, true, size},
        {-5, File::FILE_ORIGIN_END, true, size},
        // A negative position from the beginning is refused.
        {3, File::FILE_ORIGIN_BEGIN, true, 3},
        {-1, File::FILE_ORIGIN_BEGIN, false, 3},
        {0, static_cast<File::FILE_ORIGIN>(3), true, 3},
        {size + 10, File::FILE_ORIGIN_BEGIN, true, size + 10},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(file->Seek(c.offset, c.origin), c.result) << c.offset << " " << c.origin;
        EXPECT_EQ(file->Tell(), c.position) << c.offset << " " << c.origin;
    }
    // Past the end a read gives nothing.
    EXPECT_TRUE(file->EndCheck());
    EXPECT_EQ(file->Read(buffer, sizeof(buffer)), 0u);
    EXPECT_TRUE(file->Seek(-3, File::FILE_ORIGIN_END));
    EXPECT_EQ(file->Read(buffer, sizeof(buffer)), 0u);
    EXPECT_TRUE(file->Seek(size - 3, File::FILE_ORIGIN_BEGIN));
    EXPECT_FALSE(file->EndCheck());
    EXPECT_EQ(file->Read(buffer, sizeof(buffer)), 3u);
    EXPECT_EQ(std::string(buffer, 3), std::string(FRAGMENT_SOURCE + size - 3, 3));
    EXPECT_TRUE(file->EndCheck());
    EXPECT_TRUE(file->ReadAsync(buffer, 4, 5));
    EXPECT_EQ(std::string(buffer, 4), "main");
    EXPECT_EQ(file->Tell(), size);
    EXPECT_TRUE(files.Close(file));
}

TEST_F(FileManagerRAMTest, EmptyBlocksAndFilesWithoutData)
{
    File* file = files.Open("Empty", FileManager::OPEN_READ, HEAP_TEMP);
    ASSERT_NE(file, nullptr);
    char buffer[4];
    EXPECT_EQ(file->Read(buffer, sizeof(buffer)), 0u);
    EXPECT_TRUE(file->EndCheck());
    EXPECT_EQ(files.FileLoad("Empty", nullptr, 8, HEAP_TEMP), nullptr);
    EXPECT_TRUE(files.Close(file));

    FileRAM unset;
    EXPECT_EQ(unset.Read(buffer, sizeof(buffer)), 0u);
    EXPECT_FALSE(unset.Seek(0, File::FILE_ORIGIN_BEGIN));
    EXPECT_TRUE(unset.EndCheck());
    EXPECT_EQ(unset.SizeGet(), 0u);
}
} // namespace
