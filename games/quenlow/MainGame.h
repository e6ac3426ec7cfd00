#pragma once
// Quenlow's playing screen (layer "MainGame"): a block breaker on a board of world cubes seen from
// behind the paddle. Each frame runs one world update, then chunks of "ThrottledUpdateInterval"
// ms. A level flies in (state 0), is played (1) with the timed bonus states speed (2), freeze (3)
// and zoom (4), ends in a lost ball (5, back to 0 with the board's damage kept) or a won board (6,
// the next level). The game ends with no life left or after the last level: the playing screen is
// popped and the high-score screen pushed over the main menu. The frame shared by every game
// (pause, sounds, camera curve) is GameScreen's. Main thread only.
//
// Failures: "ThrottledUpdateInterval" 0 reads as 5 (warned at Init). A level's data is read
// against its world as the level is set up, its faults warned the first time in a game (a board
// is made to fit its world, and no cell is placed outside the world's grid; a chunk, a speed
// bonus or a face tolerance that world leaves no room reads as its safe value from then on). "LevelData"
// shorter than the level count is warned at Init; a level without data, or one that fails to load, sets
// nothing up (no paddle step) and the hand-off is tried in every chunk until it is accepted. A text "Level"
// whose conversions are not one integer is shown as the text and the number. Sounds that failed to
// load are skipped. Deinit releases everything Init made and may be called again.

#include "Box3.h"
#include "LevelsRead.h"
#include "GameScreen.h"
#include "Point3.h"
#include "QuenlowConstants.h"
#include "QuenlowFiles.h"
#include "QuenlowIds.h"
#include "QuenlowLevelData.h"
#include "TimedTransition.h"

#include <vector>

namespace Velmora
{
class Ball;
class Cube;
class JSONValue;
class VornSprite;

class MainGame : public GameScreen, public QuenlowConstants, public QuenlowIds
{
public:
    enum State
    {
        STATE_FLY_IN = 0,
        STATE_PLAY = 1,
        STATE_SPEED = 2,
        STATE_FREEZE = 3,
        STATE_ZOOM = 4,
        STATE_BALL_LOST = 5,
        STATE_LEVEL_WON = 6
    };
    // One path per SoundId, in its order (checked when compiled).
    static constexpr const char* const* SOUND_PATHS = QuenlowFiles::SOUNDS;
    // The main menu's tune, started again whenever the music has stopped.
    static constexpr const char* MENU_MUSIC = QuenlowFiles::MENU_TUNE;
    static const int MUSIC_COUNT = QuenlowFiles::LEVEL_TUNE_COUNT;
    // The zoom's move in and out.
    static const unsigned ZOOM_DURATION = 500;

    // A new game at level 1 with 3 lives and score 0.
    void Init() override;
    // Releases everything Init made.
    void Deinit() override;
    // The frame: the pause key, the world manager's frame update, the chunks, the mouse re-centred.
    void Update() override;

    // One chunk of ms.
    void ThrottledUpdate(unsigned ms) override;
    // Resets the state time and runs the state's entry.
    void StateSet(State s);

    // Levels, over the world manager's list.
    void LevelLoad(int n);
    void NextLevelLoad();
    void LevelReset();
    // The board of the current level from its "LevelData" entry, the paddle and a held ball.
    void LevelInit();
    // The board's cubes from level: the far border row, then each row with its side borders;
    // a cell outside the world's grid is left out.
    void CubesBuild();
    // level from element n - 1 of "LevelData" in the loaded world, warned the first time the
    // game reads it.
    void LevelDataRead(int n);
    // The loaded world (not owned; none without a level), and what it sets a level's bounds by
    // (an unknown room without a level).
    VornLevelCheck::Shape WorldShapeGet() const;
    QuenlowLevelData::Room RoomGet() const;
    // The ball area, the paddle's start and the camera's base from level and the cube size.
    void BoardPlacesSet();
    // The tune of a level: 1 to 7, cycling.
    static int MusicNumberGet(int levelNumber) { return QuenlowFiles::LevelTuneNumberGet(levelNumber); }
    // Takes the level's cubes, balls, enemies and paddle down; the world manager keeps its sprites
    // until the next load.
    void LevelDeinit();
    // The hand-off to the high-score screen over the main menu; false while a change is pending.
    bool GameOverHandOff();
    void QuitConfirmed() override;

    // The camera flights of states 0, 5 and 6.
    void CameraStartInit();
    void CameraDeathInit();
    void CameraEndInit();

    // The objects of a chunk.
    void UpdateBalls(unsigned ms);
    // Bonuses drift towards +z.
    void UpdateBonuses(unsigned ms);
    // Spawning on flat floor cells, then each enemy's move and turns.
    void UpdateEnemies(unsigned ms);
    // Bullets fly towards -z, kill the first enemy they overlap or hit the cubes they overlap.
    void UpdateBullets(unsigned ms);
    // The win test: no breakable block left.
    void UpdateCubes();
    // A bullet from the top of every cube of the last board row (a missing cube is skipped).
    void FireBullets();
    // A new ball at a random point of the paddle's near face; held (level start, reset) or not.
    Ball* BallAdd(bool held);
    // The balls and the balls the multi-ball bonuses on the board will make (9 and 3 each).
    int BallsOnBoardCount() const;
    // The ball speed at an age: the ramp from "BallSpeed" to "MaxBallSpeed".
    float BallSpeedGet(unsigned age) const;
    // Where the way from from to to meets the box's near x or z face (x and z only); from when it
    // meets none.
    static Point3<float> IntersectionGet(const Point3<float>& from, const Point3<float>& to,
                                         const Box3<float>& box);
    // The game cube that wraps a world cube, or null.
    Cube* CubeFind(const void* vornCube) const;
    // The ball of a sprite, or null.
    Ball* BallFind(const VornSprite* sprite) const;
    // Every ball touching the sprite is sent back up the board (vz = -|vz|).
    void BallsDeflect(VornSprite* by);
    // Whether the sprite is one of enemies.
    bool EnemyCheck(const VornSprite* sprite) const;
    // An enemy killed: 100 points, the effect (when withEffect), "Boom", the sound, retired and
    // taken from enemies.
    void EnemyKill(VornSprite* enemy, bool withEffect);
    // A new world sprite of a template Number at p; null without the template.
    static VornSprite* SpriteSpawn(int number, const Point3<float>& p);
    // A world particle effect from a document at p, added to the world's effects.
    static void EffectAt(JSONValue* effect, const Point3<float>& p);

    State state = STATE_FLY_IN;
    // The current level's data ("LevelData" element level - 1).
    QuenlowLevelData level;
    // Each level's data as the game first read it, by level number; emptied by Init.
    LevelsRead<QuenlowLevelData> levelsRead;
    // Whether a level is set up (its load succeeded and it has data).
    bool levelReady = false;
    Point3<float> paddleStart;
    Point3<float> cameraBase;
    std::vector<Cube*> cubes;
    std::vector<Ball*> balls;
    // The enemy sprites; the world manager owns them.
    std::vector<VornSprite*> enemies;
    // x, y, z, width, height, depth.
    Box3<float> ballArea;
    unsigned enemySpawnTime = 0;
    JSONValue* blockExplodeEffect = nullptr;
    JSONValue* enemyDieEffect = nullptr;
    JSONValue* bonusCollectEffect = nullptr;
    JSONValue* lastBlockEffect = nullptr;
    TimedTransitionLinear<Point3<float>> lookAtTransition;
    TimedTransitionLinear<Point3<float>> zoomLookAtTransition;
    TimedTransitionLinear<Point3<float>> zoomOffsetTransition;
    Point3<float> lastBlockPosition;
    // The number of levels "LevelData" holds.
    int levelDataCount = 0;

    static MainGame instance;

private:
    void BoomsRetire();
    void StateStep(unsigned ms);
    void PlayStep(unsigned ms);
    void FreezeStep(unsigned ms);
    void ZoomStart(bool in);
    void ZoomTransitionsAdvance(unsigned ms);
    // The camera of the play step and of the freeze.
    void PlayCameraSet();
    // F: the board point the camera works from, following the paddle's x by PLAYER_LOOK_AT_FACTOR.
    Point3<float> FollowPointGet() const;
    void LookAt(const Point3<float>& eye, const Point3<float>& target, bool fadeAtEye);
    void MouseCentre();
    void CubeMake(int number, int column, int row);
    void BallsClear();
    void EnemiesClear();
    bool EnemySpawnTry();
    void EnemyMove(VornSprite* enemy, float dt);
    // Whether a bullet hit an enemy or cubes (and is retired).
    bool BulletHit(VornSprite* bullet);
    int WorldWidthGet() const;
};
} // namespace Velmora
