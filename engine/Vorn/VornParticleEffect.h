#pragma once
// A 2D particle effect placed in the world, with an optional start delay; owned by the world
// manager, which deletes it once finished when deleteWhenFinished is set. Main thread only.
//
// An effect that fails to load has no emitters and counts as finished once its delay has
// passed. Deinit may be called any number of times.

#include "ParticleEffect2D.h"
#include "Point3.h"
#include "Vorn/VornDrawable.h"

namespace Velmora
{
class JSONValue;

class VornParticleEffect : public VornDrawable
{
public:
    VornParticleEffect() {}

    // Draws the effect at its position, scaled by the world's particle scale.
    void Draw() override;
    float DepthGet() override { return position.z; }
    // The effect document of that name (found through the game data).
    virtual void Init(const char* effectName, const Point3<float>& at, int delayMs);
    virtual void Init(JSONValue* effect, const Point3<float>& at, int delayMs);
    // Counts the delay down (beginning the emission when it has passed), else updates the effect.
    virtual void Update(unsigned dt);

    // De-initialises the 2D effect.
    void Deinit();
    // False while delayed or emitting; then true once no particle is left.
    bool FinishedCheck();

    ParticleEffect2D effect;
    Point3<float> position;
    bool deleteWhenFinished = true;
    int delay = 0;

private:
    void DelaySet(const Point3<float>& at, int delayMs);
};
} // namespace Velmora
