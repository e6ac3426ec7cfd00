#include "GreenEnemy.h"
#include "Hourglass.h"
#include "MainGame.h"
#include "PinkEnemy.h"
#include "QuibMath.h"
#include "RedEnemy.h"
#include "Rock.h"
#include "SpritePlace.h"
#include "TableSweep.h"

#include <algorithm>

namespace Velmora
{
namespace
{
template <class T>
NPC* Make()
{
    T* npc = new T;
    npc->Init();
    return npc;
}

// What a spawn digit makes: the kind and whether it hops at the fast pace.
struct SpawnKind
{
    NPC* (*make)();
    bool fast;
};

constexpr SpawnKind NOTHING = {nullptr, false};

const SpawnKind SPAWN_KINDS[] = {
    {Make<Rock>, false},
    {Make<GreenEnemy>, false},
    {Make<RedEnemy>, false},
    {Make<PinkEnemy>, false},
    {Make<GreenEnemy>, true},
    {Make<RedEnemy>, true},
    {Make<PinkEnemy>, true},
    NOTHING,
    NOTHING,
    {Make<Hourglass>, false},
};
const int SPAWN_KIND_COUNT = static_cast<int>(sizeof(SPAWN_KINDS) / sizeof(SPAWN_KINDS[0]));

// The tally's class of each NPC::Kind, in its order (fast enemies count with their colour).
const MainGame::BonusClass TALLY_CLASSES[] = {MainGame::BONUS_ROCK, MainGame::BONUS_GREEN,
                                              MainGame::BONUS_RED, MainGame::BONUS_PINK,
                                              MainGame::BONUS_HOURGLASS};
static_assert(sizeof(TALLY_CLASSES) / sizeof(TALLY_CLASSES[0]) == NPC::KIND_COUNT, "one class per kind");
} // namespace

void MainGame::UpdateSpawns(unsigned ms)
{
    spawnTime += ms;
    if (spawnTime < spawnFrequency)
    {
        return;
    }
    // A long frame spawns once and keeps the remainder.
    spawnTime %= spawnFrequency;
    if (spawnKinds.empty())
    {
        return;
    }
    const int kind = spawnKinds[QuibMath::Random(static_cast<unsigned>(spawnKinds.size()))];
    if (kind < 0 || kind >= SPAWN_KIND_COUNT || !SPAWN_KINDS[kind].make)
    {
        return; // a digit that brings nothing still uses the time up
    }
    NPC* npc = SPAWN_KINDS[kind].make();
    if (SPAWN_KINDS[kind].fast)
    {
        npc->moveDuration = NPC_TRANSITION_DURATION_FAST;
    }
    npcs.push_back(npc);
}

void MainGame::NPCsUpdate(unsigned ms)
{
    // A creature that fell below the ground is retired without an effect.
    TableSweep(
        npcs, SweepOrder::BACKWARDS,
        [ms](NPC* npc)
        {
            if (npc->PositionGet().y < 0.0f)
            {
                return true;
            }
            npc->Update(ms);
            return false;
        },
        [](NPC* npc) { SpritePlace::Release(npc); });
}

void MainGame::NPCsTally(int counts[BONUS_CLASS_COUNT])
{
    for (int c = 0; c < BONUS_CLASS_COUNT; c++)
    {
        counts[c] = 0;
    }
    TableClear(npcs,
               [this, counts](NPC* npc)
               {
                   counts[TALLY_CLASSES[npc->kind]]++;
                   EffectAt(enemyDieEffect, npc->PositionGet(), 0);
                   SpritePlace::Release(npc);
               });
}

int MainGame::NPCIndexGet(const VornSprite* sprite) const
{
    auto found = std::find(npcs.begin(), npcs.end(), sprite);
    return found == npcs.end() ? -1 : static_cast<int>(found - npcs.begin());
}

void MainGame::NPCRetire(const VornSprite* sprite, bool withEffect)
{
    // A sprite that is not one of the creatures (placed by itself) stays where it is.
    TableTakeIfHeld(npcs, sprite,
                    [this, withEffect](NPC* npc)
                    {
                        if (withEffect)
                        {
                            EffectAt(enemyDieEffect, npc->PositionGet(), 0);
                        }
                        SpritePlace::Release(npc);
                    });
}
} // namespace Velmora
