// The hero's movement in one slice: keys, friction, thrust and cap, the move over the cube tops
// against the guard strips, the height with steps, gravity and landing, and the walk animation.
#include "GameConstants.h"
#include "Player.h"

#include "CubeNeighbour.h"
#include "DusmereConstants.h"
#include "GameAccess.h"
#include "Inertia2D.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornSprite.h"

#include <cmath>

namespace Velmora
{
namespace
{
// The movement angle of each direction in degrees.
const float ANGLES[Player::DIRECTION_COUNT] = {0.0f,   0.0f,   45.0f,  90.0f, 135.0f,
                                               180.0f, 225.0f, 270.0f, 315.0f};
} // namespace

// Opposite keys are settled by the order of the tests: down beats up, and beside either of them
// right beats left. Without up or down, left beats right, so left and right together give left.
Player::Direction Player::DirectionFromKeys(bool up, bool down, bool left, bool right)
{
    if (down)
    {
        return right ? DIRECTION_DOWN_RIGHT : (left ? DIRECTION_DOWN_LEFT : DIRECTION_DOWN);
    }
    if (up)
    {
        return right ? DIRECTION_UP_RIGHT : (left ? DIRECTION_UP_LEFT : DIRECTION_UP);
    }
    if (left)
    {
        return DIRECTION_LEFT;
    }
    return right ? DIRECTION_RIGHT : DIRECTION_NONE;
}

// Right also has the angle 0, so a caller must test for DIRECTION_NONE itself, as Thrust does.
float Player::AngleGet(Direction d)
{
    return d > DIRECTION_NONE && d < DIRECTION_COUNT ? ANGLES[d] : 0.0f;
}

void Player::Update(unsigned ms)
{
    if (!sprite)
    {
        return;
    }
    const float t = static_cast<float>(ms) / 1000.0f;
    const Point3<float> p0 = SpritePlace::PositionGet(sprite);
    previousPosition = p0;
    // Compares whole numbers: 99.7 shown against a score of 100 still rolls.
    if (static_cast<int>(rolling.shown) != rolling.score)
    {
        ScoreUpdate(ms);
    }
    // The times are unsigned: with 10 ms left and a slice of 16 the difference would wrap to a
    // huge cooldown, so it becomes 0.
    rhinoCooldown = rhinoCooldown > ms ? rhinoCooldown - ms : 0;
    // Read before DirectionSet because the action key can change the state here; after a dismount
    // the same slice already turns and caps the hero as a walker.
    const Direction d = InputRead(p0);
    DirectionSet(d);
    AnimationUpdate(ms);
    // Friction comes before thrust so that a start from rest gets the whole push of the slice, and
    // the cap comes last so that it limits the speed the move really uses.
    Friction(t);
    Thrust(d, t);
    SpeedCap();
    const Point3<float> n = MoveChoose(p0, t);
    const float y = HeightGet(n, p0.y, t);
    SpritePlace::PositionSet(sprite, Point3<float>(n.x, y, n.z));
    SpriteAnimate(p0, n, ms);
}

Player::Direction Player::InputRead(const Point3<float>& p0)
{
    VornManagerOpenGL& world = World();
    switch (state)
    {
        case PLAYER_WALKING:
            // In this state the action key jumps, and the new vertical speed already counts in
            // this slice's HeightGet.
            if (world.KeyActionJustPressed() && grounded)
            {
                Jump();
            }
            return DirectionFromKeys(world.KeyUpPressed(), world.KeyDownPressed(), world.KeyLeftPressed(),
                                     world.KeyRightPressed());
        case PLAYER_RIDING:
            // There is no test for the ground, so the hero can also leave the rhino in mid-air.
            if (world.KeyActionJustPressed())
            {
                StateSet(PLAYER_WALKING);
                RhinoSet(nullptr);
                RhinoDismount();
                SpritePlace::PositionSet(sprite, p0);
            }
            return world.KeyLeftPressed() ? DIRECTION_LEFT
                                          : (world.KeyRightPressed() ? DIRECTION_RIGHT : DIRECTION_NONE);
        default:
            // Starting, won and dying: the hero takes no keys and stands still along x and z.
            velocityX = velocityZ = 0.0f;
            return DIRECTION_NONE;
    }
}

void Player::Friction(float t)
{
    // In the air nothing brakes the hero, so a jump keeps its speed. On the ground x and z are
    // braked separately by the same amount, for example 520 * 0.01 = 5.2 in a slice of 10 ms.
    if (grounded)
    {
        const float brake = Constants().PLAYER_DECELERATION * t;
        velocityX = Inertia2D::TowardZero(velocityX, brake);
        velocityZ = Inertia2D::TowardZero(velocityZ, brake);
    }
}

void Player::Thrust(Direction d, float t)
{
    if (d == DIRECTION_NONE)
    {
        return;
    }
    Inertia2D v;
    // The pair stands for the ground plane, a for x and b for z, so an angle of 90 degrees pushes
    // towards +z. The ground is not asked for, so the hero can steer in the air.
    v.a = velocityX;
    v.b = velocityZ;
    v.Thrust(AngleGet(d), Constants().PLAYER_ACCELERATION, t);
    velocityX = v.a;
    velocityZ = v.b;
}

void Player::SpeedCap()
{
    Inertia2D v;
    v.a = velocityX;
    v.b = velocityZ;
    // The limit follows the state at once: a hero who dismounts at 190 is cut to the walking
    // limit, such as 112, in the same slice.
    v.SpeedCap(state == PLAYER_RIDING ? Constants().PLAYER_RHINO_MAX_VELOCITY
                                      : Constants().PLAYER_MAX_VELOCITY);
    velocityX = v.a;
    velocityZ = v.b;
}

// Tries the full step, then the x part alone, then the z part alone, which makes the hero slide
// along an edge that it meets at an angle. The candidates keep the old height, since HeightGet
// finds the new one afterwards. A refused part also loses its speed, or it would build up against
// the edge.
Point3<float> Player::MoveChoose(const Point3<float>& p0, float t)
{
    VornManagerOpenGL& world = World();
    const Point3<float> f(p0.x + velocityX * t, p0.y, p0.z + velocityZ * t);
    if (CanMove(f))
    {
        return f;
    }
    VornCubeCommon* here = world.CubeGet(p0);
    if (!here)
    {
        // Never reached from an accepted point.
        velocityX = velocityZ = 0.0f;
        return p0;
    }
    // Standing in a guard strip, the hero may move about inside its cube so that it can leave it.
    const bool free = CanMove(p0);
    // A hero standing still has f equal to p0 and is not let through here, so that it reaches
    // Nudge below.
    if (!free && world.CubeGet(f) == here && !(f == p0))
    {
        return f;
    }
    const Point3<float> x(f.x, p0.y, p0.z);
    if (CanMove(x))
    {
        velocityZ = 0.0f;
        return x;
    }
    const Point3<float> z(p0.x, p0.y, f.z);
    if (CanMove(z))
    {
        velocityX = 0.0f;
        return z;
    }
    if (free)
    {
        velocityX = velocityZ = 0.0f;
    }
    else
    {
        // The hero stays where it is in this slice; the speeds set here carry it out of the strip
        // from the next one on.
        Nudge(p0);
    }
    return p0;
}

void Player::Nudge(const Point3<float>& p0)
{
    VornCubeCommon* cube = World().CubeGet(p0);
    if (!cube)
    {
        velocityX = velocityZ = 0.0f;
        return;
    }
    // The height difference counts in the length, so a hero above the face is pushed more slowly:
    // with the centre 6 away in x and 8 below, the length is 10 and a nudge of 40 gives an x speed
    // of 24.
    const Point3<float> towards = cube->CentreGet() - p0;
    const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y + towards.z * towards.z);
    // Exactly at the centre there is no direction to push in, and the division below would be by
    // zero.
    if (length == 0.0f)
    {
        return;
    }
    const float speed = Constants().PLAYER_NUDGE_VELOCITY / length;
    velocityX = towards.x * speed;
    velocityZ = towards.z * speed;
}

float Player::HeightGet(const Point3<float>& n, float y0, float t)
{
    // Where there is no cube the surface counts as height 0.
    VornCubeCommon* cube = World().CubeGet(n);
    const float g = cube ? cube->FaceUpAltitudeGet(n) : 0.0f;
    float y = y0;
    // Holds a hero without vertical speed on the surface over small drops. With a limit of 10,
    // going from 20 to a surface at 12 steps straight down, while a surface at 5 starts a fall. A
    // higher surface passes too, as CanMove has already refused steps that are too high.
    if (velocityY == 0.0f && y0 <= g + Constants().PLAYER_LIFT_ALTITUDE_CHANGE)
    {
        // Steps up or down onto the surface.
        y = g;
    }
    else
    {
        if (y0 > g)
        {
            // A jump keeps the hero grounded until it is above the climbing limit.
            if (y0 > g + Constants().MAX_ALTITUDE_CHANGE)
            {
                grounded = false;
            }
            velocityY -= Constants().PLAYER_GRAVITY * t;
        }
        // Uses the speed after gravity: 200 with a gravity of 640 becomes 193.6 in 10 ms, a rise
        // of 1.936.
        y = y0 + velocityY * t;
    }
    // The speed test keeps a jump alive while the hero is still rising below the top of a higher
    // cube.
    if (y <= g && velocityY <= 0.0f)
    {
        grounded = true;
        y = g;
        velocityY = 0.0f;
    }
    return y;
}

void Player::SpriteAnimate(const Point3<float>& p0, const Point3<float>& n, unsigned ms)
{
    if (!animateByDistance)
    {
        sprite->Update(ms);
        return;
    }
    const float magic = Constants().PLAYER_ANIMATION_MAGIC;
    const float dx = n.x - p0.x;
    const float dz = n.z - p0.z;
    walkDistance += std::sqrt(dx * dx + dz * dz);
    // Whole steps go to the sprite as its time and the rest stays in walkDistance, so slow walking
    // still adds up. At a rate of 12, a distance of 1.12 gives 13 steps and leaves about 0.037.
    const int steps = static_cast<int>(walkDistance * magic);
    if (steps > 0)
    {
        sprite->Update(static_cast<unsigned>(steps));
        walkDistance -= static_cast<float>(steps) / magic;
        return;
    }
    sprite->Update(0);
}

bool Player::CanMove(const Point3<float>& p)
{
    VornManagerOpenGL& world = World();
    VornCubeCommon* c = world.CubeGet(p);
    if (!c)
    {
        return false;
    }
    const float m = Constants().MAX_ALTITUDE_CHANGE;
    const float w = Constants().PLAYER_CUBE_BOUNDARY_PADDING;
    for (const CubeNeighbour& side : CubeNeighbour::ROWS)
    {
        // Both tests must hold to refuse p: the step to that neighbour is too high and p lies in
        // the strip along that side. Near an edge with a passable step the hero may move freely.
        if (side.StepTooHighCheck(world, c, m) &&
            side.StripHoldsCheck(c, w, world.cubeSizeInUnits.x, world.cubeSizeInUnits.y, p))
        {
            return false;
        }
    }
    return true;
}
} // namespace Velmora
