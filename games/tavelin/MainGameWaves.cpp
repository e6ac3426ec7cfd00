// MainGame: the waves (stages, ant columns, spawners, the bonus wave, the sphere timer).
#include "MainGame.h"

#include "Bug.h"
#include "Ant.h"
#include "BugKind.h"
#include "QuibMath.h"
#include "Roach.h"
#include "SideRoach.h"
#include "Spider.h"
#include "StageRules.h"
#include "Wasp.h"
#include "WeaponSphere.h"

#include <cstdio>

namespace Velmora
{
namespace
{
// A bug kind's own start.
template <class T>
bool BugInit(T* bug)
{
    bug->Init();
    return true;
}
} // namespace

void MainGame::LevelLabelSet(int stage)
{
    char text[64];
    snprintf(text, sizeof(text), "%s %i", TextGet("Level"), stage);
    LabelTextSet("MainGame.LevelPanel.LevelText", text);
}

// The stage is raised before anything else because the bonus check, the wave, the speeds and the
// label all read the new number: from 0, the first call starts stage 1.
void MainGame::StageInit()
{
    stage++;
    char line1[CentredText::LINE_BYTES];
    char line2[CentredText::LINE_BYTES];
    if (!StageRules::BonusCheck(stage))
    {
        BugsInit();
        snprintf(line1, sizeof(line1), "%s %i", TextGet("Level"), stage);
    }
    else
    {
        BonusWaveInit();
        bonusWaveActive = true;
        SoundPlay(SOUND_BONUS_LEVEL_START);
        snprintf(line1, sizeof(line1), "%s %s", TextGet("Bonus"), TextGet("Level"));
    }
    snprintf(line2, sizeof(line2), "%s!", TextGet("Start"));
    LevelLabelSet(stage);
    ShowText(line1, line2);
}

// The fraction of the width is dropped before the draw: a width of 20.5 passes 20 to Random.
float MainGame::AntStartXDraw()
{
    return GAME_AREA.x + static_cast<float>(QuibMath::Random(static_cast<unsigned>(GAME_AREA.width)));
}

// The area's y serves as the z where ants enter. The recycle flag is cleared because a reused ant
// may still carry it from its last life, and BugsUpdate would then send it straight back. The
// result can be null, which callers check.
Ant* MainGame::AntStart(float x, unsigned delay)
{
    const Point3<float> start(x, GROUND_POSITION, GAME_AREA.y);
    return BugSpawn(ants,
                    [&](Ant* ant)
                    {
                        ant->recycle = false;
                        ant->Init(start, delay);
                        ant->points = BugKind::KINDS[BugKind::ANT].points;
                        return true;
                    });
}

// Ants of a column share one x and differ in delay: 0, 300, 600 and so on. Column 0 goes to
// antColumn1 and later ones to antColumn2. When no ant can be had, only the current column is cut
// short.
void MainGame::BugsInit()
{
    StageRules::Wave wave = StageRules::WaveDraw(stage);
    for (int column = 0; column < wave.columns; column++)
    {
        const float x = AntStartXDraw();
        std::vector<Ant*>& antColumn = column == 0 ? antColumn1 : antColumn2;
        for (int k = 0; k < wave.antsPerColumn; k++)
        {
            Ant* ant = AntStart(x, 300u * static_cast<unsigned>(k));
            if (!ant)
            {
                break;
            }
            antColumn.push_back(ant);
        }
    }
    bugBaseSpeed = StageRules::BugSpeedGet(stage);
    // The two tables pair by position, so their order must match. Each spawner draws its own
    // interval and starts with a full timer, which makes its first bug wait one whole interval.
    unsigned* timers[] = {&spiderTimer, &roachTimer, &sideRoachTimer, &antTimer};
    unsigned* intervals[] = {&spiderInterval, &roachInterval, &sideRoachInterval, &antInterval};
    for (int i = 0; i < 4; i++)
    {
        *intervals[i] = StageRules::SpawnIntervalDraw(stage);
        *timers[i] = *intervals[i];
    }
}

// Puts nothing in the ant columns; while both are empty SpawnUpdate returns at once, so the
// spawners add nothing to these bugs.
void MainGame::BonusWaveInit()
{
    StageRules::BonusWave wave = StageRules::BonusWaveDraw();
    bugBaseSpeed = StageRules::BonusBugSpeedGet(stage);
    for (int i = 0; i < wave.roaches; i++)
    {
        BugSpawn(roaches, BugInit<Roach>);
    }
    for (int i = 0; i < wave.wasps; i++)
    {
        BugSpawn(wasps, BugInit<Wasp>);
    }
}

// The comparison keeps the unsigned timer from wrapping. With dt 16, a timer of 100 drops to 84
// and gives false; one of 16 or 10 restarts at the full interval and gives true, the overshoot
// being dropped.
bool MainGame::SpawnerExpired(unsigned* timer, unsigned interval, unsigned dt)
{
    if (*timer > dt)
    {
        *timer -= dt;
        return false;
    }
    *timer = interval;
    return true;
}

// Spiders, roaches and side roaches come one at a time: the active check stands before
// SpawnerExpired, so a timer is paused while its kind is on the board. An expired timer has
// already restarted when the spawn is tried, so a failed spawn waits another interval, without a
// sound.
void MainGame::SpawnUpdate(unsigned dt)
{
    if (antColumn1.empty() && antColumn2.empty())
    {
        return;
    }
    if (spiders.ActiveGet().empty() && SpawnerExpired(&spiderTimer, spiderInterval, dt))
    {
        if (BugSpawn(spiders, BugInit<Spider>))
        {
            SoundPlay(BugKind::KINDS[BugKind::SPIDER].appearSound);
        }
    }
    if (roaches.ActiveGet().empty() && SpawnerExpired(&roachTimer, roachInterval, dt))
    {
        if (BugSpawn(roaches, BugInit<Roach>))
        {
            SoundPlay(BugKind::KINDS[BugKind::ROACH].appearSound);
        }
    }
    if (sideRoaches.ActiveGet().empty() && SpawnerExpired(&sideRoachTimer, sideRoachInterval, dt))
    {
        if (BugSpawn(sideRoaches, BugInit<SideRoach>))
        {
            SoundPlay(BugKind::KINDS[BugKind::SIDE_ROACH].appearSound);
        }
    }
    // The ant timer runs even with other ants about. An ant started here joins neither column, so
    // it does not keep the spawners going after the wave's own ants are gone.
    if (SpawnerExpired(&antTimer, antInterval, dt) && AntStart(AntStartXDraw(), 0))
    {
        SoundPlay(BugKind::KINDS[BugKind::ANT].appearSound);
    }
}

// The timer stands still while a sphere is on the board. NEVER has to be tested before the
// subtraction, or it would count down like an ordinary time. True comes once per expiry, with the
// timer already restarted.
bool MainGame::SphereTimerUpdate(unsigned dt, bool sphereOnBoard)
{
    if (sphereOnBoard || weaponSphereTimer == StageRules::NEVER)
    {
        return false;
    }
    if (weaponSphereTimer > dt)
    {
        weaponSphereTimer -= dt;
        return false;
    }
    weaponSphereTimer = StageRules::SphereTimerRestart(BONUS_APPEAR_WAIT_DURATION, stage);
    return true;
}
} // namespace Velmora
