#pragma once
// An ant: waits for its start delay with its sprite parked (one flagged for recycling meanwhile
// never starts), then walks from its start point
// down the board diagonally, turning at the edges of the game area (it never leaves it) and
// walking straight north or south beside flowers and rocks until it can take up its diagonal
// again. Its velocity is fixed when the heading is set; turns show from the next frame. Worth
// 100 points. Main thread only.

#include "Bug.h"

namespace Velmora
{
class Ant final : public Bug
{
public:
    enum AntState
    {
        ANT_STATE_WAITING = 0,
        ANT_STATE_WALKING = 1
    };
    // South is +z, toward the player.
    enum Direction
    {
        EAST = 0,
        NORTH_EAST,
        NORTH,
        NORTH_WEST,
        WEST,
        SOUTH_WEST,
        SOUTH,
        SOUTH_EAST
    };

    using Bug::Init;
    // Recycle clear, the start point and delay, waiting, 100 points.
    void Init(const Point3<float>& p, unsigned delay);
    // Waiting keeps the sprite as it is; walking takes the ant's look at the start point,
    // heading south-east (south-west saved).
    void StateSet(BugState state) override;
    void Deinit() override;
    void Update(unsigned dt) override;
    // Deinit, then back to the ant pool (and out of its column).
    void Recycle() override;
    // The heading with its animation, mirroring and velocity at the bugs' current speed.
    void DirectionSet(Direction direction);
    // The sprite's animation, set only when it differs from animationCurrent.
    void AnimationSet(const char* name);

    const char* animationCurrent = nullptr;
    AntState antState = ANT_STATE_WAITING;
    unsigned startDelay = 0;
    Point3<float> startPosition;
    Direction heading = EAST;
    Direction headingSaved = EAST;

    struct Turn
    {
        Direction from;
        Direction to;
    };

private:
    // Near and far edges first, then the sides (a corner turns twice).
    void EdgesTurn(const Point3<float>& next);
    // The first turn of the table that starts from the heading.
    void TurnBy(const Turn* turns, int count);
    // Diagonal into a flower or rock: straight north or south, the diagonal saved; straight
    // and clear: the saved diagonal again.
    void ObstaclesSteer(const Point3<float>& next);
};
} // namespace Velmora
