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

template <class T>
bool ClassCheck(const NPC* npc)
{
    return dynamic_cast<const T*>(npc) != nullptr;
}

// What a spawn digit makes: the kind, whether it hops at the fast pace and the tally's class of
// its kind (fast enemies count with their colour).
struct SpawnKind
{
    NPC* (*make)();
    bool (*classCheck)(const NPC* npc);
    bool fast;
    MainGame::BonusClass tally;
};

template <class T>
constexpr SpawnKind Kind(bool fast, MainGame::BonusClass tally)
{
    return {Make<T>, ClassCheck<T>, fast, tally};
}

constexpr SpawnKind NOTHING = {nullptr, nullptr, false, MainGame::BONUS_PINK};

const SpawnKind SPAWN_KINDS[] = {
    Kind<Rock>(false, MainGame::BONUS_ROCK),
    Kind<GreenEnemy>(false, MainGame::BONUS_GREEN),
    Kind<RedEnemy>(false, MainGame::BONUS_RED),
    Kind<PinkEnemy>(false, MainGame::BONUS_PINK),
    Kind<GreenEnemy>(true, MainGame::BONUS_GREEN),
    Kind<RedEnemy>(true, MainGame::BONUS_RED),
    Kind<PinkEnemy>(true, MainGame::BONUS_PINK),
    NOTHING,
    NOTHING,
    Kind<Hourglass>(false, MainGame::BONUS_HOURGLASS),
};
const int SPAWN_KIND_COUNT = static_cast<int>(sizeof(SPAWN_KINDS) / sizeof(SPAWN_KINDS[0]));

// The tally's class of an NPC: that of the first row of its class.
MainGame::BonusClass BonusClassGet(const NPC* npc)
{
    for (const SpawnKind& kind : SPAWN_KINDS)
    {
        if (kind.classCheck && kind.classCheck(npc))
        {
            return kind.tally;
        }
    }
    return MainGame::BONUS_PINK;
}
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
    for (NPC* npc : npcs)
    {
        counts[BonusClassGet(npc)]++;
        EffectAt(enemyDieEffect, npc->PositionGet(), 0);
        SpritePlace::Release(npc);
    }
    npcs.clear();
}

int MainGame::NPCIndexGet(const VornSprite* sprite) const
{
    auto found = std::find(npcs.begin(), npcs.end(), sprite);
    return found == npcs.end() ? -1 : static_cast<int>(found - npcs.begin());
}

void MainGame::NPCRetire(int index, bool withEffect)
{
    if (index < 0 || index >= static_cast<int>(npcs.size()))
    {
        return;
    }
    NPC* npc = npcs[index];
    if (withEffect)
    {
        EffectAt(enemyDieEffect, npc->PositionGet(), 0);
    }
    SpritePlace::Release(npc);
    npcs.erase(npcs.begin() + index);
}
} // namespace Velmora
