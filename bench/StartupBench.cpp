// Start-up of a game's program on its resource archive (Tavelin's unless the build names another in
// VELMORA_STARTUP_GAME), each run a fresh process: the benchmark starts this program again (exec) with the
// start-up run as its only benchmark and times it from the exec. Passes run as the program runs them
// (window-system events drained first) until the main menu takes input. The counters: the exec to main, to
// the end of the start-up steps, to the first swap of the frame buffer (the first picture) and to the main
// menu's input; the page faults by the first swap (the pages touched for the first time, which cost far
// more than their use on some virtual machines); the loading screen's loading; the start-up steps that take
// a noticeable share. Needs a display (scripts/with-xvfb.sh).
#include "Entry.h"
#include "EntryServicesEngine.h"
#include "GUIManager.h"
#include "GameStateManager.h"
#include "Platform/PlatformEvents.h"
#include "Platform/ResourcePath.h"
#include "LoadingScreen.h"
#include "MainMenu.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace Velmora;

namespace
{
typedef std::chrono::steady_clock Steady;

// Set in the started process: the descriptor its report goes to.
const char* const REPORT_FD_VARIABLE = "VELMORA_STARTUP_REPORT_FD";
const char* const CHILD_NAME = "BM_StartupOfOneProcess";

// What a started process reports; times are the steady clock's, which processes share.
struct Report
{
    int64_t mainEntered = 0;
    int64_t initDone = 0;
    int64_t firstSwap = 0;
    int64_t menuInput = 0;
    // Pages the process had touched for the first time by the first swap.
    long firstSwapFaults = 0;
    double loadingMs = 0;
    double stepMs[EntryServices::STEP_COUNT] = {};
};

int64_t NanosecondsNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::now().time_since_epoch()).count();
}

double MillisecondsBetween(int64_t start, int64_t end)
{
    return static_cast<double>(end - start) / 1e6;
}

#ifndef VELMORA_STARTUP_GAME
#define VELMORA_STARTUP_GAME "tavelin"
#endif

// The engine's services, with the game data taken from the game's archive; each start-up step
// timed and the end of the first frame pass (its swap) noted.
class GameServices : public EntryServicesEngine
{
public:
    void Run(Step step) override
    {
        int64_t start = NanosecondsNow();
        if (step != GAME_FILES_INIT)
        {
            EntryServicesEngine::Run(step);
        }
        else
        {
            char archive[PATH_MAX];
            if (ResourceArchivePathGet(VELMORA_STARTUP_GAME, archive, sizeof(archive)))
            {
                *strrchr(archive, '/') = '\0';
                GameFilesInit(archive);
            }
        }
        int64_t end = NanosecondsNow();
        if (step <= FRAME_INIT)
        {
            report.stepMs[step] += MillisecondsBetween(start, end);
        }
        if (step == FRAME_UPDATE && report.firstSwap == 0)
        {
            report.firstSwap = end;
            rusage usage;
            getrusage(RUSAGE_SELF, &usage);
            report.firstSwapFaults = usage.ru_minflt + usage.ru_majflt;
        }
    }

    Report report;
};

bool MainMenuTakesInputCheck()
{
    return GameStateManager::instance.StateCurrentGet() == &MainMenu::instance &&
           GUIManager::instance.AcceptingInputCheck();
}

// The loading screen's loading: from its first item to its end.
class LoadingTimer
{
public:
    void Update(Report* report)
    {
        LoaderIterative& loader = LoadingScreen::instance.loader;
        if (!started && loader.InitializedCheck() && loader.itemIndex + loader.listIndex > 0)
        {
            started = true;
            start = NanosecondsNow();
        }
        if (started && loader.InitializedCheck() && loader.FinishedCheck())
        {
            report->loadingMs += MillisecondsBetween(start, NanosecondsNow());
            started = false;
        }
    }

private:
    bool started = false;
    int64_t start = 0;
};

// The started process's one run, reported to the descriptor it was given.
void BM_StartupOfOneProcess(benchmark::State& state)
{
    GameServices services;
    services.report.mainEntered = NanosecondsNow();
    theEntryServices = &services;
    for (auto _ : state)
    {
        ProjectInit();
        services.report.initDone = NanosecondsNow();
        LoadingTimer loading;
        while (!MainMenuTakesInputCheck())
        {
            PlatformEventsPump();
            ProjectUpdate();
            loading.Update(&services.report);
        }
        services.report.menuInput = NanosecondsNow();
        ProjectDeinit();
    }
    const int fd = atoi(getenv(REPORT_FD_VARIABLE));
    if (write(fd, &services.report, sizeof(services.report)) != static_cast<ssize_t>(sizeof(services.report)))
    {
        state.SkipWithError("the report could not be written");
    }
    close(fd);
}

// Starts this program again to run the start-up once; false when it could not be started or
// did not report.
bool ProcessRun(int64_t* execStart, Report* report)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
    {
        return false;
    }
    const std::string fd = std::to_string(pipeFds[1]);
    const std::string filter = std::string("--benchmark_filter=^") + CHILD_NAME + "/";
    *execStart = NanosecondsNow();
    const pid_t child = fork();
    if (child == 0)
    {
        fcntl(pipeFds[1], F_SETFD, 0);
        setenv(REPORT_FD_VARIABLE, fd.c_str(), 1);
        // Its own benchmark table would clutter the output.
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        execl("/proc/self/exe", "StartupBench", filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    bool reported =
        child > 0 && read(pipeFds[0], report, sizeof(*report)) == static_cast<ssize_t>(sizeof(*report));
    close(pipeFds[0]);
    int status = 0;
    if (child > 0)
    {
        waitpid(child, &status, 0);
    }
    return reported && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartupFromExec(benchmark::State& state)
{
    double main = 0, init = 0, firstSwap = 0, loading = 0, toInput = 0, faults = 0;
    double steps[EntryServices::STEP_COUNT] = {};
    for (auto _ : state)
    {
        int64_t execStart = 0;
        Report report;
        if (!ProcessRun(&execStart, &report))
        {
            state.SkipWithError("the start-up process failed");
            return;
        }
        main += MillisecondsBetween(execStart, report.mainEntered);
        init += MillisecondsBetween(execStart, report.initDone);
        firstSwap += MillisecondsBetween(execStart, report.firstSwap);
        toInput += MillisecondsBetween(execStart, report.menuInput);
        loading += report.loadingMs;
        faults += static_cast<double>(report.firstSwapFaults);
        for (int step = 0; step <= EntryServices::FRAME_INIT; ++step)
        {
            steps[step] += report.stepMs[step];
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["main_ms"] = main / n;
    state.counters["startup_ms"] = init / n;
    state.counters["first_swap_ms"] = firstSwap / n;
    state.counters["first_swap_faults"] = faults / n;
    state.counters["loading_ms"] = loading / n;
    state.counters["to_input_ms"] = toInput / n;
    for (int step = 0; step <= EntryServices::FRAME_INIT; ++step)
    {
        if (steps[step] / n >= 5.0)
        {
            state.counters[EntryServices::StepNameGet(step)] = steps[step] / n;
        }
    }
}

// The started process runs only its own benchmark; the benchmark that starts it is not
// registered there.
bool BenchmarksRegister()
{
    if (getenv(REPORT_FD_VARIABLE))
    {
        benchmark::RegisterBenchmark(CHILD_NAME, BM_StartupOfOneProcess)->Iterations(1)->UseRealTime();
    }
    else
    {
        benchmark::RegisterBenchmark("BM_StartupFromExec", BM_StartupFromExec)
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}
const bool registered = BenchmarksRegister();
} // namespace
