/*
 * Runs the playing screen as a state machine. StateSet resets the state time and runs StateEnter
 * once; after that StateStep does the current state's work in each frame and decides when to leave
 * it. The camera curve doubles as the timer of the fly-in, death and win states, which end when it
 * has finished. StateStep reaches NPCsUpdate and UpdateSpawns through STATE_PLAY alone, while
 * collisions are handled in both STATE_PLAY and STATE_CLOCK.
 */
#include "MainGame.h"

#include "GameAccess.h"
#include "GameConstants.h"
#include "EffectDocument.h"
#include "GUI/GUIManager.h"
#include "GUI/LabelWidget.h"
#include "JSONValue.h"
#include "Player.h"
#include "Progression.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornManagerOpenGL.h"

namespace Velmora
{
const RastivaConstants& Constants()
{
    return MainGame::instance;
}

MainGame MainGame::instance;

static_assert(RastivaFiles::SOUND_COUNT == MainGame::SOUND_COUNT, "one path per sound number");

namespace
{
// The particle documents kept from Init to Deinit.
const EffectDocumentSlot<MainGame> EFFECT_DOCUMENTS[] = {
    {&MainGame::enemyDieEffect, RastivaFiles::ENEMY_DIE_DOCUMENT},
    {&MainGame::fireworkEffect, RastivaFiles::FIREWORK_DOCUMENT},
    {&MainGame::dustEffect, RastivaFiles::DUST_DOCUMENT},
};

const char* const CLOCK_LABEL = "MainGame.ClockTime";

Point3<float> PlayerPosition()
{
    return Player::instance.position;
}
} // namespace

void MainGame::Init()
{
    PlayOpen(false);
    // Set directly, as there is no level or player yet for StateEnter to aim a camera at. A
    // STATE_LEVEL_CHANGE left from an earlier game would make FrameUpdate go on to the next level
    // if level 1 failed to load.
    state = STATE_FLY_IN;
    // The constants come first: the level count below and the level's own data are read from them.
    RastivaConstants::ReadAll(theConsts);
    levelsRead.Clear();
    // The game ends after the last level its "LevelData" holds: the world names none past it.
    World().levelsPlayedMost = LevelDataPaths::CountGet(theConsts);
    PlayWorldOpen(SOUND_PATHS, SOUND_COUNT);
    LevelDataPaths::CountCheck(theConsts, World().levelCount);
    EffectDocument::LoadAll(*this, EFFECT_DOCUMENTS);
    Player::instance.Init();
    LevelLoad(1);
}

void MainGame::Deinit()
{
    LevelDeinit();
    levelsRead.Clear();
    PlayWorldClose();
    EffectDocument::FreeAll(*this, EFFECT_DOCUMENTS);
    GameScreen::Deinit();
}

void MainGame::FrameUpdate(unsigned dt)
{
    cameraTransition.Update(dt);
    if (!levelReady)
    {
        // Without a level only the level change (which skips a failing level) or the hand-off is
        // left.
        if (state == STATE_LEVEL_CHANGE)
        {
            NextLevelLoad();
        }
        else
        {
            GameOverTry();
        }
        return;
    }
    // The player goes first so that cameras and collisions use this frame's position. A state set
    // during this update is stepped in the same frame.
    Player::instance.Update(dt);
    StateStep(dt);
}

void MainGame::StateSet(State s)
{
    stateTime = 0;
    // This tests the state being left, so it must come before the assignment. Entering
    // STATE_PLATFORM twice in a row also drops the old tally before a new one is built.
    if (state == STATE_PLATFORM)
    {
        DisplayBonusClear();
    }
    state = s;
    StateEnter(s);
}

void MainGame::StateEnter(State s)
{
    Player& player = Player::instance;
    switch (s)
    {
        case STATE_FLY_IN:
            StartCameraInit();
            break;
        case STATE_PLAY:
            lookAtTransition.Start(0, 0, &ProgressionLinear::instance);
            // With both ends on the player the camera target rests there at any progress, and play
            // does not resume with a target from before a clock or a flight.
            lookAtTransition.beginValue = lookAtTransition.endValue = PlayerPosition();
            player.state = Player::PLAYER_PLAYING;
            break;
        case STATE_CLOCK:
            SoundPlay(SOUND_EAT_CLOCK, false);
            // The time is set, not added to: entering the state again with 1500 ms left gives 4000
            // ms, not 5500.
            clockTime = CLOCK_DURATION;
            break;
        case STATE_PLATFORM:
            DisplayBonus();
            SoundPlay(SOUND_PLATFORM, false);
            break;
        case STATE_FALLING:
            SoundPlay(SOUND_PLAYER_FALL, false);
            break;
        case STATE_KILLED:
            StartCameraDeinit();
            break;
        case STATE_LEVEL_WON:
            // A level can be won while the clock runs, and ClockTimeUpdate, which otherwise hides
            // the label, is not called in this state.
            if (dynamic_cast<LabelWidget*>(GUIManager::instance.WidgetGetByPath(CLOCK_LABEL)))
            {
                Widget::VisibleSet(CLOCK_LABEL, false);
            }
            SoundPlay(SOUND_PLAYER_WIN, false);
            FireworksInit();
            player.StateSet(Player::PLAYER_WON);
            StartCameraDeinit();
            break;
        case STATE_LEVEL_CHANGE:
            StartCameraDeinit();
            break;
    }
}

void MainGame::StateStep(unsigned dt)
{
    switch (state)
    {
        case STATE_FLY_IN:
            FlyCameraSet();
            if (cameraTransition.FinishedCheck())
            {
                // A level no landing can win (nothing to stand on, or nothing a landing can fill)
                // is won as its play would start.
                StateSet(levelData.wonAtStart ? STATE_LEVEL_WON : STATE_PLAY);
            }
            break;
        case STATE_PLAY:
            PlayStep(dt);
            break;
        case STATE_CLOCK:
            // If the time runs out here, the state is already STATE_PLAY when ProcessCollisions
            // runs below, so a deadly sprite touched in this frame kills the player and is not
            // eaten.
            ClockTimeUpdate(dt);
            FollowCameraSet();
            ProcessCollisions();
            break;
        case STATE_PLATFORM:
            FollowCameraSet();
            break;
        case STATE_FALLING:
            // A fall that cost the last life while a change was pending: the hand-off again.
            if (Player::instance.state == Player::PLAYER_DYING)
            {
                LevelReset();
            }
            break;
        case STATE_KILLED:
            FlyCameraSet();
            if (cameraTransition.FinishedCheck())
            {
                LevelReset();
            }
            break;
        case STATE_LEVEL_WON:
            FlyCameraSet();
            if (cameraTransition.FinishedCheck())
            {
                StateSet(STATE_LEVEL_CHANGE);
            }
            break;
        case STATE_LEVEL_CHANGE:
            NextLevelLoad();
            break;
    }
}

void MainGame::PlayStep(unsigned dt)
{
    NPCsUpdate(dt);
    World().fadeCentre = VornCamera::instance.eye;
    lookAtTransition.ProgressGet();
    lookAtTransition.Update(dt);
    const Point3<float> V = lookAtTransition.ValueGet();
    const Point3<float>& L = CAMERA_LOOK_AT_OFFSET;
    VornCamera::instance.LookAt(V + L + CAMERA_OFFSET, V + L);
    // Spawning follows NPCsUpdate, so a new NPC gets its first update from there in the next
    // frame.
    UpdateSpawns(dt);
    ProcessCollisions();
}

void MainGame::FollowCameraSet()
{
    World().fadeCentre = VornCamera::instance.eye;
    const Point3<float> P = PlayerPosition();
    const Point3<float>& L = CAMERA_LOOK_AT_OFFSET;
    VornCamera::instance.LookAt(P + L + CAMERA_OFFSET, P + L);
}

void MainGame::FlyCameraSet()
{
    const Point3<float> P = PlayerPosition();
    const Point3<float>& L = CAMERA_LOOK_AT_OFFSET;
    // The fade centre is where the following camera would stand, not the flying eye, so it does
    // not travel with the flight.
    World().fadeCentre = P + CAMERA_OFFSET + L;
    VornCamera::instance.LookAt(cameraTransition.PointGet(), P + L);
}

void MainGame::StartCameraInit()
{
    // The flight ends at CAMERA_OFFSET, the offset used in play, so the camera does not jump when
    // play starts. It is laid out from the player's position now, so the player must already be
    // placed.
    cameraTransition.Start(PlayerPosition(), CAMERA_FLYIN_START_OFFSET, CAMERA_FLYIN_MIDDLE_OFFSET,
                           CAMERA_OFFSET, CAMERA_LOOK_AT_OFFSET, CAMERA_FLYIN_DURATION,
                           &ProgressionSmoothStop::instance);
}

void MainGame::StartCameraDeinit()
{
    cameraTransition.Start(PlayerPosition(), CAMERA_OFFSET, CAMERA_FLYOUT_MIDDLE_OFFSET,
                           CAMERA_FLYOUT_END_OFFSET, CAMERA_LOOK_AT_OFFSET, CAMERA_FLYOUT_DURATION,
                           &ProgressionSmoothStop::instance);
}

void MainGame::ClockTimeUpdate(unsigned ms)
{
    // The times are unsigned, so this test must come before the subtraction: 10 - 16 would wrap to
    // a huge value and the clock would go on.
    if (clockTime < ms)
    {
        Widget::VisibleSet(CLOCK_LABEL, false);
        StateSet(STATE_PLAY);
        return;
    }
    Widget::VisibleSet(CLOCK_LABEL, true);
    clockTime -= ms;
    char text[16];
    // Adding 1 keeps the label from showing 0 while time is left: 3984 ms shows 4, 2999 shows 3
    // and 500 shows 1.
    snprintf(text, sizeof(text), "%u", clockTime / 1000 + 1);
    LabelTextSet(CLOCK_LABEL, text);
}
} // namespace Velmora
