/*
 * Wraps a 2D effect with a place in the world and a countdown. Both Init forms load the effect and
 * then share DelaySet, which holds back the emission if there is a delay. Update counts down,
 * starts the emission and from the following call on runs the effect, until FinishedCheck reports
 * that nothing is left to do.
 */
#include "Vorn/VornParticleEffect.h"

#include "FileManager.h"
#include "Platform/Screen.h"
#include "Vorn/VornManagerOpenGL.h"

namespace Velmora
{
void VornParticleEffect::Init(const char* effectName, const Point3<float>& at, int delayMs)
{
    effect.Init(effectName, theFiles, HEAP_DEFAULT, HEAP_TEMP);
    DelaySet(at, delayMs);
}

void VornParticleEffect::Init(JSONValue* definition, const Point3<float>& at, int delayMs)
{
    effect.Init(definition, HEAP_DEFAULT, HEAP_TEMP, nullptr);
    DelaySet(at, delayMs);
}

// Must follow the effect's own Init, since it switches off the emission of the loaded effect. With
// a delay of 0 or less the emission stays as that Init left it.
void VornParticleEffect::DelaySet(const Point3<float>& at, int delayMs)
{
    delay = delayMs;
    if (delay > 0)
    {
        effect.EmissionActiveEnd();
    }
    position = at;
}

void VornParticleEffect::Deinit()
{
    effect.Deinit();
}

bool VornParticleEffect::FinishedCheck()
{
    // The delay has to be tested too: while it runs the emission is off and there may be no
    // particles, which would otherwise look like a finished effect.
    if (delay > 0 || effect.EmissionActiveCheck())
    {
        return false;
    }
    return effect.ParticlesActiveCountGet() == 0;
}

void VornParticleEffect::Update(unsigned dt)
{
    if (FinishedCheck())
    {
        return;
    }
    if (delay > 0)
    {
        // The signed cast lets the delay drop below 0: 100 with two updates of 60 goes to 40, then
        // -20, and the emission begins. The 20 left over are not passed to the effect.
        delay -= static_cast<int>(dt);
        if (delay <= 0)
        {
            effect.EmissionActiveBegin();
        }
        return;
    }
    effect.Update(dt);
}

void VornParticleEffect::Draw()
{
    Screen& screen = Screen::instance;
    const float scale = VornManagerOpenGL::instance.particleScale;
    screen.MatrixPush();
    screen.MatrixPreTranslate(position);
    if (scale != 1.0f)
    {
        screen.MatrixPreScale(Point3<float>(scale, scale, 1.0f));
    }
    effect.Draw();
    screen.MatrixPop();
}
} // namespace Velmora
