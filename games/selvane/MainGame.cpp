/*
 * Runs a game from set-up to the hand-off of its score. Init builds the world, constants, sounds,
 * block pool and first stage; FrameUpdate advances them, and Deinit takes them down. A small state
 * machine steers play: StateSet restarts the state time and does a state's entry work, StateStep
 * runs the current state's step, and the steps call StateSet to move on. All of it lives in one
 * static instance, which outlasts a single game, so Init has to reset what the last game left
 * behind.
 */
#include "MainGame.h"

#include "Block.h"
#include "Debug.h"
#include "FadeManager.h"
#include "FileManager.h"
#include "GUI/GUIManager.h"
#include "GUI/PressButtonWidget.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "JSONValue.h"
#include "KeyboardManager.h"
#include "QuibMath.h"
#include "Player.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"
#include "SpriteManager.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornSprite.h"

#include <cstdio>

namespace Velmora
{
const SelvaneConstants& Constants()
{
    // The game instance is itself the constants object through its base class, so the values are
    // the ones ConstantsRead last filled in during Init.
    return MainGame::instance;
}

MainGame MainGame::instance;
const Point3<float> MainGame::LEFT_BOARD_POSITION(999.0f, 999.0f, 999.0f);

static_assert(SelvaneFiles::SOUND_COUNT == MainGame::SOUND_COUNT, "one path per sound number");
// Strictly greater because entry 0 is the menu's: levels 1 to LEVEL_MAX index the table directly
// and need LEVEL_MAX + 1 entries.
static_assert(SelvaneFiles::TUNE_COUNT > SelvaneConstants::LEVEL_MAX, "a tune for the menu and each level");

namespace
{
// Where the game's own collision tests would look before the level sets its depth.
const float COLLISION_DEPTH_DEFAULT = 2.0f;
const int LEVEL_GAME_OVER = 30;
} // namespace

void MainGame::Init()
{
    current = this;
    pauseSoundNumber = SOUND_PAUSE;
    MenuState::Init();
    SpriteManager::instance.ResourceFileLoad(SelvaneFiles::MAIN_GAME_SPRITES);
    pause.Reset();
    // Left raised by the previous game, this flag would keep GameOverStep from starting its fade
    // and wiping the board.
    gameOverFadeStarted = false;
    // The world's level list bounds "Level": the world starts before the constants are read.
    VornManagerOpenGL& world = World();
    world.Init();
    ConstantsRead();
    PressButtonWidget::OnClickRegister("MainGame.QuitButton", OnQuitButtonClick, nullptr);
    MouseControlAllowedSet(true);
    world.defaultCollisionDepth = COLLISION_DEPTH_DEFAULT;
    SoundsLoad(SOUND_PATHS, SOUND_COUNT);
    SparklesLoad(SelvaneFiles::LEVEL_UP_SPARKLE);
    // The quota and speed set here stand only when the scenery level fails to load; otherwise
    // StageInit replaces both further down.
    blocksToClear = BLOCKS_TO_CLEAR_START;
    blockVelocityZ = BLOCK_VELOCITY_Z_START;
    level = LEVEL;
    stage = STAGE_FIRST;
    // A failed load skips the stage and the first column below, and FrameUpdate then does nothing
    // but hand off.
    levelReady = world.LevelLoad(level);
    cascade = 0;
    shakePhase = shakeAmplitude = shakeOffset = 0.0f;
    LevelLoad(level);
    Player::instance.Init();
    BlocksCreate();
    if (levelReady)
    {
        TemplatesWarm();
        for (NextBlock& next : nextBlocks)
        {
            // Types count from 0: a difficulty of 1 gives four colours, 0 to 3. The preview is
            // filled before NewBlocksInit, which takes the first column from it.
            next.type = static_cast<int>(QuibMath::Random() % static_cast<unsigned>(ColourCountGet()));
        }
        // Comes before the first column because it wipes the board and sets blockVelocityZ, which
        // each block copies in its Init.
        StageInit(stage);
        NewBlocksInit();
        // The first column shows once the camera has flown in.
        for (Block* block : Player::instance.currentBlocks)
        {
            if (block)
            {
                block->VisibleSet(false);
            }
        }
    }
    SoundPlay(SOUND_GAME_START);
    MusicStart();
}

void MainGame::ConstantsRead()
{
    // Has to be set before ReadAll, which needs the number of listed levels to bound "Level".
    levelsListed = World().levelCount;
    SelvaneConstants::ReadAll(theConsts);
    // The camera's other components are set by its first update.
    cameraEye.x = CAMERA_START_POSITION.x + CAMERA_OFFSET.x + CAMERA_LOOK_AT_OFFSET.x;
    cameraTarget.x = CAMERA_START_POSITION.x + CAMERA_LOOK_AT_OFFSET.x;
    TextStart(GAME_FONT, TEXT_TRANSITION);
}

void MainGame::TemplatesWarm()
{
    // One sprite per colour in play, made and dropped at once, so that their pictures are loaded
    // before the first column.
    VornManagerOpenGL& world = World();
    for (int n = BLOCK_TEMPLATE_FIRST; n < BLOCK_TEMPLATE_FIRST + ColourCountGet(); n++)
    {
        VornSprite sprite;
        sprite.Init(world.levelSpriteFile, world.SpriteTemplateGet(n));
        sprite.Deinit();
    }
}

void MainGame::Deinit()
{
    MouseControlAllowedSet(false);
    Player::instance.Deinit();
    SpriteManager::instance.ResourceFileUnload(SelvaneFiles::MAIN_GAME_SPRITES);
    SoundsUnload();
    // The blocks go while the world is still up, since a block's destructor releases its sprite to
    // the world manager.
    BlocksDelete();
    World().Deinit();
    PauseLayersRemove();
    SparklesUnload();
    TextStop();
    GameScreen::Deinit();
}

void MainGame::MusicStart()
{
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    sound.musicSource.Stop();
    sound.MusicPlay(MUSIC_PATHS[level], true, 100, Sound::POSITION_DEFAULT, Sound::VELOCITY_DEFAULT,
                    theFiles);
}

void MainGame::MusicKeep()
{
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    // Starts the level's tune again whenever the source is found stopped. The source is not asked
    // unless the sound manager has been initialised.
    if (sound.InitializedCheck() && sound.musicSource.StoppedCheck())
    {
        sound.MusicPlay(MUSIC_PATHS[level], true, 100, Sound::POSITION_DEFAULT, Sound::VELOCITY_DEFAULT,
                        theFiles);
    }
}

void MainGame::ProcessInput()
{
    // Escape itself: the world manager's menu key would also take Q.
    if (KeyboardManager::keyboard.KeyJustPressed(KEY_ESCAPE))
    {
        SoundPlay(SOUND_PAUSE);
        pause.Toggle();
    }
}

void MainGame::FrameUpdate(unsigned dt)
{
    // Without its level the board has nothing to stand on: only the hand-off is left.
    if (!levelReady)
    {
        // Repeated in each frame, because a hand-off does nothing while another game-state change
        // is pending.
        GameOverHandOff(Player::instance.ScoreGet());
        return;
    }
    MusicKeep();
    cameraTransition.Update(dt);
    Player::instance.ScoreUpdate(dt);
    BlocksUpdate(dt);
    TextUpdateByRemaining(dt);
    UpdateCamera(dt);
    // The state's step runs last, so a state entered here gets its own first step in the next
    // frame.
    StateStep(dt);
}

void MainGame::Draw()
{
    GameScreen::Draw();
    TextDraw();
}

void MainGame::LevelLoad(int n)
{
    // A number of 30 or more leaves the current level as it is and passes on the score instead.
    if (n < LEVEL_GAME_OVER)
    {
        level = n;
        LevelInit();
        return;
    }
    GameOverHandOff(Player::instance.ScoreGet());
}

void MainGame::PreviousLevelLoad()
{
    level--;
    LevelInit();
}

void MainGame::LevelInit()
{
    // Empties only the numbers and touches no block, which is why Init can come through here
    // before BlocksCreate.
    BoardClear();
    Player::instance.LevelInit();
    StateSet(STATE_FLY_IN);
}

void MainGame::StateSet(State s)
{
    // ClearingStep and GameOverStep measure their delays from this zero, so entering a state again
    // also restarts its delay.
    stateTime = 0;
    state = s;
    switch (s)
    {
        case STATE_FLY_IN:
            FadeManager::instance.FadeToColor(COLOR_RGBA8_TRANSPARENT, 1500);
            StartCameraInit();
            sounds.Restart(SOUND_GAME_START);
            break;
        case STATE_FALLING:
            // Not reset on the way through clearing and dropping, so the steps set off by one
            // column keep counting up: 1 for the first, 2 for the next.
            cascade = 0;
            Player::instance.state = Player::PLAYER_ACTIVE;
            break;
        case STATE_CLEARING:
            ClearingEnter();
            break;
        case STATE_DROPPING:
            DroppingEnter();
            break;
        case STATE_GAME_OVER:
            GameOverEnter();
            break;
    }
}

void MainGame::StateStep(unsigned dt)
{
    switch (state)
    {
        case STATE_FLY_IN:
            FlyInStep();
            break;
        case STATE_FALLING:
            FallingStep(dt);
            break;
        case STATE_CLEARING:
            ClearingStep(dt);
            break;
        case STATE_DROPPING:
            DroppingStep();
            break;
        case STATE_GAME_OVER:
            GameOverStep();
            break;
    }
}

void MainGame::FlyInStep()
{
    World().fadeCentre = CAMERA_START_POSITION + CAMERA_OFFSET + CAMERA_LOOK_AT_OFFSET;
    const Point3<float> p = cameraTransition.PointGet();
    // The fly-in curve supplies height and depth only; the sideways position comes from cameraEye,
    // whose x ConstantsRead sets at the start.
    VornCamera::instance.LookAt(Point3<float>(cameraEye.x, p.y, p.z), cameraTarget);
    // A step of 0 because FrameUpdate has already advanced the curve by this frame's time; passing
    // dt here would count the frame twice.
    cameraTransition.Update(0);
    if (!cameraTransition.FinishedCheck())
    {
        return;
    }
    StateSet(STATE_FALLING);
    for (Block* block : Player::instance.currentBlocks)
    {
        // Shows the blocks that Init hid. A slot is null when too few free blocks were left to
        // start a column.
        if (block)
        {
            block->VisibleSet(true);
        }
    }
}

void MainGame::FallingStep(unsigned dt)
{
    Player::instance.Update(dt);
    World().fadeCentre = VornCamera::instance.eye;
    CameraLook();
}

void MainGame::GameOverEnter()
{
    char line1[CentredText::LINE_BYTES];
    char line2[CentredText::LINE_BYTES];
    snprintf(line1, sizeof(line1), "%s", TextGet("Game"));
    snprintf(line2, sizeof(line2), "%s", TextGet("Over"));
    // The 4000 covers the 1000 of waiting and the 3000 of fading in GameOverStep, so the words
    // last until the screen is black.
    ShowText(line1, line2, 4000);
    SoundPlay(SOUND_GAME_OVER);
}

void MainGame::GameOverStep()
{
    CameraLook();
    // The flag lets this run once; without it each later frame would start the fade afresh and it
    // could not finish.
    if (stateTime >= 1000 && !gameOverFadeStarted)
    {
        gameOverFadeStarted = true;
        FadeManager::instance.FadeToColor(COLOR_RGBA8_BLACK, 3000);
        BoardWipe();
    }
    // This test also runs in the frame that starts the fade, so it relies on FadeToColor raising
    // fading before it returns; otherwise the hand-off would come at once.
    if (gameOverFadeStarted && !FadeManager::instance.fading)
    {
        // Nothing while a game-state change is pending: tried again in the next frame.
        GameOverHandOff(Player::instance.ScoreGet());
    }
}
} // namespace Velmora
