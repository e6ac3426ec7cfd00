// The collision pass on the screen's pools: bullets against flowers, rocks, bugs and bombs,
// piercing shots, large explosions, bugs reaching the player and the weapon sphere.
#include "Ant.h"
#include "BoardTestSupport.h"
#include "Bullet.h"
#include "Explosion.h"
#include "Explosive.h"
#include "MainGame.h"
#include "NatureObject.h"
#include "Player.h"
#include "Spider.h"
#include "WeaponSphere.h"

#include <gtest/gtest.h>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Runs MainGame::ProcessCollisions on hand-placed pool objects and checks the flags, hits, score
// and weapon it leaves behind. The helpers take an object from its pool, initialise it, override
// its box and only then add it to the world. No frame update runs between passes, so what a test
// sees comes from the collision pass alone. The player waits at (500, 0, 500), far from the other
// coordinates, and takes part only where a test places something on it.
const Point3<float> UNIT_OFFSET(-2, 0, -2);
const Point3<float> UNIT_SIZE(4, 4, 4);

class CollisionsTest : public BoardFixture
{
protected:
    // The player's box is written after Init, so every test measures against the same box: 498 to
    // 502 in x and z, 0 to 4 in y.
    void SetUp() override
    {
        BoardFixture::SetUp();
        game.PoolsInit();
        Player::instance = Player();
        Player::instance.Init();
        Player::instance.state = Player::PLAYER_PLAYING;
        Player::instance.position = Point3<float>(500, 0, 500);
        Player::instance.boxOffset = UNIT_OFFSET;
        Player::instance.boxSize = UNIT_SIZE;
    }
    void TearDown() override
    {
        // The player is a static instance that outlives the fixture; replacing it keeps state,
        // weapon and score from reaching later tests.
        Player::instance = Player();
        BoardFixture::TearDown();
    }

    // For objects that carry position and box themselves, like the weapon sphere; those drawn by a
    // sprite go through PlaceSprite.
    template <class T>
    static void Place(T* object, const Point3<float>& p)
    {
        object->position = p;
        object->boxOffset = UNIT_OFFSET;
        object->boxSize = UNIT_SIZE;
    }
    // A board object's sprite at p with a unit box.
    static void PlaceSprite(VornSprite* sprite, const Point3<float>& p)
    {
        SpritePlace::PositionSet(sprite, p);
        sprite->collisionBox =
            Box3<float>(UNIT_OFFSET.x, UNIT_OFFSET.y, UNIT_OFFSET.z, UNIT_SIZE.x, UNIT_SIZE.y, UNIT_SIZE.z);
    }
    Bullet* Shoot(Bullet::BulletType type, const Point3<float>& p)
    {
        Bullet* bullet = game.BulletAvailableGet();
        bullet->Init(type, p, Point3<float>(0, 0, -137));
        game.bullets.AddToWorld(bullet);
        return bullet;
    }
    // A rock here is the same object with canBeHit false. The flag is set after Init, so the
    // caller's choice stands.
    NatureObject* Flower(const Point3<float>& p, bool canBeHit)
    {
        NatureObject* object = game.NatureAvailableGet();
        object->Init(p, 300);
        object->canBeHit = canBeHit;
        PlaceSprite(object->sprite, p);
        game.nature.AddToWorld(object);
        return object;
    }
    // The points are fixed at 100 so that the expected scores can be counted in hits.
    Ant* AntAt(const Point3<float>& p)
    {
        Ant* ant = game.AntAvailableGet();
        ant->Init(35);
        ant->points = 100;
        PlaceSprite(ant->sprite, p);
        game.AntAddToWorld(ant);
        return ant;
    }
    MainGame& game = MainGame::instance;
};

TEST_F(CollisionsTest, BulletsAgainstTheBoard)
{
    struct Case
    {
        const char* name;
        Bullet::BulletType type;
        bool rock;
        bool finished;
        // An untouched object has 3 hits, as the rock rows show; one bullet takes a flower to 2.
        int hitsLeft;
    } cases[] = {
        {"normal on a flower", Bullet::BULLET_NORMAL, false, true, 2},
        {"missile through a flower", Bullet::BULLET_MISSILE, false, false, 2},
        {"flame through a flower", Bullet::BULLET_FLAME, false, false, 2},
        {"normal on a rock", Bullet::BULLET_NORMAL, true, true, 3},
        {"missile through a rock", Bullet::BULLET_MISSILE, true, false, 3},
    };
    for (const Case& c : cases)
    {
        // All cases use the same spot, so each starts from new pools and meets only its own object
        // and bullet.
        game.PoolsInit();
        NatureObject* object = Flower(Point3<float>(50, 0, 50), !c.rock);
        Bullet* bullet = Shoot(c.type, Point3<float>(50, 1, 50));
        game.ProcessCollisions();
        EXPECT_EQ(c.finished, bullet->finished) << c.name;
        EXPECT_EQ(c.hitsLeft, object->hitsLeft) << c.name;
    }
}

TEST_F(CollisionsTest, OneBulletCanHitAFlowerABugAndABombInOneFrame)
{
    Point3<float> p(60, 1, 60);
    NatureObject* flower = Flower(p, true);
    Ant* ant = AntAt(p);
    Explosive* bomb = game.ExplosiveAvailableGet();
    bomb->Init();
    PlaceSprite(bomb->sprite, p);
    game.explosives.AddToWorld(bomb);
    Bullet* bullet = Shoot(Bullet::BULLET_NORMAL, p);
    Bullet* second = Shoot(Bullet::BULLET_NORMAL, p);

    // Everything stands at p, so a bullet's first hit must not end its checks: both bullets reach
    // the flower, the ant and the bomb in this one pass.
    game.ProcessCollisions();
    EXPECT_TRUE(bullet->finished);
    EXPECT_TRUE(second->finished);
    EXPECT_TRUE(ant->recycle);
    EXPECT_TRUE(bomb->exploded);
    // Two bullets score the same ant (the explosions' boxes come with their sprites; empty here).
    EXPECT_EQ(200, Player::instance.rolling.score);
    // 3 hits less one for each of the two bullets.
    EXPECT_EQ(1, flower->hitsLeft);
    size_t large = 0;
    for (Explosion* explosion : game.explosions.ActiveGet())
    {
        large += explosion->explosionType == Explosion::EXPLOSION_LARGE;
    }
    // One bomb, yet two large explosions: the second bullet sets it off again although the first
    // has already marked it exploded.
    EXPECT_EQ(2u, large);
    EXPECT_EQ(2u, game.floatyScores.ActiveGet().size());
}

TEST_F(CollisionsTest, LargeExplosionsHitEveryFrameWhileTheyRun)
{
    NatureObject* flower = Flower(Point3<float>(80, 0, 80), true);
    NatureObject* rock = Flower(Point3<float>(81, 0, 80), false);
    game.ExplosionLargeMake(Point3<float>(80, 0, 80));
    // The blast gets its box by hand. Index 0 is the large explosion only because the small one is
    // added afterwards.
    PlaceSprite(game.explosions.ActiveGet()[0]->sprite, Point3<float>(80, 0, 80));
    game.ExplosionSmallMake(Point3<float>(200, 0, 200));
    // The flower's 3 hits are used up by the third pass; the fourth runs over a flower already
    // finished. The rock's box, x 79 to 83, overlaps the blast's 78 to 82, but its hits stay.
    for (int frame = 0; frame < 4; frame++)
    {
        game.ProcessCollisions();
    }
    EXPECT_TRUE(flower->finished);
    EXPECT_EQ(3, rock->hitsLeft);
}

TEST_F(CollisionsTest, BugsReachingThePlayerKillIt)
{
    // Far outside the player's box, so this ant must leave the state alone.
    AntAt(Point3<float>(100, 0, 100));
    game.ProcessCollisions();
    EXPECT_EQ(Player::PLAYER_PLAYING, Player::instance.state);
    AntAt(Player::instance.position);
    game.ProcessCollisions();
    EXPECT_EQ(Player::PLAYER_DEAD, Player::instance.state);
    // Invincible: ignored.
    Player::instance.state = Player::PLAYER_PLAYING;
    Player::instance.invincible = true;
    game.ProcessCollisions();
    EXPECT_EQ(Player::PLAYER_PLAYING, Player::instance.state);
}

TEST_F(CollisionsTest, TheSphereGivesItsWeaponOnce)
{
    WeaponSphere* sphere = game.weaponSphere;
    sphere->Init(Player::instance.position);
    Place(sphere, Player::instance.position);
    // Set after Init, so the weapon the player should receive is known.
    sphere->weapon = Player::WEAPON_TRIPLE;
    game.ProcessCollisions();
    EXPECT_TRUE(sphere->taken);
    EXPECT_EQ(Player::WEAPON_TRIPLE, Player::instance.weapon);
    EXPECT_EQ(MainGame::OUT_OF_PLAY_POSITION, sphere->position);
    // Back to the normal weapon, so that a second gift from the same sphere would show.
    Player::instance.weapon = Player::WEAPON_NORMAL;
    game.ProcessCollisions();
    EXPECT_EQ(Player::WEAPON_NORMAL, Player::instance.weapon);
}
} // namespace

namespace
{
TEST_F(CollisionsTest, TheSphereFindsAFreePlaceOrIsSkipped)
{
    // The area spans x 24 to 32 and z 160 to 168.
    game.PLAYER_MOVEMENT_AREA = Box2<float>(24, 160, 8, 8);
    Player::instance.position = Point3<float>(500, 0, 500);
    // A rock over most of the area: the sphere lands on the free strip.
    NatureObject* rock = Flower(Point3<float>(0, 0, 0), false);
    SpritePlace::PositionSet(rock->sprite, Point3<float>(24, -1, 160));
    // From x 24 the box is 6 wide and 8 deep, so it covers x 24 to 30 over the full depth and
    // leaves only x 30 to 32 free. That is why the sphere's x must be at least 30.
    rock->sprite->collisionBox = Box3<float>(0, 0, 0, 6, 4, 8);
    game.InitBonusSphere();
    EXPECT_FALSE(game.weaponSphere->taken);
    EXPECT_GE(game.weaponSphere->position.x, 30.0f);
    EXPECT_FALSE(game.CollidesWithNature(game.weaponSphere->position));
    // The whole area covered: no place after the bounded search, no sphere.
    rock->sprite->collisionBox = Box3<float>(0, 0, 0, 8, 4, 8);
    // The first search left taken false; setting it again means that a true value afterwards
    // proves no sphere was placed.
    game.weaponSphere->taken = true;
    game.InitBonusSphere();
    EXPECT_TRUE(game.weaponSphere->taken);
}
} // namespace
