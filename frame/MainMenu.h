#pragma once
// The main menu (layer "MainMenu"): plays a background tune picked at random, and its five
// buttons start the game, show the high scores, the set-up or the help, or quit. Main thread
// only.

#include "MenuState.h"

namespace Velmora
{
class PressButtonWidget;

class MainMenu : public MenuState
{
public:
    static const int MUSIC_COUNT = 7;
    static const char* const MUSIC_PATHS[MUSIC_COUNT];

    // Starts the layer, a tune picked at random (every time the menu starts), the GUI's press
    // sound "Sounds/MenuEnter"; clears the flags.
    void Init() override;
    // The later builds' Init: the layer, "Sounds/MenuChange" as the press sound when it is
    // loaded (none otherwise), background as the animated background when none is set; no music
    // (the menu's update starts it); clears the flags.
    void LaterEnter(const char* background);
    // Sets the application object's quit flag when the exit button started the leave; then
    // pops the layer.
    void Deinit() override;
    void Update() override;
    // Registers the five click callbacks; a missing button is left out.
    void OnGUILayerInit(LayerWidget* layer) override;
    static constexpr const char* LAYER = "MainMenu";
    // The menus' press and change sounds (which of them a program's menus take is their forms').
    static constexpr const char* ENTER_SOUND = "Sounds/MenuEnter";
    static constexpr const char* CHANGE_SOUND = "Sounds/MenuChange";
    const char* GUILayerNameGet() override { return LAYER; }

    // Each ignores the click while a game-state change is pending or the program is quitting.
    static void OnPlayClick(PressButtonWidget* button, void* userData);
    static void OnHighScoresClick(PressButtonWidget* button, void* userData);
    static void OnSetupClick(PressButtonWidget* button, void* userData);
    static void OnHelpClick(PressButtonWidget* button, void* userData);
    static void OnExitClick(PressButtonWidget* button, void* userData);
    // A click is ignored: a change is pending or the program is quitting.
    static bool ClickIgnoredCheck();
    // A button's click that opens a screen over the menu: ignored as above; otherwise the menu
    // starts leaving (no fade to black) and the screen is pushed.
    static void ScreenOpen(GameState* screen);

    // The menu that walks forward from a home panel to a level choice and a difficulty choice
    // (layers "MainMenuHome", "LevelSelect", "DifficultySelect"): the layers' init callbacks
    // register their buttons; a level or difficulty click writes "Level" or "Difficulty" into
    // the constants in memory and moves on. Only a program whose menu is built that way defines
    // them; each click is ignored as above.
    static void OnMainMenuHomeInit(LayerWidget* layer, void* userData);
    static void OnLevelSelectInit(LayerWidget* layer, void* userData);
    static void OnDifficultySelectInit(LayerWidget* layer, void* userData);
    static void OnLevelOneClick(PressButtonWidget* button, void* userData);
    static void OnLevelTwoClick(PressButtonWidget* button, void* userData);
    static void OnLevelThreeClick(PressButtonWidget* button, void* userData);
    static void OnLevelFourClick(PressButtonWidget* button, void* userData);
    static void OnLevelFiveClick(PressButtonWidget* button, void* userData);
    static void OnEasyClick(PressButtonWidget* button, void* userData);
    static void OnNormalClick(PressButtonWidget* button, void* userData);
    static void OnHardClick(PressButtonWidget* button, void* userData);

    bool exitClicked = false;
    bool playClicked = false;

    static MainMenu instance;
};
} // namespace Velmora
