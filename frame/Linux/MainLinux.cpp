// The program's entry on Linux: the start-up, then one frame-loop pass per iteration (the
// window system's pending events drained first), and the shut-down when the window is closed,
// when the application object asks to quit, or on SIGTERM or SIGINT. Exit status 0. A test that
// drives the program may hold it before a pass (FrameChannel).
#include "Platform/Alert.h"
#include "Platform/FrameChannel.h"
#include "Platform/PlatformEvents.h"
#include "Entry.h"
#include "EntryServices.h"
#include "TinyThread/ThreadTinyThread.h"

#include <csignal>

using namespace Velmora;

namespace
{
// While the program has no focus, a pass waits this long so the loop does not spin.
const unsigned UNFOCUSED_PASS_WAIT_MS = 10;
// While a test holds the program, it looks this often whether it may go on.
const unsigned HELD_WAIT_MS = 1;

volatile std::sig_atomic_t terminateSignalled = 0;

// While a message box waits, the frame loop cannot see the flag: the program ends at once, by
// the signal's own default action (the box's child process ends with it).
void TerminateSignalHandle(int signalNumber)
{
    terminateSignalled = 1;
    if (AlertShowingCheck())
    {
        signal(signalNumber, SIG_DFL);
        raise(signalNumber);
    }
}

// One iteration of the loop; false when the program is to terminate.
bool LoopPass()
{
    while (FrameChannel::instance.HeldCheck() && !terminateSignalled)
    {
        ThreadTinyThread::Sleep(HELD_WAIT_MS);
    }
    FrameChannel::instance.FrameBegin();
    if (PlatformEventsPump() || terminateSignalled)
    {
        return false;
    }
    if (!ProjectUpdate())
    {
        return false;
    }
    if (theEntryServices->FocusCountGet() <= 0)
    {
        ThreadTinyThread::Sleep(UNFOCUSED_PASS_WAIT_MS);
    }
    return true;
}
} // namespace

int main()
{
    PlatformTerminateSignalsCatch(TerminateSignalHandle);
    ProjectInit();
    // After the start-up, whose log then tells of a channel refused.
    FrameChannel::instance.Init();
    while (LoopPass())
    {
    }
    ProjectDeinit();
    return 0;
}
