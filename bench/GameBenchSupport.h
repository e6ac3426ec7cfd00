#pragma once
// Helpers of the game benchmarks: the program started in this process on its archive up to the
// main menu, and a frame's update and drawing as the frame loop runs them.
// Header-only, since each benchmark is a program of its own. Main thread only; needs a display.

#include "AnimatedBackgroundManager.h"
#include "BitmapLoaderPNG.h"
#include "CursorSimple.h"
#include "Entry.h"
#include "EntryServicesEngine.h"
#include "FadeManager.h"
#include "GUI/GUIManager.h"
#include "GameStateManager.h"
#include "KeyboardManager.h"
#include "MainMenu.h"
#include "MainUpdate.h"
#include "Platform/Clock.h"
#include "Platform/PlatformEvents.h"
#include "Platform/ResourcePath.h"
#include "Platform/Screen.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace Velmora
{
namespace GameBench
{
// The engine's start-up with the game data from the named program's archive.
class Services : public EntryServicesEngine
{
public:
    explicit Services(const char* program) : program(program) {}
    void Run(Step step) override
    {
        if (step != GAME_FILES_INIT)
        {
            EntryServicesEngine::Run(step);
            return;
        }
        char archive[PATH_MAX];
        if (ResourceArchivePathGet(program, archive, sizeof(archive)))
        {
            *strrchr(archive, '/') = '\0';
            GameFilesInit(archive);
        }
    }

private:
    const char* program;
};

// The program's start-up and frames until the main menu takes input; once per process.
inline void ProgramStart(const char* program)
{
    static Services services(program);
    static bool started = false;
    if (started)
    {
        return;
    }
    started = true;
    theEntryServices = &services;
    ProjectInit();
    std::atexit(ProjectDeinit);
    GameStateManager& states = GameStateManager::instance;
    while (!(states.StateCurrentGet() == &MainMenu::instance && GUIManager::instance.AcceptingInputCheck()))
    {
        PlatformEventsPump();
        ProjectUpdate();
    }
}

// The keys held from the next frame on (every other one released).
inline void KeysHold(std::initializer_list<int> keys)
{
    KeyboardCommon& keyboard = KeyboardManager::keyboard;
    for (int key = 0; key < 128; ++key)
    {
        keyboard.KeyPendingSet(key, false);
    }
    for (int key : keys)
    {
        keyboard.KeyPendingSet(key, true);
    }
}

// A frame's updates of ms before the screen's: events, keys, state changes, fade, backgrounds,
// GUI.
inline void FrameUpdateBefore(unsigned ms)
{
    PlatformEventsPump();
    KeyboardManager::keyboard.Update(true);
    Clock::instance.loopDuration = ms;
    GameStateManager::instance.Update();
    FadeManager::instance.Update(ms);
    AnimatedBackgroundManager::instance.Update(ms);
    GUIManager::instance.Update(ms);
}

// A frame's updates of ms, the screen's last.
inline void FrameUpdate(unsigned ms)
{
    FrameUpdateBefore(ms);
    GameStateManager::instance.StateUpdate();
}

// A frame's drawing up to the swap (which the caller times or not); the frame's cursor is drawn
// when the program's frame form holds it.
inline void FrameDrawSubmit()
{
    Screen::instance.PreDraw();
    AnimatedBackgroundManager::instance.Draw();
    GameStateManager::instance.StateDraw();
    GUIManager::instance.Draw();
    if (MainUpdate::instance.cursor)
    {
        MainUpdate::instance.cursor->Draw();
    }
    FadeManager::instance.Draw();
}

// The pictures read from its making until Report, which sets them as the counter "decodes": none
// in a stretch of play when the screen holds every picture it shows.
class DecodeCount
{
public:
    void Report(benchmark::State& state) const
    {
        state.counters["decodes"] = static_cast<double>(BitmapLoaderPNG::DecodeCountGet() - before);
    }

private:
    uint64_t before = BitmapLoaderPNG::DecodeCountGet();
};

// Frames of ms, each after prepare (not timed): the update alone, or with the drawing (the
// buffer swap not timed) after three frames that build the renderer's shaders. The counter
// "decodes" is the number of pictures read during the frames.
template <class Prepare>
void FramesRun(benchmark::State& state, unsigned ms, Prepare prepare, bool draw)
{
    Screen& screen = Screen::instance;
    for (int i = 0; draw && i < 3; ++i)
    {
        FrameDrawSubmit();
        screen.PostDraw();
    }
    const DecodeCount decodes;
    for (auto _ : state)
    {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        FrameUpdate(ms);
        if (draw)
        {
            FrameDrawSubmit();
            state.PauseTiming();
            screen.PostDraw();
            state.ResumeTiming();
        }
    }
    decodes.Report(state);
    if (draw)
    {
        state.counters["polygons"] = screen.polygonCount;
    }
}

// FramesRun once reach() has brought the game into play, then report(state) sets the counters;
// when reach() fails, the benchmark is skipped with the message skip.
template <class Reach, class Prepare, class Report>
void PlayFramesRun(benchmark::State& state, Reach reach, const char* skip, unsigned ms, Prepare prepare,
                   bool draw, Report report)
{
    if (!reach())
    {
        state.SkipWithError(skip);
        return;
    }
    FramesRun(state, ms, prepare, draw);
    report(state);
}
} // namespace GameBench
} // namespace Velmora
