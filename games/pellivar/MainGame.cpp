/*
 * Runs the playing screen: set-up and tear-down, the slice of game time, the state machine and the
 * camera that follows the hero. ThrottledUpdate advances the world and stateTime, then the hero,
 * the camera and the background bubbles, and last StateStep, which moves the objects the current
 * state lets move and decides when the state ends. StateSet is the way into a state: it zeroes
 * stateTime and starts the sounds and camera transitions that go with it. The level tables these
 * methods walk are filled by LevelInit and emptied by LevelDeinit, and levelReady tells whether
 * they may be used.
 */
#include "MainGame.h"

#include "EffectDocument.h"
#include "Enemy.h"
#include "FadeManager.h"
#include "GUI/GUIManager.h"
#include "GUI/PressButtonWidget.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "JSONValue.h"
#include "Player.h"
#include "Progression.h"
#include "SpritePlace.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornSprite.h"

#include <array>
#include <cstdio>

namespace Velmora
{
// The screen is itself the record, by inheritance, so objects such as Fruit see the values that
// Init read into it.
const PellivarConstants& Constants()
{
    return MainGame::instance;
}

MainGame MainGame::instance;

// Cube backs give the level box its least z, so an effect sits one unit towards the back from the
// point it is asked for.
const Point3<float> MainGame::PARTICLE_POSITION_OFFSET(0.0f, 0.0f, -1.0f);

static_assert(PellivarFiles::SOUND_COUNT == MainGame::SOUND_COUNT, "one path per sound number");

namespace
{
const Point3<float> ORIGIN(0.0f, 0.0f, 0.0f);

// The particle documents kept from Init to Deinit, from the paths the constants name.
std::array<EffectDocumentSlot<MainGame>, 3> EffectDocumentsGet(const PellivarConstants& constants)
{
    // Init loads and Deinit frees through this same table, so a document added here is covered by
    // both.
    return {{
        {&MainGame::bubbleEffectSpecification, constants.PARTICLE_BUBBLE_EFFECT},
        {&MainGame::fruitEffectSpecification, constants.PARTICLE_FRUIT_EFFECT},
        {&MainGame::devilEffectSpecification, constants.PARTICLE_DEVIL_EFFECT},
    }};
}
} // namespace

void MainGame::Init()
{
    current = this;
    pauseKeyForm = PAUSE_KEY_SILENT_WHEN_CLEAR;
    pauseMouseStep = false;
    MenuState::Init();
    pause.Reset();
    PressButtonWidget::OnClickRegister("MainGame.QuitButton", OnQuitButtonClick, nullptr);
    state = STATE_LEVEL_START;
    stateTime = 0;
    continueOffered = false;
    // A new game warns about each faulty level afresh.
    checkedLevels.clear();
    for (const char* layer : PellivarFiles::LAYERS)
    {
        GUIManager::instance.Preload(layer);
    }
    SoundsLoad(SOUND_PATHS, SOUND_COUNT);
    // The constants come before everything that reads them: the effect paths on the next line and
    // the pool sizes and durations LevelLoad needs.
    PellivarConstants::ReadAll(theConsts);
    EffectDocument::LoadAll(*this, EffectDocumentsGet(*this));
    World().Init();
    Player::instance.Init();
    LevelLoad(1);
}

void MainGame::Deinit()
{
    for (const char* layer : PellivarFiles::LAYERS)
    {
        GUIManager::instance.UndoPreload(layer);
    }
    // The level's objects go while the world manager that holds their sprites is still up; the
    // effect documents, which were handed to the world for its particles, are freed only after it.
    LevelDeinit();
    World().Deinit();
    SoundsUnload();
    for (const char* layer : PellivarFiles::LAYERS)
    {
        GUIManager::instance.Remove(layer);
    }
    EffectDocument::FreeAll(*this, EffectDocumentsGet(*this));
    GameScreen::Deinit();
}

void MainGame::Update()
{
    SlicedUpdate(SLICE_MS);
}

void MainGame::FrameStep()
{
    MusicUpdate(MUSIC_PATHS, MUSIC_COUNT);
}

void MainGame::ThrottledUpdate(unsigned ms)
{
    World().UpdateTimeStep(ms);
    // Added before StateStep, so a state's limits are compared with a time that includes this
    // slice.
    stateTime += ms;
    // Without a level there is no hero to play with: only the hand-off is left.
    if (!levelReady)
    {
        Exit(RESULT_FINISHED);
        return;
    }
    Player::instance.Update(ms);
    // After the hero's update, so the camera looks at where he is now. Transitions that StateStep
    // starts below are first stepped in the next slice.
    CameraUpdate(ms);
    BackgroundBubblesUpdate(ms);
    StateStep(ms);
}

void MainGame::StateSet(State s)
{
    stateTime = 0;
    state = s;
    switch (s)
    {
        case STATE_LEVEL_START:
            // Counts the enemies table, so LevelInit must have made the enemies before it enters
            // this state.
            EnemiesTextUpdate();
            SoundRestart(SOUND_GAME_START);
            CameraTransitionsStart(CAMERA_LEVEL_START_OFFSET, CAMERA_OFFSET, LEVEL_START_DURATION, ORIGIN,
                                   CAMERA_LOOK_AT_OFFSET, LEVEL_START_DURATION);
            break;
        case STATE_PLAYING:
            Player::instance.StateSet(Player::PLAYER_PLAYING);
            break;
        case STATE_DYING:
            SoundRestart(SOUND_PLAYER_DIE);
            CameraTransitionsStart(CAMERA_OFFSET, CAMERA_DYING_OFFSET, DYING_DURATION, CAMERA_LOOK_AT_OFFSET,
                                   ORIGIN, LEVEL_END_DURATION);
            break;
        case STATE_ENEMIES_CLEARED:
            DevilsRemove();
            break;
        case STATE_LEVEL_END:
            Player::instance.StateSet(Player::PLAYER_LEVEL_END);
            SoundRestart(SOUND_LEVEL_WIN);
            CameraTransitionsStart(CAMERA_OFFSET, CAMERA_LEVEL_END_OFFSET, LEVEL_END_DURATION,
                                   CAMERA_LOOK_AT_OFFSET, ORIGIN, LEVEL_END_DURATION);
            break;
        case STATE_OUT_OF_LIVES:
            // Cleared before Exit is tried; LevelReset then stores the answer, and while it is
            // false StateStep tries again.
            continueOffered = false;
            break;
    }
}

void MainGame::StateStep(unsigned ms)
{
    switch (state)
    {
        case STATE_LEVEL_START:
            if (stateTime >= LEVEL_START_DURATION)
            {
                StateSet(STATE_PLAYING);
            }
            break;
        case STATE_PLAYING:
            devilTime += ms;
            if (devilTime >= ENEMY_DIABLO_INTERVAL)
            {
                DiabloSpawn();
            }
            ObjectsUpdate(ms);
            ProcessCollisions();
            // Also after a death in this pass: the last enemy popped still clears the level.
            if (EnemiesDeadCheck())
            {
                StateSet(STATE_ENEMIES_CLEARED);
            }
            break;
        case STATE_DYING:
            // No ProcessCollisions here: while the hero dies things keep moving, but nothing is
            // popped, collected or trapped.
            ObjectsUpdate(ms);
            if (stateTime >= DYING_DURATION)
            {
                LevelReset();
            }
            break;
        case STATE_ENEMIES_CLEARED:
        {
            ObjectsUpdate(ms);
            ProcessCollisions();
            // The constants keep the delay within the whole time.
            const unsigned shortened = PLAYER_COLLECTION_TIME > PLAYER_COLLECTION_DELAY
                                           ? PLAYER_COLLECTION_TIME - PLAYER_COLLECTION_DELAY
                                           : 0;
            if (fruits.empty() && stateTime < shortened)
            {
                stateTime = shortened;
            }
            if (stateTime >= PLAYER_COLLECTION_TIME)
            {
                StateSet(STATE_LEVEL_END);
            }
            break;
        }
        case STATE_LEVEL_END:
        {
            PopEffectsUpdate(ms);
            // The fade is timed to end with the state: 3000 ms with a fade of 1000 starts it at
            // 2000. A fade longer than the state starts at once.
            const unsigned fadeFrom =
                LEVEL_END_DURATION > FADE_OUT_DURATION ? LEVEL_END_DURATION - FADE_OUT_DURATION : 0;
            // Without the test of "fading" each later slice would start the fade over.
            if (!FadeManager::instance.fading && stateTime >= fadeFrom)
            {
                FadeManager::instance.FadeToColor(COLOR_RGBA8_BLACK, FADE_OUT_DURATION);
            }
            if (stateTime >= LEVEL_END_DURATION)
            {
                // After the last level this asks for the high-score screen. If that is refused,
                // the state and its time stay as they are, so the next slice asks again.
                NextLevelLoad();
            }
            break;
        }
        case STATE_OUT_OF_LIVES:
            // "Continue" refused while a change was pending is offered again.
            if (!continueOffered)
            {
                continueOffered = Exit(RESULT_OUT_OF_LIVES);
            }
            break;
    }
}

void MainGame::ObjectsUpdate(unsigned ms)
{
    EnemiesUpdate(ms);
    BubblesUpdate(ms);
    FruitsUpdate(ms);
    PopEffectsUpdate(ms);
}

void MainGame::CameraTransitionsStart(const Point3<float>& offsetFrom, const Point3<float>& offsetTo,
                                      unsigned offsetMs, const Point3<float>& lookFrom,
                                      const Point3<float>& lookTo, unsigned lookMs)
{
    cameraOffsetTransition.Start(0, offsetMs, &ProgressionSmooth::instance);
    cameraOffsetTransition.beginValue = offsetFrom;
    cameraOffsetTransition.endValue = offsetTo;
    cameraLookAtTransition.Start(0, lookMs, &ProgressionSmooth::instance);
    cameraLookAtTransition.beginValue = lookFrom;
    cameraLookAtTransition.endValue = lookTo;
}

void MainGame::CameraUpdate(unsigned ms)
{
    // A finished transition rests at its constant, whatever it ended at.
    auto value = [ms](TimedTransitionLinear<Point3<float>>& transition, const Point3<float>& rest)
    {
        if (transition.FinishedCheck())
        {
            return rest;
        }
        transition.Update(ms);
        // Tested again after the step, so the slice that completes a transition already gives the
        // rest value.
        return transition.FinishedCheck() ? rest : transition.ValueGet();
    };
    const Point3<float> offset = value(cameraOffsetTransition, CAMERA_OFFSET);
    const Point3<float> lookAt = value(cameraLookAtTransition, CAMERA_LOOK_AT_OFFSET);
    const Point3<float> centre = HeroCentreGet();
    VornCamera::instance.LookAt(centre + offset, centre + lookAt);
}

Point3<float> MainGame::HeroCentreGet()
{
    VornSprite* hero = Player::instance.sprite;
    // With no hero the height is 0 and the position is the origin, so the camera still has a point
    // to look at. A hero 40 high standing at y 10 has his centre at y 30.
    const float h = hero ? hero->SizeInUnitsGet().y : 0.0f;
    return SpritePlace::PositionGet(hero) + Point3<float>(0.0f, h / 2.0f, 0.0f);
}

void MainGame::EnemiesTextUpdate()
{
    int count = 0;
    for (const Enemy* enemy : enemies)
    {
        // Devils are left out by the same rule as in EnemiesDeadCheck, so a count of 0 means the
        // level is cleared.
        count += enemy->kind == Enemy::KIND_DEVIL ? 0 : 1;
    }
    char text[16];
    snprintf(text, sizeof(text), "%i", count);
    LabelTextSet("MainGame.EnemiesPanel.EnemiesText", text);
}

bool MainGame::EnemiesDeadCheck() const
{
    for (const Enemy* enemy : enemies)
    {
        if (enemy->kind != Enemy::KIND_DEVIL)
        {
            return false;
        }
    }
    return true;
}

void MainGame::ParticleAdd(JSONValue* effect, const Point3<float>& p)
{
    // A document that is not there costs only the effect; callers need not test for it.
    if (effect)
    {
        World().ParticleAdd(effect, p + PARTICLE_POSITION_OFFSET, 0);
    }
}
} // namespace Velmora
