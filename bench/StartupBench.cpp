// Start-up of the program Tavelin on its resource archive, in this process: from the start of the
// start-up to the first frame in which the main menu takes input, passes run as the program runs
// them (window-system events drained first). The counters split the time: the start-up itself,
// the first frame, the loading screen's loading, and the rest (the fades and transitions that
// the screens play, and the frames that show them). Needs a display (scripts/with-xvfb.sh).
#include "Entry.h"
#include "EntryServicesEngine.h"
#include "GUIManager.h"
#include "GameStateManager.h"
#include "Platform/PlatformEvents.h"
#include "Platform/ResourcePath.h"
#include "LoadingScreen.h"
#include "MainMenu.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <cstring>

using namespace Velmora;

namespace
{
typedef std::chrono::steady_clock Steady;

double MillisecondsSince(Steady::time_point start)
{
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

// The engine's services, with the game data taken from Tavelin's archive.
class TavelinServices : public EntryServicesEngine
{
public:
    // Each step timed; the milliseconds of every start-up step are summed over the runs.
    void Run(Step step) override
    {
        Steady::time_point start = Steady::now();
        if (step != GAME_FILES_INIT)
        {
            EntryServicesEngine::Run(step);
        }
        else
        {
            char archive[PATH_MAX];
            if (ResourceArchivePathGet("tavelin", archive, sizeof(archive)))
            {
                *strrchr(archive, '/') = '\0';
                GameFilesInit(archive);
            }
        }
        if (step <= FRAME_INIT)
        {
            stepMilliseconds[step] += MillisecondsSince(start);
        }
    }

    double stepMilliseconds[STEP_COUNT] = {};
};

bool MainMenuTakesInputCheck()
{
    return GameStateManager::instance.StateCurrentGet() == &MainMenu::instance &&
           GUIManager::instance.AcceptingInputCheck();
}

void BM_StartupToMainMenuInput(benchmark::State& state)
{
    TavelinServices services;
    theEntryServices = &services;
    double startup = 0, firstFrame = 0, loading = 0, total = 0;
    for (auto _ : state)
    {
        Steady::time_point start = Steady::now();
        ProjectInit();
        startup += MillisecondsSince(start);
        bool drawn = false;
        Steady::time_point loadStart;
        bool loadStarted = false;
        while (!MainMenuTakesInputCheck())
        {
            PlatformEventsPump();
            ProjectUpdate();
            if (!drawn && theEntryServices->FocusCountGet() > 0)
            {
                drawn = true;
                firstFrame += MillisecondsSince(start);
            }
            LoaderIterative& loader = LoadingScreen::instance.loader;
            if (!loadStarted && loader.InitializedCheck() && loader.itemIndex + loader.listIndex > 0)
            {
                loadStarted = true;
                loadStart = Steady::now();
            }
            if (loadStarted && loader.InitializedCheck() && loader.FinishedCheck())
            {
                loading += MillisecondsSince(loadStart);
                loadStarted = false;
            }
        }
        total += MillisecondsSince(start);
        ProjectDeinit();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["startup_ms"] = startup / n;
    state.counters["first_frame_ms"] = firstFrame / n;
    state.counters["loading_ms"] = loading / n;
    state.counters["to_input_ms"] = total / n;
    // The start-up steps that take a noticeable share.
    for (int step = 0; step <= EntryServices::FRAME_INIT; ++step)
    {
        if (services.stepMilliseconds[step] / n >= 5.0)
        {
            state.counters[EntryServices::StepNameGet(step)] = services.stepMilliseconds[step] / n;
        }
    }
}
BENCHMARK(BM_StartupToMainMenuInput)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
