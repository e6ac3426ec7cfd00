// Tavelin's player with scripted held keys on the real data, nothing drawn: the direction the
// keys ask for, friction before thrust, the slides at the edge of the movement area, the walk
// animations, the weapons' shots, bullets, jumps and the panel's texts.
#include "Bullet.h"
#include "MainGame.h"
#include "NatureObject.h"
#include "SpritePlace.h"
#include "TavelinTestSupport.h"
#include "Vorn/VornSprite.h"

#include <cmath>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Most tests here begin with PlayStart, drive the player with held keys through Frame or with
// direct calls such as Shoot, and then read the public fields of game and player. Only Frame and
// Frames advance the whole game, so things set up between two frames stay exactly as they were
// put.
class PlayerTest : public TavelinFixture
{
protected:
    // Playing on an empty board, the player still in the middle of its half.
    void PlayStart()
    {
        GameStart(11);
        PlayReach();
        BoardClear();
        const Box2<float>& area = game.playerMovementArea;
        // The area is a flat box over the ground: its y and height run along the world's z axis.
        // The centre's z is therefore area.y + area.height / 2, while the point's own y is the
        // height, GROUND_POSITION.
        PlaceAt(Point3<float>(area.x + area.width / 2.0f, game.GROUND_POSITION, area.y + area.height / 2.0f));
    }
    // Clears the velocity as well as setting the position, so that no motion from an earlier step
    // leaks into the next check. PlaceAt(Where()) therefore stops the player without moving it.
    void PlaceAt(const Point3<float>& p)
    {
        SpritePlace::PositionSet(player.sprite, p);
        player.velocity = Point3<float>(0.0f, 0.0f, 0.0f);
    }
    Point3<float> Where() { return SpritePlace::PositionGet(player.sprite); }
    // Bullets in flight of a type.
    int Flying(Bullet::BulletType type)
    {
        // Only the active list is searched; bullets waiting in the free pool do not count.
        int count = 0;
        for (Bullet* bullet : game.bullets.ActiveGet())
        {
            count += bullet->type == type ? 1 : 0;
        }
        return count;
    }
};

// Needs no running game, because DirectionFromKeys works from its four flags alone. The winner of
// a conflicting pair depends on the rest: left with right gives left, but with up added the same
// pair gives up-right. Up with down gives down.
TEST(PlayerDirectionTest, KeysPrecedence)
{
    typedef Player P;
    struct Case
    {
        bool up, down, left, right;
        P::Direction expected;
    } cases[] = {
        {false, false, false, false, P::DIRECTION_NONE},
        {false, false, false, true, P::DIRECTION_RIGHT},
        {false, false, true, false, P::DIRECTION_LEFT},
        {false, false, true, true, P::DIRECTION_LEFT},
        {true, false, false, false, P::DIRECTION_UP},
        {true, false, true, false, P::DIRECTION_UP_LEFT},
        {true, false, true, true, P::DIRECTION_UP_RIGHT},
        {true, false, false, true, P::DIRECTION_UP_RIGHT},
        {false, true, false, false, P::DIRECTION_DOWN},
        {false, true, true, false, P::DIRECTION_DOWN_LEFT},
        {false, true, false, true, P::DIRECTION_DOWN_RIGHT},
        {true, true, false, false, P::DIRECTION_DOWN},
    };
    for (const Case& c : cases)
    {
        // The flags are streamed in the order up, down, left, right, so that a failure names its
        // row.
        EXPECT_EQ(P::DirectionFromKeys(c.up, c.down, c.left, c.right), c.expected)
            << c.up << c.down << c.left << c.right;
    }
}

// DirectionFromKeys alone answers left for left with right, yet in a frame the player must not
// move at all. The two tests hold together only if the frame drops the opposite pair before it
// asks for a direction.
TEST_F(PlayerTest, OppositeKeysReleaseEachOther)
{
    PlayStart();
    const Point3<float> start = Where();
    Frames(10, 16, {KEY_LEFT, KEY_RIGHT});
    EXPECT_EQ(Where().x, start.x);
    Frames(10, 16, {KEY_UP, KEY_LEFT, KEY_RIGHT});
    EXPECT_EQ(Where().x, start.x);
    // Up leads away from the camera, towards smaller z.
    EXPECT_LT(Where().z, start.z) << "up alone remains";
}

TEST_F(PlayerTest, FrictionComesBeforeThrust)
{
    PlayStart();
    // The length in seconds of the 50 ms frames below.
    const float t = 0.05f;
    // Moving right and pushing left: friction stops the motion (without crossing 0), then the
    // thrust starts it leftwards.
    player.velocity.x = 10.0f;
    Frame(50, {KEY_LEFT});
    // The expected velocity below assumes that one frame of friction uses up the whole 10, which
    // needs a deceleration above 10 / 0.05 = 200. With less, some rightward speed would remain and
    // the next check would mean something else.
    ASSERT_GT(game.PLAYER_DECELERATION * t, 10.0f);
    // Starting again from 0, one frame of thrust gives acceleration times t, capped at the maximum
    // and negative because left is smaller x.
    EXPECT_NEAR(player.velocity.x, -std::fmin(game.PLAYER_ACCELERATION * t, game.PLAYER_MAX_VELOCITY), 0.01f);
    EXPECT_NEAR(player.velocity.z, 0.0f, 0.01f);
    // Held long enough the speed is capped.
    PlaceAt(Where());
    Frames(8, 50, {KEY_RIGHT});
    const float speed =
        std::sqrt(player.velocity.x * player.velocity.x + player.velocity.z * player.velocity.z);
    EXPECT_NEAR(speed, game.PLAYER_MAX_VELOCITY, 0.01f);
    // Released, friction alone brings it to rest.
    Frames(30, 50);
    // Compared exactly: friction has to stop at 0, not swing around it.
    EXPECT_EQ(player.velocity.x, 0.0f);
    EXPECT_EQ(player.velocity.z, 0.0f);
}

TEST_F(PlayerTest, AtTheBackEdgeTheFreeComponentSlides)
{
    PlayStart();
    const Box2<float>& area = game.playerMovementArea;
    // Half a unit inside the back edge, so that the upward part of the move soon meets it.
    const float backZ = area.y + 0.5f;
    PlaceAt(Point3<float>(area.x + 20.0f, game.GROUND_POSITION, backZ));
    Frames(10, 16, {KEY_UP, KEY_RIGHT});
    EXPECT_GE(Where().z, area.y);
    EXPECT_LE(Where().z, backZ);
    // The blocked component loses its velocity, while x below must still have advanced.
    EXPECT_EQ(player.velocity.z, 0.0f);
    EXPECT_GT(Where().x, area.x + 20.0f);
    // Into the left edge going down-left: z goes on, x stays inside.
    PlaceAt(Point3<float>(area.x + 0.2f, game.GROUND_POSITION, area.y + 10.0f));
    Frames(10, 16, {KEY_DOWN, KEY_LEFT});
    EXPECT_GE(Where().x, area.x);
    EXPECT_GT(Where().z, area.y + 10.0f);
    // A corner blocks both.
    PlaceAt(Point3<float>(area.x + 0.2f, game.GROUND_POSITION, area.y + area.height - 0.2f));
    Frames(5, 16, {KEY_DOWN, KEY_LEFT});
    EXPECT_GE(Where().x, area.x);
    // Strictly inside here, whereas the left and back edges may be touched.
    EXPECT_LT(Where().z, area.y + area.height);
}

TEST_F(PlayerTest, AFlowerPushesThePlayerTowardTheCamera)
{
    PlayStart();
    const Point3<float> p = Where();
    // The flower stands exactly where the player does, so the next frame has to resolve the
    // overlap.
    NatureObject* flower = game.nature.Spawn(
        [&](NatureObject* f)
        {
            f->Init(p, 300);
            return true;
        });
    Frame();
    const Box3<float> box = flower->sprite->CollisionBoxWorldGet();
    // Makes sure the old position really lies inside the flower; otherwise the push would prove
    // nothing.
    ASSERT_TRUE(SpritePlace::PointInsideCheck(p, flower->sprite));
    // The player lands one box depth in front of the flower's own z: a flower at z 50 with a depth
    // of 4 would put it at 54. Its x is left alone.
    EXPECT_EQ(Where().z, SpritePlace::PositionGet(flower->sprite).z + box.depth);
    EXPECT_EQ(Where().x, p.x);
}

TEST_F(PlayerTest, WalkAnimationsAndMirroring)
{
    // The two sideways animations are mirrored the opposite way round: PlayerLeftMove is flipped
    // for left, PlayerFowardLeftMove for right. The names are compared letter by letter, so their
    // spelling has to stay as it is.
    struct Case
    {
        std::initializer_list<int> keys;
        const char* animation;
        bool mirrored;
    } cases[] = {
        {{KEY_RIGHT}, "PlayerLeftMove", false},
        {{KEY_LEFT}, "PlayerLeftMove", true},
        {{KEY_UP}, "PlayerForwardMove", false},
        {{KEY_DOWN}, "PlayerForwardMove", false},
        {{KEY_UP, KEY_LEFT}, "PlayerFowardLeftMove", false},
        {{KEY_DOWN, KEY_LEFT}, "PlayerFowardLeftMove", false},
        {{KEY_UP, KEY_RIGHT}, "PlayerFowardLeftMove", true},
        {{KEY_DOWN, KEY_RIGHT}, "PlayerFowardLeftMove", true},
    };
    for (const Case& c : cases)
    {
        // A new game for each row, since mirroring outlives the walk and could otherwise carry
        // over from the row before.
        PlayStart();
        Frame(16, c.keys);
        EXPECT_STREQ(player.animationCurrent, c.animation);
        EXPECT_EQ(player.sprite->flipX, c.mirrored) << c.animation;
        EXPECT_TRUE(player.walkAnimation);
        // Standing still keeps the mirroring.
        Frame();
        EXPECT_STREQ(player.animationCurrent, "PlayerStationary");
        EXPECT_EQ(player.sprite->flipX, c.mirrored);
        EXPECT_FALSE(player.walkAnimation);
        GameStop();
    }
}

TEST_F(PlayerTest, NormalShotsAndTheirInterval)
{
    PlayStart();
    const Point3<float> p = Where();
    Frame(16, {KEY_ACTION});
    ASSERT_EQ(Flying(Bullet::BULLET_NORMAL), 1);
    Bullet* bullet = game.bullets.ActiveGet()[0];
    EXPECT_FALSE(bullet->sprite->updateEnabled);
    EXPECT_TRUE(bullet->sprite->visible);
    EXPECT_EQ(bullet->velocity.z, -137.0f);
    // A weapon without an ammunition count shows a single space, not an empty text.
    EXPECT_EQ(LabelTextGet("MainGame.WeaponPanel.AmmoText"), " ");
    // No second shot before the interval has passed.
    const unsigned wait = game.PLAYER_SHOOT_WAIT_DURATION_MAX;
    // Stops short of the interval: a wait of 200 would give 200 / 16 - 1 = 11 frames, or 176 ms.
    // The three frames after it reach 224 ms, enough for a second shot but not a third.
    Frames(static_cast<int>(wait / 16) - 1, 16, {KEY_ACTION});
    EXPECT_EQ(Flying(Bullet::BULLET_NORMAL), 1);
    Frames(3, 16, {KEY_ACTION});
    EXPECT_EQ(Flying(Bullet::BULLET_NORMAL), 2);
    (void)p;
}

TEST_F(PlayerTest, TripleShotsAreAllOrNothing)
{
    PlayStart();
    player.WeaponSet(Player::WEAPON_TRIPLE);
    EXPECT_EQ(LabelTextGet("MainGame.WeaponPanel.AmmoText"), "20");
    // Two bullets left in the pool: nothing flies, the shot is spent.
    while (game.bullets.FreeGet().size() > 2)
    {
        // These bullets are taken without Init, only to drain the pool. No frame runs until they
        // are recycled below.
        game.bullets.Spawn([](Bullet*) { return true; });
    }
    const size_t held = game.bullets.ActiveGet().size();
    player.shootWait = 0;
    player.Shoot();
    EXPECT_EQ(game.bullets.ActiveGet().size(), held);
    EXPECT_EQ(game.bullets.FreeGet().size(), 2u);
    // The ammunition falls from 20 to 19 and the wait starts although no bullet flew.
    EXPECT_EQ(player.ammo, 19);
    EXPECT_EQ(player.shootWait, game.PLAYER_SHOOT_WAIT_DURATION_MAX);
    while (!game.bullets.ActiveGet().empty())
    {
        game.BulletRecycle(game.bullets.ActiveGet().front());
    }
    // With bullets, three start from the muzzle: left, forward and right.
    const Point3<float> muzzle = Where() + Point3<float>(0.0f, 0.0f, -4.0f);
    // shootWait is still at its maximum from the shot before and no frame has passed, yet this
    // shot must fly: the wait does not hold back a direct call of Shoot.
    player.Shoot();
    ASSERT_EQ(game.bullets.ActiveGet().size(), 3u);
    const float offsets[] = {-0.5f, 0.0f, 0.5f};
    const Bullet::BulletType types[] = {Bullet::BULLET_TRIPLE_LEFT, Bullet::BULLET_FORWARD,
                                        Bullet::BULLET_TRIPLE_RIGHT};
    for (int i = 0; i < 3; ++i)
    {
        // Relies on the active list keeping the order in which the bullets were spawned.
        Bullet* bullet = game.bullets.ActiveGet()[i];
        EXPECT_EQ(bullet->type, types[i]);
        EXPECT_EQ(SpritePlace::PositionGet(bullet->sprite).x, muzzle.x + offsets[i]);
        EXPECT_EQ(SpritePlace::PositionGet(bullet->sprite).z, muzzle.z);
    }
    EXPECT_EQ(player.ammo, 18);
    EXPECT_EQ(LabelTextGet("MainGame.WeaponPanel.AmmoText"), "18");
}

TEST_F(PlayerTest, AMissileFiresItsLastShotAndFallsBack)
{
    PlayStart();
    player.WeaponSet(Player::WEAPON_MISSILE);
    EXPECT_EQ(player.ammo, 5);
    for (int shot = 1; shot <= 5; ++shot)
    {
        player.Shoot();
        // No frame runs between the shots, so every missile is still in flight and the count
        // equals the shot number. The fifth must still be a missile; the weapon changes only after
        // it.
        EXPECT_EQ(Flying(Bullet::BULLET_MISSILE), shot);
    }
    EXPECT_EQ(player.weapon, Player::WEAPON_NORMAL);
    EXPECT_EQ(LabelTextGet("MainGame.WeaponPanel.AmmoText"), " ");
    player.Shoot();
    EXPECT_EQ(Flying(Bullet::BULLET_NORMAL), 1);
}

TEST_F(PlayerTest, FlamesComeFasterGrowAndEnd)
{
    PlayStart();
    player.WeaponSet(Player::WEAPON_FLAMETHROWER);
    EXPECT_EQ(player.ammo, 100);
    player.Shoot();
    EXPECT_EQ(player.shootWait, game.PLAYER_SHOOT_WAIT_DURATION_MAX / 4);
    ASSERT_EQ(Flying(Bullet::BULLET_FLAME), 1);
    Bullet* flame = game.bullets.ActiveGet()[0];
    // An ordinary bullet as the measure for the flame's size, returned to the pool after the
    // comparison.
    Bullet* plain = game.bullets.Spawn(
        [this](Bullet* b)
        {
            b->Init(Bullet::BULLET_FORWARD, 22, Where());
            return true;
        });
    EXPECT_FLOAT_EQ(flame->sprite->scale.x, 5.0f * plain->sprite->scale.x);
    EXPECT_FLOAT_EQ(flame->sprite->scale.y, 5.0f * plain->sprite->scale.y);
    game.bullets.Recycle(plain);
    EXPECT_EQ(flame->velocity.z, -50.0f);
    // It ends with its animation or at the edge of the area, whichever comes first.
    int frames = 0;
    // The limit of 1000 updates keeps a flame that never finishes from hanging the test; the check
    // below then fails instead.
    while (!flame->finished && frames < 1000)
    {
        flame->Update(16);
        ++frames;
    }
    EXPECT_TRUE(flame->finished);
    EXPECT_FALSE(flame->sprite->visible);
}

TEST_F(PlayerTest, BulletsEndOnTheirPositionBeforeTheMove)
{
    PlayStart();
    const Box2<float>& area = game.GAME_AREA;
    Bullet* bullet = game.bullets.Spawn(
        [&](Bullet* b)
        {
            b->Init(Bullet::BULLET_NORMAL, 20,
                    Point3<float>(area.x + 10.0f, game.GROUND_POSITION, area.y + 0.5f));
            return true;
        });
    // Update tests the position before it moves the bullet. At the -137 of a normal shot, 100 ms
    // carry it 13.7 units, from 0.5 inside the edge to about 13.2 beyond it. Only the second
    // update finds it outside and finishes it.
    bullet->Update(100);
    EXPECT_FALSE(bullet->finished) << "it started inside";
    EXPECT_LT(SpritePlace::PositionGet(bullet->sprite).z, area.y);
    bullet->Update(100);
    EXPECT_TRUE(bullet->finished);
    EXPECT_FALSE(bullet->sprite->visible);
    game.bullets.Recycle(bullet);
}

TEST_F(PlayerTest, JumpsAreRefilledOnlyByANewLife)
{
    PlayStart();
    const int jumps = game.PLAYER_JUMPS_PER_LEVEL;
    // With a single jump the press in the air would have nothing left to spend, and the check for
    // it would pass for the wrong reason.
    ASSERT_GT(jumps, 1);
    EXPECT_EQ(LabelTextGet("MainGame.JumpsPanel.JumpsText"), std::to_string(jumps));
    Frame(16, {KEY_SECONDARY});
    EXPECT_EQ(player.jumps, jumps - 1);
    EXPECT_FALSE(player.onGround);
    EXPECT_STREQ(player.animationCurrent, "PlayerFly");
    EXPECT_EQ(LabelTextGet("MainGame.JumpsPanel.JumpsText"), std::to_string(jumps - 1));
    // In the air another press spends nothing.
    Frames(3, 16, {KEY_SECONDARY});
    EXPECT_EQ(player.jumps, jumps - 1);
    // Landed, the jump is not given back.
    for (int i = 0; i < 500 && !player.onGround; ++i)
    {
        Frame();
    }
    ASSERT_TRUE(player.onGround);
    EXPECT_EQ(Where().y, game.GROUND_POSITION);
    EXPECT_EQ(player.jumps, jumps - 1);
    // No jumps left: nothing.
    player.JumpsSet(0);
    Frame(16, {KEY_SECONDARY});
    EXPECT_TRUE(player.onGround);
    // A new life refills them; the weapon and its ammunition stay.
    player.WeaponSet(Player::WEAPON_TRIPLE_SIDE);
    player.AmmoSet(7);
    player.Die();
    // The jumps stand at 0 from above, so a full count after the wait can only come from the new
    // life. The frame limit ends the wait if the fly-in never comes.
    for (int i = 0; i < 500 && game.state != MainGame::STATE_FLY_IN; ++i)
    {
        Frame();
    }
    EXPECT_EQ(player.jumps, jumps);
    EXPECT_EQ(player.weapon, Player::WEAPON_TRIPLE_SIDE);
    EXPECT_EQ(player.ammo, 7);
    EXPECT_EQ(LabelTextGet("MainGame.WeaponPanel.AmmoText"), "7");
    // And so does a new world.
    game.LevelLoad(2);
    EXPECT_EQ(player.weapon, Player::WEAPON_TRIPLE_SIDE);
    EXPECT_EQ(player.ammo, 7);
}

TEST_F(PlayerTest, PanelTexts)
{
    GameStart();
    EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), "3");
    EXPECT_EQ(LabelTextGet("MainGame.WeaponPanel.AmmoText"), " ");
    EXPECT_EQ(LabelTextGet("MainGame.JumpsPanel.JumpsText"), std::to_string(game.PLAYER_JUMPS_PER_LEVEL));
    PlayReach();
    // Points are added straight to the rolling score and the panel gets 200 frames to show them.
    // The board is not cleared here, so the exact 300 also needs the idle player to score nothing
    // meanwhile.
    player.rolling.score += 300;
    Frames(200);
    EXPECT_EQ(LabelTextGet("MainGame.ScorePanel.ScoreText"), "300");
    player.LivesSet(0);
    EXPECT_EQ(LabelTextGet("MainGame.LivesPanel.LivesText"), "0");
    player.WeaponSet(Player::WEAPON_TRIPLE_SIDE);
    EXPECT_EQ(LabelTextGet("MainGame.WeaponPanel.AmmoText"), "20");
    // One shot of this weapon sends three bullets of different types, so each type is counted
    // once.
    player.Shoot();
    EXPECT_EQ(Flying(Bullet::BULLET_LEFT), 1);
    EXPECT_EQ(Flying(Bullet::BULLET_RIGHT), 1);
    EXPECT_EQ(Flying(Bullet::BULLET_FORWARD), 1);
}
} // namespace
