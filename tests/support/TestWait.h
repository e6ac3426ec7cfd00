#pragma once
// The bounds of the tests' waits on what a program or the display shows. Such a wait ends as soon
// as its condition holds, so its bound can be generous for a loaded machine: one wait at most
// WAIT_SECONDS, all the waits of one test together at most TEST_WAIT_BUDGET_SECONDS (the CTest
// timeout of the tests that run programs is above that; tests/Tests.cmake). Test thread only.

#include <chrono>

namespace Velmora
{
namespace TestSupport
{
const double WAIT_SECONDS = 240.0;
const double TEST_WAIT_BUDGET_SECONDS = 900.0;
// The end of a wait bounded by seconds, cut to what is left of the running test's budget.
std::chrono::steady_clock::time_point WaitEndGet(double seconds = WAIT_SECONDS);
// Starts the running test's budget afresh (the test main, as each test starts).
void WaitBudgetReset();
} // namespace TestSupport
} // namespace Velmora
