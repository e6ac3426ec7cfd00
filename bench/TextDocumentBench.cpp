// The help screen's text document: laying out a 2,000-line help text in the shipped demo font;
// one frame (GUI update and draw) while texts of 500, 2,000 and 8,000 lines scroll, the same with
// the pointer resting on the text, and the update alone; and laying out one word of 2,000 and of
// 20,000 characters without a blank, which wraps by cutting the word. Drawing needs a display
// (run under scripts/with-xvfb.sh); the buffer swap at the end of each frame is left out.
#include "BenchDisplaySupport.h"
#include "BenchSupport.h"
#include "FontManager.h"
#include "GUIManager.h"
#include "GraphicsPathManager.h"
#include "MouseManagerManyMouse.h"
#include "Platform/Screen.h"
#include "ScriptManager.h"
#include "SpriteManager.h"
#include "TextDocumentWidget.h"
#include "TextDocumentWidgetContentContainer.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace Velmora;

namespace
{
BenchSupport::MemoryFileManager* files = nullptr;
TextDocumentWidget* document = nullptr;

std::string SourceFileRead(const std::string& path)
{
    std::ifstream stream(std::string(VELMORA_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

// Help text of lineCount lines: headings in colour, paragraphs of 40 to 150 characters (the
// longer ones wrap), a blank line between sections, now and then a scaled word.
std::string HelpTextMake(int lineCount)
{
    const char* const words[] = {"move", "the",    "paddle",  "with",  "arrow", "keys",   "or",   "mouse",
                                 "to",   "catch",  "falling", "gems;", "each",  "level",  "ends", "when",
                                 "all",  "blocks", "are",     "gone.", "Bonus", "points", "for",  "speed!"};
    const int wordCount = sizeof(words) / sizeof(words[0]);
    std::string text;
    unsigned seed = 12345;
    for (int line = 0; line < lineCount; ++line)
    {
        if (line % 12 == 0)
        {
            text += "<TextColor=255|200|80|255>Section " + std::to_string(line / 12 + 1) + "</TextColor>\n";
            continue;
        }
        if (line % 12 == 11)
        {
            text += "\n";
            continue;
        }
        seed = seed * 1103515245u + 12345u;
        const size_t length = 40 + (seed >> 16) % 110;
        std::string paragraph;
        while (paragraph.size() < length)
        {
            seed = seed * 1103515245u + 12345u;
            const char* word = words[(seed >> 16) % wordCount];
            if ((seed >> 8) % 50 == 0)
            {
                paragraph += std::string("<TextScale=1.5|1.5>") + word + "</TextScale> ";
            }
            else
            {
                paragraph += std::string(word) + " ";
            }
        }
        text += paragraph + "\n";
    }
    return text;
}

void SetUpOnce()
{
    if (files)
    {
        return;
    }
    BenchSupport::DisplayStart("TextDocumentBench");
    files = new BenchSupport::MemoryFileManager;
    theFiles = files;
    GraphicsPathManager::instance.Set(0, "Graphics");
    files->files["Graphics/Fonts/Demo.json"] = SourceFileRead("data/Graphics/Fonts/Demo.json");
    files->files["Graphics/Fonts/Demo.png"] = SourceFileRead("data/Graphics/Fonts/Demo.png");
    files->files["Graphics/GUI/Help/Sprites.json"] = "{}";
    files->files["Graphics/GUI/Help/Widgets.json"] =
        R"({"Font": "Demo", "Children": [{"Type": "TextDocument", "Name": "HelpText", "Position": "112|84",
            "ClipContainer": {"ClipArea": "0|0|800|600"}}]})";
    ScriptManager::instance.Init(HEAP_DEFAULT, theFiles);
    FontManager::instance.Init(HEAP_DEFAULT);
    SpriteManager::instance.Init();
    GUIManager::instance.Init(false);
    GUIManager::instance.Push("Help", nullptr, nullptr);
    document = dynamic_cast<TextDocumentWidget*>(GUIManager::instance.WidgetGetByPath("Help.HelpText"));
}

// Clears the layout and destroys its widgets outside the measured time.
void LayoutClear(benchmark::State& state)
{
    state.PauseTiming();
    document->TextSet(nullptr);
    GUIManager::instance.GarbageDeinit();
    state.ResumeTiming();
}

void BM_Layout(benchmark::State& state)
{
    SetUpOnce();
    const std::string helpText = HelpTextMake(2000);
    for (auto _ : state)
    {
        LayoutClear(state);
        document->TextSet(helpText.c_str());
    }
    state.counters["lines"] = document->LineCountGet();
    state.counters["widgets"] = document->ContentContainerGet()->ChildCountGet();
}

void BM_LongWordLayout(benchmark::State& state)
{
    SetUpOnce();
    std::string word;
    for (int i = 0; i < state.range(0); ++i)
    {
        word += static_cast<char>('a' + i % 26);
    }
    for (auto _ : state)
    {
        LayoutClear(state);
        document->TextSet(word.c_str());
    }
    state.counters["lines"] = document->LineCountGet();
}

// Lays out a help text of state.range(0) lines and scrolls it by 37 pixels a frame, back to the
// top at the end. With a pointer, the mouse rests on the middle of the text.
class ScrolledDocument
{
public:
    ScrolledDocument(benchmark::State& state, bool pointer)
    {
        SetUpOnce();
        document->TextSet(HelpTextMake(static_cast<int>(state.range(0))).c_str());
        GUIManager::instance.GarbageDeinit();
        range = document->ContentHeightGet() - 600.0f;
        Mouse& mouse = MouseManagerManyMouse::mouse;
        mouse.connected = pointer;
        mouse.position = Point2<int>(512, 384);
        mouse.positionPrevious = mouse.position;
        state.counters["lines"] = document->LineCountGet();
    }
    ~ScrolledDocument() { MouseManagerManyMouse::mouse.connected = false; }
    void Step()
    {
        scroll = scroll + 37.0f > range ? 0.0f : scroll + 37.0f;
        document->ScrollPositionSet(Point2<float>(0.0f, scroll));
    }

private:
    float range = 0.0f;
    float scroll = 0.0f;
};

void ScrolledFramesRun(benchmark::State& state, bool pointer)
{
    ScrolledDocument scrolled(state, pointer);
    Screen& screen = Screen::instance;
    int glyphs = 0;
    int calls = 0;
    for (auto _ : state)
    {
        scrolled.Step();
        screen.PreDraw();
        GUIManager::instance.Update(16);
        GUIManager::instance.Draw();
        state.PauseTiming();
        glyphs = screen.polygonCount / 2;
        screen.PostDraw();
        calls = screen.drawCallCount;
        state.ResumeTiming();
    }
    state.counters["glyphs"] = glyphs;
    state.counters["calls"] = calls;
}

void BM_ScrolledFrame(benchmark::State& state)
{
    ScrolledFramesRun(state, false);
}
// The same with the pointer on the text: the GUI looks for the widget under it every frame.
void BM_ScrolledFramePointed(benchmark::State& state)
{
    ScrolledFramesRun(state, true);
}
// The same frames without drawing: the widgets' share of a frame.
void BM_ScrolledUpdate(benchmark::State& state)
{
    ScrolledDocument scrolled(state, false);
    for (auto _ : state)
    {
        scrolled.Step();
        GUIManager::instance.Update(16);
    }
}
} // namespace

BENCHMARK(BM_Layout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongWordLayout)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrolledFrame)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrolledFramePointed)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrolledUpdate)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
