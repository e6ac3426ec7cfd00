#pragma once
// A two-dimensional particle: a sprite that moves by simple kinematics for a limited life. Made
// once, added to an emitter's pool, then only activated and expired. Main thread only.

#include "Box2.h"
#include "Point2.h"
#include "Sprite.h"

namespace Velmora
{
class ParticleEmitter2D;

class Particle2D : public Sprite
{
public:
    Particle2D() {}

    // Sprite::Init(), then the particle defaults.
    void Init();
    // Sprite::Init with the animation, then the particle defaults.
    void Init(const char* spriteResourceFile, const char* animationName);
    // Inactive, unlimited life, no motion, no life bounds. Asserts that the particle is not
    // initialised yet.
    void InitHelper();
    // The animation, the age (expiring at the lifetime), then velocity, position and rotation;
    // leaving the life bounds expires it. Nothing for an inactive particle.
    void Update(unsigned int milliseconds) override;
    // Active from age 0 and animation time 0.
    virtual void Activate();
    // Inactive; the emitter moves it to its inactive list at its next update.
    virtual void Expire();

    bool initialized = false;
    bool active = false;
    bool lifeBoundsUsed = false;
    // Milliseconds; -1 is unlimited.
    int lifetime = -1;
    int age = 0;
    // Units per second.
    Point2<float> velocity;
    // Units per second squared.
    Point2<float> acceleration;
    // Degrees per second, and per second squared.
    float angularVelocity = 0.0f;
    float angularAcceleration = 0.0f;
    // The fraction of the velocity lost per second (0 to 1).
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    Box2<float> lifeBounds;
    // The emitter whose pool holds the particle.
    ParticleEmitter2D* emitter = nullptr;
};
} // namespace Velmora

namespace Velmora
{
// Age over lifetime; 1 for a lifetime of 0 or less.
inline float LifeFractionGet(const Particle2D* particle)
{
    return particle->lifetime > 0 ? static_cast<float>(particle->age) / static_cast<float>(particle->lifetime)
                                  : 1.0f;
}
} // namespace Velmora
