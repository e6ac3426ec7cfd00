// The tools that write into an output folder make it when it is missing, and fail (exit 1, no
// files) when it cannot be made.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;

namespace
{
TEST(OutputFolderTest, AMissingOutputFolderIsMade)
{
    struct Case
    {
        const char* tool;
        // Arguments before and after the output folder.
        const char* before;
        const char* after;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"fontbake",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf 12",
         "Small --chars ab",
         {"Small.png", "Small.json"}},
        {"demoart", "", "", {"Backdrop.png", "Sprites.png"}},
    };
    TestSupport::TemporaryFolder folder;
    TestSupport::FileWrite(folder.PathGet() + "plain", "a file, not a folder");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tool);
        const std::string program = std::string(VELMORA_BIN_DIR) + "/" + c.tool + " " + c.before + " ";
        const std::string made = folder.PathGet() + c.tool + "/deep/Fonts";
        std::string output;
        EXPECT_EQ(TestSupport::CommandRun(program + made + " " + c.after + " 2>&1", &output), 0) << output;
        for (const std::string& file : c.files)
        {
            EXPECT_EQ(TestSupport::CommandRun("test -s " + made + "/" + file), 0) << file;
        }
        const std::string impossible = folder.PathGet() + "plain/" + c.tool;
        EXPECT_EQ(TestSupport::CommandRun(program + impossible + " " + c.after + " 2>&1", &output), 1)
            << output;
        EXPECT_NE(output.find(impossible), std::string::npos) << output;
    }
}
} // namespace
