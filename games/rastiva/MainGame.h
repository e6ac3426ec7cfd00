#pragma once
// Rastiva's playing screen (layer "MainGame"): a landscape of world cubes of different heights,
// built from the level's "LevelData" layout, seen from a camera that follows the hopping player.
// Each frame is one step of the whole frame time. A level flies in (state 0), is played (1) with
// the hourglass's clock (2) and the escape platform's ride and bonus tally (3); it ends in a fall
// (4) or a death (5), both rebuilding the level, or in a win once every game cube is done (6,
// fireworks, then 7, the next level). With no life left the score goes to the high-score screen
// over a new main menu; after the last level the playing screen is popped and the high-score
// screen pushed. The frame shared by every game (pause, sounds, camera curve) is GameScreen's.
// Main thread only.
//
// Failures: constants and level data that break their rules are warned about at Init or at a
// level's first LevelInit in the game, naming the key (RastivaConstants, RastivaLevelData); the
// landscape holds only the cells its check keeps, inside the world, and a level that no landing can
// win is won as its play starts. The game ends after the last level with data as after the last
// level of the list (warned once, at Init). A level that fails to load (at the start or on a
// rebuild) sets nothing up and the game-over hand-off is tried in every frame until it is
// accepted; state 7 skips a level that fails to load. A hand-off refused while a
// game-state change is pending is tried again in every frame. A text "Level" whose conversions are
// not one integer is shown as the text and the number. Sounds that failed to load are skipped.
// Deinit releases everything Init made and may be called again.

#include "GameScreen.h"
#include "LevelsRead.h"
#include "Point3.h"
#include "RastivaConstants.h"
#include "RastivaFiles.h"
#include "RastivaIds.h"
#include "RastivaLevelData.h"
#include "TimedTransition.h"

#include <vector>

namespace Velmora
{
class Cube;
class JSONValue;
class NPC;
class VornCubeCommon;
class VornSprite;

class MainGame : public GameScreen, public RastivaConstants, public RastivaIds
{
public:
    enum State
    {
        STATE_FLY_IN = 0,
        STATE_PLAY = 1,
        STATE_CLOCK = 2,
        STATE_PLATFORM = 3,
        STATE_FALLING = 4,
        STATE_KILLED = 5,
        STATE_LEVEL_WON = 6,
        STATE_LEVEL_CHANGE = 7
    };
    // The tally's classes, in the order of its lines.
    enum BonusClass
    {
        BONUS_HOURGLASS = 0,
        BONUS_ROCK,
        BONUS_GREEN,
        BONUS_RED,
        BONUS_PINK,
        BONUS_CLASS_COUNT
    };
    // One path per SoundId, in its order (checked when compiled).
    static constexpr const char* const* SOUND_PATHS = RastivaFiles::SOUNDS;
    // The main menu's tune, started again whenever the music has stopped.
    static constexpr const char* MENU_MUSIC = RastivaFiles::MENU_TUNE;
    // The clock an hourglass starts.
    static constexpr unsigned CLOCK_DURATION = 4000;
    // The fireworks' start delays are drawn below this.
    static constexpr unsigned FIREWORKS_DELAY_RANGE = 2000;
    // The tally's lines, in pixels.
    static constexpr int BONUS_LINE_HEIGHT = 100;
    static constexpr int BONUS_BOTTOM_MARGIN = 400;
    // Points of one NPC of a class in the tally.
    static int BonusAmountGet(BonusClass c) { return c == BONUS_ROCK ? 200 : 100; }

    // A new game at level 1 with 3 lives and score 0.
    void Init() override;
    // Releases everything Init made.
    void Deinit() override;
    // The frame, whole (WholeUpdate).
    void Update() override { WholeUpdate(); }
    // Unless paused: the camera curve, the player and the state's step, by the whole frame time.
    void FrameUpdate(unsigned dt) override;

    // Resets the state time, clears the tally when leaving state 3 and runs the state's entry.
    void StateSet(State s);

    // Levels, over the world manager's list.
    void LevelLoad(int n);
    void NextLevelLoad();
    // After a fall or a death: the hand-off with no life left, else the level rebuilt.
    void LevelReset();
    // The current level's data (read and checked against its world at the level's first set-up
    // in the game), music, spawn kinds, layout, player; state 0.
    void LevelInit();
    // The game cubes, the NPC table and the player's sprites; the world manager keeps the rest
    // until the next load.
    void LevelDeinit();
    // The layout check of a level read last, against the loaded level's world, cube templates
    // and the cubes of its map; its number of faults.
    static int LayoutCheck(RastivaLevelData* level);
    // The cells levelData's layout check kept into world cubes, game cubes, platforms and the
    // start point.
    void LayoutBuild();

    // The camera flights: in (state 0) and out (states 5 to 7).
    void StartCameraInit();
    void StartCameraDeinit();

    // The clock by ms: the label shows the seconds left, play resumes when it runs out.
    void ClockTimeUpdate(unsigned ms);
    // The spawn clock by ms and, each "Frequency" ms, a new NPC of a kind drawn from the digits.
    void UpdateSpawns(unsigned ms);
    // The bonus tally of state 3: every NPC counted by class and retired, the lines shown, the
    // total added to the score.
    void DisplayBonus();
    // The lines of a tally of counts by BonusClass under "MainGame.DisplayContainer"; the total.
    int DisplayBonusShow(const int counts[BONUS_CLASS_COUNT]);
    // Removes the tally's container.
    void DisplayBonusClear();
    // The fireworks of a won level around the player.
    void FireworksInit();

    // The player has landed on a new cell: the game cube there upgraded, then the win test.
    void ProcessCurrentCube();
    // A red enemy stuck on cube: the game cube wrapping it downgraded; null does nothing.
    void DeactivateCube(VornCubeCommon* cube);
    // What the player's body touches over its own cell.
    void ProcessCollisions();
    // Whether every game cube is done (also with none).
    bool LevelDoneCheck() const;
    // The game cube that wraps a world cube, or null.
    Cube* CubeFind(const VornCubeCommon* vornCube) const;

    // NPC steps (MainGameNPCs.cpp). State 1: NPCs below altitude 0 retired, the others updated.
    void NPCsUpdate(unsigned ms);
    // Every NPC counted by BonusClass into counts, given its effect and retired; npcs emptied.
    void NPCsTally(int counts[BONUS_CLASS_COUNT]);
    // The index in npcs of the NPC that is this sprite, or -1.
    int NPCIndexGet(const VornSprite* sprite) const;
    // The NPC that is this sprite taken from npcs, given its effect (when withEffect) and
    // retired; nothing when none is.
    void NPCRetire(const VornSprite* sprite, bool withEffect);

    // A world particle effect from a document at p, added to the world's effects.
    static void EffectAt(JSONValue* effect, const Point3<float>& p, int delay);

    State state = STATE_FLY_IN;
    // The camera target in play: from cell to cell with the player's hops.
    TimedTransitionLinear<Point3<float>> lookAtTransition;
    // The current level's data ("LevelData" element level - 1), its layout checked.
    RastivaLevelData levelData;
    // Each level's data as first read and checked in this game, by level: a level set up again
    // takes it from here, so that each of its faults is warned once.
    LevelsRead<RastivaLevelData> levelsRead;
    // Whether a level is set up (its load succeeded).
    bool levelReady = false;
    std::vector<Cube*> cubes;
    // The centre of the start cube's top face.
    Point3<float> startPoint;
    // The NPCs in play; the world manager owns them.
    std::vector<NPC*> npcs;
    // One spawn kind per digit of "Enemies".
    std::vector<int> spawnKinds;
    unsigned spawnFrequency = 1;
    unsigned spawnTime = 0;
    unsigned clockTime = 0;
    JSONValue* enemyDieEffect = nullptr;
    JSONValue* fireworkEffect = nullptr;
    JSONValue* dustEffect = nullptr;

    static MainGame instance;

private:
    void StateEnter(State s);
    void StateStep(unsigned dt);
    void PlayStep(unsigned dt);
    void FollowCameraSet();
    void FlyCameraSet();
    // The cell's world cube and game cube (returned) or platform (null returned).
    Cube* CellBuild(const RastivaLevelData::Cell& cell, int worldWidth, float cubeWidth);
    // The level's data from levelsRead, read and checked first when it is not there.
    void LevelDataTake(int n);
    void PlatformBuild(int gridIndex, float top, float bottom);
    void CollisionApply(VornSprite* sprite, VornCubeCommon* playerCube);
    void NPCEat(VornSprite* sprite);
    void GameOverTry();
    void LastLevelHandOffTry();
};
} // namespace Velmora
