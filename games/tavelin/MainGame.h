#pragma once
// Tavelin's game screen (layer "MainGame"). For now a stand-in: the layer with a Back button
// that returns to the main menu. Main thread only.

#include "MenuState.h"

namespace Velmora
{
class PressButtonWidget;

class MainGame : public MenuState
{
public:
    // Back returns.
    void OnGUILayerInit(LayerWidget* layer) override;
    const char* GUILayerNameGet() override { return "MainGame"; }
    // Ignored while a game-state change is pending; otherwise leaves with a fade to black.
    static void OnBackClick(PressButtonWidget* button, void* userData);

    static MainGame instance;
};
} // namespace Velmora
