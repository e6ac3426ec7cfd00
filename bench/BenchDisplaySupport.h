#pragma once
// The display of the benchmarks that draw: memory, events, a 1024x768 window without vertical
// sync, the texture and image managers, and the engine services a benchmark adds (EngineServices).
// Header-only, since each benchmark is a program of its own; needs a display (run under
// scripts/with-xvfb.sh).

#include "EngineServices.h"
#include "EventManager.h"
#include "ImageManagerOpenGL.h"
#include "Platform/Screen.h"
#include "Memory.h"
#include "TextureManagerOpenGL.h"

namespace Velmora
{
namespace BenchSupport
{
// Starts everything above, the window titled windowTitle, and the services more (never stopped);
// call once per program.
inline void DisplayStart(const char* windowTitle, unsigned more = 0)
{
    static EngineServices engine;
    QuibMemoryInit();
    ScreenParameters parameters;
    parameters.gameSize = Point2<int>(1024, 768);
    parameters.vsync = false;
    parameters.windowTitle = windowTitle;
    engine.Start(EngineServices::WINDOW | EngineServices::TEXTURES | EngineServices::IMAGES | more,
                 &parameters);
}
} // namespace BenchSupport
} // namespace Velmora
