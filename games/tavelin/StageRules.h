#pragma once
// Tavelin's stage arithmetic: the size of a bug wave, the spawn intervals, the bonus wave, the
// bugs' base speed, the weapon-sphere timer and the end of the game. The draws use QuibMath's
// generator in the order the game makes them. Main thread only.

namespace Velmora
{
class StageRules
{
public:
    // The weapon-sphere timer that would wrap below zero: no more spheres in this world.
    static constexpr unsigned NEVER = 0xFFFFFFFFu;

    struct Wave
    {
        int columns = 1;
        int antsPerColumn = 0;
    };
    struct BonusWave
    {
        int roaches = 0;
        int wasps = 0;
    };

    // Stages 4, 8, 12 ... are bonus waves.
    static bool BonusCheck(int stage) { return stage % 4 == 0; }
    // Two columns of Random() mod (s + 4) + 3 ants when a draw mod 100 passes
    // max(15, 110 - 10 s); otherwise one column of s + 8.
    static Wave WaveDraw(int stage);
    // max(3000, 12000 - 220 s) + Random(3000).
    static unsigned SpawnIntervalDraw(int stage);
    // max(Random(7), 4) roaches and max(Random(10), 5) wasps.
    static BonusWave BonusWaveDraw();
    static float BugSpeedGet(int stage) { return 1.1f * static_cast<float>(stage) + 9.0f; }
    static float BonusBugSpeedGet(int stage) { return 1.2f * static_cast<float>(stage) + 20.0f; }
    // bonusWait - 200 s, or NEVER when that would fall below zero.
    static unsigned SphereTimerRestart(unsigned bonusWait, int stage);
    // A world change at this stage ends the game.
    static bool GameEndCheck(int stage) { return stage >= 30; }
};
} // namespace Velmora
