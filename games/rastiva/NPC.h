#pragma once
// The base of Rastiva's creatures (rocks, hourglasses and the red, green and pink enemies): a
// world sprite that drops from above onto the start cube and then hops from cube to cube on
// its own. Once initialised it sits in the world manager's sprite table, which owns it and
// deletes it through this base (on its removal flag or with the level's sprites); the playing
// screen only refers to it and updates it itself in play (the world manager does not). Each
// class gives its kind when made; the bonus tally counts by it. Main thread only.
//
// Init: the sprite from the template with the world manager's sprite file, placed above the
// screen's start point. A null template gives a sprite without animation and a zero collision
// box (the sprite's own warning), never a failure. MovementUpdate is the downhill mover of
// rocks, hourglasses and red enemies; with no cube under it the creature falls until the
// screen retires it below altitude 0; boxed in by higher cubes or platforms it waits and tries
// again every update. Deinit is the sprite's and may be called any number of times.

#include "Point3.h"
#include "TimedTransition.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
class JSONValue;
class Progression;
class VornCubeCommon;

class NPC : public VornSprite
{
public:
    // The escape platform's cube: never hopped onto.
    static const int PLATFORM_CUBE_NUMBER = 100;
    // The class of the creature.
    enum Kind
    {
        KIND_ROCK,
        KIND_GREEN,
        KIND_RED,
        KIND_PINK,
        KIND_HOURGLASS,
        KIND_COUNT
    };

    explicit NPC(Kind k) : kind(k) {}
    ~NPC() override {}
    NPC(const NPC&) = delete;
    NPC& operator=(const NPC&) = delete;

    void Deinit() override;
    // The facing of a hop that has just been set, then the sprite's animation and shadow.
    void Update(unsigned ms) override;

    using VornSprite::Init;
    // Not updated by the world manager; the default hop length; the first drop from the start
    // point + "NPCStartPositionOffset" straight onto the start point over "NPCInitTime"; the
    // sprite from spriteTemplate; put in the world manager's sprite table.
    virtual void Init(JSONValue* spriteTemplate);
    // Downhill: the current hop goes on; once it is over, a hop to a level or lower neighbour
    // (never the platform) at random, else over an edge where a neighbour is missing, else
    // nothing; with no cube below, the fall.
    virtual void MovementUpdate(unsigned ms);
    // MovementUpdate's step; true only when the creature stands on a cube and found no hop to
    // make (boxed in), never in the update in which a hop or the first drop ends.
    bool DownhillStep(unsigned ms);
    // A hop of moveDuration after a 1 ms start, arcing "NPCMovementAscent" above the higher end.
    virtual void MovementSet(const Point3<float>& from, const Point3<float>& to, Progression* progression);

    // (x, altitude, depth).
    Point3<float> PositionGet() const;
    void PositionSet(const Point3<float>& p);
    // The world cube under the creature, or null.
    VornCubeCommon* CubeUnderGet() const;
    // The hop is over (its progress evaluated).
    bool HopFinishedCheck() { return movementTransition.FinishedCheck(); }
    // The current hop advanced by ms and the creature put on it.
    void HopAdvance(unsigned ms);
    // A hop from where the creature is to the top centre of one of the cube's neighbours in the
    // directions whose flag is set, drawn at random among those that exist and are not the
    // platform; false (no hop) when there is none.
    bool HopToNeighbour(VornCubeCommon* cube, const bool directions[4], bool levelOrLowerOnly);
    // The enemies' walk (any height, never over an edge): once the hop is over and a cube is
    // below, a hop to a neighbour in the flagged directions (none: the creature waits), else the
    // hop goes on.
    void WalkUpdate(unsigned ms, const bool directions[4]);
    // The enemies' look: on a change of facing, the front, right or back animation of the level's
    // sprite file (views: those three names, RastivaFiles), the right one mirrored for left.
    void FacingShow(const char* const* views);

    TimedTransitionBezierQuadratic<Point3<float>> movementTransition;
    Point3<float> moveFrom;
    Point3<float> moveTo;
    unsigned moveDuration = 0;
    // Units per second, up positive.
    float fallVelocity = 0.0f;
    // 0 front (+z), 1 right (+x), 2 back (-z), 3 left (-x).
    int direction = 0;
    int previousDirection = 0;
    const Kind kind;

private:
    // Over an edge where the cube has no neighbour, drawn at random; false when it has four.
    bool HopOverEdge(VornCubeCommon* cube);
};
} // namespace Velmora
