// A test that needs a process of its own runs alone in a new process of the test program, and
// what happens to it there is its outcome here.
#include "OwnProcess.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace Velmora;

namespace
{
// What the test below does in its own process when the outcome test asks ("fail", "skip",
// "crash"); it passes otherwise.
const char OWN_PROCESS_OUTCOME[] = "VELMORA_OWN_PROCESS_TEST_OUTCOME";

std::string ExecutableOf(const std::string& process)
{
    char path[4096];
    const ssize_t length = readlink(("/proc/" + process + "/exe").c_str(), path, sizeof(path) - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

TEST(OwnProcessTest, TheTestRunsInANewProcessOfTheProgram)
{
    // Asked twice, as by a fixture's set-up and then its test: one process.
    OWN_PROCESS_ENTER();
    OWN_PROCESS_ENTER();
    EXPECT_EQ(ExecutableOf(std::to_string(getppid())), ExecutableOf("self"));
    const char* outcome = getenv(OWN_PROCESS_OUTCOME);
    const std::string asked = outcome ? outcome : "";
    if (asked == "fail")
    {
        ADD_FAILURE() << "failing as asked";
    }
    else if (asked == "skip")
    {
        GTEST_SKIP();
    }
    else if (asked == "crash")
    {
        abort();
    }
}

TEST(OwnProcessTest, WhatHappensThereIsTheOutcomeHere)
{
    struct Case
    {
        const char* outcome;
        int status;
        const char* said;
    } const cases[] = {
        {"pass", 0, "\n[  PASSED  ] 1 test.\n"},
        {"fail", 1, "failed in its own process (exit status 1)"},
        {"skip", 1, "did not pass in its own process"},
        {"crash", 1, "ended by signal 6 (Aborted) in its own process"},
    };
    const std::string test = "OwnProcessTest.TheTestRunsInANewProcessOfTheProgram";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.outcome);
        std::string output;
        const int status =
            TestSupport::CommandRun(std::string(OWN_PROCESS_OUTCOME) + "=" + c.outcome + " '" +
                                        ExecutableOf("self") + "' --gtest_filter=" + test + " 2>&1",
                                    &output);
        EXPECT_EQ(status, c.status) << output;
        EXPECT_NE(output.find(c.said), std::string::npos) << output;
        int started = 0;
        for (const std::string& line : TestSupport::LinesGet(output))
        {
            started += line.find(test + " runs in a process of its own") != std::string::npos;
        }
        EXPECT_EQ(started, 1) << output;
    }
}
} // namespace
