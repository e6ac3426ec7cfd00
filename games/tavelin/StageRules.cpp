/*
 * Turns a stage number and random draws into wave sizes and timer values. The only state is the
 * generator's, so changing the order or number of draws changes later results.
 */
#include "StageRules.h"

#include "QuibMath.h"

namespace Velmora
{
StageRules::Wave StageRules::WaveDraw(int stage)
{
    Wave wave;
    int r = static_cast<int>(QuibMath::Random() % 100);
    // At stage 1 the threshold is 100, which r (0 to 99) never passes, so there is one column; at
    // stage 5 it is 60, and r from 61 up gives two.
    int threshold = 110 - 10 * stage;
    threshold = threshold < 15 ? 15 : threshold;
    if (r > threshold)
    {
        wave.columns = 2;
        wave.antsPerColumn = static_cast<int>(QuibMath::Random() % static_cast<unsigned>(stage + 4)) + 3;
    }
    else
    {
        wave.antsPerColumn = stage + 8;
    }
    return wave;
}

unsigned StageRules::SpawnIntervalDraw(int stage)
{
    float base = 12000.0f - 220.0f * static_cast<float>(stage);
    unsigned interval = base < 3000.0f ? 3000u : static_cast<unsigned>(base);
    return interval + QuibMath::Random(3000);
}

StageRules::BonusWave StageRules::BonusWaveDraw()
{
    int a = static_cast<int>(QuibMath::Random(7));
    int b = static_cast<int>(QuibMath::Random(10));
    BonusWave wave;
    wave.roaches = a < 4 ? 4 : a;
    wave.wasps = b < 5 ? 5 : b;
    return wave;
}

unsigned StageRules::SphereTimerRestart(unsigned bonusWait, int stage)
{
    unsigned cut = 200u * static_cast<unsigned>(stage < 0 ? 0 : stage);
    // A wait of 15000 at stage 10 restarts at 13000; a cut equal to the wait gives 0, not NEVER.
    return cut > bonusWait ? NEVER : bonusWait - cut;
}
} // namespace Velmora
