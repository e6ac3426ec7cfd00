#pragma once
// The frame every game's playing screen shares (layer "MainGame"): the state time, the pause and
// quit-confirmation layers with their callbacks, the sound table, the centred text with its two
// sparkle sweeps, the music, the mouse-control switch, the camera's fly curve and the hand-off
// of a finished game to the high-score screen. A game derives its MainGame from it and fills in
// its own steps. Main thread only.
//
// Failures: a layer or widget path that finds nothing skips its show, hide or text step; a sound
// or effect that failed to load is skipped when played, drawn or released. TextStart, SoundsLoad
// and SparklesLoad may be called again (they release what they made before); TextStop,
// SoundsUnload and SparklesUnload may be called any number of times.

#include "CameraFly.h"
#include "CentredText.h"
#include "MenuState.h"
#include "MusicPick.h"
#include "PauseSwitch.h"
#include "Point2.h"
#include "SoundBank.h"
#include "TimedTransitionLinear2D.h"

namespace Velmora
{
class Font;
class JSONValue;
class LayerWidget;
class ParticleEffect2D;
class PressButtonWidget;
class RollingScore;

class GameScreen : public MenuState
{
public:
    // How long ShowText shows its lines and sweeps its sparkles.
    static constexpr unsigned TEXT_DURATION = 3000;
    // The first sparkle's sweep across a 1024-wide view; the second mirrors it at y 600.
    static const Point2<float> PARTICLE_START_POINT;
    static const Point2<float> PARTICLE_END_POINT;

    // The playing screen's layer, and the layers every game pushes over it.
    static constexpr const char* LAYER = "MainGame";
    static constexpr const char* PAUSE_LAYER = "Pause";
    static constexpr const char* CONFIRM_QUIT_LAYER = "ConfirmQuit";
    static constexpr const char* CONTINUE_LAYER = "Continue";
    static constexpr const char* LAYERS[] = {LAYER, PAUSE_LAYER, CONFIRM_QUIT_LAYER};

    const char* GUILayerNameGet() override { return LAYER; }
    // The menu state's Deinit; the callbacks' screen is forgotten when it is this one. A game's
    // Deinit ends with it.
    void Deinit() override;

    // Applies a pause request made during the last frame: pushes "Pause" (mouse control off) or
    // removes "Pause" and "ConfirmQuit" (mouse control on); without pauseMouseStep the mouse
    // control is left alone.
    void UpdateEarly() override;
    // How the menu key asks for the pause.
    enum PauseKeyForm
    {
        // Always, with the pause sound.
        PAUSE_KEY_SOUNDED,
        // Silently, and not while the screen fades.
        PAUSE_KEY_SILENT_UNLESS_FADING,
        // Silently, and only while the fade's colour is fully transparent.
        PAUSE_KEY_SILENT_WHEN_CLEAR
    };
    // The menu key asks for the opposite of the pause, in the screen's pauseKeyForm.
    void ProcessInput();
    // The flag, the world manager's mouse control and swipe settings, and the cursor, shown
    // exactly when mouse control is off.
    void MouseControlAllowedSet(bool allowed);
    // Plays sound n unless it is playing already or failed to load.
    void SoundPlay(int n) { sounds.Play(n); }
    // Sound n; with restart a playing instance starts over, without it the sound waits for none.
    void SoundPlay(int n, bool restart);
    // The world manager's scene, then the 2D mode for what is drawn over it.
    void Draw() override;
    // Copies the lines that are not null and restarts the display (for TEXT_DURATION, or for
    // duration ms), its transition and the sparkles.
    void ShowText(const char* line1, const char* line2);
    void ShowText(const char* line1, const char* line2, unsigned duration);
    // The text by dt: its time, its transition and the sparkles' sweep over TEXT_DURATION.
    void TextUpdate(unsigned dt);
    // The text by dt with the sweep measured against the time left: the sweep reaches the far
    // side once its time has grown to the time left (at once when none is left), where each
    // sparkle's emission ends.
    void TextUpdateByRemaining(unsigned dt);
    // The sparkles and the centred text, in screen coordinates.
    void TextDraw();
    // Starts a music entry picked at random (MusicPick) when no music plays.
    void MusicUpdate(const char* const* paths, int count);
    // The hand-off of a finished game, first form: clears the stack and pushes the main menu and
    // the high-score screen with the score; nothing while a game-state change is pending.
    void GameOverHandOff(int score);
    // The hand-off, second form: the playing screen begins its leave, is popped and the
    // high-score screen pushed with the score (over the screen below, the main menu). False, and
    // nothing done, while a game-state change is pending.
    bool HighScoresHandOff(double score);
    // The out-of-lives offer: pushes the layer "Continue" with onInit. False, and nothing done,
    // while a game-state change is pending.
    bool ContinueOffer(void (*onInit)(LayerWidget*, void*));
    // What "ConfirmQuit"'s Yes does: the first form clears the stack and pushes the main menu
    // (nothing while a game-state change is pending).
    virtual void QuitConfirmed();

    // The game's text for key, or "" when it has none.
    static const char* TextGet(const char* key);
    // Label text and scale, sprite-widget animation (from the widget's own sprite file) by path;
    // nothing when the path finds no widget of that kind.
    static void LabelTextSet(const char* path, const char* text);
    static void LabelScaleSet(const char* path, float scale);
    static float LabelScaleGet(const char* path);
    // The rolling score by dt (RollingScore::Update), its shown value and scale written into the
    // label at path.
    static void ScoreLabelUpdate(const char* path, RollingScore& rolling, unsigned dt, float scroll,
                                 float maximumScaleOffset);
    // The same with the label's text bounds fitted to the text: their position and height kept,
    // their width the font's opaque width of the text plus padding; then scale, then text.
    static void ScoreLabelFitUpdate(const char* path, RollingScore& rolling, unsigned dt, float scroll,
                                    float maximumScaleOffset, float padding);
    static void SpriteWidgetAnimationSet(const char* path, const char* animation);

    static void OnQuitButtonClick(PressButtonWidget* button, void* userData);
    static void OnPauseMenuInit(LayerWidget* layer, void* userData);
    static void OnPauseContinueClick(PressButtonWidget* button, void* userData);
    static void OnPauseQuitClick(PressButtonWidget* button, void* userData);
    static void OnConfirmQuitMenuInit(LayerWidget* layer, void* userData);
    static void OnConfirmQuitYesClick(PressButtonWidget* button, void* userData);
    static void OnConfirmQuitNoClick(PressButtonWidget* button, void* userData);

    // The screen the callbacks work on (set by the game's Init).
    static GameScreen* current;

    unsigned stateTime = 0;
    PauseSwitch pause;
    bool mouseControlAllowed = false;
    CentredText text;
    TimedTransitionLinear2D textTransition;
    Font* textFont = nullptr;
    ParticleEffect2D* sparkleEffect1 = nullptr;
    ParticleEffect2D* sparkleEffect2 = nullptr;
    SoundBank sounds;
    CameraFly cameraTransition;
    // The sound the menu key plays.
    int pauseSoundNumber = -1;
    // Started afresh by SoundsLoad, for each new game.
    MusicPick musicPick;
    PauseKeyForm pauseKeyForm = PAUSE_KEY_SOUNDED;
    // Whether the pause switches the mouse control (off while paused).
    bool pauseMouseStep = true;

protected:
    // A playing screen's Init, its first part: this screen the callbacks' one, the menu key's
    // sounded pause without a sound of its own, pauseMouseStep from mouseStep, the menu state's
    // Init, the pause and the state time reset, "Pause" and "ConfirmQuit" preloaded.
    void PlayOpen(bool mouseStep);
    // Its part after the game's constants: the Quit button's click, the world manager's Init and
    // the sound table (SoundsLoad).
    void PlayWorldOpen(const char* const* soundPaths, int soundCount);
    // The Deinit's part once the game has released its level: the preloads given back, the world
    // manager's Deinit, the sounds unloaded, "Pause" and "ConfirmQuit" removed.
    void PlayWorldClose();
    // A frame stepped by slices: the menu's update and the pause key; unless paused FrameStep,
    // the world manager's frame update, then ThrottledUpdate for each slice of sliceMs
    // (TimeSlicer).
    void SlicedUpdate(unsigned sliceMs);
    // A frame stepped whole: the menu's update and the pause key; unless paused, the state time,
    // the world manager's frame update and time step by the frame's duration, then FrameUpdate.
    void WholeUpdate();
    // The game's own part of WholeUpdate, by the frame's duration; nothing here.
    virtual void FrameUpdate(unsigned) {}
    // The once-a-frame step of SlicedUpdate before the world's update; nothing here.
    virtual void FrameStep() {}
    // One slice of SlicedUpdate; nothing here.
    virtual void ThrottledUpdate(unsigned) {}
    // The font named fontName (none for an empty name) and the transition read from transition
    // (finished at once).
    void TextStart(const char* fontName, JSONValue* transition);
    void TextStop();
    // The sound table; the music pick starts afresh (a new game).
    void SoundsLoad(const char* const* paths, int count);
    void SoundsUnload() { sounds.Unload(); }
    // Both sparkle effects from the named effect, emission ended.
    void SparklesLoad(const char* effectName);
    void SparklesUnload();
    // Removes "Pause" and "ConfirmQuit" (absent layers are ignored).
    static void PauseLayersRemove();
};
} // namespace Velmora
