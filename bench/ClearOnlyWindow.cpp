// The yardstick of bench/GameCpuBench.sh: a 1024x768 window that only clears itself at the
// display's rate (vertical sync, or the screen's own pacing), for the given number of seconds
// (default 60). Needs a display.
#include "EventManager.h"
#include "Memory.h"
#include "Platform/Clock.h"
#include "Platform/PlatformEvents.h"
#include "Platform/Screen.h"

#include <cstdlib>

using namespace Velmora;

int main(int argc, char** argv)
{
    const long long seconds = argc > 1 ? atoll(argv[1]) : 60;
    QuibMemoryInit();
    Clock::instance.Init();
    EventManager::instance.Init(HEAP_DEFAULT);
    ScreenParameters parameters;
    parameters.gameSize = Point2<int>(1024, 768);
    parameters.windowTitle = "Clear only";
    parameters.vsync = true;
    Screen& screen = Screen::instance;
    screen.Init(&parameters);
    screen.ClearColorSet(ColorRGBA8(20, 24, 40, 255));
    long long elapsed = 0;
    while (elapsed < seconds * 1000 && !PlatformEventsPump())
    {
        Clock::instance.Update();
        elapsed += Clock::instance.LoopDurationGet();
        screen.PreDraw();
        screen.PostDraw();
    }
    screen.Deinit();
    EventManager::instance.Deinit();
    return 0;
}
