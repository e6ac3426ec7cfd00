#pragma once
// The high-score screen (layer "HighScores"): for now the table's place with a Back button;
// the games set newScore before they ask for the screen. Main thread only.

#include "MenuState.h"

namespace Velmora
{
class PressButtonWidget;

class HighScoresScreen : public MenuState
{
public:
    // Pops the layer; newScore goes back to 0.
    void Deinit() override;
    // Back returns.
    void OnGUILayerInit(LayerWidget* layer) override;
    const char* GUILayerNameGet() override { return "HighScores"; }
    // Ignored while a game-state change is pending; otherwise leaves without a fade.
    static void OnBackClick(PressButtonWidget* button, void* userData);

    // The score to place; 0 after every Deinit.
    double newScore = 0.0;

    static HighScoresScreen instance;
};
} // namespace Velmora
