// The main of every test program. A test runs with alerts on standard error, the null sound
// driver and SDL on X11, and on the private X server of the test run when CTest started one
// (VELMORA_TEST_DISPLAY_FILE names the file holding its number). Settings in the environment
// take precedence over the sanitizers' defaults given here.

#include "Debug.h"
#include "TestWait.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" const char* __asan_default_options()
{
    // Thread-local blocks of libraries loaded later are not tracked (see scripts/test.sh).
    return "detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" VELMORA_SOURCE_DIR "/scripts/lsan.supp";
}

namespace
{
// Every test gets the whole budget of waiting time, and starts as a run does: its first warning is
// the run's first, which is always shown (the later ones may only be logged).
class TestStartListener : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        Velmora::TestSupport::WaitBudgetReset();
        Velmora::DebugWarningEncounteredReset();
    }
};

void TestDisplayTake()
{
    const char* path = getenv("VELMORA_TEST_DISPLAY_FILE");
    if (!path || !*path)
    {
        return;
    }
    FILE* file = fopen(path, "r");
    int number = -1;
    if (!file || fscanf(file, "%d", &number) != 1 || number < 0)
    {
        fprintf(stderr, "test main: no display number in %s\n", path);
    }
    else
    {
        setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
        unsetenv("XAUTHORITY");
        unsetenv("WAYLAND_DISPLAY");
    }
    if (file)
    {
        fclose(file);
    }
}
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The sanitizers' settings of this program, also for the programs the tests start.
    setenv("ASAN_OPTIONS", __asan_default_options(), 0);
    setenv("UBSAN_OPTIONS", __ubsan_default_options(), 0);
    setenv("LSAN_OPTIONS", __lsan_default_options(), 0);
    setenv("VELMORA_ALERTS", "stderr", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    TestDisplayTake();
    testing::UnitTest::GetInstance()->listeners().Append(new TestStartListener);
    return RUN_ALL_TESTS();
}
