#pragma once
// The engine's blocks counted around a game screen's run: before it (once the toolkit's first
// showing of the screen's layers and the clean-up after a screen's de-initialisation have been
// paid for, and the game-state stack's table made) and once the screen has been de-initialised
// (after the GUI manager's own clean-up, which runs first). The sounds still playing then are
// stopped so that they are not counted. Needs the engine started (a game fixture); main thread
// only. Start is called once; the watch unregisters itself when destroyed.

#include "Memory.h"

#include <cstdint>
#include <initializer_list>

namespace Velmora
{
namespace TestSupport
{
class ScreenMemoryWatch
{
public:
    ScreenMemoryWatch() = default;
    ScreenMemoryWatch(const ScreenMemoryWatch&) = delete;
    ScreenMemoryWatch& operator=(const ScreenMemoryWatch&) = delete;
    ~ScreenMemoryWatch();

    // Shows each layer once, runs the clean-up that follows a de-initialisation, starts watching
    // for the next one and counts the blocks before.
    void Start(std::initializer_list<const char*> layers);

    bool deinitSeen = false;
    uint64_t blocksDefaultBefore = 0;
    uint64_t blocksTempBefore = 0;
    uint64_t blocksDefaultAfter = 0;
    uint64_t blocksTempAfter = 0;

private:
    void PostDeinitRecord();
};
} // namespace TestSupport
} // namespace Velmora
