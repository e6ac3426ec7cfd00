#pragma once
// The set-up screen (layer "Setup"): sliders for the music and effects volumes, which the user's
// changes apply at once and store in the settings; the settings are saved when the screen is
// left after such a change. Main thread only.

#include "MenuState.h"

namespace Velmora
{
class PressButtonWidget;
class SliderWidget;
class Sound;

class SetupMenu : public MenuState
{
public:
    // Starts the layer; no change yet.
    void Init() override;
    // Saves the settings after a change, releases the change sound, pops the layer.
    void Deinit() override;
    // The sliders show the current volumes and report changes; Back returns; the change sound
    // is loaded (counted): "Sounds/MenuEnter", or "Sounds/MenuChange" in the other form.
    void OnGUILayerInit(LayerWidget* layer) override;
    // The steps the forms share: the two sliders and the Back button (missing ones left out).
    static void ControlsRegister();
    static constexpr const char* LAYER = "Setup";
    const char* GUILayerNameGet() override { return LAYER; }

    // Only a change the user made counts: the volume (the new value truncated) is stored in the
    // settings and applied.
    static void OnMusicVolumeChange(float newValue, float oldValue, bool user, SliderWidget* slider,
                                    void* userData);
    // As the music; the change sound plays unless an instance of it still plays.
    static void OnSFXVolumeChange(float newValue, float oldValue, bool user, SliderWidget* slider,
                                  void* userData);
    // Ignored while a game-state change is pending; otherwise leaves without a fade.
    static void OnBackClick(PressButtonWidget* button, void* userData);

    bool settingsChanged = false;
    // Counted between the layer's set-up and Deinit; null when it could not be loaded.
    Sound* changeSound = nullptr;

    static SetupMenu instance;

private:
    // Stores the volume under key in the settings and applies it to usage.
    static void VolumeChange(const char* key, int usage, float newValue);
};
} // namespace Velmora
