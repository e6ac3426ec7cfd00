/*
 * Runs the playing screen as a state machine: StateSet does what entering a state needs once, and
 * StateStep then acts on that state each frame until a timer, a finished camera path or an event
 * moves it on. A won level goes from fly-in through play, goal, time bonus, spin and fly-out to
 * the next level; running out of time drops an anvil on the player, and a lost life ends in
 * LevelReset. FrameUpdate advances text, camera path, player, traffic and bonuses before
 * StateStep, so the state's rules see this frame's positions. StateSet zeroes stateTime, which the
 * timed states compare with their durations.
 */
#include "MainGame.h"

#include "CheckedFormat.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "Debug.h"
#include "EffectDocument.h"
#include "FileManager.h"
#include "Fireworks.h"
#include "GUI/GUIManager.h"
#include "JSONValue.h"
#include "GUI/LabelWidget.h"
#include "LevelDataPaths.h"
#include "Player.h"
#include "Progression.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"
#include "SpritePlace.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
// Gives code such as Bonus the constants held in the one MainGame instance; they carry the
// document's values only after Init has run ReadAll.
const UmbrithConstants& Constants()
{
    return MainGame::instance;
}

MainGame MainGame::instance;

// A sound number is an index into the path table, so the two counts must stay equal.
static_assert(UmbrithFiles::SOUND_COUNT == MainGame::SOUND_COUNT, "one path per sound number");

namespace
{
// The particle documents kept from Init to Deinit.
const EffectDocumentSlot<MainGame> EFFECT_DOCUMENTS[] = {
    {&MainGame::fireworkEffect, UmbrithFiles::FIREWORK_DOCUMENT},
    {&MainGame::bonusIdleEffect, UmbrithFiles::BONUS_IDLE_DOCUMENT},
    {&MainGame::bonusCollectEffect, UmbrithFiles::BONUS_COLLECT_DOCUMENT},
};
} // namespace

const Point2<float> MainGame::SCROLLING_TEXT_START_POSITION(1024.0f, 0.0f);
const Point2<float> MainGame::SCROLLING_TEXT_END_POSITION(-1024.0f, 0.0f);

// The order matters: the constants are read before anything uses them, and LevelLoad comes last
// because it builds on the open world, the effect documents and the player.
void MainGame::Init()
{
    PlayOpen(false);
    // Assigned directly instead of through StateSet, whose fly-in entry would start a camera path
    // from constants not read yet and a player not set up yet.
    state = STATE_FLY_IN;
    UmbrithConstants::ReadAll(theConsts);
    levelsRead.Clear();
    scrollingLabel =
        dynamic_cast<LabelWidget*>(GUIManager::instance.WidgetGetByPath("MainGame.ScrollingText"));
    // A transition of no length with both ends at the origin, so no text scrolls until
    // ScrollingTextSet starts one.
    scrollTransition.Start(0, 0, &ProgressionLinear::instance);
    scrollTransition.beginValue = scrollTransition.endValue = Point2<float>(0.0f, 0.0f);
    // The game ends after the last level its "LevelData" holds: the world names none past it.
    World().levelsPlayedMost = LevelDataPaths::CountGet(theConsts);
    PlayWorldOpen(SOUND_PATHS, SOUND_COUNT);
    LevelDataPaths::CountCheck(theConsts, World().levelCount);
    EffectDocument::LoadAll(*this, EFFECT_DOCUMENTS);
    Player::instance.Init();
    LevelLoad(1);
}

// Takes down the level first, then the world, and only then frees the effect documents that
// effects in that world were made from.
void MainGame::Deinit()
{
    LevelDeinit();
    levelsRead.Clear();
    PlayWorldClose();
    EffectDocument::FreeAll(*this, EFFECT_DOCUMENTS);
    scrollingLabel = nullptr;
    GameScreen::Deinit();
}

void MainGame::FrameUpdate(unsigned dt)
{
    ScrollingTextUpdate(dt);
    // Without a level there is nothing to play with: only the hand-off is left.
    if (!levelReady)
    {
        GameOverHandOff();
        return;
    }
    MusicKeep();
    cameraTransition.Update(dt);
    Player::instance.Update(dt);
    // Frozen traffic stops cube spawning and movement only; the player, the bonuses and the level
    // clock carry on.
    if (state != STATE_TRAFFIC_FROZEN)
    {
        SpawnCubesUpdate(dt);
        TrafficStep(dt, trafficFactor);
    }
    BonusesUpdate(dt);
    StateStep(dt);
}

void MainGame::ScrollingTextUpdate(unsigned dt)
{
    // The finished test stands before Update, so the step that completes the scroll still places
    // the label at its end value.
    scrollTransition.ProgressGet();
    if (scrollTransition.finished)
    {
        return;
    }
    scrollTransition.Update(dt);
    if (scrollingLabel)
    {
        scrollingLabel->PositionAbsoluteSet(scrollTransition.ValueGet());
    }
}

// Scrolling text crosses from x 1024 to -1024 at constant speed, passing 0 halfway. Text that does
// not scroll stays at the origin.
void MainGame::ScrollingTextSet(const char* text, bool scroll)
{
    if (scrollingLabel)
    {
        scrollingLabel->TextSet(text);
    }
    scrollTransition.Start(0, scroll ? SCROLLING_TEXT_DURATION : 0, &ProgressionLinear::instance);
    if (scroll)
    {
        scrollTransition.beginValue = SCROLLING_TEXT_START_POSITION;
        scrollTransition.endValue = SCROLLING_TEXT_END_POSITION;
        return;
    }
    scrollTransition.beginValue = scrollTransition.endValue = Point2<float>(0.0f, 0.0f);
    if (scrollingLabel)
    {
        // Placed here because ScrollingTextUpdate leaves the label alone once a transition is
        // finished, and one of no length has nothing left to run.
        scrollingLabel->PositionAbsoluteSet(Point2<float>(0.0f, 0.0f));
    }
}

void MainGame::MusicKeep()
{
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    // An empty levelTune means no music; otherwise the tune is started again whenever the source
    // is found stopped.
    if (levelTune[0] && sound.musicSource.StoppedCheck())
    {
        sound.MusicPlay(levelTune, true, 100, Sound::POSITION_DEFAULT, Sound::VELOCITY_DEFAULT, theFiles);
    }
}

void MainGame::StateSet(State s)
{
    stateTime = 0;
    state = s;
    Player& player = Player::instance;
    switch (s)
    {
        case STATE_FLY_IN:
            StartCameraInit();
            break;
        case STATE_PLAY:
            player.StateSet(Player::PLAYER_PLAYING);
            break;
        case STATE_LIFE_LOST:
        case STATE_NEXT_LEVEL:
            StartCameraDeinit();
            break;
        case STATE_OUT_OF_TIME:
        {
            player.StateSet(Player::PLAYER_OUT_OF_TIME);
            ScrollingTextSet(TextGet("OutOfTime"), false);
            // The anvil hangs over the spot where the player stood when time ran out. It stays
            // null when the template is missing, and AnvilStep takes that as an immediate strike.
            anvil = World().SpriteAdd("AnvilTemplate");
            const Point3<float> P = player.PositionGet();
            if (anvil)
            {
                SpritePlace::PositionSet(anvil, Point3<float>(P.x, ANVIL_START_HEIGHT, P.z));
            }
            else
            {
                DebugPrintf("No sprite template \"AnvilTemplate\"; the time's end strikes at once.\n");
            }
            break;
        }
        case STATE_TIME_BONUS:
            FireworksInit();
            break;
        case STATE_SPIN:
            player.StateSet(Player::PLAYER_SPINNING);
            SoundPlay(SOUND_QUIB_SPIN);
            break;
        case STATE_FLY_OUT:
            SoundPlay(SOUND_FLY);
            player.StateSet(Player::PLAYER_FLYING_AWAY);
            break;
        case STATE_TRAFFIC_FROZEN:
        case STATE_GOAL:
            break;
    }
}

void MainGame::StateStep(unsigned dt)
{
    const Point3<float> P = Player::instance.PositionGet();
    const Point3<float>& L = CAMERA_LOOK_AT_OFFSET;
    const Point3<float>& O = CAMERA_OFFSET;
    switch (state)
    {
        // P + O + L is the eye CameraFollow would use, so the fade stays centred on the normal
        // viewpoint while the camera itself is still travelling.
        case STATE_FLY_IN:
            World().fadeCentre = P + O + L;
            VornCamera::instance.LookAt(cameraTransition.PointGet(), P + L);
            if (cameraTransition.FinishedCheck())
            {
                StateSet(STATE_PLAY);
            }
            break;
        case STATE_TRAFFIC_FROZEN:
            // When the freeze ends, the state is already STATE_PLAY as PlayStep runs below, so no
            // frame of play is skipped.
            if (stateTime >= BONUS_FROZEN_TIME)
            {
                StateSet(STATE_PLAY);
            }
            PlayStep(dt);
            break;
        case STATE_PLAY:
            PlayStep(dt);
            break;
        case STATE_LIFE_LOST:
            World().fadeCentre = P + O + L;
            VornCamera::instance.LookAt(cameraTransition.PointGet(), P + L);
            if (cameraTransition.FinishedCheck())
            {
                LevelReset();
            }
            break;
        case STATE_OUT_OF_TIME:
            AnvilStep(dt);
            break;
        case STATE_GOAL:
            GoalStep(dt);
            break;
        case STATE_TIME_BONUS:
            CameraFollow();
            TimeBonusStep(dt);
            break;
        case STATE_SPIN:
            if (stateTime > PLAYER_SPIN_DURATION)
            {
                StateSet(STATE_FLY_OUT);
            }
            break;
        case STATE_FLY_OUT:
            if (stateTime > PLAYER_FLYOUT_DURATION)
            {
                StateSet(STATE_NEXT_LEVEL);
            }
            break;
        case STATE_NEXT_LEVEL:
            NextLevelLoad();
            break;
    }
}

void MainGame::PlayStep(unsigned dt)
{
    LevelTimeUpdate(dt);
    // The time's end leaves play: nothing more is touched in this frame.
    if (state != STATE_PLAY && state != STATE_TRAFFIC_FROZEN)
    {
        return;
    }
    BonusDropUpdate(dt);
    // The fade follows the eye as the last frame aimed it.
    World().fadeCentre = VornCamera::instance.eye;
    CameraFollow();
    ProcessCollisions();
    // Checked again because a collision can end play; a player who has just lost a life must not
    // also drown or reach the goal in the same frame.
    if (state == STATE_PLAY || state == STATE_TRAFFIC_FROZEN)
    {
        ProcessCurrentCube();
    }
}

void MainGame::ProcessCurrentCube()
{
    Player& player = Player::instance;
    const VornCubeCommon* cube = CubeUnderGet(player.PositionGet());
    // The cube counts only once the hop is over, so a player can pass above water in mid-hop
    // without drowning.
    if (!cube || !player.hopTransition.FinishedCheck())
    {
        return;
    }
    if (cube->templateNumber == CUBE_GOAL)
    {
        player.StateSet(Player::PLAYER_GOAL);
        StateSet(STATE_GOAL);
    }
    else if (cube->templateNumber == CUBE_WATER && !player.onLog)
    {
        player.Drown();
    }
}

void MainGame::AnvilStep(unsigned dt)
{
    if (!anvil)
    {
        Player::instance.Die();
        return;
    }
    Point3<float> at = SpritePlace::PositionGet(anvil);
    const VornCubeCommon* cube = CubeUnderGet(at);
    // The fall speed is in units per millisecond, unlike a bonus's gravity, so dt is not divided
    // by 1000.
    const float y = at.y - ANVIL_FALL_SPEED * static_cast<float>(dt);
    // Where no cube is under it the anvil lands on the ground at 0.
    const float floor = cube ? cube->FaceUpAltitudeGet() : 0.0f;
    at.y = y;
    // Tests the new height, then sets the anvil back on the surface: over a face at 5, a drop from
    // 5.5 to 4.5 lands it at 5. Over a cube, exactly reaching the face is not yet a landing; over
    // bare ground, reaching 0 is.
    const bool landed = cube ? floor > y : y <= 0.0f;
    if (landed)
    {
        at.y = floor;
    }
    SpritePlace::PositionSet(anvil, at);
    if (landed)
    {
        Player::instance.Die();
    }
}

void MainGame::GoalStep(unsigned dt)
{
    Player& player = Player::instance;
    if (VornCubeCommon* cube = CubeUnderGet(player.PositionGet()))
    {
        CameraFollow();
        // GOAL_RISE_SPEED is per second, so a frame of 20 ms passes a fiftieth of it. The player
        // is set on the cube's top afterwards to ride up with it.
        cube->FaceAltitudeOffsetSet(static_cast<float>(dt) * GOAL_RISE_SPEED / 1000.0f);
        SpritePlace::PositionSet(player.sprite, Player::CubeTopCentreGet(cube));
    }
    // Outside the cube test, so the goal ends on time even when no cube is found under the player.
    if (stateTime >= GOAL_RISE_DURATION)
    {
        StateSet(STATE_TIME_BONUS);
    }
}

// Turns the remaining time into score at a rate tied to dt. With 500 ms left and i at 200, two
// frames pay for 200 each and the third pays for the last 100 and starts the spin. Each payment is
// cut to a whole number.
void MainGame::TimeBonusStep(unsigned dt)
{
    RollingScore& rolling = Player::instance.rolling;
    const unsigned i = dt * static_cast<unsigned>(PLAYER_TIME_BONUS_INCREMENT);
    if (timeRemaining > i)
    {
        timeRemaining -= i;
        rolling.score += static_cast<int>(static_cast<float>(i) * PLAYER_TIME_BONUS_FACTOR);
        SoundPlay(SOUND_BONUS_POINT);
        LevelTimeUpdate(0);
        return;
    }
    rolling.score += static_cast<int>(static_cast<float>(timeRemaining) * PLAYER_TIME_BONUS_FACTOR);
    timeRemaining = 0;
    // Must come before the change of state: with no time left, only STATE_TIME_BONUS keeps
    // LevelTimeUpdate from declaring the player out of time.
    LevelTimeUpdate(0);
    StateSet(STATE_SPIN);
}

// Counts the clock down and rewrites its label; a dt of 0 refreshes the label alone while time
// remains. A level without a limit leaves both untouched.
void MainGame::LevelTimeUpdate(unsigned dt)
{
    if (!timeLimited)
    {
        return;
    }
    // Comparing first keeps the unsigned time from wrapping below zero; a dt equal to the time
    // left already ends it.
    if (timeRemaining > dt)
    {
        timeRemaining -= dt;
    }
    else if (state != STATE_TIME_BONUS)
    {
        timeRemaining = 0;
        StateSet(STATE_OUT_OF_TIME);
    }
    char text[64];
    // Whole minutes and seconds, rounded down: 83456 ms gives 1 and 23, shown as 1:23 by the
    // format here, and the last 999 ms read 0:00.
    CheckedFormat::IntegerPairFormat(text, sizeof(text), TextGet("TimeFormat"), "%i:%02i",
                                     static_cast<int>(timeRemaining / 60000),
                                     static_cast<int>(timeRemaining % 60000 / 1000));
    LabelTextSet("MainGame.LevelTime", text);
}

void MainGame::FireworksInit()
{
    Fireworks::Start(fireworkEffect, Player::instance.PositionGet(), FIREWORKS_BOX, FIREWORKS_COUNT,
                     FIREWORKS_DELAY_RANGE);
}

// The eye keeps a fixed offset from the look-at point, so the view moves with the player without
// turning.
void MainGame::CameraFollow()
{
    const Point3<float> target = Player::instance.PositionGet() + CAMERA_LOOK_AT_OFFSET;
    VornCamera::instance.LookAt(target + CAMERA_OFFSET, target);
}

// The path ends at CAMERA_OFFSET, where CameraFollow takes over, so play begins without a jump.
// The player must already stand at the start, since the position is read here.
void MainGame::StartCameraInit()
{
    cameraTransition.Start(Player::instance.PositionGet(), CAMERA_FLYIN_START_OFFSET,
                           CAMERA_FLYIN_MIDDLE_OFFSET, CAMERA_OFFSET, CAMERA_LOOK_AT_OFFSET,
                           CAMERA_FLYIN_DURATION, &ProgressionSmoothStop::instance);
}

// Starts from the offset CameraFollow holds, so the view leaves play smoothly.
void MainGame::StartCameraDeinit()
{
    cameraTransition.Start(Player::instance.PositionGet(), CAMERA_OFFSET, CAMERA_FLYOUT_MIDDLE_OFFSET,
                           CAMERA_FLYOUT_END_OFFSET, CAMERA_LOOK_AT_OFFSET, CAMERA_FLYOUT_DURATION,
                           &ProgressionSmoothStop::instance);
}

// Returns null where the world has no cube at p; callers must test for it, as a falling bonus and
// the anvil do.
VornCubeCommon* MainGame::CubeUnderGet(const Point3<float>& p)
{
    return World().CubeGet(p);
}
} // namespace Velmora
