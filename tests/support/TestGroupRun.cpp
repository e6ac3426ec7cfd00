// testgroup [--name NAME] SECONDS GROUP_SECONDS PROGRAM [ARGUMENTS...]: runs a GoogleTest program over a
// group of tests as CTest's one test (tests/TestGroups.cmake), its output passed on as it comes. With
// --name, PROGRAM is any program, run whole as the one test NAME (velmora_program_test): it is that
// test from its start to its end, and no test of it is listed.
//
// A test still running SECONDS after it started, or when the whole group has run GROUP_SECONDS,
// is named and the program stopped with every process it started (0: no limit). So is one still
// running when the whole test run reaches its end, given by VELMORA_TEST_RUN_END (seconds since
// the epoch; scripts/test.sh sets it), and a group that would start after it does not start. When
// the program ends during a test (a crash, a sanitizer's report, an exit), that test is named.
// Whenever the program did not finish its run, the tests of the group that did not run are named,
// as the program lists them (PROGRAM ARGUMENTS --gtest_list_tests).
//
// Exit status: the program's; 1 when it was stopped, ended during a test or did not start for
// the run's end; a program killed by a signal it did not get from here ends this one with the
// same signal (CTest names it).
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

const char RUN[] = "[ RUN      ] ";
const char* const RESULTS[] = {"[       OK ] ", "[  FAILED  ] ", "[  SKIPPED ] "};
// The line that ends a run: "[==========] 3 tests from 1 test suite ran. (12 ms total)".
const char FINISHED[] = "[==========] ";
const char RAN[] = " ran. (";
// How long the list of the tests not run may take.
const int LIST_SECONDS = 120;
// How long a process the program started in another process group may hold its output open after
// it ended.
const int LEFT_OPEN_SECONDS = 10;

void AllWrite(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t count = write(fd, data, size);
        if (count < 0 && errno == EINTR)
        {
            continue;
        }
        if (count <= 0)
        {
            return;
        }
        data += count;
        size -= static_cast<size_t>(count);
    }
}

void Say(const std::string& text)
{
    const std::string line = "testgroup: " + text + "\n";
    AllWrite(STDOUT_FILENO, line.data(), line.size());
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, strlen(prefix), prefix) == 0;
}

// The test a line names: the word after the prefix (a parameterised test's name is followed by a
// comma).
std::string NameAfter(const std::string& line, size_t prefixLength)
{
    const size_t end = line.find_first_of(" ,", prefixLength);
    return line.substr(prefixLength, end == std::string::npos ? std::string::npos : end - prefixLength);
}

// What the program's output says of its run.
struct Progress
{
    std::string running;
    std::set<std::string> finished;
    bool runFinished = false;

    void LineRead(const std::string& line)
    {
        if (StartsWith(line, RUN))
        {
            running = NameAfter(line, sizeof RUN - 1);
            return;
        }
        for (const char* result : RESULTS)
        {
            if (StartsWith(line, result) && !running.empty() && NameAfter(line, strlen(result)) == running)
            {
                finished.insert(running);
                running.clear();
                return;
            }
        }
        if (StartsWith(line, FINISHED) && line.find(RAN) != std::string::npos)
        {
            runFinished = true;
        }
    }
};

// The program started with its output on a pipe, in a process group of its own, with the signal
// mask this program had before it blocked any; -1 when it could not start.
pid_t Start(const std::vector<char*>& arguments, const sigset_t& mask, int* output)
{
    int channel[2];
    if (pipe(channel) != 0)
    {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0)
    {
        setpgid(0, 0);
        sigprocmask(SIG_SETMASK, &mask, nullptr);
        close(channel[0]);
        dup2(channel[1], STDOUT_FILENO);
        dup2(channel[1], STDERR_FILENO);
        close(channel[1]);
        execvp(arguments[0], arguments.data());
        fprintf(stderr, "testgroup: cannot run %s: %s\n", arguments[0], strerror(errno));
        _exit(127);
    }
    close(channel[1]);
    if (child < 0)
    {
        close(channel[0]);
        return -1;
    }
    setpgid(child, child);
    *output = channel[0];
    return child;
}

// The tests the program lists for its arguments, in order ("Suite.Test"); empty when it cannot.
std::vector<std::string> TestsList(std::vector<char*> arguments, const sigset_t& mask)
{
    std::string flag = "--gtest_list_tests";
    arguments.insert(arguments.end() - 1, &flag[0]);
    int output = -1;
    const pid_t child = Start(arguments, mask, &output);
    std::string text;
    if (child > 0)
    {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(LIST_SECONDS);
        char buffer[4096];
        for (;;)
        {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            pollfd wait = {output, POLLIN, 0};
            if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) == 0)
            {
                break;
            }
            const ssize_t count = read(output, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
            {
                continue;
            }
            if (count <= 0)
            {
                break;
            }
            text.append(buffer, static_cast<size_t>(count));
        }
        kill(-child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(output);
    }
    // "Suite." (a typed suite's followed by a comment), then its tests indented by two spaces.
    std::vector<std::string> tests;
    std::string suite;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (StartsWith(line, "  ") && !suite.empty())
        {
            tests.push_back(suite + NameAfter(line, 2));
        }
        else if (!line.empty() && line[0] != ' ')
        {
            suite = NameAfter(line, 0);
            suite = suite.back() == '.' ? suite : "";
        }
    }
    return tests;
}

int Seconds(const char* text)
{
    char* end = nullptr;
    const long value = strtol(text, &end, 10);
    return end != text && *end == 0 && value >= 0 && value < 1000000 ? static_cast<int>(value) : -1;
}

// When the whole test run ends (VELMORA_TEST_RUN_END, seconds since the epoch), on this
// program's clock; the farthest time point when it is not given or not a number.
Clock::time_point RunEndGet()
{
    const char* text = getenv("VELMORA_TEST_RUN_END");
    char* end = nullptr;
    const long long value = text ? strtoll(text, &end, 10) : 0;
    if (!text || end == text || *end != 0 || value <= 0)
    {
        return Clock::time_point::max();
    }
    const auto left = std::chrono::seconds(value) - std::chrono::system_clock::now().time_since_epoch();
    if (left > std::chrono::hours(24 * 365))
    {
        return Clock::time_point::max();
    }
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(left);
}
} // namespace

int main(int argc, char** argv)
{
    // A program run whole as one test: its name.
    std::string whole;
    if (argc > 2 && strcmp(argv[1], "--name") == 0)
    {
        whole = argv[2];
        argc -= 2;
        argv += 2;
    }
    const int testSeconds = argc > 3 ? Seconds(argv[1]) : -1;
    const int groupSeconds = argc > 3 ? Seconds(argv[2]) : -1;
    if (testSeconds < 0 || groupSeconds < 0)
    {
        fputs("usage: testgroup [--name NAME] SECONDS GROUP_SECONDS PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    std::vector<char*> arguments(argv + 3, argv + argc);
    arguments.push_back(nullptr);
    const Clock::time_point runEnd = RunEndGet();
    if (Clock::now() >= runEnd)
    {
        Say("the whole test run reached its end before this group started: no test of it run");
        return 1;
    }

    // The program's end and a request to stop come as signals, read with its output.
    sigset_t handled, before;
    sigemptyset(&handled);
    for (int number : {SIGCHLD, SIGTERM, SIGINT, SIGHUP})
    {
        sigaddset(&handled, number);
    }
    sigprocmask(SIG_BLOCK, &handled, &before);
    const int signals = signalfd(-1, &handled, SFD_CLOEXEC);
    int output = -1;
    const pid_t child = signals < 0 ? -1 : Start(arguments, before, &output);
    if (child < 0)
    {
        fprintf(stderr, "testgroup: cannot start %s: %s\n", argv[3], strerror(errno));
        return 1;
    }

    const Clock::time_point groupStart = Clock::now();
    Clock::time_point testStart = groupStart;
    Progress progress;
    progress.running = whole;
    std::string partial;
    std::string stopped;
    bool ended = false;
    Clock::time_point endedAt;
    int status = 0;
    // Running: the earlier of the running test's limit and the group's; ended: how long its output
    // may stay open.
    auto limitGet = [&]()
    {
        Clock::time_point limit = Clock::time_point::max();
        if (ended)
        {
            limit = endedAt + std::chrono::seconds(LEFT_OPEN_SECONDS);
        }
        else if (stopped.empty())
        {
            if (testSeconds > 0 && !progress.running.empty())
            {
                limit = testStart + std::chrono::seconds(testSeconds);
            }
            if (groupSeconds > 0)
            {
                limit = std::min(limit, groupStart + std::chrono::seconds(groupSeconds));
            }
            limit = std::min(limit, runEnd);
        }
        return limit;
    };
    while (output >= 0 || !ended)
    {
        const Clock::time_point limit = limitGet();
        int timeout = -1;
        if (limit != Clock::time_point::max())
        {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now()).count();
            timeout = static_cast<int>(std::max<long long>(0, std::min<long long>(left + 1, 60000)));
        }
        pollfd waits[2] = {{signals, POLLIN, 0}, {output, POLLIN, 0}};
        const int ready = poll(waits, output >= 0 ? 2 : 1, timeout);
        if (ready < 0 && errno != EINTR)
        {
            break;
        }
        if (ready > 0 && (waits[0].revents & POLLIN))
        {
            signalfd_siginfo info;
            if (read(signals, &info, sizeof info) == sizeof info && info.ssi_signo != SIGCHLD)
            {
                kill(-child, SIGKILL);
                Say("stopped by signal " + std::to_string(info.ssi_signo));
                return 128 + static_cast<int>(info.ssi_signo);
            }
            if (!ended && waitpid(child, &status, WNOHANG) == child)
            {
                ended = true;
                endedAt = Clock::now();
                // A program run whole has run its test when it exits, whatever its status.
                if (!whole.empty() && WIFEXITED(status))
                {
                    progress.running.clear();
                    progress.runFinished = true;
                }
                // What it started and left running would hold its output open.
                kill(-child, SIGKILL);
            }
        }
        if (ready > 0 && output >= 0 && (waits[1].revents & (POLLIN | POLLHUP | POLLERR)))
        {
            char buffer[65536];
            const ssize_t count = read(output, buffer, sizeof buffer);
            if (count > 0)
            {
                AllWrite(STDOUT_FILENO, buffer, static_cast<size_t>(count));
                partial.append(buffer, static_cast<size_t>(count));
                size_t start = 0;
                for (size_t end; (end = partial.find('\n', start)) != std::string::npos; start = end + 1)
                {
                    const std::string running = progress.running;
                    progress.LineRead(partial.substr(start, end - start));
                    if (!progress.running.empty() && progress.running != running)
                    {
                        testStart = Clock::now();
                    }
                }
                partial.erase(0, start);
            }
            else if (count == 0 || errno != EINTR)
            {
                close(output);
                output = -1;
                if (!partial.empty())
                {
                    progress.LineRead(partial);
                }
            }
        }
        // What the output said first: a test that ended just now is not named.
        if (Clock::now() < limitGet())
        {
            continue;
        }
        if (ended)
        {
            close(output);
            output = -1;
        }
        else if (stopped.empty())
        {
            const Clock::time_point now = Clock::now();
            const bool group = groupSeconds > 0 && now >= groupStart + std::chrono::seconds(groupSeconds);
            const std::string test = progress.running.empty() ? "no test" : progress.running;
            if (now >= runEnd)
            {
                stopped = "the whole test run reached its end during " + test + ": stopped";
            }
            else if (group)
            {
                stopped = "the group ran past its limit of " + std::to_string(groupSeconds) + " s during " +
                          test + ": stopped";
            }
            else
            {
                stopped = test + " ran past its limit of " + std::to_string(testSeconds) + " s: stopped";
            }
            kill(-child, SIGKILL);
        }
    }

    int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    if (!stopped.empty())
    {
        Say(stopped);
        exitStatus = 1;
    }
    else if (!progress.running.empty())
    {
        Say("the program ended (" +
            (WIFSIGNALED(status)
                 ? "signal " + std::to_string(WTERMSIG(status)) + ", " + strsignal(WTERMSIG(status))
                 : "exit status " + std::to_string(WEXITSTATUS(status))) +
            ") during " + progress.running);
        exitStatus = exitStatus == 0 ? 1 : exitStatus;
    }
    if (!progress.runFinished && whole.empty())
    {
        std::vector<std::string> notRun;
        for (const std::string& test : TestsList(arguments, before))
        {
            if (!progress.finished.count(test) && test != progress.running)
            {
                notRun.push_back(test);
            }
        }
        for (const std::string& test : notRun)
        {
            Say("not run: " + test);
        }
        if (!notRun.empty())
        {
            exitStatus = exitStatus == 0 ? 1 : exitStatus;
        }
    }
    if (stopped.empty() && WIFSIGNALED(status))
    {
        const rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        signal(WTERMSIG(status), SIG_DFL);
        sigprocmask(SIG_SETMASK, &before, nullptr);
        raise(WTERMSIG(status));
    }
    return exitStatus;
}
