#pragma once
// What a Pellivar level needs to be played, and the check of it that the playing screen runs as a
// level starts and datacheck's Pellivar module runs on every level of the list, with the same
// words. The check asks the game's own rules: its platforms and the depth of whatever is in the
// air (PellivarPlatforms), the hero's jump, his bubbles' flight (PellivarBubbleFlight) and its
// enemies' fall. A level is played when:
// - "PlayerStartPointInCubes" names a cell of the world whose cube carries the hero (a cube that
//   is neither pass-through, Number 2, nor a wall, Number 3) and which the hero can leave by his
//   own moves: walking onto a neighbour of its row that is no higher, walking off onto a
//   pass-through cube and falling onto a cube below, or jumping onto a higher cube (within two
//   columns, as he drifts in the air);
// - a jump lands the hero on a higher cube from each platform on his way from the start to the
//   enemies (the lowest of them and the start up to the highest enemy), by the game's landing
//   rule: in the air he takes the depth of his altitude and, from his jump's top on, lands on the
//   cube of that depth's row whose top is at or above him (in his own row, on one he has risen
//   over). It rises more than the least rise that does so, which the platforms, their depths and
//   the rows' cubes give; a platform above every enemy asks nothing. Where it does not, a bubble
//   he blows at the top of his jump from a tier he lands on must trap each enemy he does not
//   reach: one of the altitudes it flies through while it can trap puts its box over the
//   enemy's, at the depth of that altitude within the collision's reach of the enemy's (boxes as
//   the templates give them whole; a box that follows from a sprite's size is not known, and no
//   bubble is counted on);
// - every enemy (Numbers 60 to 81) comes to stand somewhere, so that a bubble can reach it and the
//   level can be won: on the cube under it or, over none, on a cube it meets as it falls straight
//   down at the depth of its altitude, as the game's enemies fall, when that cube carries (the game
//   sets it on whatever cube is under it or catches its fall: a pass-through cube's top lies below
//   the floor, a wall's on the rock).
// The speeds that must arrive (the walk, the fall and its gravity, the fruit's hops, the bubbles'
// growth) are the constants table's; the levels are played in the list's order up to its count,
// so no index can leave it. A plain record (no engine state); main thread only.
//
// Failures: Check gives one warning text per fault, naming the level and the key, and what the
// level plays instead: a start over no cube (or outside the world, or missing) starts where the
// world's front row has its middle cube when the hero can start there, and otherwise, like any
// other start the hero cannot use, on the usable cell nearest to it; a level with no usable cell
// is not played. A jump too weak for the tiers on the way reads, in that level, as the least
// velocity (a whole number) that reaches them; one whose bubbles trap the enemies it leaves is
// kept, and said. An enemy over a pass-through cube or a wall, one whose fall ends on one (every
// cube below it in the rows it falls through that could catch it is one) and one that would fall
// for ever, with no such cube, is left out. Nothing else is changed or said: an enemy that may land
// on a cube that carries is kept, wherever it lands.

#include "Box3.h"
#include "Point2.h"
#include "Point3.h"

#include <string>
#include <vector>

namespace Velmora
{
class FileManager;
class JSONValue;
struct PellivarConstants;

// A level as its rules read it: the grid's cells, the start and the sprites, from the world
// manager's level or from the level's files.
struct PellivarLevelShape
{
    static constexpr int NO_CUBE = -1;
    struct Cell
    {
        // The cube's template Number, or NO_CUBE.
        int number = NO_CUBE;
        // The altitude of its top at its centre.
        float top = 0.0f;
        // Its back and front edges' z.
        float backZ = 0.0f;
        float frontZ = 0.0f;
    };
    struct Sprite
    {
        Sprite(int number = 0, const Point3<float>& position = Point3<float>())
            : number(number), position(position)
        {
        }

        int number;
        Point3<float> position;
        // Its collision box about its point, when its template gives it whole.
        bool boxKnown = false;
        Box3<float> box;
    };

    // The level's number in the list (1 for the first), for the words.
    int level = 0;
    int columns = 0;
    int rows = 0;
    // The width and depth of a cube.
    Point2<float> cubeSize;
    // Row by row, from the back.
    std::vector<Cell> cells;
    // "PlayerStartPointInCubes" (column, row), when the definition has it.
    bool startGiven = false;
    Point2<float> start;
    // In the world manager's order.
    std::vector<Sprite> sprites;
    // The collision box of the hero's bubbles, when their template gives it whole.
    bool bubbleBoxKnown = false;
    Box3<float> bubbleBox;

    // The cell, or null outside the grid.
    const Cell* CellGet(int column, int row) const;
    // Level n of the list behind files, its definition and map read as the world manager reads
    // them (sprites without a template and cells without a cube template left out); false when the
    // world manager would not load it.
    bool Load(FileManager* files, int n);
    // The boxes of the sprites and of the hero's bubbles from the definition's sprite templates:
    // each that its template gives whole ("CollisionBox" a box or an extent), as a sprite takes
    // it; one that follows from the sprite's size is left unknown.
    void BoxesRead(JSONValue* definition);
};

// What the game plays in a level after its check.
struct PellivarLevelPlay
{
    // False when no cell can take the hero: the level is not played.
    bool playable = false;
    int startColumn = 0;
    int startRow = 0;
    // The jump of this level.
    float jumpVelocity = 0.0f;
    // Indices into the shape's sprites of the enemies left out.
    std::vector<int> enemiesLeftOut;
};

class PellivarLevelCheck
{
public:
    // How far the hero drifts while in the air, in columns.
    static constexpr int DRIFT_COLUMNS = 2;

    // The play of the level under the constants; each fault's warning text (without a line end)
    // appended to faults.
    static PellivarLevelPlay Check(const PellivarLevelShape& shape, const PellivarConstants& constants,
                                   std::vector<std::string>* faults);
    // Every level listed behind files and the first past them, which stands for the rest of the
    // count (none without a list), each fault warned; the number of faults (datacheck's module).
    static int CheckAll(FileManager* files, const PellivarConstants& constants);
    // The highest a jump at velocity carries the hero under the constants' gravity and fall, in the
    // game's 10 ms slices.
    static float JumpRiseGet(float velocity, const PellivarConstants& constants);
};
} // namespace Velmora
