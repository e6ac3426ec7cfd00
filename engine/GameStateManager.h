#pragma once
// The stack of screens. Push, pop and clear only record a request, applied at the start of the
// next Update in which nobody blocks it. Main thread only.

#include "GameState.h"
#include "HeapID.h"
#include "Table.h"

namespace Velmora
{
class GameStateManager
{
public:
    // A state whose Init keeps asking for a change is cut off after this many changes in one Update.
    static const int CHANGES_PER_UPDATE_MAX = 64;

    GameStateManager() {}
    GameStateManager(const GameStateManager&) = delete;
    GameStateManager& operator=(const GameStateManager&) = delete;

    // Makes initial current (pushed and initialised when not null); no event is raised.
    void Init(GameState* initial, int capacity, HeapID heap);
    // De-initialises the current state and empties the stack.
    void Deinit();
    // Applies pending changes, then runs the current state's UpdateEarly; true when a change
    // was applied.
    bool Update();

    void Push(GameState* state);
    void Pop();
    void Clear();
    // Inserts state directly below above; nothing when above is not on the stack.
    void InsertBelow(GameState* above, GameState* state);

    // The state at that index (0 the bottom), or null.
    GameState* StateGet(int index);
    // The top of the stack, or null.
    GameState* StateNextGet();
    GameState* StateCurrentGet() { return current; }
    void StateUpdate();
    void StateDraw();

    bool StateChangePendingCheck() const { return pending; }
    void StateChangeBlock() { ++blockCount; }
    void StateChangeUnblock() { --blockCount; }

    static GameStateManager instance;

private:
    GameState* current = nullptr;
    bool pending = false;
    int blockCount = 0;
    Table<GameState*> states;
};
} // namespace Velmora
