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
    static constexpr const char* LAYER = "Help";
    const char* GUILayerNameGet() override { return LAYER; }
    // The help text's document (Text/<language>/HelpMac.txt).
    static constexpr const char* TEXT_NAME = "HelpMac";
    // Ignored while a game-state change is pending; otherwise leaves without a fade.
    static void OnBackClick(PressButtonWidget* button, void* userData);

    static HelpScreen instance;
};
} // namespace Velmora
