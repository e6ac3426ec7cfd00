// The thread checker's run (scripts/tsan.sh --run-only) over a build folder of stand-in programs:
// a program that cannot start (the runtime's failure to map its shadow memory, exit status 66),
// one that lists no test, one that lists fewer than its filter selects and one that exits 0 without
// running the test it is given each fail the run; it passes when every program lists as many tests
// as the script expects of it and runs each, and each passes.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
TEST(TsanScriptTest, ARunThatCannotStartListsTooFewOrRunsNoneFails)
{
    // The number of tests the script expects of each program.
    const std::string script = TestSupport::FileRead(std::string(VELMORA_SOURCE_DIR) + "/scripts/tsan.sh");
    const char* const programs[] = {"coreTests", "soundTests"};
    int expected[2] = {};
    for (int i = 0; i < 2; i++)
    {
        std::smatch found;
        ASSERT_TRUE(
            std::regex_search(script, found, std::regex(std::string("\"") + programs[i] + " ([0-9]+) ")));
        expected[i] = std::stoi(found[1].str());
        ASSERT_GT(expected[i], 1);
    }
    const char* const everyTest =
        "printf 'ThreadTest.\\n'; for i in $(seq $expected); do echo \"  Test$i\"; done";
    const char* const startFailure =
        "echo 'FATAL: ThreadSanitizer: unexpected memory mapping 0x7f0000000000-0x7f0000001000'"
        "; exit 66";
    struct Case
    {
        const char* name;
        // What the stand-in does when asked for its list, and when running a test.
        std::string list, run;
        int status;
        std::vector<std::string> said;
    } const cases[] = {
        {"cannot start",
         startFailure,
         startFailure,
         1,
         {"cannot list its tests", "unexpected memory mapping"}},
        {"lists no test", "exit 0", "exit 0", 1, {"lists 0 tests", "tsan: 0 passed, 2 failed"}},
        {"lists one test",
         "printf 'ThreadTest.\\n  Starts\\n'",
         "exit 0",
         1,
         {"lists 1 tests", "fewer than"}},
        {"runs none of the tests it lists",
         everyTest,
         "printf '[==========] 0 tests from 0 test suites ran. (0 ms total)\\n[  PASSED  ] 0 tests.\\n'",
         1,
         {"ThreadTest.Test1 did not run",
          "tsan: 0 passed, " + std::to_string(expected[0] + expected[1]) + " failed"}},
        {"every test passes",
         everyTest,
         "printf '[==========] 1 test from 1 test suite ran. (0 ms total)\\n[  PASSED  ] 1 test.\\n'",
         0,
         {"tsan: " + std::to_string(expected[0] + expected[1]) + " passed, 0 failed"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::TemporaryFolder build;
        TestSupport::CommandRun("mkdir '" + build.PathGet() + "bin'");
        for (int i = 0; i < 2; i++)
        {
            const std::string path = build.PathGet() + "bin/" + programs[i];
            TestSupport::FileWrite(path, "#!/bin/bash\nexpected=" + std::to_string(expected[i]) +
                                             "\nif [ \"$1\" = --gtest_list_tests ]; then " + c.list +
                                             "; else " + c.run + "; fi\n");
            TestSupport::CommandRun("chmod +x '" + path + "'");
        }
        std::string output;
        const int status =
            TestSupport::CommandRun("TSAN_BUILD_DIR='" + build.PathGet() + "' bash '" + VELMORA_SOURCE_DIR +
                                        "/scripts/tsan.sh' --run-only 2>&1",
                                    &output);
        EXPECT_EQ(status, c.status) << output;
        for (const std::string& said : c.said)
        {
            EXPECT_NE(output.find(said), std::string::npos) << said << "\n" << output;
        }
    }
}
} // namespace
