#pragma once
// The application object: the one place that knows in which order the frame's own services
// start, run each frame and stop. It owns the constants document (theConsts, with the graphics
// constants merged in) and the settings document (theSettings), the quit request, the mouse
// cursor and whether the start-up resources were loaded. Main thread only.

#include "DebugDisplay.h"

namespace Velmora
{
class CursorSimple;
class Font;

class MainUpdate
{
public:
    MainUpdate() {}
    MainUpdate(const MainUpdate&) = delete;
    MainUpdate& operator=(const MainUpdate&) = delete;

    // theConsts = "Scripts/Consts" from theFiles. A missing document, or one that does not parse
    // into an object, ends the program with an error naming it (FrameDocuments::ConstsLoad's).
    void ConstsInit();
    // Releases theConsts (null afterwards); nothing without one.
    void ConstsDeinit();
    // theSettings = "Settings" from the save folder when it is there and parses into an object;
    // otherwise a new object holding "MusicVolume" and "SFXVolume" from the constants'
    // "MusicVolumeDefault" and "SoundVolumeDefault" (SettingsVolume). Nothing is written.
    void SettingsInit();
    // Releases theSettings (null afterwards); nothing without one.
    void SettingsDeinit();
    // Writes theSettings to "Settings" in the save folder (three-blank indent). The new document
    // takes the old one's place only once written, so a failed write leaves the old settings as
    // they were (after a warning). Nothing without settings; without a save folder only the
    // first save of the run warns.
    void SettingsSave();

    // The frame's start-up, run after the engine's; the game-state stack starts with the loading
    // screen current and the main menu below it.
    void Init();
    // One frame: game-state changes, updates, then drawing, all with the last frame's duration.
    void Update();
    // The frame's shut-down.
    void Deinit();

    // Steps shared by the frame forms.
    // The start-up's first steps: the quit flag cleared, the clock's reset asked, the texts.
    void StartUpFirst();
    // The sprite manager, the fade from black and the animated-background manager.
    void StartUpServices();
    // The start-up's last steps: the graphics constants, the developer overlay, the GUI, the
    // loading list, the volumes and the game-state stack (loading screen over the main menu).
    void StartUpLast();
    // Merges "GraphicsConsts" (behind the graphics search paths) into theConsts; its members
    // win. A missing document, or one that is not an object, ends the program with an error
    // naming it (FrameDocuments::GraphicsConstsLoad's).
    void GraphicsConstsMerge();
    // The loading screen's loader on HEAP_TEMP with the constants' "LoadingScreenResources"
    // (when an array); the loading screen is handed the loaded flag, which is cleared.
    void LoadingListStart();
    // Applies the settings' volumes, each clamped to 0..100, to the music and the effects.
    void VolumesApply();
    // When the start-up resources were loaded: unloads their list again with a temporary loader.
    void LoadingResourcesUnload();
    // One frame's updates and drawing, the cursor (when not null) drawn over the GUI.
    void FrameRun(CursorSimple* frameCursor);
    // The frame's shut-down; the cursor (when not null) is de-initialised, deleted and set null.
    void ShutDown(CursorSimple*& frameCursor);

    // Set by the main menu's de-initialisation after its exit button: the next pass terminates.
    bool quit = false;
    bool loadingResourcesLoaded = false;
    // Owned between Init and Deinit (the later forms keep theirs out of reach instead).
    CursorSimple* cursor = nullptr;
    // The developer overlay and its font (taken without a count, so never released).
    DebugDisplay debugDisplay;
    Font* debugFont = nullptr;

    static MainUpdate instance;
};
} // namespace Velmora
