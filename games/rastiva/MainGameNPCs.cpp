#include "GreenEnemy.h"
#include "Hourglass.h"
#include "MainGame.h"
#include "PinkEnemy.h"
#include "QuibMath.h"
#include "RedEnemy.h"
#include "Rock.h"
#include "SpritePlace.h"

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
const SpawnKind SPAWN_KINDS[] = {
    {Make<Rock>, false},      {Make<GreenEnemy>, false}, {Make<RedEnemy>, false}, {Make<PinkEnemy>, false},
    {Make<GreenEnemy>, true}, {Make<RedEnemy>, true},    {Make<PinkEnemy>, true}, {nullptr, false},
    {nullptr, false},         {Make<Hourglass>, false},
};
const int SPAWN_KIND_COUNT = static_cast<int>(sizeof(SPAWN_KINDS) / sizeof(SPAWN_KINDS[0]));

// The tally's class of an NPC; fast enemies count with their colour.
MainGame::BonusClass BonusClassGet(NPC* npc)
{
    if (dynamic_cast<Hourglass*>(npc))
    {
        return MainGame::BONUS_HOURGLASS;
    }
    if (dynamic_cast<Rock*>(npc))
    {
        return MainGame::BONUS_ROCK;
    }
    if (dynamic_cast<GreenEnemy*>(npc))
    {
        return MainGame::BONUS_GREEN;
    }
    return dynamic_cast<RedEnemy*>(npc) ? MainGame::BONUS_RED : MainGame::BONUS_PINK;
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
    for (int i = static_cast<int>(npcs.size()) - 1; i >= 0; i--)
    {
        if (npcs[i]->PositionGet().y < 0.0f)
        {
            NPCRetire(i, false);
        }
        else
        {
            npcs[i]->Update(ms);
        }
    }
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
