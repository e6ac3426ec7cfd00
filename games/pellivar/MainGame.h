#pragma once
// Pellivar's playing screen (layer "MainGame"): a single-screen platformer seen from the front.
// Time runs in slices of at most 10 ms; each level floats the hero in (state 0), plays until
// only devils are left (1), gives the hero a short time to collect the fruit (3) and floats it
// out (4) to the next level. A death (2) reloads the level, or with no life left raises the
// "Continue" layer (5). The camera follows the hero from the offsets the constants give. The
// level's cubes make its platforms (one per height, highest first), whose depths carry whatever
// is in the air; enemies come from its sprites 60 to 83. After the last level, or "Continue"'s
// Quit, the score goes to the high-score screen; quitting from the pause layer returns to the
// main menu without it. The frame shared by every game (pause, sounds, music) is GameScreen's.
// Main thread only.
//
// Failures: constants that break their rules are warned about at Init, naming the key (see
// PellivarConstants). Each level is checked as it starts (PellivarLevelCheck; its faults warned
// at its first start in a game): the hero starts where the check puts him, jumps as high as its
// tiers ask and the enemies it leaves out are not made. A level that fails to load, or that has
// no cube the hero can start on, leaves no hero: nothing steps and Exit(2) is tried in every
// slice until it is accepted; Exit refused while a game-state change is pending
// is tried again in every slice of state 5. A level without a platform gives PlatformDepthGet
// the caller's own depth. A template the world manager lacks leaves its object out (a developer
// message). Deinit releases everything Init made and may be called again.

#include "Bubble.h"
#include "ContinueLayer.h"
#include "GameScreen.h"
#include "PellivarConstants.h"
#include "PellivarFiles.h"
#include "PellivarIds.h"
#include "PellivarLevelCheck.h"
#include "PellivarPlatforms.h"
#include "Point3.h"
#include "Pool.h"
#include "TimedTransition.h"

#include <vector>

namespace Velmora
{
class BackgroundBubble;
class Enemy;
class Fruit;
class JSONValue;
class LayerWidget;
class PopEffect;
class Player;
class PressButtonWidget;
class VornCubeCommon;
class VornCubeOpenGL;
class VornSprite;

class MainGame : public GameScreen, public PellivarConstants, public PellivarIds
{
public:
    enum State
    {
        STATE_LEVEL_START = 0,
        STATE_PLAYING = 1,
        STATE_DYING = 2,
        STATE_ENEMIES_CLEARED = 3,
        STATE_LEVEL_END = 4,
        STATE_OUT_OF_LIVES = 5
    };
    enum Result
    {
        RESULT_QUIT = 0,
        RESULT_OUT_OF_LIVES = 1,
        RESULT_FINISHED = 2
    };

    static constexpr unsigned SLICE_MS = 10;
    static constexpr int CONTINUE_LIVES = 3;
    // The "Continue" layer's Quit offers the score.
    static constexpr Result CONTINUE_QUIT_RESULT = RESULT_FINISHED;
    // The level box's starting minima and maxima.
    static constexpr float BOX_START_MIN = 9999.0f;
    static constexpr float BOX_START_MAX = 0.0f;
    // Added to the position of every particle effect placed.
    static const Point3<float> PARTICLE_POSITION_OFFSET;
    // One path per SoundId, in its order (checked when compiled).
    static constexpr const char* const* SOUND_PATHS = PellivarFiles::SOUNDS;
    static constexpr int MUSIC_COUNT = PellivarFiles::TUNE_COUNT;
    static constexpr const char* const* MUSIC_PATHS = PellivarFiles::TUNES;

    // A new game at level 1: world manager, layer and quit button, sounds, constants, effects,
    // score 0, 3 lives.
    void Init() override;
    // Releases everything Init made.
    void Deinit() override;
    // The frame: the pause key; unless paused the music, the world manager's frame update, then
    // the slices.
    void Update() override;
    // One slice of game time (at most 10 ms).
    void ThrottledUpdate(unsigned ms) override;

    // Resets the state time, sets the state and runs its entry action.
    void StateSet(State s);
    // The camera's two transitions by ms, then the camera's eye and target at their offsets from
    // the hero's centre.
    void CameraUpdate(unsigned ms);
    // The hero sprite's position raised by half its drawn height (the origin without a hero).
    static Point3<float> HeroCentreGet();
    void BackgroundBubblesUpdate(unsigned ms);
    // Levels over the world manager's list; a failed load, or a level the check finds no start
    // in, sets nothing up.
    void LevelInit();
    void LevelDeinit();
    void LevelLoad(int n);
    void LevelReload();
    void NextLevelLoad();
    void PreviousLevelLoad();
    // After a death: the level again with lives left, else state 5 and Exit(1).
    void LevelReset();
    // 0: back to the main menu; 2: the score to the high-score screen; else "Continue". False,
    // and nothing done, while a game-state change is pending.
    bool Exit(Result r);
    // Where the hero starts: on the cube of the cell the level's check gives (the start point's,
    // when the hero can start there).
    Point3<float> StartPositionGet();
    // The loaded level as its check reads it.
    static PellivarLevelShape LevelShapeGet();
    // The depth at which anything at altitude y stands (the platforms').
    float PlatformDepthGet(float y, float callerZ = 0.0f) const { return platforms.DepthGet(y, callerZ); }
    // The world's cube at p; null where there is none.
    static VornCubeCommon* CubeUnderGet(const Point3<float>& p);
    // Whether the sprite, where it stands, overlaps the cube; false for no cube.
    static bool CubeTouchCheck(VornSprite* sprite, VornCubeCommon* cube);
    void EnemiesTextUpdate();
    // Whether every enemy left is a devil (or none is left).
    bool EnemiesDeadCheck() const;
    // The object updates, each walking its table from the last to the first.
    void EnemiesUpdate(unsigned ms);
    void BubblesUpdate(unsigned ms);
    void FruitsUpdate(unsigned ms);
    void PopEffectsUpdate(unsigned ms);
    // Deadly contacts, pops, collections, traps.
    void ProcessCollisions();
    // A devil on a random cube that is not a wall.
    void DiabloSpawn();
    // A world particle effect at p + PARTICLE_POSITION_OFFSET; nothing without the document.
    void ParticleAdd(JSONValue* effect, const Point3<float>& p);
    // Plays sound n from its start, also over itself.
    void SoundRestart(int n) { sounds.Restart(n); }
    // "ConfirmQuit"'s Yes: Exit(0).
    void QuitConfirmed() override;

    // The "Continue" layer's callbacks.
    using ContinueButtons = ContinueLayer<MainGame, Player>;

    State state = STATE_LEVEL_START;
    unsigned devilTime = 0;
    unsigned backgroundBubbleTime = 0;
    TimedTransitionLinear<Point3<float>> cameraOffsetTransition;
    TimedTransitionLinear<Point3<float>> cameraLookAtTransition;
    float levelMinX = BOX_START_MIN;
    float levelMaxX = BOX_START_MAX;
    float levelMinY = BOX_START_MIN;
    float levelMaxY = BOX_START_MAX;
    float levelMinZ = BOX_START_MIN;
    float levelMaxZ = BOX_START_MAX;
    // The level's cubes but those that never block (the world manager owns them).
    std::vector<VornCubeOpenGL*> cubes;
    // The hero's bubbles, made per level.
    Pool<Bubble> bubbles;
    // Owned from LevelInit (or their making) to LevelDeinit (or their end).
    std::vector<Enemy*> enemies;
    std::vector<Fruit*> fruits;
    std::vector<PopEffect*> popEffects;
    std::vector<BackgroundBubble*> backgroundBubbles;
    // One per height, highest first (the level check builds its own by the same rule).
    PellivarPlatforms platforms;
    JSONValue* bubbleEffectSpecification = nullptr;
    JSONValue* fruitEffectSpecification = nullptr;
    JSONValue* devilEffectSpecification = nullptr;
    // Whether a level is set up (it loaded and its check found a start).
    bool levelReady = false;
    // Whether "Continue" is up since the last loss of every life (state 5).
    bool continueOffered = false;
    // The current level's play, from its check, and the sprites of the enemies it leaves out.
    PellivarLevelPlay levelPlay;
    std::vector<const VornSprite*> enemiesLeftOut;
    // The levels whose check has been warned since Init.
    std::vector<int> checkedLevels;

    static MainGame instance;

protected:
    // The music check, once per frame before the slices.
    void FrameStep() override;

private:
    // A bubble the hero touched: its pop effect, and for a trapped enemy the enemy's end, its
    // fruit and the enemies' text.
    void BubblePop(Bubble* bubble);
    void StateStep(unsigned ms);
    void CameraTransitionsStart(const Point3<float>& offsetFrom, const Point3<float>& offsetTo,
                                unsigned offsetMs, const Point3<float>& lookFrom, const Point3<float>& lookTo,
                                unsigned lookMs);
    // Every object update of states 1 to 3, in order.
    void ObjectsUpdate(unsigned ms);
    // The level's cubes, box and platforms from the grid.
    void CubesRead();
    void EnemiesCreate();
    void BackgroundBubblesCreate();
    void ObjectsDelete();
    // The current level's check, its faults warned unless the level has had them.
    void LevelCheck();
    // State 3's entry: every devil left goes with its effect.
    void DevilsRemove();
    // The collision passes.
    void DeadlyContactsCheck();
    void BubblesPop();
    void FruitsCollect();
    void EnemiesTrap();
};
} // namespace Velmora
