#pragma once
// Umbrith's playing screen (layer "MainGame"): a lane-crossing hopper on a grid of world cubes.
// The whole frame is one step. A level flies in (state 0) and is played (1) against its timer,
// with the traffic frozen by a bonus (2); a lost life (3, after the anvil of an ended timer, 4)
// reloads the level; the goal cube rises (5), the time left turns into points (6), the player
// spins (7) and flies off (8) and the next level loads (9). With no life left the stack is
// cleared for the main menu and the high-score screen; after the last level the playing screen
// is popped and the high-score screen pushed. Spawn cubes feed the vehicle and log lanes; the
// frame shared by every game (pause, sounds, camera curve) is GameScreen's. Main thread only.
//
// Failures: "LevelData" shorter than the level count is warned at Init, and the game ends after
// its last level as after the list's last; a level without "Music" is warned and plays without
// music; a level whose "Time" is 0 has no time limit (warned, naming the level). What a level needs to be
// played is checked as it starts (UmbrithCrossing): a player without a sprite gets one, one that cannot stand
// or hop where it starts starts on the nearest cube it can; a level that cannot be won is named. Each level's
// faults are warned once a game, when it is first played. A level that fails to load, or has no data, sets
// nothing up and the hand-off is tried in every frame until it is accepted. Texts "Level" and "TimeFormat"
// whose conversions do not fit are shown with a fixed format. Templates the level lacks make nothing (a
// developer message); without an anvil the time's end costs the life at once. Sounds that failed to load are
// skipped. Deinit releases everything Init made and may be called again.

#include "GameScreen.h"
#include "LevelsRead.h"
#include "Point2.h"
#include "Point3.h"
#include "SoundManagerCommon.h"
#include "TimedTransition.h"
#include "UmbrithConstants.h"
#include "UmbrithCrossing.h"
#include "UmbrithFiles.h"
#include "UmbrithIds.h"
#include "UmbrithLevelData.h"

#include <vector>

namespace Velmora
{
class Bonus;
class JSONValue;
class LabelWidget;
class SpawnCube;
class VornCubeCommon;
class VornSprite;

class MainGame : public GameScreen, public UmbrithConstants, public UmbrithIds
{
public:
    enum State
    {
        STATE_FLY_IN = 0,
        STATE_PLAY = 1,
        STATE_TRAFFIC_FROZEN = 2,
        STATE_LIFE_LOST = 3,
        STATE_OUT_OF_TIME = 4,
        STATE_GOAL = 5,
        STATE_TIME_BONUS = 6,
        STATE_SPIN = 7,
        STATE_FLY_OUT = 8,
        STATE_NEXT_LEVEL = 9
    };
    static const int MAX_CAR_DATA_COUNT = UmbrithLevelData::MAX_CAR_DATA_COUNT;
    static const int MAX_LOG_DATA_COUNT = UmbrithLevelData::MAX_LOG_DATA_COUNT;
    // One path per SoundId, in its order (checked when compiled).
    static constexpr const char* const* SOUND_PATHS = UmbrithFiles::SOUNDS;
    // The main menu's tune, started again whenever the music has stopped.
    static constexpr const char* MENU_MUSIC = UmbrithFiles::MENU_TUNE;
    // The message line's crossing, right to left over a 1024-wide view.
    static const Point2<float> SCROLLING_TEXT_START_POSITION;
    static const Point2<float> SCROLLING_TEXT_END_POSITION;
    static const unsigned SCROLLING_TEXT_DURATION = 8000;
    // The anvil's start height and fall in units per ms.
    static constexpr float ANVIL_START_HEIGHT = 50.0f;
    static constexpr float ANVIL_FALL_SPEED = 0.5f;
    // How long the goal cube rises, and how fast (units per second).
    static const unsigned GOAL_RISE_DURATION = 1400;
    static constexpr float GOAL_RISE_SPEED = 90.0f;
    // The fireworks' start delays are drawn below this (ms).
    static const unsigned FIREWORKS_DELAY_RANGE = 2000;

    // A new game at level 1 with 3 lives and score 0.
    void Init() override;
    // Releases everything Init made.
    void Deinit() override;
    // The frame, whole (WholeUpdate).
    void Update() override { WholeUpdate(); }
    // Unless paused: message line, music, camera, player, lanes, bonuses and the state's step.
    void FrameUpdate(unsigned dt) override;

    // Resets the state time and runs the state's entry.
    void StateSet(State s);

    // Levels, over the world manager's list.
    void LevelLoad(int n);
    void NextLevelLoad();
    void PreviousLevelLoad();
    void LevelReload();
    // A lost life: the level again while lives remain, else the hand-off.
    void LevelReset();
    // The current level's set-up after its load: texts, data, music, time, player, spawn cubes,
    // bonuses, the lanes' pre-run, state 0. A level without data or without a cube to start on
    // is not set up (levelReady stays false).
    void LevelInit();
    // Forgets the anvil, releases the player's sprite, deletes bonuses and spawn cubes.
    void LevelDeinit();
    // Counts the level time down by dt (state 4 at 0, except in state 6) and shows it.
    void LevelTimeUpdate(unsigned dt);
    // The message line: crossing the screen in 8 s, or shown at (0, 0) at once.
    void ScrollingTextSet(const char* text, bool scroll);
    // The goal's fireworks around the player.
    void FireworksInit();

    // A spawn cube for every cube of the grid numbered 1 to 24 or 26 to 41, in cell order.
    void SpawnCubesInit();
    // Every spawn cube forgets its cube and is deleted.
    void SpawnCubesClear();
    // The lanes filled by Traffic::PreRun: its rounds of the spawn cubes and the traffic, at
    // factor 1.
    void LanesPreRun();
    // Every spawn cube's update by dt in table order.
    void SpawnCubesUpdate(unsigned dt);
    // Vehicles (by factor) and logs move by dt; those over no cube are released.
    void TrafficStep(unsigned dt, float factor);
    // A hidden, waiting bonus for every world sprite numbered 80 to 87.
    void BonusesInit();
    // Every bonus forgets its sprite and effect and is deleted.
    void BonusesClear();
    // The bonus drop test by dt (states 1 and 2).
    void BonusDropUpdate(unsigned dt);
    // Used bonuses deleted, the others updated by dt, last to first.
    void BonusesUpdate(unsigned dt);
    // The player's touches with vehicles, logs and bonuses.
    void ProcessCollisions();
    // A bonus sprite touched by the player: the collect effect, its kind's effect, used up;
    // nothing for a sprite of no bonus.
    void BonusCollect(VornSprite* sprite);
    // The effect of a bonus kind (80 to 87; the surprise draws one of the others). A freeze
    // outside play (states 1 and 2) changes no state: a lost life goes on.
    void BonusApply(int kind);
    // The goal or water under the player once a hop has ended.
    void ProcessCurrentCube();

    // The camera's fly-in from the player's start, and its fly-out from where it is.
    void StartCameraInit();
    void StartCameraDeinit();
    // The hand-off with no life left; nothing while a game-state change is pending.
    void GameOverHandOff();

    // The cube under a point, or null.
    static VornCubeCommon* CubeUnderGet(const Point3<float>& p);

    // The current level's entry of "LevelData" (not owned), or null.
    JSONValue* levelData = nullptr;
    State state = STATE_FLY_IN;
    // Carries over between levels and games.
    unsigned bonusDropTimer = 0;
    unsigned timeRemaining = 0;
    // Whether the level has a time limit ("Time" above 0).
    bool timeLimited = true;
    float trafficFactor = 1.0f;
    std::vector<SpawnCube*> spawnCubes;
    std::vector<Bonus*> bonuses;
    ArrowData carArrowData[MAX_CAR_DATA_COUNT];
    ArrowData logArrowData[MAX_LOG_DATA_COUNT];
    // A level as the game first set it up: its "LevelData" record and the grid cell the player
    // starts on (UmbrithCrossing::startCell; -1: where its sprite stands).
    struct LevelRecord
    {
        UmbrithLevelData data;
        int startCell = -1;
    };
    // The current level's "LevelData" record.
    UmbrithLevelData level;
    // The current level's tune (UmbrithFiles::LevelTuneGet; "" when it plays none), as long as the
    // sound manager keeps a tune's name.
    char levelTune[SoundManagerCommon::NAME_SIZE] = "";
    // The records read and the starts checked in this game, by level number.
    LevelsRead<LevelRecord> levelsRead;
    // Whether a level is set up (it loaded and can be played).
    bool levelReady = false;
    // The falling anvil of state 4; the world manager owns it.
    VornSprite* anvil = nullptr;
    LabelWidget* scrollingLabel = nullptr;
    TimedTransitionLinear<Point2<float>> scrollTransition;
    JSONValue* fireworkEffect = nullptr;
    JSONValue* bonusIdleEffect = nullptr;
    JSONValue* bonusCollectEffect = nullptr;

    static MainGame instance;

    // The loaded level's grid as the hops see it, with the player's sprite (or start point).
    static UmbrithCrossing CrossingGet(int n);

private:
    // Level n's record, read and checked the first time in a game; the cell the player starts on.
    int LevelDataRead(int n);
    void MusicKeep();
    void LevelTextsShow(int n);
    void ScrollingTextUpdate(unsigned dt);
    void StateStep(unsigned dt);
    void PlayStep(unsigned dt);
    void AnvilStep(unsigned dt);
    void GoalStep(unsigned dt);
    void TimeBonusStep(unsigned dt);
    // The camera follows the player: eye P + L + O, target P + L.
    void CameraFollow();
};
} // namespace Velmora
