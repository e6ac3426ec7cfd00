/*
 * Lets a test run alone in a fresh process of the same test program. In the first process
 * OwnProcessEnter starts that run, waits for it and returns false, so the caller should leave its
 * body; in the new process an environment variable names the test, and the same call returns true,
 * so the body runs there. The new process's output comes back through a pipe and is printed with a
 * mark, and its result is turned into a failure here when it did not pass.
 */
#include "OwnProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Velmora
{
namespace TestSupport
{
namespace
{
// Names the test a process was made for.
const char OWN_PROCESS_VARIABLE[] = "VELMORA_TEST_OWN_PROCESS";
// Marks each line of that process's output.
const char OWN_PROCESS_MARK[] = "  | ";

// The last run of a test that was sent to a process of its own: its test and start.
const testing::TestInfo* ownProcessTest = nullptr;
testing::TimeInMillis ownProcessStart = 0;

std::string OwnProcessTestName(const testing::TestInfo& test)
{
    return std::string(test.test_suite_name()) + "." + test.name();
}

std::string OwnProcessProgramGet()
{
    char path[4096];
    // readlink writes no closing zero, so the string is built from the length. On failure the
    // result is empty and errno is left for the caller's message.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// Writes the output read so far, a marked line at a time; keeps a line not yet ended.
void OwnProcessOutputPass(std::string* pending, bool all)
{
    size_t start = 0;
    // With "ab\ncd" pending, "ab" is printed with its mark and "cd" stays until its line ends or
    // all is set.
    for (size_t end; (end = pending->find('\n', start)) != std::string::npos; start = end + 1)
    {
        printf("%s%s\n", OWN_PROCESS_MARK, pending->substr(start, end - start).c_str());
    }
    pending->erase(0, start);
    if (all && !pending->empty())
    {
        printf("%s%s\n", OWN_PROCESS_MARK, pending->c_str());
        pending->clear();
    }
    fflush(stdout);
}

// Runs the test alone in a new process of this program, its output passed on; adds a failure
// unless it passed there.
void OwnProcessRun(const std::string& name)
{
    const std::string program = OwnProcessProgramGet();
    ASSERT_FALSE(program.empty()) << "this test program cannot find itself: " << strerror(errno);
    std::string filter = "--gtest_filter=" + name;
    std::string color = "--gtest_color=no";
    // These pointers refer to the strings above, which must stay alive and unchanged until
    // posix_spawn returns. The closing null ends the list.
    std::vector<char*> arguments = {const_cast<char*>(program.c_str()), &filter[0], &color[0], nullptr};
    std::string mark = std::string(OWN_PROCESS_VARIABLE) + "=" + name;
    std::vector<char*> environment;
    // The length takes in the "=", so only this exact variable is left out of the copy, and the
    // new process sees a single value for it.
    const size_t prefixLength = strlen(OWN_PROCESS_VARIABLE) + 1;
    for (char** variable = environ; *variable; ++variable)
    {
        if (strncmp(*variable, mark.c_str(), prefixLength) != 0)
        {
            environment.push_back(*variable);
        }
    }
    environment.push_back(&mark[0]);
    environment.push_back(nullptr);

    int channel[2];
    // O_CLOEXEC closes both pipe ends in the new process; only the copies made on its stdout and
    // stderr stay open there.
    ASSERT_EQ(pipe2(channel, O_CLOEXEC), 0) << strerror(errno);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDERR_FILENO);
    // Flushed so that text printed earlier appears ahead of the new process's lines.
    fflush(stdout);
    fflush(stderr);
    pid_t child = -1;
    const int started =
        posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // The read loop ends only when every write end is closed, this process's own included.
    close(channel[1]);
    if (started != 0)
    {
        close(channel[0]);
        // posix_spawn returns the error number itself, so started is used and not errno.
        FAIL() << "cannot start " << program << ": " << strerror(started);
    }
    printf("%s%s runs in a process of its own (%d)\n", OWN_PROCESS_MARK, name.c_str(),
           static_cast<int>(child));
    std::string output;
    std::string pending;
    char buffer[4096];
    for (;;)
    {
        const ssize_t count = read(channel[0], buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR)
        {
            continue;
        }
        if (count <= 0)
        {
            break;
        }
        // output keeps the whole text for the search for the passed line below; pending holds just
        // the part not yet printed.
        output.append(buffer, static_cast<size_t>(count));
        pending.append(buffer, static_cast<size_t>(count));
        OwnProcessOutputPass(&pending, false);
    }
    OwnProcessOutputPass(&pending, true);
    close(channel[0]);
    int status = 0;
    // Waiting comes after the pipe is drained: a process blocked on a full pipe would never exit.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    // The exit status has a meaning only after a normal exit, so an end by signal is tested first.
    if (WIFSIGNALED(status))
    {
        ADD_FAILURE() << name << " ended by signal " << WTERMSIG(status) << " ("
                      << strsignal(WTERMSIG(status)) << ") in its own process";
    }
    else if (WEXITSTATUS(status) != 0)
    {
        ADD_FAILURE() << name << " failed in its own process (exit status " << WEXITSTATUS(status) << ")";
    }
    else if (output.find("\n[  PASSED  ] 1 test.\n") == std::string::npos)
    {
        // Skipped or not run there: it would pass unseen.
        ADD_FAILURE() << name << " did not pass in its own process";
    }
}
} // namespace

bool OwnProcessEnter()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
    {
        ADD_FAILURE() << "OwnProcessEnter outside a test";
        return false;
    }
    const std::string name = OwnProcessTestName(*test);
    const char* mark = getenv(OWN_PROCESS_VARIABLE);
    if (mark && name == mark)
    {
        return true;
    }
    const testing::TimeInMillis start = test->result()->start_timestamp();
    // A repeated test has the same TestInfo but a new start time, so it runs again; a second call
    // within one run only returns false.
    if (ownProcessTest != test || ownProcessStart != start)
    {
        ownProcessTest = test;
        ownProcessStart = start;
        OwnProcessRun(name);
    }
    return false;
}
} // namespace TestSupport
} // namespace Velmora
