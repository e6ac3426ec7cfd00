/*
 * Keeps one deadline shared by the waits, so that several slow ones cannot add up past the budget.
 */
#include "TestWait.h"

namespace Velmora
{
namespace TestSupport
{
namespace
{
std::chrono::steady_clock::time_point After(double seconds)
{
    return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(seconds));
}

std::chrono::steady_clock::time_point waitBudgetEnd = After(TEST_WAIT_BUDGET_SECONDS);
} // namespace

std::chrono::steady_clock::time_point WaitEndGet(double seconds)
{
    // With 100 s of budget left, a 240 s wait ends after 100 s; once it is spent, the end is
    // already past.
    const auto end = After(seconds);
    return end < waitBudgetEnd ? end : waitBudgetEnd;
}

void WaitBudgetReset()
{
    waitBudgetEnd = After(TEST_WAIT_BUDGET_SECONDS);
}
} // namespace TestSupport
} // namespace Velmora
