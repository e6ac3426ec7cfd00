/*
 * Counts the blocks on the default and temporary heaps on either side of one screen's run. Start
 * takes the first pair of counts once its own set-up is done, the first post-deinit event after
 * that takes the second pair through a registered handler, and the destructor takes the handler
 * away again.
 */
#include "ScreenMemoryWatch.h"

#include "EventID.h"
#include "EventManager.h"
#include "GUI/GUIManager.h"
#include "GameStateManager.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
namespace TestSupport
{
namespace
{
const EventID& PostDeinitEventGet()
{
    static const EventID postDeinit("GameStatePostDeinit");
    return postDeinit;
}
} // namespace

ScreenMemoryWatch::~ScreenMemoryWatch()
{
    EventManager::instance.UnregisterHandlerHelper(this);
}

void ScreenMemoryWatch::Start(std::initializer_list<const char*> layers)
{
    // The widget toolkit keeps a little of a layer's first showing for the rest of the run.
    for (const char* layer : layers)
    {
        GUIManager::instance.Push(layer, nullptr, nullptr);
        GUIManager::instance.Pop();
    }
    EventManager::instance.Trigger(&PostDeinitEventGet(), nullptr);
    // Registered after the trigger above, which would otherwise set deinitSeen and take the
    // closing counts before the screen had run.
    EventManager::instance.Register(
        &PostDeinitEventGet(),
        new Method0EventRegistration<ScreenMemoryWatch>(this, &ScreenMemoryWatch::PostDeinitRecord, -1),
        this);
    GameStateManager::instance.Init(nullptr, 32, HEAP_DEFAULT);
    blocksDefaultBefore = theMemory->AllocationCountGet(HEAP_DEFAULT);
    blocksTempBefore = theMemory->AllocationCountGet(HEAP_TEMP);
}

void ScreenMemoryWatch::PostDeinitRecord()
{
    // A later screen's event must not overwrite the first one's counts.
    if (deinitSeen)
    {
        return;
    }
    deinitSeen = true;
    SoundManagerOpenAL::instance.AllStop();
    blocksDefaultAfter = theMemory->AllocationCountGet(HEAP_DEFAULT);
    blocksTempAfter = theMemory->AllocationCountGet(HEAP_TEMP);
}
} // namespace TestSupport
} // namespace Velmora
