// The bonuses on the real data: drops, the fall with its bounces, the glow and the fade, every
// kind's effect, and what a lost life brings back.
#include "UmbrithTestSupport.h"

#include "Bonus.h"
#include "EffectDocument.h"
#include "HeapID.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornSprite.h"

#include <map>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
VornManagerOpenGL& World()
{
    return VornManagerOpenGL::instance;
}

// Drives the real game's bonuses by hand: tests start a level, call Update, ProcessCollisions or
// BonusApply directly, and run whole frames only where the screen or the world has to act.
// EffectsReset and EffectSeen belong together: the first sets the values that the second compares
// with.
class BonusTest : public UmbrithFixture
{
protected:
    // The seed matters to the tests that count random draws; they pass their own, so that their
    // tallies repeat from run to run.
    void PlayOnStart(unsigned seed = 1)
    {
        GameStart(seed);
        PlayReach();
    }
    // A bonus of the kind, or null.
    Bonus* BonusOf(int kind) const
    {
        // A used-up bonus has lost its sprite but stays in the list until the screen's next
        // update, so the null check is needed when kinds are collected one after another without a
        // frame between.
        for (Bonus* bonus : game.bonuses)
        {
            if (bonus->sprite && bonus->sprite->templateNumber == kind)
            {
                return bonus;
            }
        }
        return nullptr;
    }
    // The bonus dropped and updated by step until it has landed; false after the bound.
    bool Land(Bonus* bonus, unsigned step = 10)
    {
        bonus->ActivatedSet();
        // The loop ends on the step that lands, so none of the time on the ground has passed when
        // this returns. The bound is 10000 steps, 100 seconds of falling at the default step.
        for (int i = 0; i < 10000 && !bonus->landed; i++)
        {
            bonus->Update(step);
        }
        return bonus->landed;
    }
    // Everything a bonus changes put back to a level's start.
    void EffectsReset()
    {
        // EffectSeen takes any other value than this one as a time bonus, so the two numbers must
        // stay the same.
        game.timeRemaining = 30000;
        game.trafficFactor = 1.0f;
        // Ends a freeze left by an earlier bonus, which EffectSeen would otherwise report a second
        // time.
        game.StateSet(MainGame::STATE_PLAY);
        player.speedFactor = 1.0f;
        player.rolling.score = 0;
        player.walkOnWater = false;
        // Silences earlier sounds, so that a later count of playing sounds holds only those of the
        // next bonus.
        SoundsStop();
    }
    // The kind whose effect shows after EffectsReset and one bonus (0 for none or several).
    int EffectSeen() const
    {
        // Gathers every effect found instead of stopping at the first: a bonus that also changed
        // something of another kind gives two entries, hence 0, and fails the comparison with its
        // kind.
        std::vector<int> seen;
        if (game.timeRemaining != 30000)
        {
            seen.push_back(MainGame::BONUS_KIND_TIME);
        }
        // Fast and slow change the same factor and are told apart by the side of 1 it lies on.
        if (player.speedFactor > 1.0f)
        {
            seen.push_back(MainGame::BONUS_KIND_FAST);
        }
        if (player.speedFactor < 1.0f)
        {
            seen.push_back(MainGame::BONUS_KIND_SLOW);
        }
        if (player.rolling.score != 0)
        {
            seen.push_back(MainGame::BONUS_KIND_POINTS);
        }
        if (game.state == MainGame::STATE_TRAFFIC_FROZEN)
        {
            seen.push_back(MainGame::BONUS_KIND_FREEZE);
        }
        if (game.trafficFactor != 1.0f)
        {
            seen.push_back(MainGame::BONUS_KIND_TRAFFIC);
        }
        if (player.walkOnWater)
        {
            seen.push_back(MainGame::BONUS_KIND_WALK_ON_WATER);
        }
        return seen.size() == 1 ? seen[0] : 0;
    }
};

TEST_F(BonusTest, LevelBonusesWaitHidden)
{
    PlayOnStart();
    // One waiting bonus for each of the eight kinds; the loop below finds them by kind number.
    ASSERT_EQ(game.bonuses.size(), 8u);
    for (int kind = MainGame::BONUS_KIND_TIME; kind <= MainGame::BONUS_KIND_WALK_ON_WATER; kind++)
    {
        Bonus* bonus = BonusOf(kind);
        ASSERT_NE(bonus, nullptr) << kind;
        EXPECT_FALSE(bonus->sprite->visible) << kind;
        EXPECT_FALSE(bonus->activated || bonus->landed || bonus->markedForDelete) << kind;
        EXPECT_EQ(bonus->bouncesLeft, game.BONUS_BOUNCE_COUNT);
        EXPECT_EQ(bonus->lifeRemaining, static_cast<int>(game.BONUS_LIVE_TIME));
    }
}

// A contact sends the bonus up with the bounces still left divided by the bounce count. With 3,
// the first leaves 2 (2/3), the second leaves 1 (1/3), and the third lands it. Counts of 1 and 0
// both land at the first contact.
TEST_F(BonusTest, BouncesBackAtShrinkingSharesOfTheImpactSpeed)
{
    struct Case
    {
        int bounceCount;
        // The share of the impact speed each contact but the last sends it back up with.
        std::vector<float> shares;
    };
    const Case cases[] = {
        {3, {2.0f / 3.0f, 1.0f / 3.0f}},
        {2, {0.5f}},
        {1, {}},
        {0, {}},
    };
    for (const Case& c : cases)
    {
        PlayOnStart();
        game.BONUS_BOUNCE_COUNT = c.bounceCount;
        Bonus* bonus = BonusOf(MainGame::BONUS_KIND_POINTS);
        // The bonus took its bounce count when the level was set up, so it has to be initialised
        // again to use the changed one.
        bonus->Init(bonus->sprite);
        bonus->ActivatedSet();
        // Looked up before the fall, for the height of the face the bonus has to come to rest on.
        const VornCubeCommon* cube = MainGame::CubeUnderGet(SpritePlace::PositionGet(bonus->sprite));
        ASSERT_NE(cube, nullptr);
        std::vector<float> shares;
        for (int i = 0; i < 10000 && !bonus->landed; i++)
        {
            const int left = bonus->bouncesLeft;
            // The speed at the contact is not kept, so it is worked out beforehand: the speed
            // before the step less gravity over 0.01 seconds. That figure must match the 10 ms
            // passed to Update.
            const float impact = bonus->velocityY - Bonus::GRAVITY * 0.01f;
            bonus->Update(10);
            // A drop in the bounces left marks a contact. The landing one is left out, as it sends
            // nothing back up.
            if (bonus->bouncesLeft < left && !bonus->landed)
            {
                EXPECT_GT(bonus->velocityY, 0.0f);
                shares.push_back(bonus->velocityY / -impact);
            }
        }
        ASSERT_TRUE(bonus->landed) << c.bounceCount;
        ASSERT_EQ(shares.size(), c.shares.size()) << c.bounceCount;
        for (size_t i = 0; i < shares.size(); i++)
        {
            EXPECT_NEAR(shares[i], c.shares[i], 1e-4f) << c.bounceCount << " contact " << i;
        }
        // Compared exactly: landing must put the bonus on the face itself, not wherever the last
        // step ended.
        EXPECT_EQ(SpritePlace::PositionGet(bonus->sprite).y, cube->FaceUpAltitudeGet());
        ASSERT_NE(bonus->effect, nullptr) << "no glow";
        EXPECT_EQ(World().particleEffects[World().particleEffects.SizeGet() - 1], bonus->effect);
        GameStop();
    }
}

TEST_F(BonusTest, ALandedBonusFadesOverItsLiveTimeThenGoes)
{
    PlayOnStart();
    // The steps below are worked out for 9000 ms; with another live time in the data their alphas
    // would not hold.
    ASSERT_EQ(game.BONUS_LIVE_TIME, 9000u);
    Bonus* bonus = BonusOf(MainGame::BONUS_KIND_TIME);
    ASSERT_TRUE(Land(bonus));
    // Both pointers are kept because the bonus drops its own when it is used up. The objects can
    // still be read until the next frame.
    VornSprite* sprite = bonus->sprite;
    VornParticleEffect* glow = bonus->effect;
    ASSERT_NE(glow, nullptr);
    struct Step
    {
        unsigned ms;
        int alpha;
    };
    // Alpha is 255 times the share of life left, cut to a whole number. The steps add up: after 1
    // ms 8999/9000 gives 254, after 2250 ms 3/4 gives 191, after 4500 ms a half gives 127, and
    // after 8999 ms the last millisecond gives 0 with the bonus still there.
    const Step steps[] = {{1, 254}, {2249, 191}, {2250, 127}, {4499, 0}};
    for (const Step& s : steps)
    {
        bonus->Update(s.ms);
        ASSERT_FALSE(bonus->markedForDelete) << s.ms;
        EXPECT_EQ(sprite->color.alpha, s.alpha) << s.ms;
    }
    // The 9000th millisecond uses the bonus up. Sprite and glow are let go at once, though their
    // deletion is left to the world.
    bonus->Update(1);
    EXPECT_TRUE(bonus->markedForDelete);
    EXPECT_EQ(bonus->sprite, nullptr);
    EXPECT_EQ(bonus->effect, nullptr);
    EXPECT_TRUE(sprite->removeRequested);
    EXPECT_FALSE(sprite->visible || sprite->canCollide);
    EXPECT_FALSE(glow->effect.EmissionActiveCheck());
    // The screen deletes it in its next update.
    Frame();
    EXPECT_EQ(game.bonuses.size(), 7u);
    for (Bonus* b : game.bonuses)
    {
        // The bonus is gone by now: its address may be compared but no longer followed.
        EXPECT_NE(b, bonus);
    }
}

TEST_F(BonusTest, AGlowWithoutEmittersStaysWithItsBonusUntilItIsUsedUp)
{
    // An idle-glow document with no emitters: the glow is finished from the start.
    MemoryFileManager files;
    files.files["Glow.json"] = "[]";
    JSONParser parser;
    JSONValue* empty = parser.Load("Glow", &files, HEAP_DEFAULT, HEAP_TEMP);
    ASSERT_NE(empty, nullptr);
    struct Case
    {
        const char* how;
        bool collected; // else it fades out
    } cases[] = {{"faded out", false}, {"collected", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.how);
        PlayOnStart();
        JSONValue* shipped = game.bonusIdleEffect;
        // Swapped in before the bonus lands, since landing is what creates the glow.
        game.bonusIdleEffect = empty;
        Bonus* bonus = BonusOf(MainGame::BONUS_KIND_POINTS);
        ASSERT_TRUE(Land(bonus));
        VornParticleEffect* glow = bonus->effect;
        ASSERT_NE(glow, nullptr);
        // The world keeps the finished glow while the bonus lies there.
        Frames(3);
        ASSERT_FALSE(bonus->markedForDelete);
        // Looked up by address in the world's list, as a glow deleted too early could not be read.
        EXPECT_GE(World().particleEffects.FindIndex(glow), 0) << "deleted under the bonus";
        if (c.collected)
        {
            SpritePlace::PositionSet(bonus->sprite, player.PositionGet());
            game.ProcessCollisions();
        }
        else
        {
            // A single step as long as the whole live time fades the bonus out at once.
            bonus->Update(game.BONUS_LIVE_TIME);
        }
        EXPECT_TRUE(bonus->markedForDelete);
        EXPECT_EQ(bonus->effect, nullptr);
        // Used up, the glow is the world's again, which deletes it.
        Frame();
        EXPECT_LT(World().particleEffects.FindIndex(glow), 0) << "a finished glow left in the world";
        // The empty document has to be out of the game before it stops, because the test frees it
        // after both cases.
        game.bonusIdleEffect = shipped;
        GameStop();
    }
    EffectDocument::Free(empty);
}

TEST_F(BonusTest, NoLiveTimeUsesABonusUpAsItLands)
{
    PlayOnStart();
    game.BONUS_LIVE_TIME = 0;
    Bonus* bonus = BonusOf(MainGame::BONUS_KIND_FAST);
    bonus->Init(bonus->sprite);
    // Taken before the fall, as the bonus no longer has its sprite once it is used up.
    VornSprite* sprite = bonus->sprite;
    ASSERT_TRUE(Land(bonus));
    EXPECT_TRUE(bonus->markedForDelete);
    EXPECT_TRUE(sprite->removeRequested);
}

TEST_F(BonusTest, EveryKindTakesEffectWithItsSound)
{
    struct Case
    {
        int kind;
        MainGame::SoundId sound;
    };
    const Case cases[] = {
        {MainGame::BONUS_KIND_TIME, MainGame::SOUND_BONUS_GOOD},
        {MainGame::BONUS_KIND_FAST, MainGame::SOUND_BONUS_GOOD},
        {MainGame::BONUS_KIND_SLOW, MainGame::SOUND_BONUS_BAD},
        {MainGame::BONUS_KIND_POINTS, MainGame::SOUND_BONUS_GOOD},
        {MainGame::BONUS_KIND_FREEZE, MainGame::SOUND_BONUS_GOOD},
        {MainGame::BONUS_KIND_TRAFFIC, MainGame::SOUND_BONUS_BAD},
        {MainGame::BONUS_KIND_WALK_ON_WATER, MainGame::SOUND_BONUS_GOOD},
    };
    PlayOnStart();
    for (const Case& c : cases)
    {
        EffectsReset();
        Bonus* bonus = BonusOf(c.kind);
        ASSERT_NE(bonus, nullptr) << c.kind;
        VornSprite* sprite = bonus->sprite;
        // Activated but never landed: a bonus can be collected in mid-fall. It has no glow yet, so
        // the one effect added below is the collect effect.
        bonus->ActivatedSet();
        SpritePlace::PositionSet(sprite, player.PositionGet());
        const int effects = World().particleEffects.SizeGet();
        game.ProcessCollisions();
        EXPECT_EQ(EffectSeen(), c.kind) << c.kind;
        EXPECT_EQ(Playing(c.sound), 1) << c.kind;
        EXPECT_TRUE(bonus->markedForDelete) << c.kind;
        EXPECT_TRUE(sprite->removeRequested) << c.kind;
        EXPECT_EQ(World().particleEffects.SizeGet(), effects + 1) << "no collect effect for " << c.kind;
    }
    // The amounts.
    EffectsReset();
    game.BonusApply(MainGame::BONUS_KIND_TIME);
    EXPECT_EQ(game.timeRemaining, 30000u + static_cast<unsigned>(game.BONUS_TIME));
    game.BonusApply(MainGame::BONUS_KIND_POINTS);
    EXPECT_EQ(player.rolling.score, game.BONUS_POINTS);
}

TEST_F(BonusTest, FactorsAreSetNotMultiplied)
{
    PlayOnStart();
    EffectsReset();
    game.BonusApply(MainGame::BONUS_KIND_FAST);
    game.BonusApply(MainGame::BONUS_KIND_SLOW);
    // Multiplied factors would give the product of up and down here, and the traffic factor
    // squared after two traffic bonuses below.
    EXPECT_EQ(player.speedFactor, game.BONUS_SPEED_DOWN_FACTOR);
    game.BonusApply(MainGame::BONUS_KIND_FAST);
    EXPECT_EQ(player.speedFactor, game.BONUS_SPEED_UP_FACTOR);
    game.BonusApply(MainGame::BONUS_KIND_TRAFFIC);
    game.BonusApply(MainGame::BONUS_KIND_TRAFFIC);
    EXPECT_EQ(game.trafficFactor, game.BONUS_TRAFFIC_FACTOR);
    // A freeze during a freeze starts its time again.
    game.BonusApply(MainGame::BONUS_KIND_FREEZE);
    Frames(100);
    ASSERT_EQ(game.state, MainGame::STATE_TRAFFIC_FROZEN);
    // 100 frames of 16 ms each.
    EXPECT_EQ(game.stateTime, 1600u);
    game.BonusApply(MainGame::BONUS_KIND_FREEZE);
    EXPECT_EQ(game.stateTime, 0u);
    // Another 3200 ms, which would be 4800 ms had the second freeze not set the time back to 0.
    Frames(200);
    EXPECT_EQ(game.state, MainGame::STATE_TRAFFIC_FROZEN);
}

TEST_F(BonusTest, TheSurpriseGivesEachOtherKindAlike)
{
    PlayOnStart(7);
    std::map<int, int> counts;
    const int draws = 1400;
    for (int i = 0; i < draws; i++)
    {
        EffectsReset();
        game.BonusApply(MainGame::BONUS_KIND_SURPRISE);
        // A draw that showed no effect or several is counted under 0, which must not turn up.
        counts[EffectSeen()]++;
    }
    // Seven kinds, a seventh each; the surprise itself never (it walks on water).
    EXPECT_EQ(counts.size(), 7u);
    EXPECT_EQ(counts.count(0), 0u);
    EXPECT_EQ(counts.count(MainGame::BONUS_KIND_SURPRISE), 0u);
    for (const auto& entry : counts)
    {
        // 1400 draws make 200 for each kind, so 150 to 250 pass.
        EXPECT_NEAR(entry.second, draws / 7, 50) << entry.first;
    }
}

TEST_F(BonusTest, DropsComeEveryDropTimeAndPickEachWaitingBonusAlike)
{
    PlayOnStart(3);
    // Every drop that falls due now happens, which leaves only the choice of the bonus to chance.
    game.BONUS_DROP_CHANCE = 100;
    game.bonusDropTimer = 0;
    // Below the drop time nothing drops; a long frame drops one and keeps the rest of its time.
    game.BonusDropUpdate(game.BONUS_DROP_TIME - 1);
    for (Bonus* bonus : game.bonuses)
    {
        EXPECT_FALSE(bonus->activated);
    }
    // The timer already stands one short of the drop time, so this brings it to exactly two drop
    // times. One is spent on a single drop and the other stays: with a drop time of 1000, 999 +
    // 1001 - 1000 = 1000.
    game.BonusDropUpdate(game.BONUS_DROP_TIME + 1);
    EXPECT_EQ(game.bonusDropTimer, game.BONUS_DROP_TIME);
    int dropped = 0;
    for (Bonus* bonus : game.bonuses)
    {
        dropped += bonus->activated ? 1 : 0;
        EXPECT_EQ(bonus->sprite->visible, bonus->activated);
    }
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(Playing(MainGame::SOUND_BONUS_SPAWN), 1);
    // Each waiting bonus alike: drop one, then put it back to wait.
    std::vector<int> counts(game.bonuses.size());
    const int drops = 1600;
    for (int i = 0; i < drops; i++)
    {
        for (Bonus* bonus : game.bonuses)
        {
            // Clearing this flag is enough to make a bonus eligible again; its sprite stays where
            // it is.
            bonus->activated = false;
        }
        game.bonusDropTimer = 0;
        game.BonusDropUpdate(game.BONUS_DROP_TIME);
        for (size_t k = 0; k < game.bonuses.size(); k++)
        {
            counts[k] += game.bonuses[k]->activated ? 1 : 0;
        }
    }
    for (size_t k = 0; k < counts.size(); k++)
    {
        // 1600 drops over eight bonuses make 200 each, so 140 to 260 pass.
        EXPECT_NEAR(counts[k], drops / 8, 60) << k;
    }
    // With none waiting nothing drops and the time still passes.
    SoundsStop();
    for (Bonus* bonus : game.bonuses)
    {
        bonus->activated = true;
    }
    game.bonusDropTimer = 0;
    game.BonusDropUpdate(game.BONUS_DROP_TIME);
    // The timer gives up its drop time even though nothing could drop; otherwise the drops missed
    // would pile up.
    EXPECT_EQ(game.bonusDropTimer, 0u);
    EXPECT_EQ(Playing(MainGame::SOUND_BONUS_SPAWN), 0);
}

TEST_F(BonusTest, ALostLifeBringsTheCollectedBonusesBackAndEndsTheirEffects)
{
    PlayOnStart();
    for (int kind :
         {MainGame::BONUS_KIND_WALK_ON_WATER, MainGame::BONUS_KIND_TRAFFIC, MainGame::BONUS_KIND_FAST})
    {
        Bonus* bonus = BonusOf(kind);
        bonus->ActivatedSet();
        // All three lie on the player together, so the single collision pass below collects them
        // all.
        SpritePlace::PositionSet(bonus->sprite, player.PositionGet());
    }
    game.ProcessCollisions();
    ASSERT_TRUE(player.walkOnWater);
    // Standing on water with the bonus drowns nobody.
    int column, row;
    CellFind(MainGame::CUBE_WATER, &column, &row);
    // Without a water cell in the level the check below would prove nothing.
    ASSERT_GE(column, 0);
    PlayerPut(column, row);
    Frames(30);
    EXPECT_EQ(player.lives, 3);
    EXPECT_EQ(game.state, MainGame::STATE_PLAY);
    // Read just before the death: the timer must neither run while the life is being lost nor be
    // reset with the level.
    const unsigned dropTimer = game.bonusDropTimer;
    // A life lost: the level again, its bonuses waiting, the effects gone.
    player.Die();
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_FLY_IN; }));
    // Eight again, the three collected ones included.
    EXPECT_EQ(game.bonuses.size(), 8u);
    for (Bonus* bonus : game.bonuses)
    {
        EXPECT_FALSE(bonus->activated);
        EXPECT_FALSE(bonus->sprite->visible);
    }
    EXPECT_FALSE(player.walkOnWater);
    EXPECT_EQ(player.speedFactor, 1.0f);
    EXPECT_EQ(game.trafficFactor, 1.0f);
    // The drop timer carries over.
    EXPECT_EQ(game.bonusDropTimer, dropTimer);
}
} // namespace
