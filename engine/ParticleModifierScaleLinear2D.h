#pragma once
// The scale ramp: at each activation a particle picks a begin and an end scale from their
// ranges and blends between them over its life. Main thread only.

#include "ParticleModifier2D.h"
#include "Point2.h"

namespace Velmora
{
class Progression;

class ParticleModifierScaleLinear2D : public ParticleModifier2D
{
public:
    void Init(ParticleEffectParticle2D* modifiedParticle, const Point2<float>& beginMin,
              const Point2<float>& beginMax, const Point2<float>& endMin, const Point2<float>& endMax,
              Progression* curve);
    void Update(unsigned int milliseconds) override;
    void OnActivate() override;

    Point2<float> scaleBeginMin;
    Point2<float> scaleBeginMax;
    Point2<float> scaleEndMin;
    Point2<float> scaleEndMax;
    Progression* progression = nullptr;
    // Chosen at the last activation.
    Point2<float> scaleBegin;
    Point2<float> scaleEnd;
};
} // namespace Velmora
