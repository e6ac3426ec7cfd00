// Quenlow's paddle, balls and blocks on the real data, seeded, with the clock and keys injected:
// the bounce angle off the paddle, the faces of a block, two-hit blocks, bad balls, the glue and
// the paddle's steering inside its bounds.
#include "QuenlowTestSupport.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cmath>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// A cell in the open part of the board, away from the paddle and the walls.
const int COLUMN = 6;
const int ROW = 10;

// Each test calls Play first and then places its own ball and block. Most then drive one Update or
// one 5 ms Frame, so a result comes from a single known contact.
class BallTest : public QuenlowFixture
{
protected:
    // Playing, every block gone but one indestructible block at the test cell.
    void Play(unsigned seed = 21)
    {
        GameStart(seed);
        PlayReach();
        BoardLeave(COLUMN, ROW, 1);
        BoardLeave(1, 1, 20); // one breakable block far away keeps the level going
        // This comes after both BoardLeave calls so that the block at the test cell stands
        // whatever they did to the rest of the board.
        CellSet(COLUMN, ROW, 1);
        // The tests compare the number of playing sounds with exact values, so those left from
        // reaching play must be gone before the test acts.
        SoundsStop();
    }
    float Speed() const { return game.BallSpeedGet(0); }
    // Only x and z count: the board lies in that plane and y is the altitude.
    static float Length(const Point3<float>& v) { return std::sqrt(v.x * v.x + v.z * v.z); }
};

TEST_F(BallTest, ThePaddleSendsTheBallUpAtTheAngleOfItsPlace)
{
    Play();
    const Point3<float> P = player.PositionGet();
    const float w = player.WidthGet();
    const float s = Speed();
    // At 45 degrees both components are s times the root of one half, so the vector (d, 0, d)
    // again has the length s.
    const float d = s * std::sqrt(0.5f);
    struct Case
    {
        float x;
        Point3<float> velocity;
    } cases[] = {{P.x, {0.0f, 0.0f, -s}}, {P.x - w / 2.0f, {-d, 0.0f, -d}}, {P.x + w / 2.0f, {d, 0.0f, -d}}};
    for (const Case& c : cases)
    {
        const Point3<float> v = Ball::BounceVelocityGet(c.x, s);
        EXPECT_NEAR(v.x, c.velocity.x, 0.5f) << c.x - P.x;
        EXPECT_NEAR(v.z, c.velocity.z, 0.5f) << c.x - P.x;
        // The place on the paddle may change only the direction, not the speed.
        EXPECT_NEAR(Length(v), s, 0.5f);
    }
    // A ball coming down onto the middle of the paddle leaves straight up the board.
    const Box3<float> paddle = player.BoxGet();
    // The ball starts 0.2 inside the paddle's z edge and moves towards positive z, so the very
    // next chunk finds the contact. At P.x the bounce has no sideways part.
    Ball* ball = BallSet(Point3<float>(P.x, Ball::ALTITUDE, paddle.z + 0.2f), Point3<float>(0.0f, 0.0f, s));
    Frame(5);
    EXPECT_NEAR(ball->velocity.x, 0.0f, 0.01f);
    EXPECT_NEAR(ball->velocity.z, -s, 0.5f);
    EXPECT_EQ(Playing(MainGame::SOUND_HIT_PADDLE), 1);
}

TEST_F(BallTest, ABlockReflectsByTheFaceTheBallCameThrough)
{
    // The block is indestructible, so the same one serves all the cases in turn.
    Play();
    const Box3<float> C = CellBoxGet(COLUMN, ROW);
    const float midX = C.x + C.width / 2.0f;
    const float midZ = C.z + C.depth / 2.0f;
    struct Case
    {
        const char* face;
        Point3<float> from;
        Point3<float> velocity;
        // A face turns only the component that crosses it: on the left side vx flips and vz stays.
        // The corner flips both. The last case starts 20 units away, too far for one step, so
        // neither flips.
        Point3<float> after; // signs of vx and vz afterwards
    } cases[] = {
        {"left side", {C.x - 0.5f, 0.0f, midZ}, {100.0f, 0.0f, 20.0f}, {-1.0f, 0.0f, 1.0f}},
        {"right side", {C.x + C.width + 0.5f, 0.0f, midZ}, {-100.0f, 0.0f, 20.0f}, {1.0f, 0.0f, 1.0f}},
        {"far face", {midX, 0.0f, C.z - 0.5f}, {20.0f, 0.0f, 100.0f}, {1.0f, 0.0f, -1.0f}},
        {"near face", {midX, 0.0f, C.z + C.depth + 0.5f}, {20.0f, 0.0f, -100.0f}, {1.0f, 0.0f, 1.0f}},
        {"far left corner", {C.x - 0.5f, 0.0f, C.z - 0.5f}, {100.0f, 0.0f, 100.0f}, {-1.0f, 0.0f, -1.0f}},
        {"inside the cell before", {C.x - 20.0f, 0.0f, midZ}, {100.0f, 0.0f, 20.0f}, {1.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases)
    {
        SoundsStop();
        Ball* ball = BallSet(Point3<float>(c.from.x, Ball::ALTITUDE, c.from.z), c.velocity);
        ball->Update(5);
        EXPECT_GT(ball->velocity.x * c.after.x, 0.0f) << c.face;
        EXPECT_GT(ball->velocity.z * c.after.z, 0.0f) << c.face;
        // The velocities in the table give only a direction: (100, 20) is about 102 long and the
        // corner's (100, 100) about 141, yet after the step the ball must have the game's own
        // speed, hit or not.
        EXPECT_NEAR(Length(ball->velocity), Speed(), 0.05f) << c.face;
        // A contact shows as a changed sign in x or z. The left side goes from 100 to negative, so
        // a hit is expected; the last case keeps both signs, so no sound may play.
        const bool hit =
            (c.after.x < 0.0f) != (c.velocity.x < 0.0f) || (c.after.z < 0.0f) != (c.velocity.z < 0.0f);
        EXPECT_EQ(Playing(MainGame::SOUND_INDESTRUCTIBLE_BLOCK), hit ? 1 : 0) << c.face;
    }
}

TEST_F(BallTest, ATwoHitBlockHalvesThenBecomesFloor)
{
    Play();
    Cube* cube = CellSet(COLUMN, ROW, 50);
    // The steps below hold only for a block that starts with two hits, so the test stops here if
    // template 50 is of another kind.
    ASSERT_EQ(cube->kind, QuenlowLevelData::KIND_TWO_HIT);
    const float cw = VornManagerOpenGL::instance.cubeSizeInUnits.x;
    // The full height of a block is the cube size in x; the first hit halves it and the second
    // brings it down to 0.
    EXPECT_EQ(cube->vornCube->FaceUpAltitudeGet(), cw);
    cube->Collide();
    EXPECT_EQ(cube->kind, QuenlowLevelData::KIND_BREAKABLE);
    EXPECT_EQ(cube->vornCube->FaceUpAltitudeGet(), cw / 2.0f);
    EXPECT_EQ(Playing(MainGame::SOUND_DOWNGRADE_BLOCK), 1);
    cube->Collide();
    EXPECT_EQ(cube->kind, QuenlowLevelData::KIND_FLOOR);
    EXPECT_EQ(cube->vornCube->FaceUpAltitudeGet(), 0.0f);
    EXPECT_EQ(cube->vornCube->templateNumber, QuenlowLevelData::FloorTemplateGet(game.level.floorType));
    EXPECT_EQ(Playing(MainGame::SOUND_DESTROY_BLOCK), 1);
    // Breaking the block also records its place in the game, taken from the centre of the cube.
    EXPECT_EQ(game.lastBlockPosition.x, cube->vornCube->CentreGet().x);
}

TEST_F(BallTest, ABadBallBouncesOffABlockAndBreaksNothing)
{
    Play();
    Cube* cube = CellSet(COLUMN, ROW, 20);
    const Box3<float> C = CellBoxGet(COLUMN, ROW);
    Ball* ball =
        BallSet(Point3<float>(C.x - 0.5f, Ball::ALTITUDE, C.z + 16.0f), Point3<float>(100.0f, 0.0f, 0.0f));
    ball->DisabledSet(true);
    ball->Update(5);
    EXPECT_EQ(cube->kind, QuenlowLevelData::KIND_BREAKABLE);
    // A bad ball makes the breakable block answer with the sound of an indestructible one.
    EXPECT_EQ(Playing(MainGame::SOUND_INDESTRUCTIBLE_BLOCK), 1);
    EXPECT_LT(ball->velocity.x, 0.0f);
    // A good ball breaks it.
    ball->DisabledSet(false);
    // The first contact sent the ball away, so it is put back at the same start. The variable ball
    // is used again, which relies on BallSet placing the same ball as before.
    BallSet(Point3<float>(C.x - 0.5f, Ball::ALTITUDE, C.z + 16.0f), Point3<float>(100.0f, 0.0f, 0.0f));
    ball->Update(5);
    EXPECT_EQ(cube->kind, QuenlowLevelData::KIND_FLOOR);
}

TEST_F(BallTest, TheBadStateWearsOff)
{
    Play();
    Ball* ball = game.balls.front();
    ball->DisabledSet(true);
    // One step stops 1 ms short of the full time and the next supplies that last millisecond, so
    // the state must end exactly when its time is reached, not a step later.
    ball->Update(game.BONUS_BAD_STATE_TIME - 1);
    EXPECT_TRUE(ball->disabled);
    ball->Update(1);
    EXPECT_FALSE(ball->disabled);
}

TEST_F(BallTest, GlueHoldsTheBallWhereItTouchedAndActionRelaunchesIt)
{
    Play();
    player.StateSet(Player::PLAYER_GLUE);
    const Point3<float> P = player.PositionGet();
    const Box3<float> paddle = player.BoxGet();
    Ball* ball = BallSet(Point3<float>(P.x + 10.0f, Ball::ALTITUDE, paddle.z + 0.2f),
                         Point3<float>(0.0f, 0.0f, Speed()));
    Frame(5);
    ASSERT_EQ(ball->state, Ball::STATE_HELD);
    // The ball met the paddle 10 to the right of its middle, and that distance is kept instead of
    // centring the ball.
    EXPECT_NEAR(ball->holdOffset.x, 10.0f, 0.1f);
    Frame(5, {KEY_RIGHT});
    Frame(5);
    // The difference of the two x positions is compared, so the check holds however far the paddle
    // moved.
    EXPECT_NEAR(SpritePlace::PositionGet(ball->sprite).x - player.PositionGet().x, ball->holdOffset.x, 0.01f)
        << "a held ball rides with the paddle";
    Frame(5, {KEY_ACTION});
    EXPECT_EQ(ball->state, Ball::STATE_MOVING);
    // Held to the right of the middle, the ball must leave to the right as well; a launch straight
    // up would give 0 and fail.
    EXPECT_GT(ball->velocity.x, 0.0f);
    EXPECT_LT(ball->velocity.z, 0.0f);
}

TEST_F(BallTest, ThePaddleStaysInsideItsBounds)
{
    Play();
    for (int i = 0; i < 100; i++)
    {
        Frame(16, {KEY_LEFT, KEY_DOWN});
    }
    const Point3<float> P = player.PositionGet();
    // The bounds limit the paddle's position itself, not its outer edges, and the match is exact
    // because the position is set onto the limit.
    EXPECT_EQ(P.x, player.bounds.x);
    EXPECT_EQ(P.z, player.bounds.z + player.bounds.depth);
    // The left key is still held here, yet the limit takes the sideways speed away.
    EXPECT_EQ(player.velocity.x, 0.0f);
    for (int i = 0; i < 100; i++)
    {
        Frame(16, {KEY_RIGHT, KEY_UP});
        // The length covers both axes, so holding two keys must not make the diagonal faster than
        // the maximum.
        EXPECT_LE(Length(player.velocity), game.PLAYER_MAX_VELOCITY + 0.01f);
    }
    EXPECT_EQ(player.PositionGet().x, player.bounds.x + player.bounds.width);
    EXPECT_EQ(player.PositionGet().z, player.bounds.z);
}
} // namespace
