#pragma once
// One screen of the program. The game-state manager calls these on the main thread.

namespace Velmora
{
class GameState
{
public:
    virtual ~GameState() {}
    // The state becomes current.
    virtual void Init() {}
    // The state stops being current.
    virtual void Deinit() {}
    // Every frame right after pending changes are applied.
    virtual void UpdateEarly() {}
    // Every frame after the fade, backgrounds and GUI are updated.
    virtual void Update() {}
    // Every frame between the animated backgrounds and the GUI.
    virtual void Draw() {}
};
} // namespace Velmora
