/*
 * Carries what playing screens share: pausing, the quit and game-over exits, the two-line message
 * with its sparkles, music, and score labels. PlayOpen makes the screen current, which is how the
 * static button callbacks find it. Each frame goes through WholeUpdate or SlicedUpdate, which read
 * the menu key and stop early while paused, whereas UpdateEarly puts a pause change into effect.
 * Exits replace states on the game state manager's stack and do nothing while a change is already
 * pending.
 */
#include "GameScreen.h"

#include "CursorSimple.h"
#include "FadeManager.h"
#include "FileManager.h"
#include "Font.h"
#include "FontManager.h"
#include "GUI/GUIManager.h"
#include "GUI/LabelWidget.h"
#include "GUI/PressButtonWidget.h"
#include "GUI/SpriteWidget.h"
#include "GameAccess.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "MainMenu.h"
#include "MainUpdate.h"
#include "ParticleEffect2D.h"
#include "Platform/Clock.h"
#include "Platform/Screen.h"
#include "RollingScore.h"
#include "SoundManagerOpenAL.h"
#include "TextManager.h"
#include "TimeSlicer.h"

#include <cstdio>

namespace Velmora
{
// Set by PlayOpen and cleared by Deinit; the button callbacks do nothing for the screen while it
// is null.
GameScreen* GameScreen::current = nullptr;
const Point2<float> GameScreen::PARTICLE_START_POINT(0.0f, 200.0f);
const Point2<float> GameScreen::PARTICLE_END_POINT(1024.0f, 200.0f);

namespace
{
const float SWIPE_SENSITIVITY = 0.3f;
const float SWIPE_THRESHOLD = 1.5f;
const float SWIPE_LENGTH_CAP = 3.0f;
// The text's box sits this far below the screen's middle; the second line this far below it.
const float TEXT_OFFSET_Y = 100.0f;
const float LINE2_OFFSET_Y = 75.0f;
const int ALIGN_CENTRE = 5;
const char* const PLAY_LAYERS[] = {GameScreen::PAUSE_LAYER, GameScreen::CONFIRM_QUIT_LAYER};
} // namespace

void GameScreen::SoundPlay(int n, bool restart)
{
    if (restart)
    {
        sounds.Restart(n);
    }
    else
    {
        sounds.Play(n);
    }
}

void GameScreen::Draw()
{
    World().Draw();
    Screen::instance.DrawMode2D(false);
}

// The pause key's form and sound are reset here, so a screen that wants others has to set them
// after this call.
void GameScreen::PlayOpen(bool mouseStep)
{
    current = this;
    pauseKeyForm = PAUSE_KEY_SOUNDED;
    pauseSoundNumber = -1;
    pauseMouseStep = mouseStep;
    MenuState::Init();
    pause.Reset();
    stateTime = 0;
    for (const char* layer : PLAY_LAYERS)
    {
        GUIManager::instance.Preload(layer);
    }
}

void GameScreen::PlayWorldOpen(const char* const* soundPaths, int soundCount)
{
    PressButtonWidget::OnClickRegister("MainGame.QuitButton", OnQuitButtonClick, nullptr);
    World().Init();
    SoundsLoad(soundPaths, soundCount);
}

// Undoes the preloads of PlayOpen and the world and sounds of PlayWorldOpen. The pause layers are
// removed too, as the game can be left while they are up.
void GameScreen::PlayWorldClose()
{
    for (const char* layer : PLAY_LAYERS)
    {
        GUIManager::instance.UndoPreload(layer);
    }
    World().Deinit();
    SoundsUnload();
    PauseLayersRemove();
}

// The menu key and the buttons only call Toggle or Request on pause; the layers and the mouse
// control follow here, once Apply reports the change.
void GameScreen::UpdateEarly()
{
    switch (pause.Apply())
    {
        case PauseSwitch::CHANGE_PAUSE:
            GUIManager::instance.Push(PAUSE_LAYER, OnPauseMenuInit, nullptr);
            if (pauseMouseStep)
            {
                MouseControlAllowedSet(false);
            }
            break;
        case PauseSwitch::CHANGE_UNPAUSE:
            PauseLayersRemove();
            if (pauseMouseStep)
            {
                MouseControlAllowedSet(true);
            }
            break;
        case PauseSwitch::CHANGE_NONE:
            break;
    }
}

void GameScreen::ProcessInput()
{
    if (!World().KeyMenuJustPressed())
    {
        return;
    }
    if (pauseKeyForm == PAUSE_KEY_SILENT_WHEN_CLEAR)
    {
        // This form looks at the fade's current alpha, so a screen held under a colour cannot be
        // paused even when no fade is running. The form below looks only at the fading flag.
        if (FadeManager::instance.ColorCurrentGet().alpha == 0)
        {
            pause.Toggle();
        }
        return;
    }
    if (pauseKeyForm == PAUSE_KEY_SILENT_UNLESS_FADING)
    {
        if (!FadeManager::instance.fading)
        {
            pause.Toggle();
        }
        return;
    }
    SoundPlay(pauseSoundNumber);
    pause.Toggle();
}

void GameScreen::MouseControlAllowedSet(bool allowed)
{
    VornManagerOpenGL& world = World();
    mouseControlAllowed = allowed;
    world.mouseControlEnabled = allowed;
    world.swipeSensitivity = SWIPE_SENSITIVITY;
    world.swipeThreshold = SWIPE_THRESHOLD;
    world.swipeLengthCap = SWIPE_LENGTH_CAP;
    if (MainUpdate::instance.cursor)
    {
        // The cursor shows exactly when the mouse does not steer the game, so a pause that takes
        // mouse control away brings the cursor back for the menu.
        MainUpdate::instance.cursor->visible = !allowed;
    }
}

void GameScreen::ShowText(const char* line1, const char* line2)
{
    ShowText(line1, line2, TEXT_DURATION);
}

void GameScreen::ShowText(const char* line1, const char* line2, unsigned duration)
{
    text.Show(line1, line2, duration);
    // The transition restarts with every message, so a new text shown over an old one plays its
    // entrance from the beginning.
    textTransition.Restart();
    for (ParticleEffect2D* effect : {sparkleEffect1, sparkleEffect2})
    {
        if (effect)
        {
            effect->EmissionActiveBegin();
        }
    }
}

// Moves the message on by one frame. The sparkles keep updating after the text has run out, so
// particles already emitted can finish.
void GameScreen::TextUpdate(unsigned dt)
{
    if (text.Update(dt))
    {
        textTransition.Update(dt);
    }
    if (!sparkleEffect1 || !sparkleEffect2)
    {
        return;
    }
    float t = text.SparkleProgressGet(TEXT_DURATION);
    // The two effects cross the screen in opposite directions: at t = 0.25 the first is at x =
    // 1024 * 0.25 = 256 and the second at 1024 - 256 = 768.
    sparkleEffect1->position = PARTICLE_START_POINT * (1.0f - t) + PARTICLE_END_POINT * t;
    sparkleEffect1->Update(dt);
    sparkleEffect2->position = Point2<float>(1024.0f - sparkleEffect1->position.x, 600.0f);
    sparkleEffect2->Update(dt);
    text.SparkleAdvance(dt);
}

// Differs from TextUpdate in measuring the sparkles' progress against the text's remaining time,
// and in ending their emission once they reach the far sides.
void GameScreen::TextUpdateByRemaining(unsigned dt)
{
    if (text.Update(dt))
    {
        textTransition.Update(dt);
    }
    if (!sparkleEffect1 || !sparkleEffect2)
    {
        return;
    }
    const float t = text.SparkleProgressGet(text.timeRemaining);
    sparkleEffect1->position = PARTICLE_START_POINT * (1.0f - t) + PARTICLE_END_POINT * t;
    // At t = 1 the blend gives the end point itself, 0 * 0 + 1024 * 1 = 1024. The second effect is
    // then at 1024 - 1024 = 0, so both stop emitting in the same frame.
    if (sparkleEffect1->position == PARTICLE_END_POINT)
    {
        sparkleEffect1->EmissionActiveEnd();
    }
    sparkleEffect1->Update(dt);
    sparkleEffect2->position = Point2<float>(1024.0f - sparkleEffect1->position.x, 600.0f);
    if (sparkleEffect2->position.x == 0.0f)
    {
        sparkleEffect2->EmissionActiveEnd();
    }
    sparkleEffect2->Update(dt);
    text.SparkleAdvance(dt);
}

void GameScreen::TextDraw()
{
    // The sparkles come before the check for a shown text, so they are drawn without one, and
    // beneath it when there is one.
    for (ParticleEffect2D* effect : {sparkleEffect1, sparkleEffect2})
    {
        if (effect)
        {
            effect->Draw();
        }
    }
    if (!text.ShownCheck() || !textFont)
    {
        return;
    }
    const float w = static_cast<float>(Screen::instance.gameSize.x);
    const float h = static_cast<float>(Screen::instance.gameSize.y);
    Screen& screen = Screen::instance;
    screen.MatrixPush();
    screen.MatrixPreTranslate(Point3<float>(w / 2.0f, h / 2.0f + TEXT_OFFSET_Y, 0.0f));
    textTransition.TransformPush();
    // The box's corner cancels the translation above, while the transition's transform works about
    // the moved origin. On a 1024 by 768 screen the origin is (512, 484) and the box starts at
    // (-512, -484), which is the screen's corner when the transition changes nothing.
    Box2<float> box(-w / 2.0f, -(h / 2.0f + TEXT_OFFSET_Y), w, h);
    ColorRGBA8 colour = textTransition.color.ValueGet();
    textFont->Draw(text.Line1Get(), box, ALIGN_CENTRE, false, colour, Point2<float>(1.0f, 1.0f), 0.0f);
    box.y += LINE2_OFFSET_Y;
    textFont->Draw(text.Line2Get(), box, ALIGN_CENTRE, false, colour, Point2<float>(1.0f, 1.0f), 0.0f);
    // Two pops: one for the transition's TransformPush, one for the MatrixPush above.
    screen.MatrixPop();
    screen.MatrixPop();
}

// Starts another tune once the last has stopped, so it is meant to be called repeatedly. The pick
// is an index into paths, which must hold count entries.
void GameScreen::MusicUpdate(const char* const* paths, int count)
{
    musicPick.Draw();
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    if (!sound.InitializedCheck() || !sound.musicSource.StoppedCheck())
    {
        return;
    }
    sound.MusicPlay(paths[musicPick.Next(static_cast<unsigned>(count))], true, 100, Sound::POSITION_DEFAULT,
                    Sound::VELOCITY_DEFAULT, theFiles);
}

// The menu is pushed first so that it lies beneath the high scores and is there when they are
// popped. A repeated call while the change is pending leaves the stack as it is.
void GameScreen::GameOverHandOff(int score)
{
    GameStateManager& states = GameStateManager::instance;
    if (states.StateChangePendingCheck())
    {
        return;
    }
    StateChangeTransitionBegin(true);
    states.Clear();
    states.Push(&MainMenu::instance);
    states.Push(&HighScoresScreen::instance);
    HighScoresScreen::instance.newScore = static_cast<double>(static_cast<float>(score));
}

// Pops only the top state, unlike GameOverHandOff, so whatever lies below it stays under the high
// scores. False means nothing was done, not even the score stored, and the caller may try again.
bool GameScreen::HighScoresHandOff(double score)
{
    GameStateManager& states = GameStateManager::instance;
    if (states.StateChangePendingCheck())
    {
        return false;
    }
    HighScoresScreen::instance.newScore = score;
    StateChangeTransitionBegin(true);
    states.Pop();
    states.Push(&HighScoresScreen::instance);
    return true;
}

// False means the layer was not pushed because a state change is pending. The onInit callback has
// to register the layer's buttons.
bool GameScreen::ContinueOffer(void (*onInit)(LayerWidget*, void*))
{
    if (GameStateManager::instance.StateChangePendingCheck())
    {
        return false;
    }
    GUIManager::instance.Push(CONTINUE_LAYER, onInit, nullptr);
    return true;
}

void GameScreen::QuitConfirmed()
{
    if (StateChangePendingCheck())
    {
        return;
    }
    StateChangeTransitionBegin(true);
    GameStateManager::instance.Clear();
    GameStateManager::instance.Push(&MainMenu::instance);
}

// Gives an empty string for an unknown key, so callers can use the result without a null check.
const char* GameScreen::TextGet(const char* key)
{
    const char* found = TextManager::instance.Get(key);
    return found ? found : "";
}

void GameScreen::LabelTextSet(const char* path, const char* newText)
{
    // The cast gives null both for a missing widget and for one that is not a label; either way
    // the call does nothing.
    if (LabelWidget* label = dynamic_cast<LabelWidget*>(GUIManager::instance.WidgetGetByPath(path)))
    {
        label->TextSet(newText);
    }
}

void GameScreen::LabelScaleSet(const char* path, float scale)
{
    if (LabelWidget* label = dynamic_cast<LabelWidget*>(GUIManager::instance.WidgetGetByPath(path)))
    {
        label->TextScaleSet(Point2<float>(scale, scale));
    }
}

void GameScreen::Deinit()
{
    MenuState::Deinit();
    // Another screen may have made itself current by now; clearing it regardless would cut that
    // screen's buttons off.
    if (current == this)
    {
        current = nullptr;
    }
}

void GameScreen::WholeUpdate()
{
    MenuState::Update();
    // Input is read before the pause check; otherwise the menu key could not resume a paused game.
    ProcessInput();
    if (pause.paused)
    {
        return;
    }
    const unsigned dt = Clock::instance.LoopDurationGet();
    // Counts unpaused time only.
    stateTime += dt;
    World().Update(dt);
    World().UpdateTimeStep(dt);
    FrameUpdate(dt);
}

// FrameStep and the world run once a frame, the world with the whole frame time, and only
// ThrottledUpdate is repeated for each slice. Unlike WholeUpdate, this does not advance stateTime.
void GameScreen::SlicedUpdate(unsigned sliceMs)
{
    MenuState::Update();
    ProcessInput();
    if (pause.paused)
    {
        return;
    }
    FrameStep();
    const unsigned dt = Clock::instance.LoopDurationGet();
    World().Update(dt);
    TimeSlicer::ForEachSlice(dt, sliceMs, [this](unsigned slice) { ThrottledUpdate(slice); });
}

void GameScreen::ScoreLabelUpdate(const char* path, RollingScore& rolling, unsigned dt, float scroll,
                                  float maximumScaleOffset)
{
    rolling.Update(dt, scroll, maximumScaleOffset);
    // The longest int, -2147483648, takes 11 characters and the terminator, so 16 are enough.
    char shown[16];
    snprintf(shown, sizeof(shown), "%i", static_cast<int>(rolling.shown));
    LabelTextSet(path, shown);
    LabelScaleSet(path, rolling.scale);
}

void GameScreen::ScoreLabelFitUpdate(const char* path, RollingScore& rolling, unsigned dt, float scroll,
                                     float maximumScaleOffset, float padding)
{
    // Runs before the label is looked up, so the score keeps rolling while the label is missing.
    rolling.Update(dt, scroll, maximumScaleOffset);
    LabelWidget* label = dynamic_cast<LabelWidget*>(GUIManager::instance.WidgetGetByPath(path));
    if (!label)
    {
        return;
    }
    char shown[16];
    snprintf(shown, sizeof(shown), "%i", static_cast<int>(rolling.shown));
    if (Font* font = label->FontGet())
    {
        Box2<float> bounds = label->TextBoundsGet();
        // The box follows the width of the new digits: digits 80 wide with padding 10 give 90.
        bounds.width = font->OpaqueBoundsGet(shown, false).width + padding;
        label->TextBoundsSet(bounds);
    }
    label->TextScaleSet(Point2<float>(rolling.scale, rolling.scale));
    label->TextSet(shown);
}

// Reads x alone, which is enough for labels scaled through LabelScaleSet, as it sets both axes
// alike. A missing label counts as unscaled.
float GameScreen::LabelScaleGet(const char* path)
{
    LabelWidget* label = dynamic_cast<LabelWidget*>(GUIManager::instance.WidgetGetByPath(path));
    return label ? label->TextScaleGet().x : 1.0f;
}

void GameScreen::SpriteWidgetAnimationSet(const char* path, const char* animation)
{
    if (SpriteWidget* sprite = dynamic_cast<SpriteWidget*>(GUIManager::instance.WidgetGetByPath(path)))
    {
        sprite->AnimationSet(nullptr, animation);
    }
}

void GameScreen::OnQuitButtonClick(PressButtonWidget*, void*)
{
    if (current)
    {
        current->pause.Request(true);
    }
}

void GameScreen::OnPauseMenuInit(LayerWidget*, void*)
{
    PressButtonWidget::OnClickRegister("Pause.MenuPanel.Continue", OnPauseContinueClick, nullptr);
    PressButtonWidget::OnClickRegister("Pause.MenuPanel.Quit", OnPauseQuitClick, nullptr);
}

void GameScreen::OnPauseContinueClick(PressButtonWidget*, void*)
{
    if (current)
    {
        current->pause.Request(false);
    }
}

void GameScreen::OnPauseQuitClick(PressButtonWidget*, void*)
{
    // The pause layer is only hidden, so that answering No can show it again; the game stays
    // paused throughout.
    if (Widget* layer = GUIManager::instance.WidgetGetByPath(PAUSE_LAYER))
    {
        layer->VisibleSet(false);
    }
    GUIManager::instance.Push(CONFIRM_QUIT_LAYER, OnConfirmQuitMenuInit, nullptr);
}

void GameScreen::OnConfirmQuitMenuInit(LayerWidget*, void*)
{
    PressButtonWidget::OnClickRegister("ConfirmQuit.MenuPanel.Yes", OnConfirmQuitYesClick, nullptr);
    PressButtonWidget::OnClickRegister("ConfirmQuit.MenuPanel.No", OnConfirmQuitNoClick, nullptr);
}

void GameScreen::OnConfirmQuitYesClick(PressButtonWidget*, void*)
{
    if (current)
    {
        current->QuitConfirmed();
    }
}

void GameScreen::OnConfirmQuitNoClick(PressButtonWidget*, void*)
{
    if (Widget* layer = GUIManager::instance.WidgetGetByPath(PAUSE_LAYER))
    {
        layer->VisibleSet(true);
    }
    GUIManager::instance.Remove(CONFIRM_QUIT_LAYER);
}

void GameScreen::TextStart(const char* fontName, JSONValue* transition)
{
    // Unloads the font of an earlier call first, so each Load is matched by one Unload.
    TextStop();
    // An empty name is a constant already warned of.
    textFont = fontName && fontName[0] ? FontManager::instance.Load(fontName, theFiles) : nullptr;
    textTransition.Init(transition);
    // With the transition finished and no time remaining, nothing is shown until the first
    // ShowText.
    textTransition.FinishedSet();
    text.timeRemaining = 0;
}

void GameScreen::TextStop()
{
    if (textFont)
    {
        FontManager::instance.Unload(textFont);
        textFont = nullptr;
    }
}

void GameScreen::SoundsLoad(const char* const* paths, int count)
{
    sounds.Load(paths, count, theFiles);
    musicPick.Reset();
}

// Both effects start with their emission ended; ShowText begins it. Earlier effects are freed
// first, so a repeated call does not leak them.
void GameScreen::SparklesLoad(const char* effectName)
{
    SparklesUnload();
    for (ParticleEffect2D** effect : {&sparkleEffect1, &sparkleEffect2})
    {
        *effect = new ParticleEffect2D;
        (*effect)->Init(effectName, theFiles, HEAP_DEFAULT, HEAP_TEMP);
        (*effect)->EmissionActiveEnd();
    }
}

// The pointers are nulled as they are freed, so the text methods skip the effects and a second
// call does nothing.
void GameScreen::SparklesUnload()
{
    for (ParticleEffect2D** effect : {&sparkleEffect1, &sparkleEffect2})
    {
        if (*effect)
        {
            (*effect)->Deinit();
            delete *effect;
            *effect = nullptr;
        }
    }
}

// Both layers go, because the menu key can resume the game while the quit confirmation is still
// up.
void GameScreen::PauseLayersRemove()
{
    GUIManager::instance.Remove(PAUSE_LAYER);
    GUIManager::instance.Remove(CONFIRM_QUIT_LAYER);
}
} // namespace Velmora
