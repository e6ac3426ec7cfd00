// The resource archive's path beside the program.
#include "Platform/ResourcePath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <unistd.h>

using namespace Velmora;

// Checks the path ResourceArchivePathGet builds against the running program's own folder, and that
// a refused name or size returns false with the buffer's text unchanged.
TEST(ResourcePathTest, TheArchiveLiesUnderShareBesideTheProgramsFolder)
{
    char executable[PATH_MAX] = {};
    // readlink writes no terminator; the zeroed array and the byte held back from its size supply
    // one.
    ASSERT_GT(readlink("/proc/self/exe", executable, sizeof(executable) - 1), 0);
    std::string folder = executable;
    folder = folder.substr(0, folder.rfind('/'));

    char path[PATH_MAX];
    ASSERT_TRUE(ResourceArchivePathGet("tavelin", path, sizeof(path)));
    EXPECT_EQ(std::string(path), folder + "/../share/velmora/tavelin/resource.dat");
}

TEST(ResourcePathTest, BadNamesAndShortBuffersLeaveTheBufferAlone)
{
    const std::string untouched = "untouched";
    struct Case
    {
        const char* game;
        size_t size;
    };
    // The last name is a good one, but 8 bytes hold just "tavelin" and its terminator, not the
    // path around it.
    const Case cases[] = {{"", 512},    {nullptr, 512}, {"../etc", 512},
                          {"a/b", 512}, {"..", 512},    {"tavelin", 8}};
    for (const Case& c : cases)
    {
        char path[512];
        strcpy(path, untouched.c_str());
        EXPECT_FALSE(ResourceArchivePathGet(c.game, path, c.size)) << (c.game ? c.game : "null");
        EXPECT_EQ(std::string(path), untouched);
    }
}
