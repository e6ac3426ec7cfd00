#pragma once
// The help screen (layer "Help"): the help text document "HelpMac" and a Back button. Main
// thread only.

#include "MenuState.h"

namespace Velmora
{
class PressButtonWidget;

class HelpScreen : public MenuState
{
public:
    // Back returns; the text document "Help.TextPanel.HelpText", when there is one, shows
    // "HelpMac".
    void OnGUILayerInit(LayerWidget* layer) override;
    const char* GUILayerNameGet() override { return "Help"; }
    // Ignored while a game-state change is pending; otherwise leaves without a fade.
    static void OnBackClick(PressButtonWidget* button, void* userData);

    static HelpScreen instance;
};
} // namespace Velmora
