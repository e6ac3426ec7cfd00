#pragma once
// The base of every screen that owns a GUI layer. Starting pushes the layer, plays its "Enter"
// transitions and fades the picture in; leaving (StateChangeTransitionBegin, followed by the
// game-state request in the same call) plays the "Exit" transitions, optionally fades to black,
// and holds the request back until both have finished. Main thread only.

#include "GameState.h"

namespace Velmora
{
class LayerWidget;

class MenuState : public GameState
{
public:
    static const unsigned FADE_MS = 500;

    MenuState() {}
    MenuState(const MenuState&) = delete;
    MenuState& operator=(const MenuState&) = delete;

    // Pushes the layer (its OnInit runs, then OnGUILayerInit), fades in when no fade runs and
    // the fade colour is not transparent, and starts every "Enter" transition. A layer that
    // cannot be found is the GUI manager's warning; the screen then runs without it.
    void Init() override;
    // Pops the top layer.
    void Deinit() override;
    // The leave's handshake: once the exit transitions are over, the fade to black (when asked
    // for) starts; once no fade runs, the held game-state request is released.
    void Update() override;
    // Called when the layer has been set up.
    virtual void OnGUILayerInit(LayerWidget* layer) { (void)layer; }
    virtual const char* GUILayerNameGet() = 0;

    // Starts leaving: blocks game-state changes once and starts every "Exit" transition.
    // Ignored while the screen is already leaving.
    void StateChangeTransitionBegin(bool fadeToBlackAfter);

    // The layer's init callback: the screen (userData) gets OnGUILayerInit; null is ignored.
    static void _OnGUILayerInit(LayerWidget* layer, void* userData);

    // Click callbacks ignore clicks while a game-state change is pending.
    static bool StateChangePendingCheck();
    // A Back button's click: nothing while a game-state change is pending; otherwise the screen
    // starts leaving (no fade to black) and pops itself.
    void BackLeave();

    bool exiting = false;
    bool waitForFade = false;
    bool fadeToBlack = false;
};
} // namespace Velmora
