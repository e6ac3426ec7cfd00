// MainGame's objects in play: the enemies, bubbles, fruit and pop effects stepped each slice, the
// devils' arrival, state 3's removal of the devils and the collision passes.
#include "MainGame.h"

#include "Bubble.h"
#include "CandidatePick.h"
#include "CubeTop.h"
#include "Debug.h"
#include "Enemy.h"
#include "Fruit.h"
#include "GameAccess.h"
#include "PellivarBubbleFlight.h"
#include "Player.h"
#include "PopEffect.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
const char* const DEVIL_TEMPLATE = "DiabloRed1";
// A devil appears this far above its cube and drops onto it.
const float DEVIL_DROP_HEIGHT = 50.0f;
} // namespace

void MainGame::EnemiesUpdate(unsigned ms)
{
    // Walking down from the end keeps the indices below i valid should the entry at i leave the
    // table.
    for (size_t i = enemies.size(); i-- > 0;)
    {
        enemies[i]->Update(ms);
    }
}

void MainGame::BubblesUpdate(unsigned ms)
{
    // A bubble that its own Update switches off is reported in the same slice. The second callback
    // is empty, so no ObjectDelete is asked for here: Player::Fire takes its bubbles from this
    // pool.
    bubbles.Sweep(
        [ms](Bubble* bubble)
        {
            bubble->Update(ms);
            return !bubble->active;
        },
        [](Bubble*) {});
}

void MainGame::FruitsUpdate(unsigned ms)
{
    TableSweep(
        fruits, SweepOrder::BACKWARDS,
        [this, ms](Fruit* fruit)
        {
            // Update runs before the test, so a fruit that reaches the limit in this slice goes in
            // this slice.
            fruit->Update(ms);
            return fruit->idleTime >= FRUIT_IDLE_TIME;
        },
        ObjectDelete);
}

void MainGame::PopEffectsUpdate(unsigned ms)
{
    TableSweep(
        popEffects, SweepOrder::BACKWARDS,
        [this, ms](PopEffect* effect)
        {
            effect->Update(ms);
            // PopEffect::Update has just added ms to time. With a duration of 1000 and slices of
            // 16 ms, the 63rd call (1008) is the one that removes the effect.
            return effect->time >= POP_EFFECT_DURATION;
        },
        ObjectDelete);
}

void MainGame::DiabloSpawn()
{
    // Reset before anything can fail, so an attempt that finds no cube or no sprite also starts
    // the count again.
    devilTime = 0;
    // Walls are the one kind turned down; pass-through cubes stay candidates.
    VornCubeOpenGL* cube =
        CandidatePick::From(cubes, [](VornCubeOpenGL* c) { return c->templateNumber != CUBE_WALL; });
    if (!cube)
    {
        DebugPrintf("No cube for a devil; none comes.\n");
        return;
    }
    VornSprite* sprite = World().SpriteAdd(DEVIL_TEMPLATE);
    if (!sprite)
    {
        DebugPrintf("No sprite template \"%s\"; skipped.\n", DEVIL_TEMPLATE);
        return;
    }
    // With a mean top of 20 the devil starts at height 70, in the middle of the cube.
    SpritePlace::PositionSet(sprite, Point3<float>(CubeTop::MiddleXGet(cube),
                                                   CubeTop::MeanTopGet(cube) + DEVIL_DROP_HEIGHT,
                                                   CubeTop::MiddleZGet(cube)));
    // Made after the sprite is certain, so the early returns above leave no Enemy to free.
    Enemy* devil = new Enemy;
    devil->Init(sprite);
    enemies.push_back(devil);
    SoundRestart(SOUND_DEVIL);
}

void MainGame::DevilsRemove()
{
    // No template number is tested: each entry still in the table goes, whatever its kind.
    TableClear(enemies,
               [this](Enemy* enemy)
               {
                   if (enemy->sprite)
                   {
                       // The effect sits one full sprite height above the enemy's position. It
                       // must be placed before ObjectDelete, while the enemy can still be read.
                       const float h = enemy->sprite->SizeInUnitsGet().y;
                       ParticleAdd(devilEffectSpecification,
                                   SpritePlace::PositionGet(enemy->sprite) + Point3<float>(0.0f, h, 0.0f));
                   }
                   ObjectDelete(enemy);
               });
}

// Runs the four passes in a fixed order. Popping comes before trapping, so a bubble that catches
// an enemy in this slice can be popped from the next one at the earliest. Fruit made by a pop is
// already in the table when FruitsCollect looks. A deadly contact does not stop the later passes.
void MainGame::ProcessCollisions()
{
    if (!Player::instance.sprite)
    {
        return;
    }
    DeadlyContactsCheck();
    BubblesPop();
    FruitsCollect();
    EnemiesTrap();
}

void MainGame::DeadlyContactsCheck()
{
    VornSprite* hero = Player::instance.sprite;
    for (size_t i = enemies.size(); i-- > 0;)
    {
        Enemy* enemy = enemies[i];
        // A trapped enemy does no harm; the hero meets it through its bubble in BubblesPop. An
        // enemy whose inactiveTime is not 0 is harmless too.
        if (!enemy->trapped && enemy->inactiveTime == 0 && hero->CollisionCheck(enemy->sprite))
        {
            // Only the first contact costs a life: Die acts while the hero plays.
            Player::instance.Die();
        }
    }
}

void MainGame::BubblesPop()
{
    VornSprite* hero = Player::instance.sprite;
    // Popped, not burst: nothing is freed and "EnemyFree" does not sound.
    bubbles.Sweep(
        [this, hero](Bubble* bubble)
        {
            // The scale must be exactly 1: at 0.99 the hero passes through the bubble without
            // popping it.
            if (!bubble->active || bubble->scale != 1.0f || !bubble->sprite ||
                !hero->CollisionCheck(bubble->sprite))
            {
                return false;
            }
            BubblePop(bubble);
            // BubblePop has deleted the enemy by now, so the pointer is dropped before ActiveSet
            // runs and before the bubble is used again.
            bubble->enemy = nullptr;
            bubble->ActiveSet(false, false);
            return true;
        },
        [](Bubble*) {}, SweepOrder::BACKWARDS);
}

// Puts a pop effect where the bubble was and, when it held an enemy, a fruit as well. The caller
// must still clear the bubble's enemy and switch the bubble off.
void MainGame::BubblePop(Bubble* bubble)
{
    const Point3<float> p = SpritePlace::PositionGet(bubble->sprite);
    PopEffect* effect = new PopEffect;
    popEffects.push_back(effect);
    if (Enemy* enemy = bubble->enemy)
    {
        Fruit* fruit = new Fruit;
        fruit->Init(p);
        fruits.push_back(fruit);
        // The points come from the enemy's own sprite, so this has to precede TableTake, which
        // deletes the enemy.
        effect->Init(p, enemy->sprite->skills[3]);
        TableTake(enemies, enemy, ObjectDelete);
        SoundRestart(SOUND_BUBBLE_KILL_ENEMY);
        EnemiesTextUpdate();
    }
    else
    {
        // Zero points still show a picture but leave the score as it was; a negative number would
        // go straight to a fallback sprite.
        effect->Init(p, 0);
        SoundRestart(SOUND_BUBBLE_DESTROY);
    }
}

void MainGame::FruitsCollect()
{
    VornSprite* hero = Player::instance.sprite;
    TableSweep(
        fruits, SweepOrder::BACKWARDS,
        [this, hero](Fruit* fruit)
        {
            if (!fruit->CollectableCheck() || !fruit->sprite || !hero->CollisionCheck(fruit->sprite))
            {
                return false;
            }
            // Position and points are read while the fruit lives; the second callback deletes it.
            // PopEffect::Init pays the points into the score.
            const Point3<float> p = SpritePlace::PositionGet(fruit->sprite);
            PopEffect* effect = new PopEffect;
            effect->Init(p, fruit->sprite->skills[0]);
            popEffects.push_back(effect);
            ParticleAdd(fruitEffectSpecification, p);
            return true;
        },
        [this](Fruit* fruit)
        {
            ObjectDelete(fruit);
            SoundRestart(SOUND_FRUIT);
        });
}

void MainGame::EnemiesTrap()
{
    const std::vector<Bubble*>& active = bubbles.ActiveGet();
    for (size_t i = active.size(); i-- > 0;)
    {
        Bubble* bubble = active[i];
        // A bubble that already holds an enemy is passed over, so each carries one at most.
        if (!bubble->active || !PellivarBubbleFlight::TrapsCheck(bubble->velocity) || bubble->enemy ||
            !bubble->sprite)
        {
            continue;
        }
        for (size_t j = enemies.size(); j-- > 0;)
        {
            Enemy* enemy = enemies[j];
            // Devils cannot be trapped: number 81 can be caught, 82 and 83 cannot.
            if (enemy->trapped || enemy->sprite->templateNumber >= DEVIL_FIRST ||
                !bubble->sprite->CollisionCheck(enemy->sprite))
            {
                continue;
            }
            bubble->EnemySet(enemy);
            // Half the width serves as the lift in y: a bubble 30 wide gets its effect 15 above
            // its position.
            const float half = bubble->sprite->SizeInUnitsGet().x / 2.0f;
            ParticleAdd(bubbleEffectSpecification,
                        SpritePlace::PositionGet(bubble->sprite) + Point3<float>(0.0f, half, 0.0f));
            SoundRestart(SOUND_BUBBLE_HIT_ENEMY);
            break;
        }
    }
}
} // namespace Velmora
