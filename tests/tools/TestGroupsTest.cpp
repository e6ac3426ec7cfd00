// Grouped tests under CTest (tests/TestGroups.cmake, run by testgroup): a small project whose
// stand-in test program holds, one suite a group, a test that hangs, one that crashes, one that
// exits in the middle of the group and three slow tests that together run past the group's limit,
// and plain programs run whole as one test each (velmora_program_test): one that hangs, one that
// fails, one that passes. Each is named and stopped by its own limit (CTest's never ends one), or by
// the end of the whole run, and the tests of its group that did not run are named; a group or a
// program that only fails or passes says nothing more. Every test of this build runs under the
// group runner, and none may be given longer than the whole run of scripts/test.sh, which gives
// the groups its end.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
const char* const STAND_IN = R"(#include <gtest/gtest.h>
#include <csignal>
#include <cstdlib>
#include <unistd.h>
TEST(Hang, Passes) {}
TEST(Hang, Hangs) { for (;;) pause(); }
TEST(Hang, Later) {}
TEST(Crash, Passes) {}
TEST(Crash, Crashes) { raise(SIGSEGV); }
TEST(Crash, Later) {}
TEST(Crash, Last) {}
TEST(Exit, Exits) { exit(0); }
TEST(Exit, Later) {}
TEST(Slow, First) { sleep(3); }
TEST(Slow, Second) { sleep(3); }
TEST(Slow, Third) { sleep(3); }
class Fine : public testing::TestWithParam<int> {};
TEST_P(Fine, Holds) { EXPECT_EQ(GetParam(), 1); }
INSTANTIATE_TEST_SUITE_P(Values, Fine, testing::Values(1, 2));
TEST(Pass, Holds) {}
)";

// One test a limit of 6 s; a group at most 8 s.
const char* const PROJECT = R"(cmake_minimum_required(VERSION 3.25)
project(Groups CXX)
find_package(GTest REQUIRED)
enable_testing()
set(VELMORA_TEST_GROUP_SECONDS_MAX 8)
include(@SOURCE@/tests/TestGroups.cmake)
add_executable(standin standin.cpp)
target_link_libraries(standin GTest::gtest_main)
velmora_test_groups(standin GROUP_SIZE 10 PROPERTIES TIMEOUT 6)
velmora_program_test(NAME Plain.Hangs SECONDS 3 COMMAND sleep 100)
velmora_program_test(NAME Plain.Fails SECONDS 6 COMMAND false)
velmora_program_test(NAME Plain.Passes SECONDS 6 COMMAND true)
)";

TEST(TestGroupsTest, AHangOrACrashIsNamedWithTheTestsOfItsGroupNotRun)
{
    TestSupport::TemporaryFolder folder;
    const std::string source = folder.PathGet() + "project/";
    const std::string build = folder.PathGet() + "build";
    TestSupport::CommandRun("mkdir -p '" + source + "'");
    std::string project = PROJECT;
    project.replace(project.find("@SOURCE@"), 8, VELMORA_SOURCE_DIR);
    TestSupport::FileWrite(source + "CMakeLists.txt", project);
    TestSupport::FileWrite(source + "standin.cpp", STAND_IN);
    std::string output;
    const std::string cmake = std::string("'") + VELMORA_CMAKE + "'";
    ASSERT_EQ(TestSupport::CommandRun(cmake + " -S '" + source + "' -B '" + build + "' 2>&1 && " + cmake +
                                          " --build '" + build + "' 2>&1",
                                      &output),
              0)
        << output;
    const std::string ctest = cmake.substr(0, cmake.rfind('/')) + "/ctest'";
    TestSupport::CommandRun(ctest + " --test-dir '" + build + "' -j 6 --output-on-failure 2>&1", &output);

    struct Case
    {
        const char* group;
        // CTest's verdict, then what testgroup says of the group, in order.
        const char* verdict;
        std::vector<std::string> said;
    } const cases[] = {
        {"Hang", "***Failed", {"Hang.Hangs ran past its limit of 6 s: stopped", "not run: Hang.Later"}},
        {"Crash",
         "***Exception: SegFault",
         {"the program ended (signal 11, Segmentation fault) during Crash.Crashes", "not run: Crash.Later",
          "not run: Crash.Last"}},
        {"Exit", "***Failed", {"the program ended (exit status 0) during Exit.Exits", "not run: Exit.Later"}},
        {"Slow", "***Failed", {"the group ran past its limit of 8 s during Slow."}},
        {"Values/Fine", "***Failed", {}},
        {"Pass.Holds", "Passed", {}},
        {"Plain.Hangs", "***Failed", {"Plain.Hangs ran past its limit of 3 s: stopped"}},
        {"Plain.Fails", "***Failed", {}},
        {"Plain.Passes", "Passed", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.group);
        const std::regex line(std::string("Test +#[0-9]+: ") + c.group +
                              " \\.+ *([^\n]*[^ ]) +([0-9.]+) sec");
        std::smatch verdict;
        ASSERT_TRUE(std::regex_search(output, verdict, line)) << output;
        EXPECT_EQ(verdict[1].str(), c.verdict) << output;
        // Stopped by its own limit, long before CTest's (the group's 8 s and 90 s of grace).
        EXPECT_LT(std::stod(verdict[2].str()), 60.0) << output;
        size_t at = 0;
        for (const std::string& said : c.said)
        {
            at = output.find("testgroup: " + said, at);
            ASSERT_NE(at, std::string::npos) << said << "\n" << output;
        }
    }
    // A group that passes or only fails runs every test: nothing is named.
    EXPECT_EQ(output.find("testgroup: not run: Values/"), std::string::npos) << output;
    EXPECT_EQ(output.find("testgroup: not run: Pass."), std::string::npos) << output;
    // A program run whole that fails or passes is no group: nothing is named, nothing listed.
    EXPECT_EQ(output.find("Plain.Fails:"), std::string::npos) << output;
    EXPECT_EQ(output.find("during Plain.Fails"), std::string::npos) << output;
    EXPECT_EQ(output.find("during Plain.Passes"), std::string::npos) << output;
    EXPECT_EQ(output.find("Timeout"), std::string::npos) << output;

    // The whole run's end (VELMORA_TEST_RUN_END, seconds since the epoch): a group still running
    // then, without limits of its own, names the test it stops and those it did not run; one that
    // would start later does not start, and CTest names it.
    {
        SCOPED_TRACE("the whole run's end");
        const int status = TestSupport::CommandRun("VELMORA_TEST_RUN_END=$(($(date +%s) + 3)) timeout 120 '" +
                                                       build + "/testgroup' 0 0 '" + build +
                                                       "/standin' --gtest_filter='Hang.*' 2>&1",
                                                   &output);
        EXPECT_EQ(status, 1) << output;
        const size_t stopped = output.find("testgroup: the whole test run reached its end during ");
        EXPECT_NE(stopped, std::string::npos) << output;
        EXPECT_NE(output.find("testgroup: not run: Hang.Later", stopped), std::string::npos) << output;
        EXPECT_EQ(TestSupport::CommandRun("VELMORA_TEST_RUN_END=$(($(date +%s) + 3)) timeout 120 '" + build +
                                              "/testgroup' --name Plain.Sleeps 0 0 sleep 100 2>&1",
                                          &output),
                  1)
            << output;
        EXPECT_NE(output.find("testgroup: the whole test run reached its end during Plain.Sleeps: stopped"),
                  std::string::npos)
            << output;
        TestSupport::CommandRun("VELMORA_TEST_RUN_END=$(($(date +%s) - 1)) " + ctest + " --test-dir '" +
                                    build + "' -R '^Pass' --output-on-failure 2>&1",
                                &output);
        EXPECT_TRUE(std::regex_search(output, std::regex("Test +#[0-9]+: Pass.Holds \\.+ *\\*\\*\\*Failed")))
            << output;
        EXPECT_NE(output.find("testgroup: the whole test run reached its end before this group started"),
                  std::string::npos)
            << output;
    }
}

// CTest's limit of every test of this build folder lies below the time scripts/test.sh gives the
// whole run, and the run's end is given to the groups: a hang ends with its test named, not with
// the run killed.
TEST(TestGroupsTest, NoTestOfTheBuildReachesTheWholeRunsLimit)
{
    std::smatch found;
    const std::string script = TestSupport::FileRead(std::string(VELMORA_SOURCE_DIR) + "/scripts/test.sh");
    ASSERT_TRUE(std::regex_search(script, found, std::regex("\\nrun_seconds=([0-9]+)\\n"))) << script;
    const double runLimit = std::stod(found[1].str());
    EXPECT_NE(script.find("\nexport VELMORA_TEST_RUN_END="), std::string::npos) << script;
    const std::string cmake = std::string("'") + VELMORA_CMAKE + "'";
    const std::string ctest = cmake.substr(0, cmake.rfind('/')) + "/ctest'";
    std::string tests;
    ASSERT_EQ(TestSupport::CommandRun(ctest + " --test-dir '" + VELMORA_BIN_DIR + "/..' --show-only=json-v1",
                                      &tests),
              0)
        << tests;
    const std::regex timeout("\"name\"\\s*:\\s*\"TIMEOUT\",\\s*\"value\"\\s*:\\s*([0-9.]+)");
    int limited = 0;
    double longest = 0;
    for (std::sregex_iterator it(tests.begin(), tests.end(), timeout), end; it != end; ++it, ++limited)
    {
        longest = std::max(longest, std::stod((*it)[1].str()));
    }
    EXPECT_GT(limited, 10) << tests.substr(0, 2000);
    EXPECT_LT(longest, runLimit);
    // Each test's program is the group runner but the display's start and stop (and a program
    // not built yet in a partial build).
    const std::regex test(
        "\"command\"\\s*:\\s*\\[\\s*\"([^\"]*)\"[^\\]]*\\]\\s*,\\s*\"name\"\\s*:\\s*\"([^\"]+)\"");
    int commands = 0;
    for (std::sregex_iterator it(tests.begin(), tests.end(), test), end; it != end; ++it, ++commands)
    {
        const std::string program = (*it)[1].str();
        const std::string name = (*it)[2].str();
        if (name == "VelmoraDisplayStart" || name == "VelmoraDisplayStop" ||
            name.find("_NOT_BUILT") != std::string::npos)
        {
            continue;
        }
        EXPECT_EQ(program.substr(program.rfind('/') + 1), "testgroup") << name;
    }
    EXPECT_GT(commands, 10) << tests.substr(0, 2000);
}
} // namespace
