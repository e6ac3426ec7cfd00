/*
 * Runs the playing screen as a state machine over short time slices. ThrottledUpdate moves the
 * world, the camera curve, the objects and the hero, then StateStep looks at the result and picks
 * the next state. StateSet restarts stateTime and runs the entry action; the collision and level
 * code call it too, so the state can change in the middle of a step. Init reads constants and
 * effects before the first level needs them, and Deinit takes the level down before the world that
 * owns its sprites.
 */
#include "MainGame.h"

#include "DusmereAwaited.h"
#include "EffectDocument.h"
#include "FadeManager.h"
#include "FileManager.h"
#include "GUI/GUIManager.h"
#include "GUI/PressButtonWidget.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "JSONValue.h"
#include "Player.h"
#include "Progression.h"
#include "SpritePlace.h"
#include "Vorn/VornCamera.h"

namespace Velmora
{
const DusmereConstants& Constants()
{
    // The screen itself is the record, through its DusmereConstants base, so readers also see the
    // BARREL_MOVEMENT_DURATION that LevelInit works out anew for each level.
    return MainGame::instance;
}

MainGame MainGame::instance;

static_assert(DusmereFiles::SOUND_COUNT == MainGame::SOUND_COUNT, "one path per sound number");

namespace
{
// The particle documents kept from Init to Deinit.
const EffectDocumentSlot<MainGame> EFFECT_DOCUMENTS[] = {
    {&MainGame::boneEffectSpecification, DusmereFiles::BONE_DOCUMENT},
    {&MainGame::boneIdleEffectSpecification, DusmereFiles::BONE_IDLE_DOCUMENT},
    {&MainGame::dustEffectSpecification, DusmereFiles::DUST_DOCUMENT},
    {&MainGame::fireworkEffectSpecification, DusmereFiles::FIREWORK_DOCUMENT},
    {&MainGame::keyEffectSpecification, DusmereFiles::KEY_DOCUMENT},
};
} // namespace

void MainGame::Init()
{
    current = this;
    pauseKeyForm = PAUSE_KEY_SILENT_WHEN_CLEAR;
    pauseMouseStep = false;
    AwaitedAnimation::ListHand(DusmereAwaited::LIST, DusmereAwaited::COUNT);
    World().Init();
    MenuState::Init();
    pause.Reset();
    // Set directly, not through StateSet, whose entry action needs a hero to aim the camera at;
    // LevelInit calls StateSet once the hero is placed.
    state = STATE_FLY_IN;
    stateTime = 0;
    continueOffered = false;
    for (const char* layer : DusmereFiles::LAYERS)
    {
        GUIManager::instance.Preload(layer);
    }
    DusmereConstants::ReadAll(theConsts);
    // The checks are made against the constants, so those kept from an earlier game must go once
    // the constants are read again.
    levelChecks.Clear();
    EffectDocument::LoadAll(*this, EFFECT_DOCUMENTS);
    SoundsLoad(SOUND_PATHS, SOUND_COUNT);
    Player::instance.Init(0);
    // Last, because setting up a level uses the constants, the dust and bone documents and the
    // player prepared above.
    LevelLoad(1);
}

void MainGame::Deinit()
{
    for (const char* layer : DusmereFiles::LAYERS)
    {
        GUIManager::instance.UndoPreload(layer);
    }
    LevelDeinit();
    World().Deinit();
    EffectDocument::FreeAll(*this, EFFECT_DOCUMENTS);
    SoundsUnload();
    for (const char* layer : DusmereFiles::LAYERS)
    {
        GUIManager::instance.Remove(layer);
    }
    GameScreen::Deinit();
}

void MainGame::OnGUILayerInit(LayerWidget*)
{
    PressButtonWidget::OnClickRegister("MainGame.QuitButton", OnQuitButtonClick, nullptr);
}

void MainGame::Update()
{
    SlicedUpdate(SLICE_MS);
}

void MainGame::ThrottledUpdate(unsigned ms)
{
    stateTime += ms;
    World().UpdateTimeStep(ms);
    MusicUpdate(MUSIC_PATHS, MUSIC_COUNT);
    // Advanced before StateStep, so that PointGet and FinishedCheck there already count this
    // slice.
    cameraTransition.Update(ms);
    // Monkeys, barrels and doors stand still while the camera flies in.
    if (state != STATE_FLY_IN)
    {
        LevelObjectsUpdate(ms);
    }
    Player::instance.Update(ms);
    AnimationsUpdate(ms);
    // Rhinos and birds keep moving during the fly-in, unlike the objects held back above.
    AnimalsUpdate(ms);
    // Without a level there is no hero to play with: only the hand-off is left.
    if (!levelReady)
    {
        Exit(RESULT_FINISHED);
        return;
    }
    StateStep();
}

void MainGame::StateSet(State s)
{
    stateTime = 0;
    state = s;
    switch (s)
    {
        case STATE_FLY_IN:
            StartCameraInit();
            sounds.Restart(SOUND_GAME_START);
            break;
        case STATE_PLAYING:
            Player::instance.StateSet(Player::PLAYER_WALKING);
            break;
        case STATE_LEVEL_WON:
            StartCameraDeinit();
            break;
        case STATE_FADE_OUT:
            FadeManager::instance.FadeToColor(COLOR_RGBA8_BLACK, LEVEL_FADE_MS);
            break;
        case STATE_OUT_OF_LIVES:
            // Cleared before LevelReset stores the answer of its first Exit; a true left from an
            // earlier loss would stop the retries in StateStep.
            continueOffered = false;
            break;
        case STATE_DEATH_FLY_OUT:
            // The hero's death started the fly-out.
            break;
    }
}

void MainGame::StateStep()
{
    switch (state)
    {
        case STATE_FLY_IN:
            CameraCurveFollow();
            if (cameraTransition.FinishedCheck())
            {
                StateSet(STATE_PLAYING);
            }
            break;
        case STATE_PLAYING:
            CameraFollow();
            // Sprites come before the cube: a hero who dies here has left the playing state, so
            // ProcessCurrentCube returns early and cannot also win on a goal cube.
            ProcessCollisions();
            ProcessCurrentCube();
            break;
        case STATE_DEATH_FLY_OUT:
            CameraCurveFollow();
            if (cameraTransition.FinishedCheck())
            {
                LevelReset();
            }
            break;
        case STATE_LEVEL_WON:
            CameraCurveFollow();
            // Time ends this state, not the curve. The fade state does not move the camera, so the
            // view rests where the last slice here left it.
            if (stateTime >= FIREWORKS_STATE_TIME)
            {
                StateSet(STATE_FADE_OUT);
            }
            break;
        case STATE_FADE_OUT:
            if (!FadeManager::instance.fading)
            {
                // After the last level this calls Exit and leaves the state alone, so a refused
                // hand-off is tried again in the next slice.
                NextLevelLoad();
            }
            break;
        case STATE_OUT_OF_LIVES:
            // "Continue" refused while a change was pending is offered again.
            if (!continueOffered)
            {
                continueOffered = Exit(RESULT_OUT_OF_LIVES);
            }
            break;
    }
}

Point3<float> MainGame::HeroPositionGet() const
{
    return SpritePlace::PositionGet(Player::instance.sprite);
}

void MainGame::CameraCurveFollow()
{
    const Point3<float> target = HeroPositionGet() + CAMERA_LOOK_AT_OFFSET;
    // Centred where the eye stands in play, not on the moving curve. With a target of (10, 1, 5)
    // and an offset of (0, 4, 6), the centre is (10, 5, 11) wherever the flight has got to.
    World().fadeCentre = target + CAMERA_OFFSET;
    VornCamera::instance.LookAt(cameraTransition.PointGet(), target);
}

void MainGame::CameraFollow()
{
    // The fade follows the eye of the slice before.
    World().fadeCentre = VornCamera::instance.eye;
    const Point3<float> target = HeroPositionGet() + CAMERA_LOOK_AT_OFFSET;
    VornCamera::instance.LookAt(target + CAMERA_OFFSET, target);
}

void MainGame::StartCameraInit()
{
    // Ends on CAMERA_OFFSET, the offset CameraFollow uses, so the view does not jump when play
    // begins.
    cameraTransition.Start(HeroPositionGet(), CAMERA_FLYIN_START_OFFSET, CAMERA_FLYIN_MIDDLE_OFFSET,
                           CAMERA_OFFSET, CAMERA_LOOK_AT_OFFSET, CAMERA_FLYIN_DURATION,
                           &ProgressionSmoothStop::instance);
}

void MainGame::StartCameraDeinit()
{
    cameraTransition.Start(HeroPositionGet(), CAMERA_OFFSET, CAMERA_FLYOUT_MIDDLE_OFFSET,
                           CAMERA_FLYOUT_END_OFFSET, CAMERA_LOOK_AT_OFFSET, CAMERA_FLYOUT_DURATION,
                           &ProgressionSmooth::instance);
}
} // namespace Velmora
