// Umbrith's player on the real data of level 1, seeded, keys and clock injected, nothing drawn:
// which held key hops, how high a hop may climb, the ride between equal tops, the goal and the
// water only after a hop, one life per death, the lives panel, the spin and the speed factor.
//
// Level 1's grid (columns 0 to 18, rows 0 to 7, +z towards the player's start at row 7): the goal
// in row 0, grass in rows 1, 4 and 7 (top 3), water in rows 2 and 3 (top -2), road in rows 5 and
// 6 (top 0); row 3 ends in an empty cell at column 18.
#include "GUI/GUIManager.h"
#include "SpritePlace.h"
#include "UmbrithTestSupport.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Row 4 lies between water (row 3) and road (row 5), so from one starting cell a hop up, down or
// sideways reaches a different kind of ground or a grass neighbour of equal height.
const int GRASS_ROW = 4;
const int WATER_ROW = 3;
const int ROAD_ROW = 5;
const int MIDDLE = 9;

// Each test starts in a running game of seed 21 and mostly puts the player on a chosen cell
// itself, then either runs whole frames with injected keys or calls one player or game method
// directly to see that step alone.
class PlayerTest : public UmbrithFixture
{
protected:
    void SetUp() override
    {
        UmbrithFixture::SetUp();
        GameStart(21);
        PlayReach();
        // These three checks pin the cells the tests count on: a grass top of 3, water next to it,
        // and the hole at column 18. Changed level data then fails here, not as a puzzling result
        // further down.
        ASSERT_EQ(CubeAt(MIDDLE, GRASS_ROW)->FaceUpAltitudeGet(), 3.0f);
        ASSERT_EQ(CubeAt(MIDDLE, WATER_ROW)->templateNumber, MainGame::CUBE_WATER);
        ASSERT_EQ(CubeAt(18, WATER_ROW), nullptr);
    }
    // The expected landing point comes from the player's own cube-top calculation, which is why
    // hop targets can be compared exactly, without a float tolerance.
    static Point3<float> TopOf(int column, int row) { return Player::CubeTopCentreGet(CubeAt(column, row)); }
};

TEST_F(PlayerTest, HeldKeysHopLeftBeforeRightBeforeDownBeforeUp)
{
    // The first four cases hold two keys at once to show which one wins; the last two hold down or
    // up alone. Up lowers the row, so KEY_UP from row 4 aims at row 3.
    struct Case
    {
        std::vector<int> keys;
        Player::Direction direction;
        int column;
        int row;
    } cases[] = {
        {{KEY_LEFT, KEY_UP}, Player::DIRECTION_LEFT, MIDDLE - 1, GRASS_ROW},
        {{KEY_LEFT, KEY_DOWN}, Player::DIRECTION_LEFT, MIDDLE - 1, GRASS_ROW},
        {{KEY_RIGHT, KEY_UP}, Player::DIRECTION_RIGHT, MIDDLE + 1, GRASS_ROW},
        {{KEY_RIGHT, KEY_DOWN}, Player::DIRECTION_RIGHT, MIDDLE + 1, GRASS_ROW},
        {{KEY_DOWN}, Player::DIRECTION_FRONT, MIDDLE, ROAD_ROW},
        {{KEY_UP}, Player::DIRECTION_BACK, MIDDLE, WATER_ROW},
    };
    for (const Case& c : cases)
    {
        // The case before left a hop under way to another cell, so each case starts again from the
        // middle of the grass, facing front.
        PlayerPut(MIDDLE, GRASS_ROW);
        player.DirectionSet(Player::DIRECTION_FRONT);
        SoundsStop();
        FrameKeys(16, c.keys);
        EXPECT_EQ(player.direction, c.direction) << c.keys.size() << " keys, first " << c.keys[0];
        EXPECT_FALSE(player.hopTransition.FinishedCheck());
        // One 16 ms frame only starts the hop, so the target is read from the transition's end
        // value and not from the player's position.
        const Point3<float> to = TopOf(c.column, c.row);
        EXPECT_EQ(player.hopTransition.endValue.x, to.x);
        EXPECT_EQ(player.hopTransition.endValue.z, to.z);
        EXPECT_EQ(Playing(MainGame::SOUND_QUIB_HOP), 1);
        EXPECT_EQ(player.sprite->flipX, c.direction == Player::DIRECTION_LEFT);
    }
}

TEST_F(PlayerTest, AHopClimbsAtMostFiveAndFallsFromAnyHeight)
{
    // Both cells are grass of top 3, so raise is the height difference itself: 5.5 asks for a
    // climb from 3 to 8.5 and is refused, 5.0 sits exactly on the limit and is allowed, and -100
    // is a drop, which has no limit.
    struct Case
    {
        float raise;
        bool hops;
    } cases[] = {{5.5f, false}, {5.0f, true}, {-100.0f, true}, {30.0f, false}};
    for (const Case& c : cases)
    {
        VornCubeCommon* right = CubeAt(MIDDLE + 1, GRASS_ROW);
        right->FaceAltitudeOffsetSet(c.raise);
        PlayerPut(MIDDLE, GRASS_ROW);
        // Facing front beforehand makes a refused hop visible: had the player turned right without
        // hopping, the direction check below would fail.
        player.DirectionSet(Player::DIRECTION_FRONT);
        const Point3<float> before = player.PositionGet();
        SoundsStop();
        Frame(16, {KEY_RIGHT});
        EXPECT_EQ(!player.hopTransition.FinishedCheck(), c.hops) << c.raise;
        EXPECT_EQ(Playing(MainGame::SOUND_QUIB_HOP), c.hops ? 1 : 0) << c.raise;
        EXPECT_EQ(player.direction, c.hops ? Player::DIRECTION_RIGHT : Player::DIRECTION_FRONT)
            << "a refused hop does not turn";
        if (!c.hops)
        {
            EXPECT_EQ(player.PositionGet().x, before.x);
            EXPECT_EQ(player.PositionGet().z, before.z);
        }
        right->FaceAltitudeOffsetSet(-c.raise);
    }
}

TEST_F(PlayerTest, HoldingAKeyHopsAgainAsSoonAsAHopEndsAtTheSpeedFactor)
{
    // The frame that starts the hop is not counted. At factor 1, 170 ms in steps of 16 ms take 11
    // frames (10 give only 160); factor 2 needs 85 ms, so 6 frames; factor 0.5 needs 340 ms, so
    // 22.
    struct Case
    {
        float factor;
        int frames;
    } cases[] = {{1.0f, 11}, {2.0f, 6}, {0.5f, 22}};
    ASSERT_EQ(game.PLAYER_MOVEMENT_DURATION, 170u) << "the frame counts below are for 170 ms";
    for (const Case& c : cases)
    {
        PlayerPut(3, GRASS_ROW);
        player.speedFactor = c.factor;
        Frame(16, {KEY_RIGHT});
        int frames = 0;
        // The bound of 100 frames keeps a hop that never ends from hanging the test; the count
        // check then fails instead.
        while (!player.hopTransition.FinishedCheck() && frames < 100)
        {
            Frame(16, {KEY_RIGHT});
            frames++;
        }
        EXPECT_EQ(frames, c.frames) << c.factor;
        // The key is still held in the frame that ends the hop, yet the player stands exactly on
        // column 4; the next hop, to column 5, begins one frame later.
        const Point3<float> landed = player.PositionGet();
        EXPECT_EQ(landed.x, TopOf(4, GRASS_ROW).x);
        Frame(16, {KEY_RIGHT});
        EXPECT_FALSE(player.hopTransition.FinishedCheck()) << "the next hop starts at once";
        EXPECT_EQ(player.hopTransition.endValue.x, TopOf(5, GRASS_ROW).x);
    }
}

TEST_F(PlayerTest, TheRideMovesOnlyBetweenCubesOfEqualTop)
{
    struct Case
    {
        int column;
        Point3<float> velocity;
        bool moves;
    } cases[] = {
        {MIDDLE, Point3<float>(32.0f, 0.0f, 0.0f), true},
        {MIDDLE, Point3<float>(0.0f, 0.0f, -32.0f), true},
        // Over the grass bank: another top.
        {MIDDLE, Point3<float>(0.0f, 0.0f, 32.0f), false},
        // Off the grid's empty cell.
        {17, Point3<float>(64.0f, 0.0f, 0.0f), false},
    };
    for (const Case& c : cases)
    {
        PlayerPut(c.column, WATER_ROW);
        const Point3<float> before = player.PositionGet();
        player.onLog = true;
        player.rideVelocity = c.velocity;
        // Half a second at 32 units a second is a ride of 16 units, which is why the expected
        // position adds the velocity times 0.5.
        player.Update(500);
        const Point3<float> after = player.PositionGet();
        const Point3<float> expected = c.moves ? before + c.velocity * 0.5f : before;
        EXPECT_FLOAT_EQ(after.x, expected.x) << c.column << " " << c.velocity.x << " " << c.velocity.z;
        EXPECT_FLOAT_EQ(after.z, expected.z) << c.column << " " << c.velocity.x << " " << c.velocity.z;
    }
    // Left behind by its log, the player drowns once no log touches it.
    player.onLog = false;
    SoundsStop();
    // The last case was refused, so the player still stands at column 17 of the water row. That is
    // why the splash is looked for on that cube.
    game.ProcessCurrentCube();
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(player.state, Player::PLAYER_DROWNED);
    EXPECT_EQ(game.state, MainGame::STATE_LIFE_LOST);
    EXPECT_FALSE(player.sprite->visible);
    VornSprite* splash = SpriteNamed("Splash");
    ASSERT_NE(splash, nullptr);
    const Point3<float> top = TopOf(17, WATER_ROW);
    EXPECT_EQ(SpritePlace::PositionGet(splash).x, top.x);
    EXPECT_EQ(SpritePlace::PositionGet(splash).y, top.y);
    EXPECT_EQ(Playing(MainGame::SOUND_SPLASH), 1);
}

TEST_F(PlayerTest, TheRideWaitsWhileTheTrafficIsFrozen)
{
    PlayerPut(MIDDLE, WATER_ROW);
    const Point3<float> before = player.PositionGet();
    // With the same ride in the play state the player would move 16 units, so an unchanged x shows
    // that the frozen state alone holds it back.
    game.StateSet(MainGame::STATE_TRAFFIC_FROZEN);
    player.onLog = true;
    player.rideVelocity = Point3<float>(32.0f, 0.0f, 0.0f);
    player.Update(500);
    EXPECT_EQ(player.PositionGet().x, before.x);
}

TEST_F(PlayerTest, TheGoalAndTheWaterCountOnlyOnceAHopHasEnded)
{
    PlayerPut(MIDDLE, WATER_ROW);
    // A transition started by hand marks the player as hopping without moving it, so the same
    // water cell is judged first in mid-hop and then, after FinishedSet, as landed.
    player.hopTransition.Start(0, 170, nullptr);
    game.ProcessCurrentCube();
    EXPECT_EQ(player.lives, 3) << "no drowning in mid-hop";
    player.hopTransition.FinishedSet();
    game.ProcessCurrentCube();
    EXPECT_EQ(player.lives, 2);

    GameStop();
    // The drowning above ended play, so the goal half needs a fresh game.
    GameStart(22);
    PlayReach();
    int column = -1, row = -1;
    CellFind(MainGame::CUBE_GOAL, &column, &row);
    PlayerPut(column, row + 1);
    Frame(16, {KEY_UP});
    int frames = 0;
    while (!player.hopTransition.FinishedCheck() && frames++ < 100)
    {
        // The state is checked before each further frame, so the goal may be reached only in the
        // frame that finishes the hop, not sooner.
        EXPECT_EQ(game.state, MainGame::STATE_PLAY) << "frame " << frames;
        Frame(16, {KEY_UP});
    }
    EXPECT_EQ(game.state, MainGame::STATE_GOAL);
}

TEST_F(PlayerTest, OneDeathTakesOneLife)
{
    // In deaths, D stands for Die and W for Drown, called in that order. A second death in a row
    // costs nothing, so "DW" leaves 2 lives and not 1; running out of time still costs one, while
    // the start and goal states cost none.
    struct Case
    {
        const char* deaths;
        Player::PlayerState from;
        int lives;
    } cases[] = {
        {"DD", Player::PLAYER_PLAYING, 2}, {"DW", Player::PLAYER_PLAYING, 2},
        {"WD", Player::PLAYER_PLAYING, 2}, {"D", Player::PLAYER_OUT_OF_TIME, 2},
        {"D", Player::PLAYER_START, 3},    {"W", Player::PLAYER_GOAL, 3},
    };
    for (const Case& c : cases)
    {
        // Lives and state carry over from case to case, so each one begins with a new game of 3
        // lives.
        GameStop();
        GameStart(23);
        PlayReach();
        PlayerPut(MIDDLE, WATER_ROW);
        player.StateSet(c.from);
        for (const char* d = c.deaths; *d; d++)
        {
            if (*d == 'D')
            {
                player.Die();
            }
            else
            {
                player.Drown();
            }
        }
        EXPECT_EQ(player.lives, c.lives) << c.deaths << " from " << c.from;
    }
}

TEST_F(PlayerTest, TheLivesPanelShowsOneToThreeAndTheNumber)
{
    EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), "3") << "the layer's own until a life is lost";
    // The picture is held between Lives1 and Lives3 while the text shows the true number: 0 lives
    // give Lives1 with "0", and 5 give Lives3 with "5".
    struct Case
    {
        int lives;
        const char* sprite;
    } cases[] = {{0, "Lives1"}, {1, "Lives1"}, {2, "Lives2"}, {3, "Lives3"}, {5, "Lives3"}};
    for (const Case& c : cases)
    {
        player.LivesSet(c.lives);
        EXPECT_EQ(SpriteWidgetAnimationGet("MainGame.LivesPanel.LivesSprite"), c.sprite) << c.lives;
        EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), std::to_string(c.lives));
    }
}

TEST_F(PlayerTest, TheSpinFlipsEveryFlipTimeAndNotAtAllWithoutOne)
{
    // Entry i of flips is the look after i updates, since the check comes before the update. A
    // flip time of 0 must mean no flips at all, not one in every frame.
    struct Case
    {
        unsigned flipTime;
        std::vector<bool> flips;
    } cases[] = {{90, {false, false, true, false}}, {0, {false, false, false, false}}};
    for (const Case& c : cases)
    {
        game.PLAYER_SPIN_FLIP_TIME = c.flipTime;
        player.StateSet(Player::PLAYER_SPINNING);
        player.sprite->flipX = false;
        // 60 ms a frame: the spin time reaches 120 (a flip, 30 left), then 90 (a flip, 0 left).
        for (size_t i = 0; i < c.flips.size(); i++)
        {
            EXPECT_EQ(player.sprite->flipX, c.flips[i]) << c.flipTime << " frame " << i;
            player.Update(60);
        }
    }
}
} // namespace
