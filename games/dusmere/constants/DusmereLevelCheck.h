#pragma once
// What a Dusmere level needs to be played: a goal cube, and a start the hero can stand on (a cube
// that does not kill) and leave for a goal by the game's own rules (DusmereReach): steps of at
// most "MaxAltitudeChange" between the shared edges of side neighbours, a door crossed as it
// stands or, once a key the hero can reach has opened it, as it ends "DoorDistance" further up
// or down, a breakable wall crossed once a rider of a rhino the hero can reach can push against
// it. The check reads the level's ground (Ground): each cell's cube, its template Number and the
// altitudes of its top's edges, the keys and the rhinos that can be ridden with their collision
// boxes, and the hero's box, made from the loaded world (WorldGroundGet) or from the level's files
// (FilesGroundGet), so that the playing screen, as a level starts, and datacheck's Dusmere module
// (CheckAll) say the same. A plain record; main thread only.
//
// Failures: Check warns once per fault, naming the level and the key: a level without a goal cube
// (it can be lost but not won); a constant with which the level's own start reaches no goal while
// the constant's safe value lets it ("MaxAltitudeChange" too small, a "DoorDistance" that leaves
// a door out of a step's reach), which then reads as its safe value in the record checked; a start
// that is not given, stands over no cube or on a deadly one, or reaches no goal (naming the doors
// with no key the hero can reach, the doors that end out of reach and the walls no rider reaches),
// with the cell the hero starts on instead (column, row and moved): the usable cube nearest the
// start (nearest the grid's first cell without a start), one that does not kill and from which a
// goal can be reached by those rules, not a goal itself while another will do. Without any such
// cube the start stays. Check returns the number of faults. A level without a goal cube or
// without a cell to start on is not played (PlayableCheck).

#include "Box3.h"
#include "Point2.h"
#include "Point3.h"

#include <vector>

namespace Velmora
{
class FileManager;
class JSONValue;
class VornManagerCommon;
struct DusmereConstants;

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
    // A world sprite a way may need: a key (Numbers 20 to 24) or a rhino that can be ridden.
    struct Sprite
    {
        int number = 0;
        Point3<float> position;
        // Its collision box about its position, as its template gives it; wide when the box's
        // width follows from the sprite's animation (not known here: it may reach any x).
        Box3<float> box;
        bool wide = false;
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
        // The keys and the rhinos that can be ridden, in the world's order.
        std::vector<Sprite> sprites;
        // The hero's collision box (its template's, as Sprite::box); wide without the template.
        Box3<float> heroBox;
        bool heroWide = true;
    };

    // The ground of the world's level as loaded (before the game adds its own sprites).
    static Ground WorldGroundGet(VornManagerCommon& world);
    // The ground of level n of the game data's level list; false when the world manager would not
    // load the level.
    static bool FilesGroundGet(FileManager* files, int n, Ground* ground);

    // Checks level n's ground by the rules of the constants, which may be mended (see above); the
    // start to use in column, row and moved; the number of faults.
    int Check(const Ground& ground, int n, DusmereConstants& constants);
    // Check of every level of the game data's level list, in order, up to the first that does not
    // load and, of the levels past the list, the first (which stands for every later one, all made
    // of the parent files alone); the number of faults.
    static int CheckAll(FileManager* files, DusmereConstants& constants);

    // The world point the hero starts at on the checked cell: its centre on its top.
    Point3<float> StartPointGet(VornManagerCommon& world) const;

    // The cell the hero starts on after Check (-1: none); moved when it is not the level's own.
    int column = -1;
    int row = -1;
    bool moved = false;
    // After Check: whether the level has a goal cube.
    bool goal = false;

    // After Check: whether the level can be played, with a goal cube and a cell to start on; one
    // without either would hold the hero in it until he dies, and is not played.
    bool PlayableCheck() const { return goal && column >= 0; }

private:
    // A sprite of the template Number standing at position, kept in ground when the way may need
    // it (the template read from the level's definition).
    static void SpriteRead(JSONValue* definition, int number, const Point3<float>& position, Ground* ground);
    // The hero's box from the definition's hero template.
    static void HeroRead(JSONValue* definition, Ground* ground);
};
} // namespace Velmora
