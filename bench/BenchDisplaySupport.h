#pragma once
// The display of the benchmarks that draw: memory, events, a 1024x768 window without vertical
// sync, and the texture and image managers. Header-only, since each benchmark is a program of its
// own; needs a display (run under scripts/with-xvfb.sh).

#include "EventManager.h"
#include "ImageManagerOpenGL.h"
#include "Platform/Screen.h"
#include "Memory.h"
#include "TextureManagerOpenGL.h"

namespace Velmora
{
namespace BenchSupport
{
// Starts everything above, the window titled windowTitle; call once per program.
inline void DisplayStart(const char* windowTitle)
{
    QuibMemoryInit();
    EventManager::instance.Init(HEAP_DEFAULT);
    ScreenParameters parameters;
    parameters.gameSize = Point2<int>(1024, 768);
    parameters.vsync = false;
    parameters.windowTitle = windowTitle;
    Screen::instance.Init(&parameters);
    TextureManagerOpenGL::instance.Init(HEAP_DEFAULT);
    ImageManagerOpenGL::instance.Init(HEAP_DEFAULT);
}
} // namespace BenchSupport
} // namespace Velmora
