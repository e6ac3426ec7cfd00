// MainGame: the flow (start, frame, states, levels, camera).
#include "MainGame.h"

#include "Bullet.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "JSONValue.h"
#include "FadeManager.h"
#include "GUI/PressButtonWidget.h"
#include "Player.h"
#include "Progression.h"
#include "QuibMath.h"
#include "Roach.h"
#include "SideRoach.h"
#include "Spider.h"
#include "SpriteManager.h"
#include "SpritePlace.h"
#include "StageRules.h"
#include "TavelinAwaited.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornSprite.h"

#include <cstdio>

namespace Velmora
{
// The instance converts to its TavelinConstants base, so readers see the very fields that
// ConstantsRead fills, not a copy of them.
const TavelinConstants& Constants()
{
    return MainGame::instance;
}

static_assert(TavelinFiles::SOUND_COUNT == MainGame::SOUND_COUNT, "one path per sound number");
const int MainGame::EXTRA_LIVES[EXTRA_LIVES_COUNT] = {10000,  30000,  50000,  75000,  100000, 100000,
                                                      200000, 300000, 400000, 500000, 1000000};

namespace
{
const unsigned FLY_IN_FADE_MS = 1500;
const unsigned WORLD_FADE_MS = 3000;

Point3<float> PlayerPositionGet()
{
    return SpritePlace::PositionGet(Player::instance.sprite);
}
} // namespace

// The order matters: the constants must be read before BoardCheck can compare the floor plans with
// the loaded world, and the pools must exist before LevelLoad, whose LevelInit spawns flowers,
// rocks and bombs from them.
void MainGame::Init()
{
    current = this;
    pauseSoundNumber = SOUND_PAUSE;
    MenuState::Init();
    SpriteManager::instance.ResourceFileLoad(TavelinFiles::MAIN_GAME_SPRITES);
    Player::instance.Init();
    pause.Reset();
    ConstantsRead();
    PressButtonWidget::OnClickRegister("MainGame.QuitButton", OnQuitButtonClick, nullptr);
    AwaitedAnimation::ListHand(TavelinAwaited::LIST, TavelinAwaited::COUNT);
    World().Init();
    MouseControlAllowedSet(true);
    BLOCK_SIZE = 8.0f;
    WORLD_HEIGHT = 40.0f;
    WORLD_WIDTH = 60.0f;
    SoundsLoad(SOUND_PATHS, SOUND_COUNT);
    SparklesLoad(TavelinFiles::LEVEL_UP_SPARKLE);
    level = 1;
    // Entering STATE_FLY_IN starts the next stage, so counting from 0 makes the first one played
    // stage 1.
    stage = 0;
    bonusWaveActive = false;
    // This loads the world manager's own level, which holds the grid the cubes go into. The
    // LevelLoad further down is this class's and picks the floor plan.
    worldReady = World().LevelLoad(1);
    if (worldReady)
    {
        BoardCheck();
        PoolsInit();
    }
    extraLives.Reset();
    if (worldReady)
    {
        LevelLoad(level);
    }
    SoundPlay(SOUND_GAME_START);
}

void MainGame::ConstantsRead()
{
    TavelinConstants::ReadAll(theConsts);
    // The half with the larger second coordinate: a game area starting at -20 with height 40 would
    // give an area starting at 0 with height 20.
    playerMovementArea = Box2<float>(GAME_AREA.x, GAME_AREA.y + GAME_AREA.height / 2.0f, GAME_AREA.width,
                                     GAME_AREA.height / 2.0f);
    BOARD_SIZE = FloorPlans::BoardSizeLimit(BOARD_SIZE);
    TextStart(GAME_FONT, TEXT_TRANSITION);
    floorPlans.Read(LEVEL_DATA);
}

// The level goes first because taking it down still uses the pools and the cubes. The pools go
// before the world manager because the destructors of pooled objects hand their sprites back to
// it.
void MainGame::Deinit()
{
    MouseControlAllowedSet(false);
    LevelDeinit();
    SpriteManager::instance.ResourceFileUnload(TavelinFiles::MAIN_GAME_SPRITES);
    PoolsDeinit();
    World().Deinit();
    SoundsUnload();
    SparklesUnload();
    TextStop();
    PauseLayersRemove();
    GameScreen::Deinit();
}

// Objects move before StateStep tests collisions, so hits are judged on this frame's positions.
// What a collision flags is dealt with by a later ObjectsUpdate, and points scored in StateStep
// are first seen by ExtraLifeUpdate in the next frame.
void MainGame::FrameUpdate(unsigned dt)
{
    // Without its world there is no board to play on: only the hand-off is left.
    if (!worldReady)
    {
        GameOverHandOff(Player::instance.rolling.score);
        return;
    }
    MusicUpdate(MUSIC_PATHS, MUSIC_COUNT);
    cameraTransition.Update(dt);
    Player::instance.Update(dt);
    ExtraLifeUpdate();
    ObjectsUpdate(dt);
    TextUpdate(dt);
    StateStep();
}

void MainGame::Draw()
{
    GameScreen::Draw();
    TextDraw();
}

void MainGame::ExtraLifeUpdate()
{
    Player& player = Player::instance;
    if (!extraLives.Award(player.rolling.score))
    {
        return;
    }
    // The texts are translated and may be of any length; snprintf cuts them to the line buffer and
    // keeps the terminating zero.
    char line1[CentredText::LINE_BYTES];
    char line2[CentredText::LINE_BYTES];
    snprintf(line1, sizeof(line1), "%s", TextGet("Extra"));
    snprintf(line2, sizeof(line2), "%s!", TextGet("Life"));
    ShowText(line1, line2);
    SoundPlay(SOUND_EXTRA_LIFE);
    player.LivesSet(player.lives + 1);
}

// The time and state are set before the entry code runs, so that code already sees the new state.
// Calling this again with the current state restarts it, which LevelReset relies on to begin a
// stage anew.
void MainGame::StateSet(State s)
{
    stateTime = 0;
    state = s;
    FadeManager& fade = FadeManager::instance;
    switch (s)
    {
        case STATE_FLY_IN:
            // Comes first because it advances the stage; the camera curve below then starts from
            // where the player stands.
            StageInit();
            fade.FadeToColor(COLOR_RGBA8_TRANSPARENT, FLY_IN_FADE_MS);
            StartCameraInit();
            sounds.Restart(SOUND_GAME_START);
            break;
        case STATE_PLAYING:
            Player::instance.StateSet(Player::PLAYER_PLAYING);
            break;
        case STATE_WORLD_CLEAR:
        {
            char line1[CentredText::LINE_BYTES];
            char line2[CentredText::LINE_BYTES];
            snprintf(line1, sizeof(line1), "%s", TextGet("World"));
            snprintf(line2, sizeof(line2), "%s!", TextGet("Clear"));
            ShowText(line1, line2);
            fade.FadeToColor(COLOR_RGBA8_BLACK, WORLD_FADE_MS);
            break;
        }
        case STATE_FADE_OUT:
            fade.FadeToColor(COLOR_RGBA8_BLACK, WORLD_FADE_MS);
            break;
        case STATE_FLY_OUT:
            StartCameraDeinit();
            break;
        case STATE_PLAYER_DEAD:
        case STATE_LEVEL_UP_WAIT:
            break;
    }
}

// Both points hang on the player: the target is the player's position plus the look-at offset, and
// the eye is the target plus CAMERA_OFFSET. The world's fade is centred on the eye.
void MainGame::CameraFollow()
{
    const Point3<float> target = PlayerPositionGet() + CAMERA_LOOK_AT_OFFSET;
    const Point3<float> eye = target + CAMERA_OFFSET;
    World().fadeCentre = eye;
    VornCamera::instance.LookAt(eye, target);
}

void MainGame::StateStep()
{
    switch (state)
    {
        case STATE_FLY_IN:
        {
            const Point3<float> target = PlayerPositionGet() + CAMERA_LOOK_AT_OFFSET;
            // The fade is centred on the place where the eye will come to rest, not on the moving
            // eye, so it does not shift when CameraFollow takes over.
            World().fadeCentre = target + CAMERA_OFFSET;
            VornCamera::instance.LookAt(cameraTransition.PointGet(), target);
            if (cameraTransition.FinishedCheck())
            {
                StateSet(STATE_PLAYING);
            }
            break;
        }
        case STATE_PLAYING:
            CameraFollow();
            ProcessCollisions();
            // Shot bugs are only flagged and stay in this table until they are recycled, so the
            // win comes after the update that returns the last of them.
            if (bugsActive.empty())
            {
                SoundPlay(SOUND_LEVEL_WIN);
                if (bonusWaveActive)
                {
                    bonusWaveActive = false;
                    StateSet(STATE_WORLD_CLEAR);
                }
                else
                {
                    // The next wave starts without a state change: the board, the camera and the
                    // player carry on, and no fly-in is shown.
                    StageInit();
                }
            }
            break;
        case STATE_PLAYER_DEAD:
            if (stateTime > WAIT_TO_RESET_DURATION)
            {
                LevelReset();
            }
            break;
        case STATE_LEVEL_UP_WAIT:
            CameraFollow();
            ProcessCollisions();
            if (stateTime >= LEVEL_UP_WAIT_DURATION)
            {
                StateSet(STATE_FADE_OUT);
            }
            break;
        case STATE_WORLD_CLEAR:
            // The fade to black started on entry is the timer here; the world is swapped only once
            // it has ended, so the rebuilding stays out of sight.
            if (!FadeManager::instance.fading)
            {
                // Random(2) yields 0 or 1, so world 1 or 2 is drawn, and the same world may come
                // up again. LevelLoad may end the game instead, depending on the stage reached.
                LevelLoad(static_cast<int>(QuibMath::Random(2)) + 1);
            }
            break;
        case STATE_FADE_OUT:
            break;
        case STATE_FLY_OUT:
            NextLevelLoad();
            break;
    }
}

// The curve ends at CAMERA_OFFSET, the offset CameraFollow uses, so play begins without a jump of
// the camera. StartCameraDeinit begins its curve from that same offset.
void MainGame::StartCameraInit()
{
    const Point3<float> p = PlayerPositionGet();
    cameraTransition.Start(p, CAMERA_FLYIN_START_OFFSET, CAMERA_FLYIN_MIDDLE_OFFSET, CAMERA_OFFSET,
                           CAMERA_LOOK_AT_OFFSET, CAMERA_FLYIN_DURATION, &ProgressionSmoothStop::instance);
}

void MainGame::StartCameraDeinit()
{
    const Point3<float> p = PlayerPositionGet();
    cameraTransition.Start(p, CAMERA_OFFSET, CAMERA_FLYOUT_MIDDLE_OFFSET, CAMERA_FLYOUT_END_OFFSET,
                           CAMERA_LOOK_AT_OFFSET, CAMERA_FLYOUT_DURATION, &ProgressionSmoothStop::instance);
}

void MainGame::LevelLoad(int n)
{
    // Asked before anything is taken down, so at the game's end the score is handed over with the
    // board still standing.
    if (StageRules::GameEndCheck(stage))
    {
        GameOverHandOff(Player::instance.rolling.score);
        return;
    }
    LevelDeinit();
    level = n;
    LevelInit();
}

void MainGame::NextLevelLoad()
{
    // The last world has no successor: with two worlds, a call while level is 2 ends the game and
    // leaves level unchanged.
    if (level >= floorPlans.worldCount)
    {
        GameOverHandOff(Player::instance.rolling.score);
        return;
    }
    LevelDeinit();
    level++;
    LevelInit();
}

void MainGame::PreviousLevelLoad()
{
    LevelDeinit();
    level--;
    LevelInit();
}

void MainGame::LevelReload()
{
    LevelDeinit();
    LevelInit();
}

// The world is not rebuilt: cubes, flowers, rocks and bombs stay as the player left them. Bullets
// and bugs are only flagged and hidden here; they go back to their pools in a later update, not in
// this call.
void MainGame::LevelReset()
{
    for (Bullet* bullet : bullets.ActiveGet())
    {
        bullet->finished = true;
        bullet->Hide();
    }
    for (Bug* bug : bugsActive)
    {
        bug->recycle = true;
        if (bug->sprite)
        {
            bug->sprite->visible = false;
        }
    }
    Player& player = Player::instance;
    // Checked after the bullets and bugs are hidden, so none of them remain on view when the score
    // is handed over.
    if (player.lives <= 0)
    {
        GameOverHandOff(player.rolling.score);
        return;
    }
    player.Deinit();
    player.LevelInit();
    // Back one stage: state 0's entry starts the next, so the same stage is played again.
    stage--;
    StateSet(STATE_FLY_IN);
}
} // namespace Velmora
