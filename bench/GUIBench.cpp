// CPU time per frame of the widget toolkit: a layer of 200 widgets (20 panels of 9 cells each,
// plain containers) with the pointer moving across it and the button going down and up, routed
// and updated; and the same followed by the draw pass. The base widgets draw nothing of their
// own, so the draw pass is the tree walk with its transforms, measured without a display. Also
// clearing a container of N children (the time per child stays flat when clearing is linear).
#include "BenchSupport.h"
#include "ContainerWidget.h"
#include "EventManager.h"
#include "GUIManager.h"
#include "GraphicsPathManager.h"
#include "Platform/Screen.h"
#include "Memory.h"
#include "MouseManagerManyMouse.h"
#include "ScriptManager.h"
#include "SpriteManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

using namespace Velmora;

namespace
{
BenchSupport::MemoryFileManager* files = nullptr;
unsigned frame = 0;

// 5 x 4 panels of 200 x 180, each with 3 x 3 cells of 60 x 50.
std::string LayoutGet()
{
    std::string panels;
    for (int p = 0; p < 20; ++p)
    {
        std::string cells;
        for (int c = 0; c < 9; ++c)
        {
            cells += std::string(c ? "," : "") + R"({"Type": "Container", "Name": "C)" + std::to_string(c) +
                     R"(", "PositionOffset": ")" + std::to_string(5 + (c % 3) * 65) + "|" +
                     std::to_string(5 + (c / 3) * 58) + R"(", "Bounds": "0|0|60|50"})";
        }
        panels += std::string(p ? "," : "") + R"({"Type": "Container", "Name": "P)" + std::to_string(p) +
                  R"(", "PositionOffset": ")" + std::to_string((p % 5) * 204) + "|" +
                  std::to_string((p / 5) * 190) + R"(", "Bounds": "0|0|200|180", "Children": [)" + cells +
                  "]}";
    }
    return R"({"Children": [)" + panels + "]}";
}

void SetUpOnce()
{
    if (files)
    {
        return;
    }
    QuibMemoryInit();
    EventManager::instance.Init(HEAP_DEFAULT);
    Screen::instance.gameSize = Point2<int>(1024, 768);
    Screen::instance.ScreenCommon::Init(HEAP_DEFAULT, "Graphics", nullptr);
    files = new BenchSupport::MemoryFileManager;
    files->files["Graphics/GUI/Bench/Widgets.json"] = LayoutGet();
    files->files["Graphics/GUI/Bench/Sprites.json"] = "{}";
    theFiles = files;
    GraphicsPathManager::instance.Set(0, "Graphics");
    ScriptManager::instance.Init(HEAP_DEFAULT, files);
    SpriteManager::instance.Init();
    MouseManagerManyMouse::mouse.connected = true;
    GUIManager::instance.Init(false);
    if (!GUIManager::instance.Push("Bench", nullptr, nullptr))
    {
        abort();
    }
}

// The pointer sweeps the screen on a Lissajous path; the button is down 3 frames in 10.
void MouseStep()
{
    Mouse& mouse = MouseManagerManyMouse::mouse;
    ++frame;
    mouse.positionPrevious = mouse.position;
    mouse.buttonsPrevious = mouse.buttonsCurrent;
    const float t = frame * 0.013f;
    mouse.position = Point2<int>(static_cast<int>(512 + 500 * std::sin(t * 3.0f)),
                                 static_cast<int>(384 + 370 * std::sin(t * 2.0f)));
    mouse.buttonsCurrent = frame % 10 < 3 ? static_cast<unsigned>(MouseCommon::BUTTON_LEFT) : 0u;
}

void Frames(benchmark::State& state, bool draw)
{
    SetUpOnce();
    GUIManager& gui = GUIManager::instance;
    for (auto _ : state)
    {
        MouseStep();
        gui.Update(16);
        if (draw)
        {
            gui.Draw();
        }
    }
    state.counters["widgets"] = 200;
}

void BM_GUIUpdate(benchmark::State& state)
{
    Frames(state, false);
}

void BM_GUIUpdateDraw(benchmark::State& state)
{
    Frames(state, true);
}

void BM_ContainerClear(benchmark::State& state)
{
    SetUpOnce();
    const int count = static_cast<int>(state.range(0));
    ContainerWidget container;
    container.Init("Clear", nullptr);
    for (auto _ : state)
    {
        state.PauseTiming();
        for (int i = 0; i < count; ++i)
        {
            Widget* child = new Widget;
            child->Init(nullptr, &container);
            container.ChildAddLast(child);
        }
        state.ResumeTiming();
        container.ChildrenRemoveAll();
        state.PauseTiming();
        GUIManager::instance.GarbageDeinit();
        state.ResumeTiming();
    }
    container.Deinit();
    state.counters["children"] = count;
    state.SetItemsProcessed(state.iterations() * count);
}
} // namespace

BENCHMARK(BM_ContainerClear)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GUIUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GUIUpdateDraw)->Unit(benchmark::kMicrosecond);
