// Pellivar's collision passes on level 1 of the real data, seeded, nothing drawn: which bubbles
// trap and which pop, an empty bubble's pop for nothing, a trapped enemy popped into points and
// fruit, the fruit collected, and a death in the slice of the last pop still clearing the level.
#include "Enemy.h"
#include "Fruit.h"
#include "PellivarTestSupport.h"
#include "PopEffect.h"
#include "SpritePlace.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Sprites are put in place by hand and a collision pass is then usually run by a direct call, so a
// test sees the effect of that one pass with no time gone by. Only the last test runs a whole
// frame, because it needs a pop and a death in the same slice.
class CollisionsTest : public PellivarFixture
{
protected:
    // A bubble blown and put at p, resting there, at the given scale.
    Bubble* BubbleAt(const Point3<float>& p, float scale)
    {
        // The bubble is blown by the hero, so it comes from the game's own pool and is counted
        // there. The newest active bubble is the last in the list, which is why back() is taken
        // straight after Fire().
        player.Fire();
        Bubble* bubble = game.bubbles.ActiveGet().back();
        SpritePlace::PositionSet(bubble->sprite, p);
        // The blow's velocity transition is put at its end before the velocity is set by hand, so
        // the bubble counts as resting and not as freshly blown.
        bubble->velocityTransition.FinishedSet();
        bubble->velocity = Point3<float>(0.0f, 0.0f, 0.0f);
        bubble->scale = scale;
        return bubble;
    }
    // Where the hero stands, clear of the level's enemies.
    Point3<float> HeroSpotGet() const { return SpritePlace::PositionGet(player.sprite); }
    // An effect without a sprite or a template name gives "", since building a std::string from a
    // null pointer is undefined; the comparison then fails as an ordinary test failure.
    static std::string TemplateNameGet(const PopEffect* effect)
    {
        return effect->sprite && effect->sprite->templateName ? effect->sprite->templateName : "";
    }
};

// Two passes over the same overlap differ only in the bubble's upward velocity: at 1.0 nothing is
// trapped, at 0.99 the enemy is. This pins the limit between the two values.
TEST_F(CollisionsTest, OnlyABubbleStillDriftingTrapsAndAtMostOneEnemy)
{
    GameStart(3);
    PlayReach();
    ASSERT_GE(game.enemies.size(), 1u);
    Enemy* enemy = game.enemies.front();
    const Point3<float> at = SpritePlace::PositionGet(enemy->sprite);
    // At scale 0 the bubble is not full-grown, so this also shows that trapping, unlike popping,
    // does not wait for the growth.
    Bubble* bubble = BubbleAt(at, 0.0f);
    bubble->velocity = Point3<float>(0.0f, 1.0f, 0.0f);
    game.ProcessCollisions();
    EXPECT_FALSE(enemy->trapped) << "a rising bubble traps nothing";
    bubble->velocity = Point3<float>(0.0f, 0.99f, 0.0f);
    game.ProcessCollisions();
    ASSERT_TRUE(enemy->trapped);
    EXPECT_EQ(bubble->enemy, enemy);
    // The catch leaves the bubble with a life time of 0 and the ending velocity in place of the
    // 0.99 set above.
    EXPECT_EQ(bubble->lifeTime, 0u);
    EXPECT_EQ(bubble->velocity, game.BUBBLE_ENDING_VELOCITY);
    EXPECT_FALSE(enemy->grounded);
    EXPECT_EQ(LabelTextGet("MainGame.EnemiesPanel.EnemiesText"), std::to_string(game.enemies.size()))
        << "a trapped enemy still counts";
}

// The same bubble stands on the hero in both passes; only its scale changes, from 0.5, where it
// stays, to 1.0, where it pops.
TEST_F(CollisionsTest, AGrowingBubbleCannotBePoppedAndAnEmptyOnePopsForNothing)
{
    GameStart(3);
    PlayReach();
    const int score = player.ScoreGet();
    Bubble* bubble = BubbleAt(HeroSpotGet(), 0.5f);
    game.ProcessCollisions();
    EXPECT_TRUE(bubble->active);
    EXPECT_TRUE(game.popEffects.empty());
    bubble->scale = 1.0f;
    game.ProcessCollisions();
    EXPECT_FALSE(bubble->active);
    // The popped bubble has left the active ones, and the pool's counts must still add up.
    EXPECT_TRUE(game.bubbles.CountsCheck());
    ASSERT_EQ(game.popEffects.size(), 1u);
    EXPECT_EQ(TemplateNameGet(game.popEffects[0]), "Bonus0");
    EXPECT_EQ(game.popEffects[0]->points, 0);
    EXPECT_EQ(player.ScoreGet(), score);
    EXPECT_TRUE(game.fruits.empty());
}

TEST_F(CollisionsTest, APoppedEnemyBecomesItsPointsAndAFruitAndIsNotFreed)
{
    GameStart(3);
    PlayReach();
    Enemy* enemy = game.enemies.front();
    // The points and the number of enemies are read before the pass, which takes the enemy out of
    // the game's list. A value of 100 in skills[3], for example, would call for the template
    // "Bonus100" and a score of 100.
    const int points = enemy->sprite->skills[3];
    const size_t count = game.enemies.size();
    Bubble* bubble = BubbleAt(HeroSpotGet(), 1.0f);
    // The enemy is put into the bubble directly, so no trapping pass is needed first.
    bubble->EnemySet(enemy);
    game.ProcessCollisions();
    EXPECT_FALSE(bubble->active);
    EXPECT_EQ(bubble->enemy, nullptr);
    EXPECT_EQ(game.enemies.size(), count - 1);
    EXPECT_EQ(game.fruits.size(), 1u);
    ASSERT_EQ(game.popEffects.size(), 1u);
    EXPECT_EQ(TemplateNameGet(game.popEffects[0]), "Bonus" + std::to_string(points));
    EXPECT_EQ(player.ScoreGet(), points);
    EXPECT_EQ(LabelTextGet("MainGame.EnemiesPanel.EnemiesText"), std::to_string(count - 1));
}

TEST_F(CollisionsTest, ARestingFruitIsCollectedForItsPoints)
{
    GameStart(3);
    PlayReach();
    Fruit* fruit = new Fruit;
    fruit->Init(HeroSpotGet());
    // From here the game's list holds the fruit, and the test does not delete it.
    game.fruits.push_back(fruit);
    // An ended transition together with the full count of bounces leaves no hop to make, so the
    // single Update below turns the fruit collectable.
    fruit->transition.FinishedSet();
    fruit->bounces = game.FRUIT_BOUNCE_COUNT;
    SpritePlace::PositionSet(fruit->sprite, HeroSpotGet());
    const int points = fruit->sprite->skills[0];
    fruit->Update(10);
    ASSERT_TRUE(fruit->CollectableCheck());
    // Counted before the pass, because collecting the fruit must add exactly one particle effect.
    const int effects = VornManagerOpenGL::instance.particleEffects.SizeGet();
    game.ProcessCollisions();
    EXPECT_TRUE(game.fruits.empty());
    ASSERT_EQ(game.popEffects.size(), 1u);
    EXPECT_EQ(game.popEffects[0]->points, points);
    EXPECT_EQ(player.ScoreGet(), points);
    EXPECT_EQ(VornManagerOpenGL::instance.particleEffects.SizeGet(), effects + 1);
}

TEST_F(CollisionsTest, ThePopEffectRisesFadesAndEnds)
{
    GameStart(3);
    PlayReach();
    PopEffect* effect = new PopEffect;
    // Points of -1 have no bonus sprite of their own: the effect takes one of the fallback
    // templates, and the score stays at 0.
    effect->Init(HeroSpotGet(), -1);
    game.popEffects.push_back(effect);
    EXPECT_GE(effect->sprite->templateNumber, PopEffect::FALLBACK_FIRST);
    EXPECT_LT(effect->sprite->templateNumber, PopEffect::FALLBACK_FIRST + PopEffect::FALLBACK_COUNT);
    EXPECT_EQ(player.ScoreGet(), 0) << "no points below 0";
    const float y0 = SpritePlace::PositionGet(effect->sprite).y;
    game.PopEffectsUpdate(game.POP_EFFECT_DURATION / 2);
    // Half the duration leaves half of the full alpha: 255 / 2 = 127.5, hence 127 with a tolerance
    // of 1.
    EXPECT_NEAR(effect->color.alpha, 127, 1);
    EXPECT_GT(SpritePlace::PositionGet(effect->sprite).y, y0);
    // This brings the effect to one and a half durations, past its end, so it leaves the list. The
    // sprite must not be read after this call.
    game.PopEffectsUpdate(game.POP_EFFECT_DURATION);
    EXPECT_TRUE(game.popEffects.empty());
}

TEST_F(CollisionsTest, TheLastEnemyPoppedInTheSliceOfADeathStillClearsTheLevel)
{
    GameStart(3);
    PlayReach();
    // The level's enemies are cut down to one before the devil is spawned: the loop removes from
    // the back, where the devil would be.
    while (game.enemies.size() > 1)
    {
        game.enemies.back()->Deinit();
        delete game.enemies.back();
        game.enemies.pop_back();
    }
    Enemy* last = game.enemies.front();
    game.DiabloSpawn();
    Enemy* devil = game.enemies.back();
    // Without its inactive time the devil is deadly at once, so the death falls in the one slice
    // run below.
    devil->inactiveTime = 0;
    SpritePlace::PositionSet(devil->sprite, HeroSpotGet());
    Bubble* bubble = BubbleAt(HeroSpotGet(), 1.0f);
    bubble->EnemySet(last);
    Frame(10);
    EXPECT_EQ(player.lives, 2) << "the devil killed the hero";
    EXPECT_EQ(player.state, Player::PLAYER_DYING);
    // Both happen in that slice: the hero is dying, yet the game's state is the cleared level and
    // not the death.
    EXPECT_EQ(game.state, MainGame::STATE_ENEMIES_CLEARED);
    EXPECT_TRUE(game.enemies.empty()) << "the devils went with the level's last enemy";
}
} // namespace
