#pragma once
// The colour ramp: every live particle of an emitter with a limited life blends from a begin
// to an end colour over its life. Main thread only.

#include "ColorRGBA8.h"
#include "ParticleEmitterModifier2D.h"

namespace Velmora
{
class Progression;

class ParticleEmitterModifierColorLinear2D : public ParticleEmitterModifier2D
{
public:
    void Init(ParticleEffectEmitter2D* modifiedEmitter, const ColorRGBA8& begin, const ColorRGBA8& end,
              Progression* curve);
    void Update(unsigned int milliseconds) override;

    ColorRGBA8 colorBegin;
    ColorRGBA8 colorEnd;
    Progression* progression = nullptr;
};
} // namespace Velmora
