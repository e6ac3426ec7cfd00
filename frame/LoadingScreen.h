#pragma once
// The loading screen (layer "LoadingScreen"), the program's first: once the fade-in and its
// transitions are over it drives the loader a budget at a time each frame, shows the progress
// and then leaves with a fade to black onto the main menu below it. Main thread only.

#include "LoaderIterative.h"
#include "MenuState.h"

namespace Velmora
{
class ProgressBarWidget;

class LoadingScreen : public MenuState
{
public:
    // The progress bar "LoadingScreen.MenuPanel.ProgressBar", when there is one, starts at 0.
    void OnGUILayerInit(LayerWidget* layer) override;
    // The leave's handshake; then, while no transition and no fade run, one loader update, the
    // loaded flag once the list is done, the progress; leaves when everything is loaded.
    void Update() override;
    // A load still under way is cancelled; the loader is ended; the flag pointer forgotten.
    void Deinit() override;
    static constexpr const char* LAYER = "LoadingScreen";
    const char* GUILayerNameGet() override { return LAYER; }

    // Steps shared by the forms.
    // progressBar = the layer's progress bar (null without one), set to 0.
    void ProgressBarFind();
    // One loader update while the list is not done, and the progress shown; true when the list
    // is done (or there is none).
    bool LoaderStep();
    // Starts the leave (transition, fade and pop) unless a game-state change is pending.
    void Leave();
    // Cancels a load still under way and ends the loader; with setFlag, a finished load sets the
    // loaded flag first.
    void LoaderEnd(bool setFlag);

    ProgressBarWidget* progressBar = nullptr;
    LoaderIterative loader;
    // The application object's loadingResourcesLoaded, handed over by MainUpdate::Init.
    bool* loadedFlag = nullptr;

    static LoadingScreen instance;
};
} // namespace Velmora
