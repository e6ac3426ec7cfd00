// MainGame's bonuses: made from the level's sprites, dropped at random, updated and deleted once
// used up, and collected by the player.
#include "Bonus.h"
#include "GameAccess.h"
#include "MainGame.h"
#include "Player.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
// The surprise draws one of the seven kinds after it; its own Number stands for walking on water.
const unsigned SURPRISE_KINDS = 7;
} // namespace

void MainGame::BonusesInit()
{
    Table<VornSprite*>& sprites = World().sprites;
    for (int i = 0; i < sprites.SizeGet(); ++i)
    {
        VornSprite* sprite = sprites[i];
        if (sprite->templateNumber >= NUMBER_BONUS_FIRST && sprite->templateNumber <= NUMBER_BONUS_LAST)
        {
            sprite->visible = false;
            Bonus* bonus = new Bonus;
            bonus->Init(sprite);
            bonuses.push_back(bonus);
        }
    }
}

void MainGame::BonusesClear()
{
    TableClear(bonuses, ObjectDelete);
}

void MainGame::BonusDropUpdate(unsigned dt)
{
    bonusDropTimer += dt;
    if (bonusDropTimer < BONUS_DROP_TIME)
    {
        return;
    }
    bonusDropTimer -= BONUS_DROP_TIME;
    unsigned waiting = 0;
    for (const Bonus* bonus : bonuses)
    {
        waiting += bonus->activated ? 0 : 1;
    }
    // Drawn also when none waits.
    unsigned r = QuibMath::Random(waiting);
    if (waiting == 0 || static_cast<int>(QuibMath::Random() % 100) >= BONUS_DROP_CHANCE)
    {
        return;
    }
    SoundPlay(SOUND_BONUS_SPAWN);
    for (Bonus* bonus : bonuses)
    {
        if (!bonus->activated && r-- == 0)
        {
            bonus->ActivatedSet();
            return;
        }
    }
}

void MainGame::BonusesUpdate(unsigned dt)
{
    // A bonus used up and flagged since the last update is deleted; the others run on.
    TableSweep(
        bonuses, SweepOrder::BACKWARDS,
        [dt](Bonus* bonus)
        {
            if (bonus->activated && bonus->markedForDelete)
            {
                return true;
            }
            bonus->Update(dt);
            return false;
        },
        ObjectDelete);
}

void MainGame::BonusCollect(VornSprite* sprite)
{
    for (Bonus* bonus : bonuses)
    {
        if (bonus->sprite == sprite)
        {
            if (bonusCollectEffect)
            {
                World().ParticleAdd(bonusCollectEffect, SpritePlace::PositionGet(sprite), 0);
            }
            BonusApply(sprite->templateNumber);
            bonus->MarkedForDeleteSet();
            return;
        }
    }
}

void MainGame::BonusApply(int kind)
{
    Player& player = Player::instance;
    switch (kind)
    {
        case BONUS_KIND_TIME:
            timeRemaining += static_cast<unsigned>(BONUS_TIME);
            SoundPlay(SOUND_BONUS_GOOD);
            break;
        case BONUS_KIND_FAST:
            player.speedFactor = BONUS_SPEED_UP_FACTOR;
            SoundPlay(SOUND_BONUS_GOOD);
            break;
        case BONUS_KIND_SLOW:
            player.speedFactor = BONUS_SPEED_DOWN_FACTOR;
            SoundPlay(SOUND_BONUS_BAD);
            break;
        case BONUS_KIND_POINTS:
            player.rolling.score += BONUS_POINTS;
            SoundPlay(SOUND_BONUS_GOOD);
            break;
        case BONUS_KIND_SURPRISE:
        {
            const int k = BONUS_KIND_TIME + static_cast<int>(QuibMath::Random(SURPRISE_KINDS));
            BonusApply(k == BONUS_KIND_SURPRISE ? BONUS_KIND_WALK_ON_WATER : k);
            break;
        }
        case BONUS_KIND_FREEZE:
            // Also during a freeze: its time starts again. Only in play: a vehicle earlier in
            // the same collision pass has already ended it, and the lost life must go on.
            if (state == STATE_PLAY || state == STATE_TRAFFIC_FROZEN)
            {
                StateSet(STATE_TRAFFIC_FROZEN);
            }
            SoundPlay(SOUND_BONUS_GOOD);
            break;
        case BONUS_KIND_TRAFFIC:
            // Set, not multiplied: a second one changes nothing.
            trafficFactor = BONUS_TRAFFIC_FACTOR;
            SoundPlay(SOUND_BONUS_BAD);
            break;
        case BONUS_KIND_WALK_ON_WATER:
            player.walkOnWater = true;
            SoundPlay(SOUND_BONUS_GOOD);
            break;
        default:
            break;
    }
}
} // namespace Velmora
