// Corvath's collision pass on the real data, with the contacts set up by hand and the pass run
// by itself: one kill per bullet, the explosion under the enemy, the power-up chance, one life
// per pass however many shots and rams, the rescue and the sphere.
#include "Alien.h"
#include "Bullet.h"
#include "CorvathTestSupport.h"
#include "Explosion.h"
#include "Sound.h"
#include "SpritePlace.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"
#include "WeaponSphere.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Each case lays its contacts by hand and calls ProcessCollisions directly, so no frame moves
// anything between the placing and the pass. The results are then read from the objects' flags,
// the parked sprites, the score and the sound counts. Cases at the ship's place test hits on the
// player, while those at the distant point test kills alone.
class CollisionsTest : public CorvathFixture
{
protected:
    void SetUp() override
    {
        CorvathFixture::SetUp();
        GameStart(23);
        PlayReach();
        Frame(16);
        // The middle of the strip on the first lane: with edges at 384 and 2304 this is x 1344.
        ship = Point3<float>((game.PLAYER_WARP_BOUNDARY_LEFT + game.PLAYER_WARP_BOUNDARY_RIGHT) / 2.0f,
                             200.0f, game.TIER_Z_LOCATIONS[0]);
        SpritePlace::PositionSet(player.sprite, ship);
        // Aliens and the formation out of the way unless a case puts them somewhere.
        for (Alien* alien : game.aliens)
        {
            SpritePlace::Park(alien->sprite, MainGame::OUT_OF_PLAY_POSITION);
        }
        // On the ship's lane but 400 to its right and 50 lower, so that contacts there leave the
        // ship out.
        away = Point3<float>(ship.x + 400.0f, 150.0f, ship.z);
    }
    Enemy* EnemyAt(const Point3<float>& p)
    {
        // EnemyCreate leaves the new enemy out of the game's table, so it is added here for the
        // pass to find.
        Enemy* enemy = MainGame::EnemyCreate(8, p);
        game.enemies.push_back(enemy);
        return enemy;
    }
    Bullet* ShotAt(bool fromPlayer, const Point3<float>& p)
    {
        JSONValue* spriteTemplate = VornManagerOpenGL::instance.SpriteTemplateGet(
            fromPlayer ? "PlayerBulletNormal" : "EnemyBulletSlow");
        // The velocity is zero, so the bullet stays on its contact point. The result can be null,
        // which the first case asserts against.
        return game.BulletSpawn(fromPlayer, spriteTemplate, p, Point3<float>());
    }
    int Playing(MainGame::SoundId id)
    {
        // A sound that is missing gives -1, which tells it apart from one that is loaded but
        // silent (0).
        Sound* sound = game.sounds.Get(id);
        return sound ? sound->PlayingCountGet() : -1;
    }
    static bool Parked(const VornSprite* sprite)
    {
        return SpritePlace::PositionGet(sprite) == MainGame::OUT_OF_PLAY_POSITION;
    }

    Point3<float> ship;
    Point3<float> away;
};

TEST_F(CollisionsTest, ABulletDestroysOneEnemyWithAnExplosionUnderIt)
{
    Enemy* first = EnemyAt(away);
    // Both enemies share one point, so the single bullet touches both and the one earlier in the
    // table falls.
    Enemy* second = EnemyAt(away);
    Bullet* bullet = ShotAt(true, away);
    ASSERT_NE(bullet, nullptr);
    const int score = player.ScoreGet();
    const size_t explosions = game.explosions.ActiveGet().size();
    game.ProcessCollisions();
    EXPECT_TRUE(first->dead);
    EXPECT_TRUE(Parked(first));
    EXPECT_FALSE(second->dead) << "a bullet destroys at most one enemy";
    EXPECT_TRUE(bullet->done);
    EXPECT_TRUE(Parked(bullet->sprite));
    EXPECT_EQ(player.ScoreGet(), score + game.ENEMY_POINTS);
    // This must be an assertion: back() below needs a list that is not empty, and the newest
    // explosion is taken to be last.
    ASSERT_EQ(game.explosions.ActiveGet().size(), explosions + 1);
    const Explosion* explosion = game.explosions.ActiveGet().back();
    EXPECT_EQ(SpritePlace::PositionGet(explosion->sprite), Point3<float>(away.x, away.y - 50.0f, away.z));
    EXPECT_FALSE(explosion->done);
    EXPECT_EQ(Playing(MainGame::SOUND_ENEMY_DIE), 1);
    // Two bullets take the second enemy and a third placed there; the pass spends both.
    Enemy* third = EnemyAt(away);
    Bullet* a = ShotAt(true, away);
    Bullet* b = ShotAt(true, away);
    game.ProcessCollisions();
    EXPECT_TRUE(second->dead);
    EXPECT_TRUE(third->dead);
    EXPECT_TRUE(a->done && b->done);
    // One kill from the first pass and two from the second, all above the score read at the start.
    EXPECT_EQ(player.ScoreGet(), score + 3 * game.ENEMY_POINTS);
    // The dead leave the table in the next slice.
    Frame(16);
    EXPECT_EQ(game.enemies.size(), 1u) << "only the stand-in is left";
}

TEST_F(CollisionsTest, AKillPlacesTheSphereByChance)
{
    struct Case
    {
        unsigned chance;
        // The two ends of the chance leave nothing to the draw, so the outcome is certain whatever
        // the seed.
        bool placed;
    } cases[] = {{0, false}, {100, true}};
    for (const Case& c : cases)
    {
        game.POWER_UP_CHANCE = c.chance;
        // Puts the sphere away before each kill, so that a sphere in play can only come from this
        // pass.
        game.weaponSphere->RemoveFromPlaySet();
        EnemyAt(away);
        ShotAt(true, away);
        game.ProcessCollisions();
        EXPECT_EQ(!game.weaponSphere->collected, c.placed) << c.chance;
        EXPECT_EQ(SpritePlace::PositionGet(game.weaponSphere->sprite) == away, c.placed) << c.chance;
        // Checked in both cases: the kind stays within 1 to 3 even while the sphere is out of
        // play.
        EXPECT_GE(game.weaponSphere->kind, 1);
        EXPECT_LE(game.weaponSphere->kind, 3);
    }
}

TEST_F(CollisionsTest, TwoShotsAndARamInOnePassCostOneLifeAndTheRescueStillCounts)
{
    // Three lives make a double loss visible: one hit leaves 2, while counting each of the three
    // contacts would leave 0.
    player.LivesSet(3);
    Bullet* a = ShotAt(false, ship);
    Bullet* b = ShotAt(false, ship);
    Enemy* ram = EnemyAt(ship);
    Alien* alien = game.aliens[0];
    // SetUp parked this alien, so it is brought back to touch the ship in the same pass as the
    // hits.
    SpritePlace::PositionSet(alien->sprite, ship);
    const int effects = VornManagerOpenGL::instance.particleEffects.SizeGet();
    const int score = player.ScoreGet();
    game.ProcessCollisions();
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(game.state, MainGame::STATE_SHIP_DESTROYED);
    EXPECT_EQ(player.state, Player::PLAYER_DESTROYED);
    // Losing the life does not end the pass: the second bullet and the ram are still spent.
    EXPECT_TRUE(a->done && b->done);
    EXPECT_TRUE(ram->dead);
    EXPECT_TRUE(alien->rescued);
    EXPECT_TRUE(Parked(alien->sprite));
    EXPECT_EQ(player.ScoreGet(), score + game.ALIEN_POINTS) << "a ram scores nothing";
    EXPECT_EQ(VornManagerOpenGL::instance.particleEffects.SizeGet(), effects + game.FIREWORKS_COUNT);
    EXPECT_EQ(Playing(MainGame::SOUND_ALIEN_RESCUE), 1);
    EXPECT_EQ(Playing(MainGame::SOUND_PLAYER_DIE), 1);
}

TEST_F(CollisionsTest, AnInvincibleShipTakesNoHit)
{
    player.LivesSet(3);
    player.InvincibleSet(true);
    Bullet* bullet = ShotAt(false, ship);
    Enemy* ram = EnemyAt(ship);
    game.ProcessCollisions();
    EXPECT_EQ(player.lives, 3);
    EXPECT_EQ(game.state, MainGame::STATE_PLAYING);
    // Invincibility spares the life and the playing state, but whatever touches the ship is used
    // up all the same.
    EXPECT_TRUE(bullet->done);
    EXPECT_TRUE(ram->dead);
}

TEST_F(CollisionsTest, TheSphereSetsTheWeaponAndItsAmmunition)
{
    game.weaponSphere->Reset(ship);
    // Read after Reset and before the pass, as the expected weapon and the index of its
    // ammunition.
    const int kind = game.weaponSphere->kind;
    const int score = player.ScoreGet();
    game.ProcessCollisions();
    EXPECT_TRUE(game.weaponSphere->collected);
    EXPECT_TRUE(Parked(game.weaponSphere->sprite));
    EXPECT_EQ(player.weapon, kind);
    EXPECT_EQ(player.ammo, game.PLAYER_WEAPON_AMMO[kind]);
    EXPECT_EQ(player.ScoreGet(), score + game.POWER_UP_POINTS);
    EXPECT_EQ(Playing(MainGame::SOUND_WEAPON_GET), 1);
    // Collected once: a second pass there gives nothing.
    SpritePlace::PositionSet(game.weaponSphere->sprite, ship);
    // The first pass parked the sphere, so it had to be put back on the ship; otherwise the
    // unchanged score would only show that nothing touched.
    game.ProcessCollisions();
    EXPECT_EQ(player.ScoreGet(), score + game.POWER_UP_POINTS);
}
} // namespace
