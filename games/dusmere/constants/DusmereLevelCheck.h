#pragma once
// What a Dusmere level needs to be played: a goal cube, and a start the hero can stand on (a cube
// that does not kill) and leave for a goal by its own move rule. The hero crosses from a cube to
// the one beside it only where the step between their shared edges is at most
// "MaxAltitudeChange" (the guard strips keep it off every other edge, whatever its height); a
// door, a breakable wall or a moving cube may open a way and counts as crossable, and so does a
// deadly cube, which a rider crosses. The check reads the level's ground (Ground): each cell's
// cube, its template Number and the altitudes of its top's edges, made from the loaded world
// (WorldGroundGet) or from the level's files (FilesGroundGet), so that the playing screen, as a
// level starts, and datacheck's Dusmere module (CheckAll) say the same. A plain record; main
// thread only.
//
// Failures: Check warns once per fault, naming the level and the key: a level without a goal cube
// (it can be lost but not won); a start that is not given, stands over no cube or on a deadly one,
// or reaches no goal, with the cell the hero starts on instead (column, row and moved): the usable
// cube nearest the start (nearest the grid's first cell without a start), one that does not kill
// and reaches a goal, not a goal itself while another will do. Without any such cube the start
// stays. Check returns the number of faults.

#include "Point2.h"
#include "Point3.h"

#include <vector>

namespace Velmora
{
class FileManager;
class VornManagerCommon;
class VornMapFile;

struct DusmereLevelCheck
{
    // The sides of a cell, in the order of Cell::edges.
    enum Side
    {
        RIGHT = 0,
        LEFT,
        BACK,
        FRONT,
        SIDE_COUNT
    };
    struct Cell
    {
        bool cube = false;
        int number = 0;
        bool moving = false;
        // The top's altitude at the middle of each edge.
        float edges[SIDE_COUNT] = {};
    };
    // A level's ground: its grid (cell column + row x columns), its cube size and its start.
    struct Ground
    {
        int columns = 0;
        int rows = 0;
        Point2<float> cubeSize;
        std::vector<Cell> cells;
        // "PlayerStartPointInCubes", in cells, when the definition gives it.
        bool startGiven = false;
        Point2<float> start;
    };

    // The ground of the world's level as loaded.
    static Ground WorldGroundGet(VornManagerCommon& world);
    // The ground of level n of the game data's level list; false when the world manager would not
    // load the level.
    static bool FilesGroundGet(FileManager* files, int n, Ground* ground);

    // Checks level n's ground with the steps the hero climbs; the start to use in column, row and
    // moved; the number of faults.
    int Check(const Ground& ground, int n, float maxAltitudeChange);
    // Check of every level of the game data's level list up to the first that does not load; the
    // number of faults.
    static int CheckAll(FileManager* files, float maxAltitudeChange);

    // The world point the hero starts at on the checked cell: its centre on its top.
    Point3<float> StartPointGet(VornManagerCommon& world) const;

    // The cell the hero starts on after Check (-1: none); moved when it is not the level's own.
    int column = -1;
    int row = -1;
    bool moved = false;
};
} // namespace Velmora
