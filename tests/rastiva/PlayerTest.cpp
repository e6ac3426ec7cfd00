// Rastiva's player on landscapes written by the tests, with the real data, seeded, keys and clock
// injected and nothing drawn: the keys' precedence, turning the short way, the hop's arc, what
// the body touches over its cell, the escape platform's ride and the body's height.
#include "RastivaTestSupport.h"
#include "SpriteAnimation.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <initializer_list>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Drives the player over small landscapes given as strings and reads the outcome from the shared
// game and player. SetUp brings the game to play; each test lays its landscape, sets keys,
// position or state, and runs whole frames or one step such as ProcessCollisions. A cell is three
// characters, addressed by column and row: with "   A01B01" as the second string the player stands
// at 1, 1 beside 2, 1.
class PlayerTest : public RastivaFixture
{
protected:
    void SetUp() override
    {
        RastivaFixture::SetUp();
        GameStart(12);
        PlayReach();
    }
    // The rotation frames shown while the player turns to direction d.
    std::vector<int> TurnRecord(Player::Direction d)
    {
        // Set by hand, so AnimationUpdate alone makes the turn. The frame shown before the first
        // step is not recorded.
        player.direction = d;
        std::vector<int> frames;
        // Direction d rests at frame 8 * d + 1 on a ring of 32: 1, 9, 17 or 25. The bound of 40 is
        // more than a full circle, so a turn that never arrives still ends, and the comparison of
        // the lists then fails.
        for (int i = 0; i < 40 && player.rotationFrame != 8 * d + 1; i++)
        {
            player.AnimationUpdate(game.PLAYER_ROTATION_DELAY);
            frames.push_back(player.rotationFrame);
        }
        return frames;
    }
    // Both ends are included and nothing wraps at 32. The steps must land exactly on the last
    // frame, since that is the only way out of the loop.
    static std::vector<int> Run(int from, int to, int step)
    {
        std::vector<int> frames;
        for (int f = from;; f += step)
        {
            frames.push_back(f);
            if (f == to)
            {
                return frames;
            }
        }
    }
};

// The pairs hold a horizontal key together with a vertical one, and the horizontal key wins; down
// and up are each tried alone.
TEST_F(PlayerTest, HeldKeysHopLeftBeforeRightBeforeDownBeforeUp)
{
    struct Case
    {
        std::vector<int> keys;
        Player::Direction direction;
    };
    const std::vector<Case> cases = {
        {{KEY_LEFT, KEY_UP}, Player::DIRECTION_LEFT},   {{KEY_LEFT, KEY_DOWN}, Player::DIRECTION_LEFT},
        {{KEY_RIGHT, KEY_UP}, Player::DIRECTION_RIGHT}, {{KEY_RIGHT, KEY_DOWN}, Player::DIRECTION_RIGHT},
        {{KEY_DOWN}, Player::DIRECTION_FRONT},          {{KEY_UP}, Player::DIRECTION_BACK},
    };
    for (const Case& c : cases)
    {
        LayoutSet({"", "   B01B01B01", "   B01A01B01", "   B01B01B01"});
        FrameKeys(16, c.keys);
        EXPECT_EQ(player.direction, c.direction);
        EXPECT_FALSE(player.movementTransition.FinishedCheck()) << "a hop started";
    }
}

// Each turn starts where the one before it ended, so the order of the checks matters. Opposite
// directions are 16 frames apart either way, and the lists fix which way is taken; front to right
// is the turn with a shorter way, 8 frames against 24.
TEST_F(PlayerTest, ATurnTakesTheShorterWayFrameByFrame)
{
    LayoutSet({"", "   A01B01"});
    EXPECT_EQ(player.rotationFrame, 1);
    std::vector<int> toBack = Run(32, 17, -1);
    EXPECT_EQ(TurnRecord(Player::DIRECTION_BACK), toBack) << "front to back passes frame 25";
    // Going up, the ring passes from 32 to 1, which Run can't express, so frame 1 is added by
    // hand.
    std::vector<int> toFront = Run(18, 32, 1);
    toFront.push_back(1);
    EXPECT_EQ(TurnRecord(Player::DIRECTION_FRONT), toFront);
    EXPECT_EQ(TurnRecord(Player::DIRECTION_RIGHT), Run(2, 9, 1));
    std::vector<int> rightToLeft = Run(8, 1, -1);
    for (int f : Run(32, 25, -1))
    {
        rightToLeft.push_back(f);
    }
    EXPECT_EQ(TurnRecord(Player::DIRECTION_LEFT), rightToLeft) << "right to left passes frame 1";
    std::vector<int> leftToRight = Run(26, 32, 1);
    for (int f : Run(1, 9, 1))
    {
        leftToRight.push_back(f);
    }
    EXPECT_EQ(TurnRecord(Player::DIRECTION_RIGHT), leftToRight) << "and back passes frame 1";
}

TEST_F(PlayerTest, AHopArcsFiveUnitsAboveTheHigherEndOntoTheNeighboursTop)
{
    LayoutSet({"", "   A01B03"});
    const Point3<float> target = CellTopGet(2, 1);
    Frame(16, {KEY_RIGHT});
    const TimedTransitionBezierQuadratic<Point3<float>>& hop = player.movementTransition;
    EXPECT_FLOAT_EQ(hop.endValue.y, target.y);
    EXPECT_FLOAT_EQ(hop.endValue.x, target.x);
    // The target is the higher end here. The five units belong to the control point, which a
    // quadratic Bezier curve is drawn towards without reaching it.
    EXPECT_FLOAT_EQ(hop.control.y, target.y + 5.0f);
    EXPECT_EQ(hop.end - hop.start, game.PLAYER_MOVEMENT_DURATION);
    EXPECT_FLOAT_EQ(game.lookAtTransition.endValue.y, target.y) << "the camera follows to the next cell";
    Until([this]() { return player.movementTransition.FinishedCheck(); });
    EXPECT_FLOAT_EQ(player.position.y, target.y);
    EXPECT_FLOAT_EQ(player.position.x, target.x);
}

// With the deadly sprite first, the pass ends before the hourglass is met and play goes on. With
// the hourglass first, the clock starts and the pass then ends at the deadly sprite. No life is
// lost in either order.
TEST_F(PlayerTest, ASpriteOverAnotherCellEndsTheCollisionPass)
{
    for (bool nextCellFirst : {true, false})
    {
        LayoutSet({"", "   A01B01"});
        // The player near its cell's right edge touches a sprite just over the edge.
        const float edge = CellTopGet(1, 1).x + VornManagerOpenGL::instance.cubeSizeInUnits.x / 2.0f;
        player.position.x = edge - 0.5f;
        // The position was written directly, so the player's sprites have to be brought to it
        // before the pass.
        player.SpritePositionUpdate();
        const Point3<float> over(edge + 0.5f, player.position.y, player.position.z);
        const Point3<float> same(edge - 1.0f, player.position.y, player.position.z);
        VornSprite* first =
            SpritePlace::Create(nextCellFirst ? MainGame::NUMBER_DEADLY_1 : MainGame::NUMBER_HOURGLASS);
        SpritePlace::PositionSet(first, nextCellFirst ? over : same);
        VornSprite* second =
            SpritePlace::Create(nextCellFirst ? MainGame::NUMBER_HOURGLASS : MainGame::NUMBER_DEADLY_1);
        SpritePlace::PositionSet(second, nextCellFirst ? same : over);
        game.ProcessCollisions();
        EXPECT_EQ(player.lives, 3) << nextCellFirst;
        EXPECT_EQ(game.state, nextCellFirst ? MainGame::STATE_PLAY : MainGame::STATE_CLOCK);
        game.StateSet(MainGame::STATE_PLAY);
    }
}

TEST_F(PlayerTest, WhatTheBodyTouchesDependsOnTheClock)
{
    struct Case
    {
        int number;
        bool clock;
        MainGame::State state;
        int lives;
        bool eatSound;
    };
    const std::vector<Case> cases = {
        {MainGame::NUMBER_DEADLY_1, false, MainGame::STATE_KILLED, 2, false},
        {MainGame::NUMBER_DEADLY_2, false, MainGame::STATE_KILLED, 2, false},
        {MainGame::NUMBER_DEADLY_3, false, MainGame::STATE_KILLED, 2, false},
        {MainGame::NUMBER_DEADLY_1, true, MainGame::STATE_CLOCK, 3, true},
        {MainGame::NUMBER_DEADLY_3, true, MainGame::STATE_CLOCK, 3, true},
        {MainGame::NUMBER_RED_ENEMY, false, MainGame::STATE_PLAY, 3, true},
        {MainGame::NUMBER_RED_ENEMY, true, MainGame::STATE_CLOCK, 3, true},
        {MainGame::NUMBER_HOURGLASS, false, MainGame::STATE_CLOCK, 3, false},
        {MainGame::NUMBER_HOURGLASS, true, MainGame::STATE_CLOCK, 3, false},
    };
    for (const Case& c : cases)
    {
        LayoutSet({"", "   A01B01"});
        player.lives = 3;
        if (c.clock)
        {
            game.StateSet(MainGame::STATE_CLOCK);
        }
        // A sound still playing from an earlier row would be counted below.
        SoundsStop();
        game.clockTime = 100;
        SpriteOn(c.number, 1, 1);
        game.ProcessCollisions();
        EXPECT_EQ(game.state, c.state) << c.number << " " << c.clock;
        EXPECT_EQ(player.lives, c.lives) << c.number << " " << c.clock;
        EXPECT_EQ(Playing(MainGame::SOUND_EAT_RED_ENEMY), c.eatSound ? 1 : 0) << c.number << " " << c.clock;
        if (c.state == MainGame::STATE_CLOCK && c.number == MainGame::NUMBER_HOURGLASS)
        {
            EXPECT_EQ(game.clockTime, MainGame::CLOCK_DURATION) << "an hourglass starts the clock afresh";
        }
    }
}

// The first touch takes a life and sets the killed state, and the second takes nothing more: three
// lives become two.
TEST_F(PlayerTest, TwoDeadlyTouchesInOnePassCostOneLife)
{
    LayoutSet({"", "   A01B01"});
    SpriteOn(MainGame::NUMBER_DEADLY_1, 1, 1);
    SpriteOn(MainGame::NUMBER_DEADLY_2, 1, 1);
    game.ProcessCollisions();
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(game.state, MainGame::STATE_KILLED);
}

// Half a unit above the top starts the ride and one and a half does not. In the second case the
// cell must still hold its template, 100.
TEST_F(PlayerTest, ThePlatformCarriesAPlayerWithinOneUnitOfItsTopOnceAndIsGone)
{
    for (float above : {0.5f, 1.5f})
    {
        LayoutSet({"", "   A01X01"});
        player.position = CellTopGet(2, 1);
        player.position.y += above;
        player.SpritePositionUpdate();
        Frame();
        if (above >= 1.0f)
        {
            EXPECT_EQ(game.state, MainGame::STATE_PLAY) << above;
            EXPECT_EQ(TemplateAt(2, 1), 100);
            continue;
        }
        EXPECT_EQ(game.state, MainGame::STATE_PLATFORM);
        EXPECT_EQ(player.state, Player::PLAYER_RIDING);
        EXPECT_EQ(Playing(MainGame::SOUND_PLATFORM), 1);
        Frame();
        EXPECT_EQ(TemplateAt(2, 1), -1) << "the platform's cube is removed";
        // Kept apart because the player clears its own pointer when the ride ends, and the removal
        // flag is read after that.
        VornSprite* platform = player.platformSprite;
        ASSERT_NE(platform, nullptr);
        EXPECT_LT(SpritePlace::PositionGet(platform).y, player.position.y) << "under the player";
        // Counts the frame just run, but not the one that started the ride. At 16 ms a frame, the
        // tolerance of 32 ms below is two frames.
        int frames = 1;
        while (game.state == MainGame::STATE_PLATFORM && frames < 300)
        {
            Frame();
            frames++;
        }
        EXPECT_NEAR(frames * 16, static_cast<int>(Player::RIDE_DURATION), 32);
        EXPECT_EQ(game.state, MainGame::STATE_PLAY);
        EXPECT_EQ(player.state, Player::PLAYER_PLAYING);
        EXPECT_EQ(player.platformSprite, nullptr);
        EXPECT_TRUE(platform->removeRequested);
        EXPECT_FLOAT_EQ(player.position.x, game.startPoint.x);
        EXPECT_FLOAT_EQ(player.position.z, game.startPoint.z);
    }
}

// In play the body stands two units above the player's position, and once the level is won at the
// position itself. Each state needs a frame before the sprites show it.
TEST_F(PlayerTest, TheWonBodyStandsTwoUnitsLowerThanInPlay)
{
    LayoutSet({"", "   A01B01"});
    Frame();
    const float playing = SpritePlace::PositionGet(player.bodySprite).y;
    EXPECT_FLOAT_EQ(playing, player.position.y + 2.0f);
    game.StateSet(MainGame::STATE_LEVEL_WON);
    Frame();
    EXPECT_FLOAT_EQ(SpritePlace::PositionGet(player.bodySprite).y, playing - 2.0f);
    EXPECT_FALSE(player.shoeSprite1->visible);
    EXPECT_FALSE(player.shoeSprite2->visible);
}
} // namespace
