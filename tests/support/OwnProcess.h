#pragma once
// A test that needs a process the program's earlier tests left untouched (OpenAL's driver not yet
// chosen, the video system not yet started) runs in one wherever it runs: alone, in a new process
// of the test program, whose output is passed on and whose failure is the test's.

namespace Velmora
{
namespace TestSupport
{
// True in the process made for the running test: the test goes on there. Elsewhere it runs the
// test in such a process (once a run of the test, however often it is asked), fails when the test
// fails or does not pass there, and returns false: the test, its fixture included, ends at once.
bool OwnProcessEnter();
} // namespace TestSupport
} // namespace Velmora

// Ends the test (or its fixture's set-up) here unless it runs in its own process (OwnProcessEnter).
#define OWN_PROCESS_ENTER()                                                                                  \
    if (::Velmora::TestSupport::OwnProcessEnter())                                                           \
    {                                                                                                        \
    }                                                                                                        \
    else                                                                                                     \
        return
