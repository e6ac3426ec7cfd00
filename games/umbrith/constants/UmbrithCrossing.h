#pragma once
// A level's grid as the player's hops see it, and what the level needs to be played: a player
// that starts on a cube it can stand on and leave by a hop; a goal cube the hops reach from there,
// across rivers only where logs can be (a log lane whose logs can come while the level's time
// runs, as its spawn cube runs it: UmbrithLane) or where the map puts a log; and a level time
// longer than the hops of that crossing. The bonuses the map holds count as the game plays them:
// the walk-on-water bonus can carry the player over any river, the time bonuses lengthen the
// level's time and the fast bonus shortens its hops. The game makes one from its world as a level
// starts (cached: once a game), datacheck's Umbrith module from the level's files (Load); Check
// warns the same words in both. A plain record (no engine state); main thread only.
//
// Failures: Check warns once of each fault and returns their number. A map without a player
// sprite (Numbers 1 to 4) starts the player at the definition's "PlayerStartPointInCubes" (the
// grid's first cell without one). A start over no cube, on water or on a cube no hop leaves takes
// the nearest cube the player can stand on and leave off every lane (no road or river a spawn cube
// feeds), else the nearest such cube on a lane; neither the goal nor a spawn cube (startCell; a
// level without one cannot be played, and the start stays). A level with no goal cube, none the
// hops reach, a river on the way that no log can be over while the level runs or a time shorter
// than the shortest crossing's hops cannot be won: one warning names its cause, and nothing is
// changed (the level is lost by its time, or by the river). A level that only a bonus lets the
// player cross (the walk-on-water bonus over a river, the time or fast bonuses for the time) is
// warned the same way, naming the bonus.

#include "Box3.h"
#include "Point3.h"
#include "UmbrithConstants.h"
#include "UmbrithLevelData.h"

#include <string>
#include <vector>

namespace Velmora
{
class FileManager;

struct UmbrithCrossing
{
    // The most a hop may rise.
    static constexpr float STEP_UP_LIMIT = 5.0f;

    // A bonus sprite of the map (Numbers 80 to 87) and where it waits to drop.
    struct Bonus
    {
        int number = 0;
        Point3<float> at;
        bool operator==(const Bonus& other) const { return number == other.number && at == other.at; }
    };

    // The level's number (from 1) and its grid: the template Number of each cell (column + row ×
    // columns; 0 for none) and the top altitude at its middle.
    int level = 0;
    int columns = 0;
    int rows = 0;
    float cubeWidth = 0.0f;
    float cubeDepth = 0.0f;
    std::vector<int> numbers;
    std::vector<float> tops;
    // Whether the map has a player sprite; where it stands (or, without one, where the
    // definition's start point is, and whether it has one).
    bool playerFound = false;
    bool startPointFound = false;
    Point3<float> start;
    // The collision boxes of the logs the map places itself (Numbers 150 and 151): the water under
    // them can be crossed whatever the log lanes do.
    std::vector<Box3<float>> logs;
    // The collision boxes of the log templates 150 (along x) and 151 (along z) about a log's
    // point, as a spawned log has them (an empty box without the template).
    Box3<float> logBoxes[2];
    // The map's bonuses, in its order.
    std::vector<Bonus> bonuses;

    // After Check: the cell the player starts on (-1: none it can stand on), and whether it is
    // another than the one under start.
    int startCell = -1;
    bool moved = false;

    // The checks of the class comment against the level's data, with the game's constants (the
    // hop, the fly-in and the bonuses).
    int Check(const UmbrithLevelData& data, const UmbrithConstants& constants);

    // Level n's grid from its files behind files' graphics paths; false (nothing kept) when the
    // world manager would not load it.
    static bool Load(FileManager* files, int n, UmbrithCrossing* crossing);
    // The point on which a player at start would stand at the middle of cell (y: its top).
    Point3<float> CellCentreGet(int cell) const;

private:
    // The neighbour of cell in direction d (0 right, 1 front, 2 left, 3 back), or -1.
    int Neighbour(int cell, int d) const;
    // Whether a hop leads from cell a to cell b.
    bool HopCheck(int a, int b) const;
    // The cell under a point, or -1.
    int CellAt(const Point3<float>& p) const;
    // A cell the player can stand on (not water) and leave by a hop.
    bool StandCheck(int cell) const;
    // Whether a box (about the grid's origin) lies over a cell's square, edges touching.
    bool BoxCoversCheck(const Box3<float>& box, int cell) const;
    // The cells a spawn cube's objects travel over, from the spawn cube until the lane leaves
    // the cubes; none for a cell that is no spawn cube.
    std::vector<int> LaneCellsGet(int cell) const;
    // The start: the player's sprite and the cell it stands on, mended; the number of faults.
    int StartCheck();
    // Hops from the start to every cell (-1: not reached), crossing water where passable says.
    std::vector<int> Reach(const std::vector<bool>& passable) const;
    // Whether the map holds a bonus that can give kind (that kind, or the surprise) and drops.
    bool BonusCheck(int kind, const UmbrithConstants& constants) const;
    // The number of the map's bonuses that can give kind and drop.
    int BonusCountGet(int kind, const UmbrithConstants& constants) const;
    // The lane time (ms from the lanes' start) by which the level's time has run out at the
    // latest: the lanes' run before play, the fly-in, the level's time and its time bonuses; 0
    // for a level without a time limit.
    double LaneTimeEndGet(const UmbrithLevelData& data, const UmbrithConstants& constants) const;
    // The log lanes over each cell (bit k: record k of "LogArrowData"), in covered the cells a log
    // of a lane can be over while the level runs, and in causes[k] why lane k's logs cannot
    // carry the player where the lane runs ("" when they can).
    std::vector<int> LanesGet(const UmbrithLevelData& data, const UmbrithConstants& constants,
                              std::vector<bool>* covered, std::string* causes) const;
    // The goal check, the river check and the time check; the number of faults.
    int WinCheck(const UmbrithLevelData& data, const UmbrithConstants& constants);
    // The time check of a crossing of hops hops, which the walk-on-water bonus may have
    // shortened; the number of faults.
    int TimeCheck(const UmbrithLevelData& data, const UmbrithConstants& constants, int hops) const;
};
} // namespace Velmora
