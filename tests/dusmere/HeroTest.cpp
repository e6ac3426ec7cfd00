// Dusmere's hero on patches of cubes made on the loaded level: the guard strips around the
// climbing limit, sliding along a wall, leaving a strip it started in, turning one eighth at a
// time, jumping (not from glue), stepping up only at rest and staying grounded early in a jump.
#include "DusmereTestSupport.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Neighbour slots of PatchSet.
enum Side
{
    // The values index the array of eight altitudes handed to PatchSet, so their order must match
    // the order that function reads.
    RIGHT,
    LEFT,
    BACK,
    FRONT,
    BACK_LEFT,
    BACK_RIGHT,
    FRONT_LEFT,
    FRONT_RIGHT
};

class HeroTest : public DusmereFixture
{
protected:
    void SetUp() override
    {
        DusmereFixture::SetUp();
        // The order matters: the cell for the patch and the cube size can only be read once a
        // level is loaded and the hero is in play.
        GameStart(29);
        PlayReach();
        PatchCellGet(&column, &row);
        // A copy of the climbing limit; changing the constant in the game later would not change
        // m.
        m = game.MAX_ALTITUDE_CHANGE;
        w = game.PLAYER_CUBE_BOUNDARY_PADDING;
        size = VornManagerOpenGL::instance.cubeSizeInUnits.x;
    }
    // Every neighbour flush with the centre but the one given.
    void PatchWith(Side side, float altitude)
    {
        // Zero means level with the centre cube. PatchSet is given all eight neighbours each time,
        // so nothing of an earlier case stays behind.
        float neighbours[8] = {};
        neighbours[side] = altitude;
        PatchSet(column, row, neighbours);
    }
    // The offsets run from the cell's corner: 0 to size lies on the centre cube, more than size on
    // the next one.
    Point3<float> At(float dx, float dz) { return CellPointGet(column, row, dx, dz); }
    Point3<float> HeroGet() const { return SpritePlace::PositionGet(player.sprite); }

    int column = 0;
    int row = 0;
    float m = 0.0f;
    float w = 0.0f;
    float size = 0.0f;
};

TEST_F(HeroTest, GuardStripsStandWhereTheStepIsTooHighOrNoCubeIs)
{
    ASSERT_GT(m, 0.0f);
    // The strips on opposite sides must not meet, or the middle of the cube would not be free.
    ASSERT_LT(2.0f * w, size);
    // These offsets are the middle of the near strip, the middle of the cube and the middle of the
    // far strip.
    const float in = w * 0.5f;
    const float mid = size * 0.5f;
    const float far = size - w * 0.5f;
    struct Case
    {
        Side side;
        float altitude;
        float dx, dz;
        bool canMove;
    } cases[] = {
        // Right: the step at the limit is walkable, above it is not; the strip is w wide.
        {RIGHT, m, far, mid, true},
        {RIGHT, m + 0.5f, far, mid, false},
        {RIGHT, -(m + 0.5f), far, mid, false},
        {RIGHT, m + 0.5f, size - w - 0.5f, mid, true},
        {RIGHT, NO_CUBE, far, mid, false},
        {LEFT, m + 0.5f, in, mid, false},
        {LEFT, m + 0.5f, far, mid, true},
        {BACK, m + 0.5f, mid, in, false},
        {FRONT, m + 0.5f, mid, far, false},
        {FRONT, m, mid, far, true},
        // A corner strip only from its diagonal neighbour.
        {BACK_LEFT, m + 0.5f, in, in, false},
        {BACK_LEFT, m + 0.5f, in, mid, true},
        {BACK_RIGHT, m + 0.5f, far, in, false},
        {FRONT_LEFT, m + 0.5f, in, far, false},
        {FRONT_RIGHT, m + 0.5f, far, far, false},
        {FRONT_RIGHT, m, far, far, true},
        {FRONT_RIGHT, m + 0.5f, mid, mid, true},
    };
    for (const Case& c : cases)
    {
        PatchWith(c.side, c.altitude);
        EXPECT_EQ(player.CanMove(At(c.dx, c.dz)), c.canMove)
            << "side " << c.side << " at " << c.altitude << ", point " << c.dx << "|" << c.dz;
    }
    // No cube under the point at all.
    PatchWith(RIGHT, NO_CUBE);
    // size + mid is the middle of the right neighbour, which has just been taken away.
    EXPECT_FALSE(player.CanMove(At(size + mid, mid)));
}

TEST_F(HeroTest, WalkingDiagonallyAlongAWallKeepsTheFreeDirection)
{
    PatchWith(RIGHT, m + 40.0f);
    // Two units clear of the strips on the right and at the back, so the hero starts free and has
    // most of the cube's depth to slide along.
    HeroPlace(At(size - w - 2.0f, w + 2.0f));
    const Point3<float> before = HeroGet();
    Frames(20, 16, {KEY_RIGHT, KEY_DOWN});
    const Point3<float> after = HeroGet();
    EXPECT_LT(after.x, At(size - w, 0.0f).x) << "never into the wall's strip";
    EXPECT_GT(after.z, before.z + 4.0f) << "it slides along the wall";
    // Only the blocked axis loses its speed; stopping both would make him stick to the wall.
    EXPECT_EQ(player.velocityX, 0.0f);
    EXPECT_GT(player.velocityZ, 0.0f);
}

TEST_F(HeroTest, AStartInsideAStripEscapesWithinTheCubeAndIsNudgedOut)
{
    PatchWith(RIGHT, m + 40.0f);
    const Point3<float> inside = At(size - w * 0.5f, size * 0.5f);
    ASSERT_FALSE(player.CanMove(inside));
    HeroPlace(inside);
    // Pushing against the wall moves the hero inside the cube; with nothing held it is nudged.
    Frame(16, {KEY_RIGHT});
    // CanMove refuses the start itself, so without the exception for a hero already inside a strip
    // he could never get out.
    EXPECT_GT(HeroGet().x, inside.x) << "it moves about inside its cube";
    // No key is held while waiting, so a negative speed can only come from the nudge.
    ASSERT_TRUE(Until([this]() { return player.velocityX < 0.0f; }, 50)) << "nudged towards the centre";
    ASSERT_TRUE(Until([this]() { return player.CanMove(HeroGet()); }, 200));
    EXPECT_LT(HeroGet().x, inside.x);
}

TEST_F(HeroTest, TheWalkingSpriteTurnsOneEighthAtATime)
{
    struct Case
    {
        int from, to;
        // The eight facings form a ring and the shorter way is taken: 8 to 2 goes through 1, and 2
        // to 7 through 1 and 8. From 1 to 5 and back both ways are four steps long, and the turn
        // counts straight up or down.
        std::vector<int> steps;
    } cases[] = {{1, 5, {2, 3, 4, 5}}, {5, 1, {4, 3, 2, 1}}, {8, 2, {1, 2}}, {2, 7, {1, 8, 7}}, {3, 3, {}}};
    for (const Case& c : cases)
    {
        player.facing = c.from;
        player.facingWanted = c.to;
        // Cleared so that each case waits a full delay before its first turn.
        player.rotationTime = 0;
        std::vector<int> steps;
        for (int i = 0; i < 10; ++i)
        {
            // The two calls add up to exactly one delay, so the time has to be carried over from
            // one call to the next.
            player.AnimationUpdate(game.PLAYER_ROTATION_DELAY - 1);
            player.AnimationUpdate(1);
            if (steps.empty() || steps.back() != player.facing)
            {
                steps.push_back(player.facing);
            }
            if (player.facing == c.to)
            {
                break;
            }
        }
        // From 3 to 3 nothing turns, but the first pass still records the 3. Dropping it leaves
        // the empty list that is expected.
        if (!steps.empty() && steps.front() == c.from)
        {
            steps.erase(steps.begin());
        }
        EXPECT_EQ(steps, c.steps) << c.from << " to " << c.to;
    }
    // Facings 4 to 6 show the right-facing pictures mirrored.
    player.facing = 6;
    player.facingWanted = 5;
    player.AnimationUpdate(game.PLAYER_ROTATION_DELAY);
    EXPECT_EQ(HeroAnimationGet(), "player_3");
    EXPECT_TRUE(player.sprite->flipX);
}

TEST_F(HeroTest, JumpingIsRefusedOnGlue)
{
    PatchWith(RIGHT, 0.0f);
    HeroPlace(At(size * 0.5f, size * 0.5f));
    // Only the Number changes, to glue; the top stays at the same altitude, so the refusal cannot
    // come from the ground's height.
    CubeFlatSet(column, row, 0.0f, 172);
    Frame(16, {KEY_ACTION});
    EXPECT_EQ(player.velocityY, 0.0f);
    EXPECT_TRUE(player.grounded);
    // A frame without the key makes the next press a new one.
    Frame(16);
    CubeFlatSet(column, row, 0.0f, plainNumber);
    Frame(16, {KEY_ACTION});
    EXPECT_GT(HeroGet().y, 0.0f) << "a jump from a plain cube";
}

TEST_F(HeroTest, TheHeroStepsUpOnlyAtRest)
{
    const float lift = game.PLAYER_LIFT_ALTITUDE_CHANGE;
    // The smaller of the two limits, so the step is allowed by both.
    const float step = lift < m ? lift : m;
    CubeFlatSet(column, row, step, plainNumber);
    // One unit under the top of the cube he is over.
    const Point3<float> below(At(size * 0.5f, size * 0.5f).x, step - 1.0f, At(0.0f, size * 0.5f).z);
    HeroPlace(below);
    Frame(16);
    EXPECT_EQ(HeroGet().y, step) << "at rest it stands on the surface";
    HeroPlace(below);
    player.velocityY = 10.0f;
    player.grounded = false;
    Frame(16);
    // 10 units a second for 16 ms are 0.16, so he ends 0.84 below the surface. The first slice
    // moves him by the full starting speed, with no gravity taken off yet.
    EXPECT_FLOAT_EQ(HeroGet().y, step - 1.0f + 10.0f * 0.016f) << "moving, it is not lifted";
}

TEST_F(HeroTest, AJumpStaysGroundedUntilAboveTheClimbingLimit)
{
    float neighbours[8] = {};
    PatchSet(column, row, neighbours);
    HeroPlace(At(size * 0.5f, size * 0.5f));
    Frame(16, {KEY_ACTION});
    ASSERT_GT(player.velocityY, 0.0f);
    // The slice decides on grounded from the height it starts at, so the height before each frame
    // is compared, not the one after it.
    float previousY = HeroGet().y;
    bool left = false;
    for (int i = 0; i < 200 && !left; ++i)
    {
        Frame(16);
        if (previousY > m)
        {
            EXPECT_FALSE(player.grounded) << "above the limit at the slice's start";
            left = true;
        }
        else
        {
            EXPECT_TRUE(player.grounded) << "still within the limit at y " << previousY;
        }
        previousY = HeroGet().y;
    }
    EXPECT_TRUE(left) << "the jump rose above the limit";
    // He comes down on the flush patch again, at altitude 0.
    ASSERT_TRUE(Until([this]() { return player.grounded; }, 200));
    EXPECT_EQ(HeroGet().y, 0.0f);
}
} // namespace
