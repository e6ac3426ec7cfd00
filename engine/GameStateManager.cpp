/*
 * Runs a stack of screens in which the top of the stack and the current state may differ for a
 * while. Push, Pop and Clear change the stack at once but only mark a change as pending; Update
 * then de-initialises the current state, takes the new top and initialises it. The manager stores
 * pointers and deletes no state, so a popped state must stay alive until Update or Deinit has
 * de-initialised it.
 */
#include "GameStateManager.h"

#include "Allocator.h"
#include "Debug.h"
#include "EventID.h"
#include "EventManager.h"
#include "Platform/Clock.h"

namespace Velmora
{
GameStateManager GameStateManager::instance;

namespace
{
void PostDeinitTrigger()
{
    static const EventID eventID("GameStatePostDeinit");
    EventManager::instance.Trigger(&eventID, nullptr);
}
} // namespace

void GameStateManager::Init(GameState* initial, int capacity, HeapID heap)
{
    states.allocator = theAllocatorHeaps[heap];
    if (states.capacity < capacity)
    {
        states.CapacitySet(capacity);
    }
    pending = false;
    blockCount = 0;
    // Set before the state's own Init runs, and after pending is cleared, so a change requested in
    // that Init is kept for the first Update.
    current = initial;
    if (initial)
    {
        states.Add(initial);
        initial->Init();
        Clock::instance.ResetRequest();
    }
}

void GameStateManager::Deinit()
{
    if (current)
    {
        current->Deinit();
        PostDeinitTrigger();
        current = nullptr;
    }
    states.Clear();
    states.Deinit();
}

bool GameStateManager::Update()
{
    bool changed = false;
    int changes = 0;
    // Loops because a state's Init may request another change. While blocked, the request stays
    // pending for a later Update.
    while (pending && blockCount <= 0)
    {
        if (++changes > CHANGES_PER_UPDATE_MAX)
        {
            WarningPrintf("GameStateManager::Update -- Too many state changes in one frame: %d.\n",
                          CHANGES_PER_UPDATE_MAX);
            // The 65th change is not applied; pending stays set, so it is taken up in the next
            // Update.
            break;
        }
        // Cleared before Deinit and Init run, so that a request made inside them is not lost.
        pending = false;
        if (current)
        {
            current->Deinit();
        }
        PostDeinitTrigger();
        // The top may be the state just de-initialised, as after a Push and a Pop in the same
        // frame; it is then initialised anew.
        current = StateNextGet();
        if (current)
        {
            current->Init();
        }
        Clock::instance.ResetRequest();
        changed = true;
    }
    if (current)
    {
        current->UpdateEarly();
    }
    return changed;
}

void GameStateManager::Push(GameState* state)
{
    // Set even for a null state, which adds nothing but makes the next change restart the top
    // state.
    pending = true;
    if (state)
    {
        states.Add(state);
    }
}

void GameStateManager::Pop()
{
    pending = true;
    if (!states.EmptyCheck())
    {
        states.RemoveIndex(states.SizeGet() - 1);
    }
}

void GameStateManager::Clear()
{
    pending = true;
    states.Clear();
}

void GameStateManager::InsertBelow(GameState* above, GameState* state)
{
    // Searches from the top, so the highest entry counts if a state is on the stack twice. No
    // change becomes pending, as the top stays the same: A, B with C inserted below B becomes A,
    // C, B.
    for (int index = states.SizeGet() - 1; index >= 0; --index)
    {
        if (states[index] == above)
        {
            states.Insert(state, index);
            return;
        }
    }
}

GameState* GameStateManager::StateGet(int index)
{
    if (index < 0 || index >= states.SizeGet())
    {
        return nullptr;
    }
    return states[index];
}

GameState* GameStateManager::StateNextGet()
{
    return states.EmptyCheck() ? nullptr : states[states.SizeGet() - 1];
}

void GameStateManager::StateUpdate()
{
    if (current)
    {
        current->Update();
    }
}

void GameStateManager::StateDraw()
{
    if (current)
    {
        current->Draw();
    }
}
} // namespace Velmora
