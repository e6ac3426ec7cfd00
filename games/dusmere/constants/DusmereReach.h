#pragma once
// Where the hero of a Dusmere level can go from a cell, by the game's rules read generously: no
// cell the hero may reach is left out, so that a goal found out of reach is out of reach. The hero
// crosses to a side neighbour where the step between the shared edges is at most
// "MaxAltitudeChange" (the guard strips hold it back at every other edge, in the air too); a
// moving cube may open any step, and a deadly cube is crossed (by a rider, or a jump). A door is
// crossed as it stands and, once a key of its Number has been touched, as it stands when opened,
// "DoorDistance" up (Number 143) or down. A sprite is touched from a reached cell when the hero's
// box, anywhere over the cell, meets the sprite's along x and z within the depth at which sprites
// collide. Once a rhino that can be ridden has been touched (anywhere along the cubes it walks), a
// rider may push against a breakable wall beside a reached cell along x that stands higher than
// that cell's edge: the wall sinks and is then crossed on every side. The constants are the
// caller's (they may be mended values). A plain object over a ground it does not own; main thread
// only. Never fails: a start outside the grid reaches nothing.

#include "DusmereLevelCheck.h"

#include <string>
#include <vector>

namespace Velmora
{
class DusmereReach
{
public:
    DusmereReach(const DusmereLevelCheck::Ground& ground, float maxChange, float doorDistance);

    // Every cell reached from cell start, with what opens on the way; the last run is forgotten.
    // A run costs what it reaches (and the ground's size once).
    void Run(int start);
    // The cells the last run reached, in the order reached.
    const std::vector<int>& ReachedGet() const { return reachedList; }
    // Whether a goal cube was reached.
    bool GoalCheck() const;
    // What keeps the last run from going on, as words for a warning ("the door of Number 140 at
    // column 7, row 8 opens with no key the hero can reach"; several apart by "; "): the doors
    // beside what was reached that stay closed or end out of reach, and a breakable wall there
    // with no rider to break it. Empty when only steps keep it back.
    std::string BlockersGet() const;

private:
    // The cell beside cell on side, or -1 outside the grid.
    int NeighbourGet(int cell, int side) const;
    // Whether the hero crosses from cell from to cell to beside it on side; breaking: a rider
    // breaks a wall on the way (it stays open).
    bool CrossCheck(int from, int side, int to, bool breaking);
    // The altitudes the cell's edge on side takes (as it stands, and as an opened door): their
    // count.
    int EdgesGet(int cell, int side, float out[2]) const;
    bool DoorOpenedCheck(int cell) const;
    // Every cell crossed to from the cells to visit.
    void Flood();
    // Doors opened by the keys touched and the rider of a touched rhino; whether anything opened.
    bool SpritesTouch();
    // Whether the hero on a reached cell touches the sprite while its x lies from x0 to x1 and its
    // depth within slack of its own.
    bool TouchCheck(const DusmereLevelCheck::Sprite& sprite, float x0, float x1, float slack) const;
    // The x a rhino walks from and to (over the cubes beside each other on its row it may cross).
    void WalkGet(const DusmereLevelCheck::Sprite& sprite, float* x0, float* x1);

    static const int DOOR_KINDS = 4;

    const DusmereLevelCheck::Ground& ground;
    float maxChange;
    float doorDistance;
    std::vector<char> reached;
    std::vector<int> reachedList;
    // Walls broken, all of them reached.
    std::vector<char> wallsOpen;
    std::vector<int> todo;
    bool doorsOpen[DOOR_KINDS] = {};
    bool rider = false;
};
} // namespace Velmora
