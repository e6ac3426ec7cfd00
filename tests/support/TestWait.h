#pragma once
// The bounds of the tests' waits on what a program or the display shows. Such a wait ends as soon
// as its condition holds, so its bound can be generous for a loaded machine: one wait at most
// WAIT_SECONDS (or WAIT_FRAMES of a program's frames), all the waits of one test together at most
// TEST_WAIT_BUDGET_SECONDS (the CTest timeout of the tests that run programs is above that;
// tests/Tests.cmake). Test thread only.

#include <chrono>

namespace Velmora
{
namespace TestSupport
{
const double WAIT_SECONDS = 240.0;
const double TEST_WAIT_BUDGET_SECONDS = 900.0;
// The bound of a wait on what a program on a fixed frame step shows, in its frames (four minutes
// of its game time): a loaded machine takes longer to run them, and such a wait ends early only when
// the program stops making progress (a frame that does not end within WAIT_SECONDS) or the test's
// budget is spent.
const int WAIT_FRAMES = 15000;
// The end of a wait bounded by seconds, cut to what is left of the running test's budget.
std::chrono::steady_clock::time_point WaitEndGet(double seconds = WAIT_SECONDS);
// Starts the running test's budget afresh (the test main, as each test starts).
void WaitBudgetReset();
} // namespace TestSupport
} // namespace Velmora
