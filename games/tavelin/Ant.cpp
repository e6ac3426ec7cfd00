/*
 * Walks an ant over the board once its start delay has run out. Update counts the delay down, and
 * StateSet then dresses the sprite and sets it going. In each walking frame the next position is
 * computed from the present velocity, EdgesTurn and ObstaclesSteer may change the heading, and the
 * ant is placed at the position already computed. Each change of heading goes through
 * DirectionSet, which keeps animation, mirroring and velocity in step with it.
 */
#include "Ant.h"

#include "BugKind.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "QuibMath.h"
#include "TavelinConstants.h"
#include "TavelinFiles.h"
#include "Vorn/VornSprite.h"

#include <cstring>

namespace Velmora
{
namespace
{

// The third value is for straight north and south, which leave the sprite's flip as the last
// heading set it.
enum Mirror
{
    MIRROR_NO,
    MIRROR_YES,
    MIRROR_UNCHANGED
};

// What a heading looks like and where it leads. The angle is in degrees, with 0 to the east and 90
// to the south, and the rows must stay in the order of Ant::Direction, which indexes them.
struct HeadingLook
{
    float angle;
    const char* animation;
    Mirror mirror;
};

// By Ant::Direction.
const HeadingLook HEADINGS[] = {
    {0.0f, TavelinFiles::ANT_UP_LEFT, MIRROR_YES},       {315.0f, TavelinFiles::ANT_UP_LEFT, MIRROR_YES},
    {270.0f, TavelinFiles::ANT_NORTH, MIRROR_UNCHANGED}, {225.0f, TavelinFiles::ANT_UP_LEFT, MIRROR_NO},
    {180.0f, TavelinFiles::ANT_UP_LEFT, MIRROR_NO},      {135.0f, TavelinFiles::ANT_SOUTH_WEST, MIRROR_NO},
    {90.0f, TavelinFiles::ANT_SOUTH, MIRROR_UNCHANGED},  {45.0f, TavelinFiles::ANT_SOUTH_WEST, MIRROR_YES},
};

// Each edge table reverses only the part of the heading that leads across that edge. No heading it
// turns to is also one it turns from, so an ant already on its way back is left alone while still
// past the edge.
const Ant::Turn NEAR_EDGE_TURNS[] = {
    {Ant::SOUTH_EAST, Ant::NORTH_EAST}, {Ant::SOUTH, Ant::NORTH}, {Ant::SOUTH_WEST, Ant::NORTH_WEST}};
const Ant::Turn FAR_EDGE_TURNS[] = {
    {Ant::NORTH_EAST, Ant::SOUTH_EAST}, {Ant::NORTH, Ant::SOUTH}, {Ant::NORTH_WEST, Ant::SOUTH_WEST}};
const Ant::Turn RIGHT_EDGE_TURNS[] = {{Ant::SOUTH_EAST, Ant::SOUTH_WEST}, {Ant::NORTH_EAST, Ant::NORTH_WEST}};
const Ant::Turn LEFT_EDGE_TURNS[] = {{Ant::SOUTH_WEST, Ant::SOUTH_EAST}, {Ant::NORTH_WEST, Ant::NORTH_EAST}};

bool Diagonal(Ant::Direction d)
{
    return d == Ant::NORTH_EAST || d == Ant::NORTH_WEST || d == Ant::SOUTH_EAST || d == Ant::SOUTH_WEST;
}
} // namespace

// Only stores the start: the sprite is neither dressed nor moved until the delay has run out.
void Ant::Init(const Point3<float>& p, unsigned delay)
{
    recycle = false;
    startPosition = p;
    startDelay = delay;
    StateSet(BUG_STATE_0);
    points = BugKind::KINDS[BugKind::ANT].points;
}

void Ant::StateSet(BugState state)
{
    if (state == BUG_STATE_1)
    {
        // Bug::Init sets the waiting state itself, so the new state is taken after it.
        Bug::Init(BugKind::KINDS[BugKind::ANT].TemplateDraw());
        // Bug::Init parks the sprite, so the start position has to be set after it.
        PositionSet(startPosition);
        // The template has just changed the sprite's look. Forgetting the old name keeps
        // AnimationSet from skipping an animation that matches the one from the ant's last run.
        animationCurrent = nullptr;
        DirectionSet(SOUTH_EAST);
        headingSaved = SOUTH_WEST;
    }
    antState = state == BUG_STATE_1 ? ANT_STATE_WALKING : ANT_STATE_WAITING;
}

void Ant::DirectionSet(Direction direction)
{
    heading = direction;
    const HeadingLook& look = HEADINGS[direction];
    AnimationSet(look.animation);
    if (look.mirror != MIRROR_UNCHANGED)
    {
        sprite->flipX = look.mirror == MIRROR_YES;
    }
    const float speed = MainGame::instance.bugBaseSpeed;
    // The sine of the angle plus 90 is its cosine. South-east, at 45 degrees, gives about 0.71 of
    // the speed on both x and z; north, at 270, gives 0 on x and minus the full speed on z.
    velocity = Point3<float>(QuibMath::Sin(look.angle + 90.0f), 0.0f, QuibMath::Sin(look.angle)) * speed;
}

void Ant::AnimationSet(const char* name)
{
    if (animationCurrent && name && !strcmp(animationCurrent, name))
    {
        return;
    }
    // The level's file, so that a sprite without animation can take one.
    const char* file = World().levelSpriteFile;
    if (file && name)
    {
        sprite->AnimationSet(file, name);
    }
    animationCurrent = name;
}

void Ant::Deinit()
{
    Bug::Deinit();
}

void Ant::Update(unsigned dt)
{
    if (antState == ANT_STATE_WAITING)
    {
        // Swept off the board before it started: it stays parked until it is recycled.
        if (recycle)
        {
            return;
        }
        // Comparing before subtracting keeps the unsigned delay from wrapping. With 10 ms left and
        // a dt of 16 the ant starts now, and its first step comes with the next update.
        if (startDelay <= dt)
        {
            StateSet(BUG_STATE_1);
            return;
        }
        startDelay -= dt;
        return;
    }
    Bug::Update(dt);
    const Point3<float> next = PositionGet() + velocity * (static_cast<float>(dt) / 1000.0f);
    EdgesTurn(next);
    ObstaclesSteer(next);
    PositionSet(next);
}

void Ant::EdgesTurn(const Point3<float>& next)
{
    const Box2<float>& area = Constants().GAME_AREA;
    if (next.z > area.y + area.height)
    {
        TurnBy(NEAR_EDGE_TURNS, 3);
    }
    else if (next.z < area.y)
    {
        TurnBy(FAR_EDGE_TURNS, 3);
    }
    // Tested apart from the z edges, so a corner can turn the ant twice: heading south-east past
    // the near and right edges, it becomes north-east and then north-west.
    if (next.x > area.x + area.width)
    {
        TurnBy(RIGHT_EDGE_TURNS, 2);
    }
    else if (next.x < area.x)
    {
        TurnBy(LEFT_EDGE_TURNS, 2);
    }
}

void Ant::TurnBy(const Turn* turns, int count)
{
    for (int i = 0; i < count; i++)
    {
        if (heading == turns[i].from)
        {
            DirectionSet(turns[i].to);
            return;
        }
    }
}

// Runs after EdgesTurn, so the diagonal it saves is the one left by any edge turn. An ant going
// south-west into a rock saves that heading and goes south; while still blocked it keeps going
// south, and once clear it takes south-west again.
void Ant::ObstaclesSteer(const Point3<float>& next)
{
    const bool blocked = MainGame::instance.CollidesWithNature(next);
    if (blocked && Diagonal(heading))
    {
        headingSaved = heading;
        DirectionSet(heading == NORTH_EAST || heading == NORTH_WEST ? NORTH : SOUTH);
    }
    else if (!blocked && (heading == NORTH || heading == SOUTH))
    {
        DirectionSet(headingSaved);
    }
}

void Ant::Recycle()
{
    Deinit();
    MainGame::instance.AntRecycle(this);
}
} // namespace Velmora
