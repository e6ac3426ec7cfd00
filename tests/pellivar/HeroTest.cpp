// Pellivar's hero and its bubbles on the real data (level 1: a floor of cubes at altitude 0 in
// the front row, platforms behind it, walls at both ends), seeded, keys injected, nothing drawn:
// the refused jumps, the fall cap, steps refused over gaps and into neighbours, the push-out from
// walls, the mirrored bubble, its altitude cap, its flashing and end, and the bubble interval.
#include "Bubble.h"
#include "Enemy.h"
#include "PellivarTestSupport.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// The front row of the grid; row 3, one less, lies behind it and holds the wall in the push-out
// test.
const int HERO_FLOOR_ROW = 4;
const int HERO_FLOOR_NUMBER = 20;

class HeroTest : public PellivarFixture
{
protected:
    // Playing, the level's enemies gone (the fruit time, in which the hero still plays).
    void QuietPlayReach()
    {
        GameStart(3);
        PlayReach();
        EnemiesClear();
    }
    // The x is in world units, so the tests compare it with level positions passed through
    // CaveXGet.
    float HeroXGet() const { return SpritePlace::PositionGet(player.sprite).x; }
    // The bubble blown last.
    Bubble* LastBlownGet() const
    {
        // Relies on the pool adding a newly blown bubble at the end of its active list. With none
        // active it gives nullptr, so callers assert before using it.
        return game.bubbles.ActiveGet().empty() ? nullptr : game.bubbles.ActiveGet().back();
    }
};

TEST_F(HeroTest, AJumpInTheAirOrWhileRisingFastDoesNothing)
{
    QuietPlayReach();
    const Point3<float> floor = CellStandPointGet(CaveColumnGet(5), HERO_FLOOR_ROW);
    // Each HeroPlace also clears the vertical speed: the 0 expected at the end would otherwise be
    // the RISING_FAST left by the case before.
    HeroPlace(floor);
    player.Jump();
    EXPECT_EQ(player.velocityY, game.PLAYER_JUMP_VELOCITY);
    HeroPlace(floor);
    // The limit itself already refuses the jump, even with the floor underfoot.
    player.velocityY = Player::RISING_FAST;
    player.Jump();
    EXPECT_EQ(player.velocityY, Player::RISING_FAST);
    HeroPlace(floor + Point3<float>(0.0f, 30.0f, 0.0f));
    player.Jump();
    EXPECT_EQ(player.velocityY, 0.0f);
}

TEST_F(HeroTest, TheFallNeverExceedsItsCap)
{
    QuietPlayReach();
    HeroPlace(CellStandPointGet(CaveColumnGet(10), HERO_FLOOR_ROW) + Point3<float>(0.0f, 400.0f, 0.0f));
    float slowest = 0.0f;
    for (int i = 0; i < 200 && !player.GroundedCheck(); ++i)
    {
        Frame(10);
        // Falling is negative, so the minimum kept here is the fastest fall seen, whatever the
        // variable's name suggests.
        slowest = std::min(slowest, player.velocityY);
        ASSERT_GE(player.velocityY, -game.FALL_VELOCITY_MAX);
    }
    // The check inside the loop would also pass for a short fall; only this equality shows that
    // the cap was reached and held exactly.
    EXPECT_EQ(slowest, -game.FALL_VELOCITY_MAX) << "it fell long enough to reach the cap";
}

TEST_F(HeroTest, NoStepOverAGapOrIntoANeighbourItsHalfWidthReaches)
{
    struct Case
    {
        const char* what;
        // The next floor cell's altitude and Number, or no cube.
        bool cube;
        float altitude;
        int number;
        // Both bounds are exclusive. With cubes 32 wide, column 6 begins at 192 and the hero
        // starts at 176, the middle of column 5. A raised step stops his box, so his centre halts
        // at 192 - 9 = 183; a gap or a pass-through step lets the centre come close to 192.
        float leastX, mostX;
    } cases[] = {
        // Stopped where its collision box (9 units each side) meets the step.
        {"a gap", false, 0.0f, 0, 188.0f, 192.0f},
        {"a step", true, 20.0f, HERO_FLOOR_NUMBER, 178.0f, 183.01f},
        {"a pass-through step", true, 20.0f, MainGame::CUBE_PASS_THROUGH, 188.0f, 192.0f},
    };
    for (const Case& c : cases)
    {
        QuietPlayReach();
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        // The world's cubes are stored row by row, so the index is the column plus the row times
        // the world's width.
        const int next = CaveColumnGet(6) + HERO_FLOOR_ROW * static_cast<int>(world.worldSizeInCubes.x);
        if (c.cube)
        {
            CubeFlatSet(CaveColumnGet(6), HERO_FLOOR_ROW, c.altitude, c.number);
        }
        else
        {
            VornCubeOpenGL* gone = world.cubes[next];
            // The game's list and the world's grid both point to this cube. It leaves the list
            // before it is deleted, and its grid slot is nulled after, so neither keeps a dangling
            // pointer.
            game.cubes.erase(std::remove(game.cubes.begin(), game.cubes.end(), gone), game.cubes.end());
            gone->Deinit();
            delete gone;
            world.cubes[next] = nullptr;
        }
        HeroPlace(CellStandPointGet(CaveColumnGet(5), HERO_FLOOR_ROW));
        Frames(40, 10, {KEY_RIGHT});
        EXPECT_GT(HeroXGet(), CaveXGet(c.leastX)) << c.what;
        EXPECT_LT(HeroXGet(), CaveXGet(c.mostX)) << c.what;
        // Each case changes the level's cubes, so the next one starts a game of its own.
        GameStop();
    }
}

TEST_F(HeroTest, AWallPushesTheHeroAwayFromItsCentreWithinTheBoxButNotTheWallBehind)
{
    struct Case
    {
        float x;
        int wallColumn;
        float boxMinX;
        // The shift expected after one slice. With cubes 32 wide, column 5 spans 160 to 192: at
        // 155 the hero's box reaches 164 and he is pushed left, at 196 it reaches back to 187 and
        // he is pushed right. A wall in column 4 is straight behind him and does not push. With
        // the level's edge at 154.5, the push to 153.96 would leave the box, so he stays.
        float dx;
    } cases[] = {{155.0f, 5, 0.0f, -1.04f},
                 {196.0f, 5, 0.0f, 1.04f},
                 {155.0f, 4, 0.0f, 0.0f},
                 {155.0f, 5, 154.5f, 0.0f}};
    for (const Case& c : cases)
    {
        QuietPlayReach();
        CubeFlatSet(CaveColumnGet(c.wallColumn), HERO_FLOOR_ROW - 1, 100.0f, MainGame::CUBE_WALL);
        // Zero stands for the level's own left limit, left as it is.
        if (c.boxMinX != 0.0f)
        {
            game.levelMinX = CaveXGet(c.boxMinX);
        }
        // Near the back of the floor cell, reaching into the row behind.
        HeroPlace(Point3<float>(CaveXGet(c.x), 0.0f, 130.0f));
        Frame(10);
        EXPECT_NEAR(HeroXGet(), CaveXGet(c.x) + c.dx, 0.001f)
            << "x " << c.x << ", wall in column " << c.wallColumn;
        GameStop();
    }
}

TEST_F(HeroTest, FacingLeftMirrorsTheSpawnOffsetAndBothVelocities)
{
    QuietPlayReach();
    // An end velocity with an x other than 0 is needed here, since a mirrored 0 would look the
    // same on both sides.
    game.BUBBLE_ENDING_VELOCITY = Point3<float>(5.0f, 10.0f, 0.0f);
    const Point3<float> s = game.BUBBLE_STARTING_VELOCITY;
    for (bool left : {false, true})
    {
        const float side = left ? -1.0f : 1.0f;
        player.facingLeft = left;
        // Fire does not look at the bubble interval, so it can be called twice in a row.
        player.Fire();
        Bubble* bubble = LastBlownGet();
        ASSERT_NE(bubble, nullptr);
        const Point3<float> offset = game.PLAYER_SHOOT_BUBBLE_OFFSET;
        EXPECT_EQ(SpritePlace::PositionGet(bubble->sprite),
                  SpritePlace::PositionGet(player.sprite) +
                      Point3<float>(side * offset.x, offset.y, offset.z));
        EXPECT_EQ(bubble->velocityTransition.beginValue.x, side * s.x);
        EXPECT_EQ(bubble->velocityTransition.endValue.x, side * 5.0f);
        // The control point's x runs against the flight: a starting x of 170 gives -34 facing
        // right and 34 facing left.
        EXPECT_EQ(bubble->velocityTransition.control, Point3<float>(side * s.x / -5.0f, 5.0f, 0.0f));
        EXPECT_EQ(bubble->velocityTransition.end, game.BUBBLE_LIFE_DURATION / 3);
        EXPECT_EQ(bubble->sprite->size.x, bubble->baseWidth * Bubble::START_SCALE) << "blown at 1 %";
    }
}

TEST_F(HeroTest, ABubbleRisesNoHigherThanTheCapAndWaitsThere)
{
    QuietPlayReach();
    player.Fire();
    Bubble* bubble = LastBlownGet();
    ASSERT_NE(bubble, nullptr);
    // The transition is ended first so that it does not replace the velocity set next.
    bubble->velocityTransition.FinishedSet();
    // Fast enough to pass the cap in the first slice; the further slices show that the bubble
    // stays there.
    bubble->velocity = Point3<float>(0.0f, 50000.0f, 0.0f);
    const float cap = game.levelMaxY + game.BUBBLE_MAX_ALTITUDE_OFFSET;
    for (int i = 0; i < 3; ++i)
    {
        bubble->Update(10);
        const Point3<float> p = SpritePlace::PositionGet(bubble->sprite);
        EXPECT_EQ(p.y, cap);
        EXPECT_EQ(p.z, game.PlatformDepthGet(cap));
    }
}

TEST_F(HeroTest, TheFirstSliceOfPlayBlowsABubbleAndTheNextComesStrictlyAfterTheInterval)
{
    GameStart(3);
    PlayReach();
    Frame(10, {KEY_ACTION});
    EXPECT_EQ(game.bubbles.ActiveGet().size(), 1u);
    Frame(10);
    // The slice adds its 10 before the comparison: this start gives exactly the interval and is
    // refused, while the later start at 9 below gives one more and blows.
    player.bubbleTime = game.PLAYER_BUBBLE_INTERVAL - 10;
    Frame(10, {KEY_ACTION});
    EXPECT_EQ(game.bubbles.ActiveGet().size(), 1u) << "exactly the interval is not enough";
    Frame(10);
    player.bubbleTime = game.PLAYER_BUBBLE_INTERVAL - 9;
    Frame(10, {KEY_ACTION});
    EXPECT_EQ(game.bubbles.ActiveGet().size(), 2u);
    EXPECT_EQ(player.bubbleTime, 0u);
}

TEST_F(HeroTest, EveryBubbleBlownTheActionKeyDoesNothing)
{
    QuietPlayReach();
    for (int i = 0; i < game.BUBBLE_POOL_SIZE; ++i)
    {
        player.Fire();
    }
    ASSERT_TRUE(game.bubbles.FreeGet().empty());
    // An arbitrary mark: a Fire that blew a bubble would have set it back to 0.
    player.bubbleTime = 12345;
    player.Fire();
    EXPECT_EQ(player.bubbleTime, 12345u);
    EXPECT_TRUE(game.bubbles.CountsCheck());
}

TEST_F(HeroTest, ABubbleFlashesFromItsWarningTimeAndEndsAtItsLifeFreeingItsEnemy)
{
    GameStart(3);
    PlayReach();
    ASSERT_FALSE(game.enemies.empty());
    player.Fire();
    Bubble* bubble = LastBlownGet();
    ASSERT_NE(bubble, nullptr);
    const unsigned warning = game.BUBBLE_WARNING_TIME;
    // The first update brings the life to 10 before the warning, the second exactly to it, which
    // already counts as flashing.
    bubble->lifeTime = warning - 20;
    bubble->flashTime = game.BUBBLE_FLASH_INTERVAL;
    bubble->Update(10);
    EXPECT_EQ(bubble->flashTime, game.BUBBLE_FLASH_INTERVAL + 10) << "no flash before the warning";
    bubble->Update(10);
    EXPECT_EQ(bubble->flashTime, 0u) << "flashing from the warning time";
    Enemy* enemy = game.enemies.front();
    bubble->EnemySet(enemy);
    EXPECT_TRUE(enemy->trapped);
    EXPECT_EQ(bubble->lifeTime, 0u);
    EXPECT_EQ(bubble->velocity, game.BUBBLE_ENDING_VELOCITY);
    // Set after EnemySet, which restarts the life at 0. The next slice of 10 then reaches the full
    // life exactly, and that ends the bubble.
    bubble->lifeTime = game.BUBBLE_LIFE_DURATION - 10;
    // Run through the game rather than the bubble alone, because the pool's lists are checked
    // below as well.
    game.BubblesUpdate(10);
    EXPECT_FALSE(bubble->active);
    EXPECT_FALSE(bubble->sprite->visible);
    EXPECT_FALSE(enemy->trapped);
    EXPECT_EQ(bubble->enemy, nullptr);
    EXPECT_FALSE(enemy->grounded) << "freed, it falls";
    EXPECT_TRUE(game.bubbles.ActiveGet().empty());
    EXPECT_TRUE(game.bubbles.CountsCheck());
}

TEST_F(HeroTest, ABubbleGrowsFromOnePercentToFullSize)
{
    QuietPlayReach();
    player.Fire();
    Bubble* bubble = LastBlownGet();
    ASSERT_NE(bubble, nullptr);
    bubble->Update(10);
    EXPECT_FLOAT_EQ(bubble->scale, game.BUBBLE_SCALE_RATE * 10.0f);
    // The bound makes a bubble that stops growing fail the checks below instead of looping for
    // ever.
    for (int i = 0; i < 1000 && bubble->scale < 1.0f; ++i)
    {
        bubble->Update(10);
    }
    EXPECT_EQ(bubble->scale, 1.0f);
    EXPECT_EQ(bubble->sprite->size.x, bubble->baseWidth);
    EXPECT_EQ(bubble->sprite->size.y, bubble->baseHeight);
}
} // namespace
