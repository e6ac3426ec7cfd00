/*
 * Forks and execs one child program and tracks it through a single pid, which stays positive until
 * the child has been reaped. RunningCheck reaps without blocking, records how the program ended
 * and resets the pid, so the other methods ask it before they signal or give up. Timed waits poll
 * a condition against a deadline, and KeyTap needs the window id that WindowAwait stored.
 */
#include "ProgramDriver.h"

#include "TestSupport.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace Velmora
{
namespace TestSupport
{
ProgramDriver::~ProgramDriver()
{
    if (RunningCheck())
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

bool ProgramDriver::Start(const std::string& program, const std::vector<std::string>& environment,
                          const std::string& outputPath, const std::vector<int>& inherited)
{
    return Start(program, {}, environment, outputPath, inherited);
}

bool ProgramDriver::Start(const std::string& program, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment, const std::string& outputPath,
                          const std::vector<int>& inherited)
{
    // The pointers go into the caller's strings, which outlive the execv in the child, so nothing
    // is copied.
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
    {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    endSignal = 0;
    pid = fork();
    if (pid == 0)
    {
        int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (output >= 0)
        {
            dup2(output, 1);
            dup2(output, 2);
        }
        for (int descriptor : inherited)
        {
            // Clearing the flags drops FD_CLOEXEC, which would close the descriptor at execv.
            fcntl(descriptor, F_SETFD, 0);
        }
        for (const std::string& entry : environment)
        {
            // putenv replaces an earlier entry of the same name, so the last one in the list wins.
            putenv(const_cast<char*>(entry.c_str()));
        }
        execv(program.c_str(), argv.data());
        // Reached only when execv failed. Start has then already returned true in the parent, and
        // the failure shows as exit status 127.
        _exit(127);
    }
    return pid > 0;
}

bool ProgramDriver::RunningCheck()
{
    if (pid <= 0)
    {
        return false;
    }
    int result = 0;
    if (waitpid(pid, &result, WNOHANG) == pid)
    {
        status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
        endSignal = WIFSIGNALED(result) ? WTERMSIG(result) : 0;
        // A reaped pid may be given to another process, so it must not be signalled again.
        pid = -1;
        return false;
    }
    return true;
}

bool ProgramDriver::Signal(int signalNumber)
{
    return RunningCheck() && kill(pid, signalNumber) == 0;
}

bool ProgramDriver::WindowAwait(const std::string& title)
{
    return Await(
               [&]
               {
                   std::string found;
                   CommandRun("xdotool search --name '" + title + "' 2>/dev/null", &found);
                   window = found.substr(0, found.find('\n'));
                   // An ended program stops the polling early; the check after Await turns that
                   // into false.
                   return !window.empty() || !RunningCheck();
               }) &&
           !window.empty();
}

bool ProgramDriver::KeyTap(const std::string& key)
{
    return !window.empty() && CommandRun("xdotool key --window " + window + " " + key) == 0;
}

bool ProgramDriver::Await(const std::function<bool()>& condition, double seconds)
{
    const auto end = WaitEndGet(seconds);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= end)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

int ProgramDriver::Wait(double seconds)
{
    if (!Await([&] { return !RunningCheck(); }, seconds))
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
        endSignal = SIGKILL;
        return -1;
    }
    return status;
}
} // namespace TestSupport
} // namespace Velmora
