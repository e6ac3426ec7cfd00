#pragma once
// Dusmere's playing screen (layer "MainGame"): a platformer on a grid of cubes seen from behind
// and above the hero. Time runs in slices of at most 16 ms; each level flies in, plays until the
// hero dies (a fly-out, then the hero again at the start, or the "Continue" layer once no life
// is left) or stands on a goal cube (fireworks, a fade to black, the next level). The last level
// won, or quitting, hands the score to the high-score screen over the main menu (Exit). The
// level's world sprites and cubes become creatures and objects by their template Number; barrels
// (32) and dust puffs (64) are pooled per level. The frame shared by every game (pause, sounds,
// music, camera curve) is GameScreen's. Main thread only.
//
// Failures: constants that break their rules are warned about at Init, naming the key (see
// DusmereConstants). A level without a goal, and a start the hero cannot stand on or leave for a
// goal, are warned about as the level starts, once a game (DusmereLevelCheck); a climbing limit or
// a door distance that is the cause then reads as its safe value, or else the hero starts on the
// nearest cube it can. A level that fails to load leaves no hero: its update is skipped and
// Exit(2) is tried in every slice until it is accepted. Exit refused while a game-state change
// is pending is tried again in every slice of state 5. Deinit releases everything Init made and
// may be called again.

#include "Barrel.h"
#include "DusmereConstants.h"
#include "DusmereFiles.h"
#include "DusmereIds.h"
#include "DusmereLevelCheck.h"
#include "ContinueLayer.h"
#include "GameScreen.h"
#include "LevelsRead.h"
#include "Point3.h"
#include "Pool.h"

#include <vector>

namespace Velmora
{
class Animation;
class Bird;
class Bone;
class Door;
class JSONValue;
class LayerWidget;
class Monkey;
class Player;
class PressButtonWidget;
class Rhino;
class VornCubeCommon;
class VornParticleEffect;
class VornSprite;

class MainGame : public GameScreen, public DusmereConstants, public DusmereIds
{
public:
    enum State
    {
        STATE_FLY_IN = 0,
        STATE_PLAYING = 1,
        STATE_DEATH_FLY_OUT = 2,
        STATE_LEVEL_WON = 3,
        STATE_FADE_OUT = 4,
        STATE_OUT_OF_LIVES = 5
    };
    enum Result
    {
        RESULT_QUIT = 0,
        RESULT_OUT_OF_LIVES = 1,
        RESULT_FINISHED = 2
    };

    static const unsigned SLICE_MS = 16;
    static const int BARREL_COUNT = 32;
    static const int DUST_EFFECT_COUNT = 64;
    static const unsigned LEVEL_FADE_MS = 1500;
    static const unsigned FIREWORKS_DELAY_RANGE = 2000;
    static constexpr int CONTINUE_LIVES = 3;
    static constexpr Result CONTINUE_QUIT_RESULT = RESULT_QUIT;
    // One path per SoundId, in its order (checked when compiled).
    static constexpr const char* const* SOUND_PATHS = DusmereFiles::SOUNDS;
    static constexpr int MUSIC_COUNT = DusmereFiles::TUNE_COUNT;
    static constexpr const char* const* MUSIC_PATHS = DusmereFiles::TUNES;

    // A new game at level 1: world manager, layer, constants, effects, sounds, score 0, 3 lives.
    void Init() override;
    // Releases everything Init made.
    void Deinit() override;
    // The frame: the pause key, the world manager's frame update, then the slices.
    void Update() override;
    // Registers the quit button.
    void OnGUILayerInit(LayerWidget* layer) override;
    // One slice of game time (at most 16 ms).
    void ThrottledUpdate(unsigned ms) override;

    // Resets the state time, sets the state and runs its entry action.
    void StateSet(State s);
    // Levels, over the world manager's list; a failed load, or a level its check finds cannot be
    // played, sets nothing up (levelReady stays false).
    void LevelInit();
    // The level's check (levelChecks; made and warned the first time the level starts in a game)
    // and the world's start point moved where it says; whether the level can be played.
    bool StartPlace();
    void LevelDeinit();
    // After a death with lives left: the hero again at the start (state 0); with none, state 5
    // and Exit(1).
    void LevelReset();
    void NextLevelLoad();
    void LevelLoad(int n);
    void PreviousLevelLoad();
    void LevelReload();
    // 0 and 2 hand the score to the high-score screen; 1 pushes "Continue". False, and nothing
    // done, while a game-state change is pending.
    bool Exit(Result r);
    // The camera's fly-in and fly-out curves from the hero's position.
    void StartCameraInit();
    void StartCameraDeinit();
    // The goal's fireworks around the hero.
    void FireworksInit();
    // The hero's contacts with other sprites, then with the cube it stands on (playing state).
    void ProcessCollisions();
    void ProcessCurrentCube();
    // A barrel from the idle ones rolling from p (forward when straight); a dust puff at p.
    void BarrelAdd(const Point3<float>& p, bool straight);
    void DustParticleEffectAdd(const Point3<float>& p);

    // "ConfirmQuit"'s Yes: Exit(0).
    void QuitConfirmed() override;

    // The level's pools (32 idle barrels, 64 dust puffs) and its creatures, bones and doors made
    // from the world sprites and cubes by template Number; all taken down again.
    void BarrelsCreate();
    void DustEffectsCreate();
    void WorldObjectsCreate();
    void LevelObjectsDelete();
    // Every active barrel back to the idle ones, hidden.
    void BarrelsReturn();
    // Monkeys, barrels and doors (not while flying in); the fly-away animations; the animals.
    void LevelObjectsUpdate(unsigned ms);
    void AnimationsUpdate(unsigned ms);
    void AnimalsUpdate(unsigned ms);

    // The "Continue" layer's callbacks.
    using ContinueButtons = ContinueLayer<MainGame, Player>;

    State state = STATE_FLY_IN;
    // Owned by the screen from LevelInit to LevelDeinit; the world manager owns their sprites.
    std::vector<Monkey*> monkeys;
    // Barrels in play and idle ones.
    Pool<Barrel> barrels;
    // Owned by the world manager (it draws, updates and deletes them).
    std::vector<VornParticleEffect*> dustEffects;
    std::vector<Door*> doors;
    std::vector<Rhino*> rhinos;
    std::vector<Bird*> birds;
    // The bones and gems not yet collected.
    std::vector<Bone*> bones;
    // Collected items flying away.
    std::vector<Animation*> animations;
    JSONValue* boneEffectSpecification = nullptr;
    JSONValue* boneIdleEffectSpecification = nullptr;
    JSONValue* dustEffectSpecification = nullptr;
    JSONValue* fireworkEffectSpecification = nullptr;
    JSONValue* keyEffectSpecification = nullptr;
    // Whether a level is set up (it loaded and can be played).
    bool levelReady = false;
    // Each level's check, by level number, for this game.
    LevelsRead<DusmereLevelCheck> levelChecks;
    // Whether "Continue" is up since the last loss of every life (state 5).
    bool continueOffered = false;

    static MainGame instance;

private:
    void StateStep();
    // The camera on the curve (fly-in, fly-out, won) or behind the hero (playing).
    void CameraFollow();
    void CameraCurveFollow();
    // The hero's position, the origin without a hero.
    Point3<float> HeroPositionGet() const;
    // A contact with a key, bone, gem, rhino or bird sprite (Numbers 20 to 79).
    void CreatureCollide(VornSprite* sprite);
    // A ridden rhino pushing against a breakable wall beside the cube.
    void WallsBreak(VornCubeCommon* cube);
};
} // namespace Velmora
