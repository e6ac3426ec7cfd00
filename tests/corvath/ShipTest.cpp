// Corvath's ship on the real data with scripted keys, nothing drawn: the warp, sinking over
// "Warp" cubes, the lane keys, repeated fire, the last round of a special weapon, the pooled
// bullets and explosions, and the turn.
#include "Bullet.h"
#include "Explosion.h"
#include "CorvathTestSupport.h"
#include "ParticleEffect2D.h"
#include "Sound.h"
#include "SpritePlace.h"
#include "Sprite.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"
#include "Vorn/VornTexture.h"

#include <cstring>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Milliseconds per frame. The distances and frame counts expected below are worked out from it, so
// they follow when it changes.
const unsigned SHIP_SLICE = 10;

class ShipTest : public CorvathFixture
{
protected:
    void PlayStart()
    {
        // GameStart alone leaves the ship in its waiting state, where lane keys do nothing;
        // PlayReach then runs on to the play itself.
        GameStart(13);
        PlayReach();
    }
    Point3<float> Where() { return SpritePlace::PositionGet(player.sprite); }
    void PlaceAt(const Point3<float>& p)
    {
        SpritePlace::PositionSet(player.sprite, p);
        // Speed left from earlier frames is cleared so that it cannot shift the ship off the
        // chosen point. A test that needs speed must therefore set it after this call.
        player.velocity = Inertia2D();
    }
    int WarpsPlaying()
    {
        Sound* warp = game.sounds.Get(MainGame::SOUND_WARP);
        // A missing sound gives -1, which fails the checks for 1 and for 0 alike, so silence is
        // never mistaken for a sound that was not loaded.
        return warp ? warp->PlayingCountGet() : -1;
    }
    // Bullets fired in the last frame of SHIP_SLICE ms (flown no more than one slice).
    int FreshBullets()
    {
        int count = 0;
        for (Bullet* bullet : game.playerBullets)
        {
            const float speed = game.PLAYER_BULLET_SPEED[player.weapon];
            // At a speed of 900 a slice of 10 ms covers 9 units, so a bullet fired this frame has
            // flown at most 9 and one from the frame before 18. The 0.01 absorbs float rounding.
            // The speed is that of the weapon held now, so the count is meaningful only while the
            // weapon that fired is still selected.
            count += bullet->distance <= speed * SHIP_SLICE / 1000.0f + 0.01f ? 1 : 0;
        }
        return count;
    }
    // A cube of the level whose side faces show "Warp" (want) or do not.
    VornCubeOpenGL* CubeFind(bool want)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        for (int i = 0; i < world.cubes.SizeGet(); ++i)
        {
            VornCubeOpenGL* cube = world.cubes[i];
            if (!cube)
            {
                continue;
            }
            bool warp = false;
            for (int face : {VornCubeCommon::FACE_LEFT, VornCubeCommon::FACE_RIGHT})
            {
                VornTexture* texture = cube->faceTextures[face];
                // One side face with the texture is enough to make it a warp cube; a face may have
                // no texture, and a texture no name.
                warp = warp || (texture && texture->NameGet() && !strcmp(texture->NameGet(), "Warp"));
            }
            // Only cubes with a top above 20 count, so that a ship sinking into one is clearly
            // told from a ship resting on low ground.
            if (warp == want && cube->FaceUpAltitudeGet() > 20.0f)
            {
                return cube;
            }
        }
        return nullptr;
    }
};

TEST_F(ShipTest, AWarpKeepsTheVelocityAndSoundsOnce)
{
    PlayStart();
    const float left = game.PLAYER_WARP_BOUNDARY_LEFT;
    const float right = game.PLAYER_WARP_BOUNDARY_RIGHT;
    const float y = game.PLAYER_BOUNDARY_TOP - 1.0f;
    // The second pass warps while the first warp's sound is still playing, which is what the count
    // of 1 after the loop relies on.
    for (int i = 0; i < 2; ++i)
    {
        // The ship starts 1 unit inside the edge, so any speed above 100 units per second carries
        // it across within one slice. It must land exactly on the opposite edge, without the
        // overshoot added.
        PlaceAt(Point3<float>(right - 1.0f, y, Where().z));
        player.velocity.a = game.PLAYER_MAX_VELOCITY;
        Frame(SHIP_SLICE);
        EXPECT_EQ(Where().x, left);
        // Half the top speed is the limit, not the full value, because the frame may slow the ship
        // a little.
        EXPECT_GT(player.velocity.a, game.PLAYER_MAX_VELOCITY / 2.0f);
    }
    EXPECT_EQ(WarpsPlaying(), 1) << "a warp sound playing is not started again";
    EXPECT_TRUE(game.warpEffect->EmissionActiveCheck());
    EXPECT_EQ(ShipAnimationGet(), "PlayerWarp");
    PlaceAt(Point3<float>(left + 1.0f, y, Where().z));
    player.velocity.a = -game.PLAYER_MAX_VELOCITY;
    Frame(SHIP_SLICE);
    EXPECT_EQ(Where().x, right);
}

TEST_F(ShipTest, ADestroyedShipWarpsSilently)
{
    PlayStart();
    // The state is set before the ship crosses the edge: the position still wraps, but the sound,
    // the effect and the warp animation must stay off, leaving "PlayerDie" showing.
    game.StateSet(MainGame::STATE_SHIP_DESTROYED);
    PlaceAt(Point3<float>(game.PLAYER_WARP_BOUNDARY_RIGHT - 1.0f, game.PLAYER_BOUNDARY_TOP, Where().z));
    player.velocity.a = game.PLAYER_MAX_VELOCITY;
    Frame(SHIP_SLICE);
    EXPECT_EQ(Where().x, game.PLAYER_WARP_BOUNDARY_LEFT);
    EXPECT_EQ(WarpsPlaying(), 0);
    EXPECT_FALSE(game.warpEffect->EmissionActiveCheck());
    EXPECT_EQ(ShipAnimationGet(), "PlayerDie");
}

TEST_F(ShipTest, OverWarpCubesTheShipSinksToTheGround)
{
    PlayStart();
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    // The plain cube goes first as the control: the same drop that must stop on its top must pass
    // through the top of the warp cube.
    for (bool warp : {false, true})
    {
        VornCubeOpenGL* cube = CubeFind(warp);
        ASSERT_NE(cube, nullptr) << (warp ? "no cube with warp faces" : "no plain raised cube");
        const Point2<float> origin = world.CubeOriginGet(cube->gridIndex);
        // The point is over the middle of the cube, 2 units above its top; the grid's second axis
        // is the world's z. Falling 2 units in a 10 ms slice takes more than 200 units per second,
        // hence the full downward speed.
        const Point3<float> over(origin.x + world.cubeSizeInUnits.x / 2.0f, cube->FaceUpAltitudeGet() + 2.0f,
                                 origin.y + world.cubeSizeInUnits.y / 2.0f);
        PlaceAt(over);
        player.velocity.b = -game.PLAYER_MAX_VELOCITY;
        // Lane depth is the lane's: keep the cube under the ship by staying on this z.
        game.TIER_Z_LOCATIONS[player.lane] = over.z;
        Frame(SHIP_SLICE);
        if (warp)
        {
            EXPECT_LT(Where().y, cube->FaceUpAltitudeGet());
        }
        else
        {
            EXPECT_EQ(Where().y, cube->FaceUpAltitudeGet());
            EXPECT_EQ(player.velocity.b, 0.0f);
        }
    }
}

TEST_F(ShipTest, LaneKeys)
{
    PlayStart();
    // A moves one lane up and Z one lane down, and lanes 0 and 2 are the ends. With both keys held
    // A wins, even in lane 2, where it leads nowhere: the ship stays there and does not drop to
    // lane 1.
    struct Case
    {
        int lane;
        std::initializer_list<int> keys;
        int target;
    } cases[] = {
        {0, {KEY_A}, 1}, {1, {KEY_A}, 2}, {2, {KEY_A}, 2},        {2, {KEY_Z}, 1},
        {1, {KEY_Z}, 0}, {0, {KEY_Z}, 0}, {1, {KEY_A, KEY_Z}, 2}, {2, {KEY_A, KEY_Z}, 2},
    };
    for (const Case& c : cases)
    {
        // Both lanes and the state are set by hand so that a case does not depend on how the one
        // before it ended.
        player.lane = player.targetLane = c.lane;
        player.StateSet(Player::PLAYER_FLYING);
        Frame(SHIP_SLICE, c.keys);
        if (c.target == c.lane)
        {
            EXPECT_EQ(player.state, Player::PLAYER_FLYING) << "lane " << c.lane;
            continue;
        }
        EXPECT_EQ(player.state, Player::PLAYER_CHANGING_LANE) << "lane " << c.lane;
        EXPECT_EQ(ShipAnimationGet(), c.target > c.lane ? "PlayerNextTier" : "PlayerPreviousTier");
        // Lane keys during the change are not read.
        Frame(SHIP_SLICE, {KEY_Z});
        // In a change from lane 0 to 1, a Z that was read would send the ship back and an A would
        // send it on to 2; the lane checked after the wait would show either.
        Frame(SHIP_SLICE, {KEY_A});
        ASSERT_TRUE(Until([this]() { return player.state == Player::PLAYER_FLYING; }, 500, SHIP_SLICE));
        EXPECT_EQ(player.lane, c.target) << "lane " << c.lane;
        // The depth is compared after one more frame of flight, not in the frame that ends the
        // change.
        Frame(SHIP_SLICE);
        EXPECT_EQ(Where().z, game.TIER_Z_LOCATIONS[c.target]);
    }
}

TEST_F(ShipTest, NoLaneChangeWhileWaiting)
{
    GameStart(13);
    ASSERT_EQ(player.state, Player::PLAYER_WAITING);
    Frame(SHIP_SLICE, {KEY_A});
    EXPECT_EQ(player.state, Player::PLAYER_WAITING);
    EXPECT_EQ(player.lane, 0);
}

TEST_F(ShipTest, HeldFireRepeatsAfterTheWeaponsDelay)
{
    PlayStart();
    const unsigned delay = game.PLAYER_BULLET_DELAY[0];
    ASSERT_GT(delay, SHIP_SLICE);
    // The delay is rounded up to whole slices: 200 ms gives 209 / 10 = 20 frames, and 205 ms gives
    // 214 / 10 = 21.
    const int slicesPerShot = static_cast<int>((delay + SHIP_SLICE - 1) / SHIP_SLICE);
    // With 20 slices per shot this is 61 frames, and shots fall in frames 0, 20, 40 and 60. The
    // extra frame is the one that holds the fourth shot.
    const int frames = 3 * slicesPerShot + 1;
    int shots = 0;
    for (int i = 0; i < frames; ++i)
    {
        Frame(SHIP_SLICE, {KEY_ACTION});
        shots += FreshBullets();
    }
    EXPECT_EQ(shots, 4);
}

TEST_F(ShipTest, TheLastTripleRoundFiresTheFanAndFallsBack)
{
    PlayStart();
    player.WeaponSet(Player::WEAPON_TRIPLE);
    EXPECT_EQ(SpriteWidgetAnimationGet("MainGame.WeaponPanel.CurrentWeaponSprite"), "TripleFireOn");
    player.AmmoSet(1);
    EXPECT_EQ(LabelTextGet("MainGame.WeaponPanel.AmmoText"), "1");
    // No bullet may be in flight yet, so that the three counted next all come from this one shot.
    ASSERT_TRUE(game.playerBullets.empty());
    Frame(SHIP_SLICE, {KEY_ACTION});
    ASSERT_EQ(game.playerBullets.size(), 3u);
    std::vector<float> rises;
    for (Bullet* bullet : game.playerBullets)
    {
        rises.push_back(bullet->velocity.y);
        EXPECT_LT(bullet->velocity.x, 0.0f) << "the ship faces left";
    }
    // The fan is listed in a fixed order: rising, level, falling.
    EXPECT_GT(rises[0], 0.0f);
    EXPECT_EQ(rises[1], 0.0f);
    EXPECT_LT(rises[2], 0.0f);
    EXPECT_EQ(player.ammo, 0);
    EXPECT_EQ(player.weapon, Player::WEAPON_SINGLE);
    EXPECT_EQ(SpriteWidgetAnimationGet("MainGame.WeaponPanel.CurrentWeaponSprite"), "SingleFireOn");
    // The fallback weapon shows a single space as its ammunition, neither "0" nor an empty text.
    EXPECT_EQ(LabelTextGet("MainGame.WeaponPanel.AmmoText"), " ");
}

TEST_F(ShipTest, AnEmptyPoolStillSpendsTheRoundAndTheCooldown)
{
    PlayStart();
    player.WeaponSet(Player::WEAPON_DOUBLE);
    player.AmmoSet(5);
    // All idle bullets but one held in flight by enemies, standing still far from the ship.
    const Point3<float> far = Where() + Point3<float>(0.0f, 10000.0f, 0.0f);
    // One idle bullet is left on purpose: a double shot needs two, so this tests that the shot is
    // dropped whole and not half fired. The enemy bullets have no velocity, so they gain no
    // distance and stay in use.
    while (game.bullets.FreeGet().size() > 1)
    {
        ASSERT_TRUE(game.BulletSpawn(false, VornManagerOpenGL::instance.SpriteTemplateGet("EnemyBulletSlow"),
                                     far, Point3<float>()));
    }
    const size_t held = game.enemyBullets.size();
    Frame(SHIP_SLICE, {KEY_ACTION});
    EXPECT_EQ(FreshBullets(), 0);
    EXPECT_EQ(game.bullets.FreeGet().size(), 1u) << "the one idle bullet stays idle";
    EXPECT_EQ(game.enemyBullets.size(), held);
    EXPECT_TRUE(game.bullets.CountsCheck());
    // The round is spent, 5 to 4, and the cooldown runs although nothing left the ship.
    EXPECT_EQ(player.ammo, 4);
    EXPECT_GT(player.shotCooldown, 0u);
}

TEST_F(ShipTest, ABulletPastItsRangeGoesBackInTheNextSlice)
{
    PlayStart();
    // The range is two and a half slices of flight. At a speed of 900 that is 22.5 units, and the
    // bullet stands at 9, 18 and 27 after its slices, so it passes the range in the third. The
    // firing frame counts as the first.
    game.PLAYER_BULLET_LIFE_DISTANCE = game.PLAYER_BULLET_SPEED[player.weapon] * 2.5f * SHIP_SLICE / 1000.0f;
    Frame(SHIP_SLICE, {KEY_ACTION});
    ASSERT_EQ(game.playerBullets.size(), 1u);
    Bullet* bullet = game.playerBullets[0];
    EXPECT_EQ(game.bullets.ActiveGet().size(), 1u);
    Frame(SHIP_SLICE);
    Frame(SHIP_SLICE);
    EXPECT_TRUE(bullet->done) << "past its range in its third slice";
    // Retiring takes two steps: the bullet is marked done in one slice and leaves the list for the
    // pool in the next.
    EXPECT_EQ(game.playerBullets.size(), 1u) << "listed until the next slice";
    Frame(SHIP_SLICE);
    EXPECT_TRUE(game.playerBullets.empty());
    EXPECT_TRUE(game.bullets.ActiveGet().empty());
    EXPECT_EQ(game.bullets.FreeGet().size(), static_cast<size_t>(MainGame::POOL_SIZE));
    // The pool works as a stack, so the bullet returned last lies at the back and is reused first.
    EXPECT_EQ(game.bullets.FreeGet().back(), bullet) << "the next one taken";
}

TEST_F(ShipTest, AnExplosionPlaysOnceAndGoesBack)
{
    PlayStart();
    game.ExplosionStart(Where());
    ASSERT_EQ(game.explosions.ActiveGet().size(), 1u);
    Explosion* explosion = game.explosions.ActiveGet()[0];
    int frames = 0;
    // The bound of 500 frames, 5 seconds of game time, makes an animation that never ends fail the
    // check below instead of hanging the test.
    for (; frames < 500 && !explosion->done; ++frames)
    {
        Frame(SHIP_SLICE);
    }
    ASSERT_TRUE(explosion->done);
    EXPECT_GT(frames, 1);
    // The sprite leaves the scene as soon as the explosion is done, while the explosion itself
    // stays active until the next slice returns it.
    EXPECT_EQ(SpritePlace::PositionGet(explosion->sprite), MainGame::OUT_OF_PLAY_POSITION);
    EXPECT_EQ(game.explosions.ActiveGet().size(), 1u);
    Frame(SHIP_SLICE);
    EXPECT_TRUE(game.explosions.ActiveGet().empty());
    EXPECT_EQ(game.explosions.FreeGet().size(), static_cast<size_t>(MainGame::POOL_SIZE));
}

TEST_F(ShipTest, ATurnPlaysOnceAndMirrorsTheIcon)
{
    PlayStart();
    ASSERT_FALSE(player.sprite->flipX);
    Frame(SHIP_SLICE, {KEY_RIGHT});
    EXPECT_TRUE(player.sprite->flipX);
    EXPECT_EQ(ShipAnimationGet(), "PlayerTurn");
    // The icon is mirrored by the sign of its x scale, whereas the ship uses flipX; the two must
    // change together.
    EXPECT_EQ(player.mapIcon->scale.x, -MainGame::MINI_MAP_SCALE.x);
    // A frame without keys separates the two presses, so the second one finds the ship already
    // facing right and must accelerate it without another turn.
    Frame(SHIP_SLICE);
    Frame(SHIP_SLICE, {KEY_RIGHT});
    EXPECT_EQ(ShipAnimationGet(), "PlayerAccelerate") << "already facing right";
    Frame(SHIP_SLICE, {KEY_LEFT});
    EXPECT_FALSE(player.sprite->flipX);
    EXPECT_EQ(ShipAnimationGet(), "PlayerTurn");
    EXPECT_EQ(player.mapIcon->scale.x, MainGame::MINI_MAP_SCALE.x);
}
} // namespace
