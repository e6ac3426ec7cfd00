// The data sweep (scripts/data-sweep.py) over a small set with a stand-in datacheck, on its four
// breaks alone: each is one the game stops on or warns of, so a datacheck that calls the broken
// set sound, or names problems of other files only, fails the sweep, and so does one that ends
// by a signal; one that names each broken file passes.
#include "DataTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;

namespace
{
TEST(DataSweepScriptTest, TheFourBreaksAlwaysTriedMustEachBeNamedWithTheirFile)
{
    TestSupport::TemporaryFolder folder;
    const std::string set = folder.PathGet() + "set/";
    const char* const files[] = {"Scripts/Consts.json", "Graphics/GraphicsConsts.json",
                                 "Graphics/Vorn/Levels.json", "Graphics/Vorn/Level1.json"};
    for (const char* file : files)
    {
        TestSupport::FileWriteMaking(set + file, R"({"Count": 3, "Name": "Sweep"})");
    }
    // Names each file of the set that the copy lacks or holds changed.
    const std::string namesBroken =
        "cd '" + set +
        "' && for f in $(find . -type f | cut -c3-); do cmp -s \"$f\" \"$1/$f\" || "
        "{ echo \"$f: changed\"; broken=1; }; done; [ -z \"$broken\" ]";
    struct Case
    {
        const char* name;
        // The stand-in's body, given the copy's folder as $1.
        std::string body;
        int status;
        std::vector<std::string> said;
    } const cases[] = {
        {"calls every break sound",
         "echo \"datacheck: $1 is sound\"",
         1,
         {"Scripts/Consts.json, deleted: datacheck ended with 0, naming no problem of the file",
          "Graphics/Vorn/Level1.json, cut: datacheck ended with 0", "data-sweep: 4 breaks, 4 failed"}},
        {"names another file",
         "echo 'Graphics/Other.json: broken'; exit 1",
         1,
         {"Graphics/GraphicsConsts.json, whole null: datacheck ended with 1, naming no problem of the file",
          "data-sweep: 4 breaks, 4 failed"}},
        {"ends by a signal",
         "kill -SEGV $$",
         1,
         {"datacheck ended with -11", "data-sweep: 4 breaks, 4 failed"}},
        {"names each broken file", namesBroken, 0, {"data-sweep: 4 breaks, 0 failed"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string standIn = folder.PathGet() + "datacheck";
        TestSupport::FileWrite(standIn, "#!/bin/bash\n" + c.body + "\n");
        TestSupport::CommandRun("chmod +x '" + standIn + "'");
        std::string output;
        const int status =
            TestSupport::CommandRun("python3 '" + std::string(VELMORA_SOURCE_DIR) +
                                        "/scripts/data-sweep.py' '" + standIn + "' '" + set + "' 0 2>&1",
                                    &output);
        EXPECT_EQ(status, c.status) << output;
        for (const std::string& said : c.said)
        {
            EXPECT_NE(output.find(said), std::string::npos) << said << "\n" << output;
        }
    }
}
} // namespace
