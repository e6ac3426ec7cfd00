#pragma once
// Owns and draws a 2D particle effect loaded from the effect file named by "ParticleEffect",
// emitting at the widget's origin. Without that key (or with one that is not a string) the
// widget warns and stays empty; a missing effect file is reported by the effect, which then has
// no emitters. Main thread only.

#include "Widget.h"

namespace Velmora
{
class ParticleEffect2D;

class ParticleEffectWidget : public Widget
{
public:
    ParticleEffectWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent) override;
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    void Deinit() override;
    void Update(unsigned int milliseconds) override;
    void Draw() override;
    const char* WidgetTypeNameGet() override { return "ParticleEffectWidget"; }
    void PositionRelativeSet(const Point2<float>& position) override;

    // The effect, or null when none was loaded.
    ParticleEffect2D* EffectGet() { return effect; }

protected:
    ParticleEffect2D* effect = nullptr;
};
} // namespace Velmora
