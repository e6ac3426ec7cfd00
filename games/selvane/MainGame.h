#pragma once
// Selvane's playing screen (layer "MainGame"): columns of three coloured blocks fall into an
// 8 x 12 board drawn with world sprites over the scenery level chosen in the main menu. When a
// column rests, every line of three or more equal colours clears (a cascade step each time the
// blocks above fall into new lines, each step scoring more); a stage ends once its quota of
// cleared blocks is reached and the next starts on an empty board with a larger quota and faster
// columns; a column resting on blocks in the top three rows ends the game, which hands the score
// to the high-score screen over the main menu. States: 0 fly-in, 1 column falling, 2 clearing,
// 3 blocks dropping, 4 game over. The board rules are BlockBoard's, the column is the Player's,
// the frame shared by every game (pause, sounds, text, camera curve) GameScreen's. The screen
// runs once per frame with the whole frame time and pauses on Escape read from the keyboard.
// Main thread only.
//
// Failures: "Level" (out of 1-5 or past the level list), "Difficulty", "CubeSize" and columns too
// slow to arrive are mended by the constants table (warned, naming the key). A missing label or
// preview widget is skipped with a developer message. Fewer than three free blocks start no column
// (warned). A cleared cell without its block keeps its flag and Number. Deinit releases everything
// Init made and may be called again.

#include "BlockBoard.h"
#include "GameScreen.h"
#include "Point2.h"
#include "Point3.h"
#include "Pool.h"
#include "SelvaneConstants.h"
#include "SelvaneFiles.h"
#include "SelvaneIds.h"

#include <vector>

namespace Velmora
{
class Block;
class SpriteWidget;

class MainGame : public GameScreen, public SelvaneConstants, public SelvaneIds, public BlockBoard
{
public:
    enum State
    {
        STATE_FLY_IN = 0,
        STATE_FALLING = 1,
        STATE_CLEARING = 2,
        STATE_DROPPING = 3,
        STATE_GAME_OVER = 4
    };
    // One preview slot of the next column: its widget and its colour.
    struct NextBlock
    {
        SpriteWidget* widget;
        int type;
    };

    static const int POOL_SIZE = 256;
    static const int PREVIEW_COUNT = 3;
    // Escape, as the keyboard codes it.
    static const int KEY_ESCAPE = 53;
    // One path per SoundId, in its order (checked when compiled).
    static constexpr const char* const* SOUND_PATHS = SelvaneFiles::SOUNDS;
    // Entry 0 the main menu's tune, entry n level n's.
    static constexpr int MUSIC_COUNT = SelvaneFiles::TUNE_COUNT;
    static constexpr const char* const* MUSIC_PATHS = SelvaneFiles::TUNES;
    // Where blocks that left the board and finished animation sprites wait, hidden.
    static const Point3<float> LEFT_BOARD_POSITION;

    // A new game on the level and difficulty the menu wrote: constants, world and scenery
    // level, sounds, the block pool, stage 1 and the first column; the fly-in starts.
    void Init() override;
    // Releases everything Init made.
    void Deinit() override;
    // The frame, whole (WholeUpdate).
    void Update() override { WholeUpdate(); }
    // Unless paused: music, camera curve, score, blocks, text, camera and the state's step.
    void FrameUpdate(unsigned dt) override;
    // The world, then the sparkles and the centred text.
    void Draw() override;

    // Escape asks for the opposite of the pause, with the pause sound.
    void ProcessInput();
    // Resets the state time and runs the state's entry.
    void StateSet(State s);
    // Stage n: the board emptied, its quota and speed, its title.
    void StageInit(int n);
    // The first block in play resting at the cell, or null.
    Block* BlockGetByGrid(const Point2<int>& cell) const;
    // The camera's pan after the column's column (5 units a second, never past its goal) and its
    // shake.
    void UpdateCamera(unsigned dt);
    void StartCameraInit();
    // The fly-out's curve; never started.
    void StartCameraDeinit();
    void CameraShakeStart() { shakeAmplitude = SHAKE_AMPLITUDE; }
    // The next column from the preview (entering in column 3 with its lowest block in row 0) and
    // a new preview; nothing (warned) with fewer than three free blocks.
    void NewBlocksInit();
    // The last idle block, out of the pool and in play, initialised with the template Number and
    // put in the cell as it comes into play; null when none is idle.
    Block* BlockAvailableGet(int templateNumber, const Point2<int>& cell);
    // Back to the pool (its Deinit).
    void BlockRecycle(Block* block);
    // n below 30 starts level n (LevelInit); otherwise the game is over (the hand-off).
    void LevelLoad(int n);
    // Board emptied, the player's level set-up, the fly-in.
    void LevelInit();
    void LevelDeinit() {}
    void ProcessCollisions() {}
    void levelDataInit() {}
    void PreviousLevelLoad();
    void NextLevelLoad() {}
    void LevelReload() { LevelInit(); }
    void LevelReset() {}
    // The colours in play (DIFFICULTY + 3), each with its preview animation.
    int ColourCountGet() const { return DIFFICULTY + 3; }
    static_assert(sizeof(SelvaneFiles::PREVIEW_BLOCKS) / sizeof(SelvaneFiles::PREVIEW_BLOCKS[0]) ==
                      DIFFICULTY_MAX + 3,
                  "a preview animation for every colour in play");

    static constexpr float SHAKE_AMPLITUDE = 5.0f;

    State state = STATE_FLY_IN;
    int level = 1;
    NextBlock nextBlocks[PREVIEW_COUNT] = {};
    // Clearing steps since the current column came to rest.
    int cascade = 0;
    int blocksToClear = 0;
    int stage = 1;
    // Units per second of new columns.
    float blockVelocityZ = 0.0f;
    float shakePhase = 0.0f;
    float shakeAmplitude = 0.0f;
    float shakeOffset = 0.0f;
    bool gameOverFadeStarted = false;
    // Whether the scenery level loaded (without it the game only hands off).
    bool levelReady = false;
    // blocksFree and blocksInPlay: every block on the board or in the falling column is in play.
    Pool<Block> blocks;
    std::vector<Block*> blocksFalling;
    std::vector<Block*> blocksClearing;
    Point3<float> cameraEye;
    Point3<float> cameraTarget;
    Point3<float> cameraEyeGoal;
    Point3<float> cameraTargetGoal;

    static MainGame instance;

private:
    // The constants, "Level" within the world's level list (the world started first).
    void ConstantsRead();
    void BlocksCreate();
    void BlocksDelete();
    // Every block in play flagged for the pool and the board emptied.
    void BoardWipe();
    void TemplatesWarm();
    void PreviewDraw();
    void MusicStart();
    void MusicKeep();
    void BlocksUpdate(unsigned dt);
    void StateStep(unsigned dt);
    void FlyInStep();
    void FallingStep(unsigned dt);
    void ClearingStep(unsigned dt);
    void DroppingStep();
    void GameOverStep();
    void ClearingEnter();
    void DroppingEnter();
    void GameOverEnter();
    void CameraLook();
    void BlocksLeftShow();
};
} // namespace Velmora
