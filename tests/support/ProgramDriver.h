#pragma once
// A program of the project run as a child process on the current display (a PrivateDisplay,
// for one), its window found by title and driven with key taps sent through xdotool; waits are
// on conditions, each bounded (TestSupport::WaitEndGet) so that a broken program cannot hang a
// test.

#include "TestWait.h"

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Velmora
{
namespace TestSupport
{
class ProgramDriver
{
public:
    ProgramDriver() {}
    // Kills a program still running.
    ~ProgramDriver();
    ProgramDriver(const ProgramDriver&) = delete;
    ProgramDriver& operator=(const ProgramDriver&) = delete;

    // Starts the program with the environment's variables plus "NAME=value" entries, its
    // standard output and error into outputPath, the descriptors inherited left open in it
    // (a frame channel's). False when it cannot be started.
    bool Start(const std::string& program, const std::vector<std::string>& environment,
               const std::string& outputPath, const std::vector<int>& inherited = {});
    // The same with the program's arguments.
    bool Start(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment, const std::string& outputPath,
               const std::vector<int>& inherited = {});
    // Waits until a window whose title holds title exists; false when none appears in time or
    // the program has ended.
    bool WindowAwait(const std::string& title);
    // Presses and releases the key (an X key name: "F9", "Escape") in the program's window.
    bool KeyTap(const std::string& key);
    // Polls until the condition holds; false after the bound.
    static bool Await(const std::function<bool()>& condition, double seconds = WAIT_SECONDS);
    // Waits for the program's end: its exit status; -1 when it was killed or did not end in time
    // (it is then killed).
    int Wait(double seconds = WAIT_SECONDS);
    bool RunningCheck();
    // The running program's process id; -1 when none runs.
    pid_t PidGet() const { return pid; }
    // Sends the signal to the program; false when it has ended.
    bool Signal(int signalNumber);
    // The signal that ended the program (SIGKILL when Wait ran out of time); 0 while it runs or
    // when it exited.
    int EndSignalGet() const { return endSignal; }

private:
    pid_t pid = -1;
    int status = -1;
    int endSignal = 0;
    std::string window;
};
} // namespace TestSupport
} // namespace Velmora
