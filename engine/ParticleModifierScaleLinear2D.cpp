/*
 * Turns a particle's age into a scale. OnActivate picks one begin and one end scale, and Update
 * blends between them through the progression curve, so activation must come before the first
 * update for the random picks to count.
 */
#include "ParticleModifierScaleLinear2D.h"

#include "ParticleEffectParticle2D.h"
#include "Progression.h"
#include "QuibMath.h"

namespace Velmora
{
namespace
{
float Clamped(float value)
{
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

// One t serves both axes, so a pick lies on the line between the two corners: (1, 2) and (3, 6) at
// 0.25 give (1.5, 3).
Point2<float> Blend(const Point2<float>& a, const Point2<float>& b, float t)
{
    return Point2<float>(a.x * (1.0f - t) + b.x * t, a.y * (1.0f - t) + b.y * t);
}
} // namespace

void ParticleModifierScaleLinear2D::Init(ParticleEffectParticle2D* modifiedParticle,
                                         const Point2<float>& beginMin, const Point2<float>& beginMax,
                                         const Point2<float>& endMin, const Point2<float>& endMax,
                                         Progression* curve)
{
    particle = modifiedParticle;
    scaleBeginMin = beginMin;
    scaleBeginMax = beginMax;
    scaleEndMin = endMin;
    scaleEndMax = endMax;
    progression = curve;
    // Gives Update defined ends even before the first activation; the particle's own scale is not
    // touched here.
    scaleBegin = beginMin;
    scaleEnd = endMin;
}

void ParticleModifierScaleLinear2D::OnActivate()
{
    if (!particle)
    {
        return;
    }
    scaleBegin = Blend(scaleBeginMin, scaleBeginMax, Clamped(QuibMath::RandomF()));
    scaleEnd = Blend(scaleEndMin, scaleEndMax, Clamped(QuibMath::RandomF()));
    particle->scale = scaleBegin;
}

void ParticleModifierScaleLinear2D::Update(unsigned int)
{
    if (!particle || particle->lifetime == -1)
    {
        return;
    }
    // The curve is used without a null check, so Init must have been given one.
    float t = progression->ValueGet(LifeFractionGet(particle));
    particle->scale = Blend(scaleBegin, scaleEnd, Clamped(t));
}
} // namespace Velmora
