/*
 * Moves one sprite under velocity, acceleration and damping until its lifetime or its bounds end
 * it. Both Init forms set up the sprite first and then the particle defaults, and Update advances
 * animation, age, motion and bounds in that order. Activate clears only the age and the animation
 * time, so whoever reuses a particle must set its motion again.
 */
#include "Particle2D.h"

#include "Debug.h"

#include <cmath>

namespace Velmora
{
namespace
{
// The factor left after s seconds of damping; a damping outside 0..1 is taken at the nearer end.
float DampingFactorGet(float damping, float seconds)
{
    damping = damping < 0.0f ? 0.0f : (damping > 1.0f ? 1.0f : damping);
    // The share kept per second is raised to the seconds, so the frame length does not change the
    // loss: damping 0.5 leaves 0.25 after 2 s, in one step or many.
    return static_cast<float>(std::pow(1.0 - static_cast<double>(damping), static_cast<double>(seconds)));
}
} // namespace

void Particle2D::Init()
{
    Sprite::Init();
    InitHelper();
}

void Particle2D::Init(const char* spriteResourceFile, const char* animationName)
{
    Sprite::Init(spriteResourceFile, animationName);
    InitHelper();
}

void Particle2D::InitHelper()
{
    QUIB_ASSERT(!initialized);
    initialized = true;
    active = false;
    lifeBoundsUsed = false;
    lifetime = -1;
    age = 0;
    velocity = Point2<float>(0.0f, 0.0f);
    acceleration = Point2<float>(0.0f, 0.0f);
    angularVelocity = 0.0f;
    angularAcceleration = 0.0f;
    linearDamping = 0.0f;
    angularDamping = 0.0f;
    lifeBounds = Box2<float>();
}

void Particle2D::Activate()
{
    QUIB_ASSERT(initialized);
    active = true;
    age = 0;
    time = 0;
}

void Particle2D::Expire()
{
    QUIB_ASSERT(initialized);
    active = false;
}

void Particle2D::Update(unsigned int milliseconds)
{
    QUIB_ASSERT(initialized);
    if (!active)
    {
        return;
    }
    Sprite::Update(milliseconds);
    age += static_cast<int>(milliseconds);
    // The step that reaches the lifetime returns before the motion, so the particle ends where it
    // last stood.
    if (lifetime != -1 && age >= lifetime)
    {
        Expire();
        return;
    }
    const float s = static_cast<float>(milliseconds) / 1000.0f;

    // Velocity changes before position: from rest, acceleration 10 over 100 ms gives velocity 1
    // and a move of 0.1 in the same step.
    Point2<float> v = velocity + acceleration * s;
    if (s != 0.0f && linearDamping != 0.0f)
    {
        v = v * DampingFactorGet(linearDamping, s);
    }
    velocity = v;
    position = PositionGet() + v * s;

    float w = angularVelocity + angularAcceleration * s;
    if (s != 0.0f && angularDamping != 0.0f)
    {
        w = w * DampingFactorGet(angularDamping, s);
    }
    angularVelocity = w;
    rotation += w * s;

    if (lifeBoundsUsed)
    {
        const Point2<float> p = PositionGet();
        const bool inside = lifeBounds.x <= p.x && p.x < lifeBounds.x + lifeBounds.width &&
                            lifeBounds.y <= p.y && p.y < lifeBounds.y + lifeBounds.height;
        if (!inside)
        {
            Expire();
        }
    }
}
} // namespace Velmora
