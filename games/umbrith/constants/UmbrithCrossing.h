#pragma once
// A level's grid as the player's hops see it, and what the level needs to be played: a player
// that starts on a cube it can stand on and leave by a hop; a goal cube the hops reach from there,
// across rivers only where logs come and drift (a log lane that moves, spawning at least once in
// the level's time on average) or where the map puts a log; and a level time longer than the hops
// of that crossing. The game
// makes one from its world as a level starts (cached: once a game), datacheck's Umbrith module
// from the level's files (Load); Check warns the same words in both. A plain record (no engine
// state); main thread only.
//
// Failures: Check warns once of each fault and returns their number. A map without a player
// sprite (Numbers 1 to 4) starts the player at the definition's "PlayerStartPointInCubes" (the
// grid's first cell without one). A start over no cube, on water or on a cube no hop leaves takes
// the nearest cube the player can stand on and leave, other than the goal and the cubes traffic
// spawns onto (startCell; a level without one cannot be played, and the start stays). A level with no goal
// cube, none the hops reach, a river on the way without a log lane that works or a time shorter than the
// shortest crossing's hops cannot be won: one warning names its cause, and nothing is changed (the level is
// lost by its time, or by the river).

#include "Box3.h"
#include "Point3.h"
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

    // After Check: the cell the player starts on (-1: none it can stand on), and whether it is
    // another than the one under start.
    int startCell = -1;
    bool moved = false;

    // The checks of the class comment against the level's data (read with a hop of hop ms).
    int Check(const UmbrithLevelData& data, unsigned hop);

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
    // The start: the player's sprite and the cell it stands on, mended; the number of faults.
    int StartCheck();
    // Hops from the start to every cell (-1: not reached), crossing water where passable says.
    std::vector<int> Reach(const std::vector<bool>& passable) const;
    // The log lanes over each cell (bit k: record k of "LogArrowData"), and in causes[k] why lane k
    // does not work ("" when it does).
    std::vector<int> LanesGet(const UmbrithLevelData& data, std::string* causes) const;
    // The goal check, the river check and the time check; the number of faults.
    int WinCheck(const UmbrithLevelData& data, unsigned hop);
};
} // namespace Velmora
