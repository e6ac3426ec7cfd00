// Corvath's enemies and aliens on the real data, seeded, nothing drawn: the formation table and
// the places it fills (every enemy the ship can destroy, whatever the strip), each class's
// movement and shots driven slice by slice against the ship placed by hand, and the aliens' rests
// and walks.
#include "Alien.h"
#include "Bullet.h"
#include "CorvathConstants.h"
#include "CorvathTestSupport.h"
#include "EnemyKind.h"
#include "EnemySimple.h"
#include "EnemySimpleFollow.h"
#include "EnemySimpleMoving.h"
#include "EnemyTankFollow.h"
#include "EnemyThreeShot.h"
#include "EnemyUFO.h"
#include "JSONValue.h"
#include "QuibMath.h"
#include "Sound.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <typeinfo>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned SLICE = 128;

class EnemiesTest : public CorvathFixture
{
protected:
    // Level 1's formation replaced by rows of codes.
    void FormationSet(std::initializer_list<std::initializer_list<double>> rows)
    {
        JSONValue* forces = theConsts->Get("EnemyFomationData")->Get(0)->ArraySet("EnemyForces");
        int r = 0;
        for (const auto& row : rows)
        {
            JSONValue* codes = forces->ArraySet(r++);
            for (double code : row)
            {
                codes->Add(code);
            }
        }
    }
    // The game playing with its formation gone (the ship placed by each test).
    void Play()
    {
        GameStart(17);
        PlayReach();
        Frame(16);
    }
    void ShipPlace(const Point3<float>& p) { SpritePlace::PositionSet(player.sprite, p); }
    Point3<float> Lane(int lane, float x, float y) const
    {
        return Point3<float>(x, y, game.TIER_Z_LOCATIONS[lane]);
    }
    template <class T>
    T* Make(int code, const Point3<float>& p)
    {
        Enemy* enemy = MainGame::EnemyCreate(code, p);
        T* made = dynamic_cast<T*>(enemy);
        EXPECT_NE(made, nullptr) << "code " << code;
        return made;
    }
    int Playing(MainGame::SoundId id)
    {
        Sound* sound = game.sounds.Get(id);
        return sound ? sound->PlayingCountGet() : -1;
    }
    float Left() const { return game.PLAYER_WARP_BOUNDARY_LEFT; }
    float Right() const { return game.PLAYER_WARP_BOUNDARY_RIGHT; }
    float Middle() const { return (Left() + Right()) / 2.0f; }
};

std::string TemplateNameGet(const Enemy* enemy)
{
    return enemy->templateName ? enemy->templateName : "";
}

TEST_F(EnemiesTest, EachCodeMakesItsClassTemplateAndWeapon)
{
    struct Case
    {
        int code;
        const char* className;
        const char* templateName;
        Enemy::WeaponType weapon;
    } cases[] = {
        {1, typeid(EnemySimple).name(), "SimpleBlue", Enemy::WEAPON_SLOW},
        {2, typeid(EnemySimple).name(), "SimpleRed", Enemy::WEAPON_SLOW},
        {3, typeid(EnemySimple).name(), "SimpleRedSpike", Enemy::WEAPON_SLOW},
        {4, typeid(EnemySimple).name(), "SimpleBlack", Enemy::WEAPON_SLOW},
        {5, typeid(EnemySimpleMoving).name(), "SimpleBlue", Enemy::WEAPON_SLOW},
        {6, typeid(EnemySimpleMoving).name(), "SimpleMovingRed", Enemy::WEAPON_SLOW},
        {7, typeid(EnemySimpleMoving).name(), "SimpleBlack", Enemy::WEAPON_FAST},
        {8, typeid(EnemyThreeShot).name(), "ThreeShot", Enemy::WEAPON_FAN},
        {9, typeid(EnemySimpleFollow).name(), "SimpleFollow", Enemy::WEAPON_SOUND_ONLY},
        {10, typeid(EnemySimpleFollow).name(), "SimpleFollowBlack", Enemy::WEAPON_SOUND_ONLY},
        {11, typeid(EnemyUFO).name(), "Ufo", Enemy::WEAPON_FAST},
        {12, typeid(EnemyTankMoving).name(), "TankSimple", Enemy::WEAPON_FAST},
        {13, typeid(EnemyTankFollow).name(), "TankFollow", Enemy::WEAPON_SLOW},
    };
    // The farthest row holds the ten places of the strip, the middle one the rest.
    FormationSet({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13}, {}});
    GameStart(3);
    ASSERT_EQ(game.enemies.size(), 13u);
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    for (size_t i = 0; i < 13; ++i)
    {
        const Enemy* enemy = game.enemies[i];
        const Case& c = cases[i];
        EXPECT_STREQ(typeid(*enemy).name(), c.className) << "code " << c.code;
        EXPECT_EQ(TemplateNameGet(enemy), c.templateName) << "code " << c.code;
        EXPECT_EQ(enemy->weaponType, c.weapon) << "code " << c.code;
        EXPECT_EQ(enemy->reloadDelay, game.ENEMY_BULLET_DELAY[c.weapon]) << "code " << c.code;
        EXPECT_LT(enemy->shotCooldown, enemy->reloadDelay) << "code " << c.code;
        EXPECT_NE(enemy->animation, nullptr) << "code " << c.code;
        EXPECT_NE(enemy->mapIcon, nullptr) << "code " << c.code;
        EXPECT_FALSE(enemy->updateEnabled) << "the enemy updates its own sprite";
        EXPECT_EQ(enemy->lane, i < 10 ? 2 : 1);
        // Registered with the world manager, which deletes it with the level.
        bool registered = false;
        for (int s = 0; s < world.sprites.SizeGet(); ++s)
        {
            registered = registered || world.sprites[s] == enemy;
        }
        EXPECT_TRUE(registered) << "code " << c.code;
    }
}

TEST_F(EnemiesTest, RowsFillTheLanesFromTheFarthestAndCodesOfNoKindLeavePlacesEmptyWarnedOnce)
{
    // Beyond int (the code once overflowed), beyond the kinds and below them.
    FormationSet({{0, 12, 14, -1, 2147483648.0, 99, -5}, {}, {1, 1, 1}});
    GameStart(5);
    const std::string warnings = WarningsTake();
    for (const char* place :
         {"/0/2\" is 14;", "/0/3\" is -1;", "/0/4\" is 2147483648;", "/0/5\" is 99;", "/0/6\" is -5;"})
    {
        const std::string warning = std::string("Constant \"EnemyFomationData/0/EnemyForces") + place;
        EXPECT_NE(warnings.find(warning), std::string::npos) << warning << "\n" << warnings;
    }
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 5) << warnings;
    // The kinds' lookup itself, at int's ends too.
    for (int code : {INT_MIN, -5, -1, 0, 14, 99, INT_MAX})
    {
        EXPECT_EQ(EnemyKind::CodeGet(code), nullptr) << code;
    }
    // A level reload builds the same formation and warns no more.
    game.LevelReload();
    EXPECT_EQ(WarningsTake(), "");
    ASSERT_EQ(game.enemies.size(), 4u);
    const float top = game.PLAYER_BOUNDARY_TOP;
    auto columnX = [this](int c) { return Left() + 50.0f + 200.0f * static_cast<float>(c); };
    const Enemy* tank = game.enemies[0];
    EXPECT_NE(dynamic_cast<const EnemyTankMoving*>(tank), nullptr);
    EXPECT_EQ(tank->lane, 2);
    EXPECT_EQ(tank->PlaceGet().x, columnX(1));
    EXPECT_EQ(tank->PlaceGet().z, game.TIER_Z_LOCATIONS[2]);
    EXPECT_EQ(tank->PlaceGet().y, Enemy::GroundGet(tank->PlaceGet())) << "tanks stand on the ground";
    for (int c = 0; c < 3; ++c)
    {
        const Enemy* simple = game.enemies[1 + c];
        EXPECT_NE(dynamic_cast<const EnemySimple*>(simple), nullptr);
        EXPECT_EQ(simple->lane, 0);
        EXPECT_EQ(simple->PlaceGet(), Point3<float>(columnX(c), top * 0.5f, game.TIER_Z_LOCATIONS[0]));
    }
}

TEST_F(EnemiesTest, ARowPlacesEveryEnemyAShotCanReachAndLeavesOutOnlyThoseBeyondWarnedOnce)
{
    // Places lie 200 apart from 50 inside the strip's left edge whatever the strip's width. A
    // flame leaves 78 ahead of the ship (the cube's 48 and 30), flies 560 and reaches 30 further;
    // a drone's box reaches 26 behind its point: from the right edge at 2304, places 0 to 12 (x 434
    // to 2834) lie within reach, 13 (x 3034) and 15 beyond it. An empty place beyond (14) costs
    // nothing.
    FormationSet({{}, {}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2}});
    GameStart(5);
    ASSERT_EQ(Right(), 2304.0f);
    ASSERT_EQ(game.PLAYER_BULLET_LIFE_DISTANCE, 560.0f);
    ASSERT_EQ(game.reach.StandingReachGet(1), 2304.0f + 78.0f + 560.0f + 30.0f + 26.0f);
    const std::string warnings = WarningsTake();
    EXPECT_EQ(
        warnings.substr(warnings.find("Constant")),
        "Constant \"EnemyFomationData/0/EnemyForces/2\" has 2 enemies beyond the reach of the ship's shots "
        "(place 13 at x 3034; from the strip's right edge, \"PlayerWarpBoundaryRight\" 2304, a shot of "
        "\"PlayerBulletLifeDistance\" 560 touches it short of x 2998): they are left out.\n");
    ASSERT_EQ(game.enemies.size(), 13u);
    for (const Enemy* enemy : game.enemies)
    {
        EXPECT_LT(enemy->PlaceGet().x, game.reach.StandingReachGet(1));
    }
    EXPECT_GT(game.enemies.back()->PlaceGet().x, Right()) << "the row is not cut at the strip";
    game.LevelReload();
    EXPECT_EQ(WarningsTake(), "");
    EXPECT_EQ(game.enemies.size(), 13u);
}

TEST_F(EnemiesTest, EveryEnemyTheShipCanDestroyIsPlacedAndTheStripIsKept)
{
    // One enemy at a place of the start lane beyond the strip, with the constants edited. An
    // enemy is left out only where neither the ship's shots nor its box reach it and it never
    // walks onto the strip: a wanderer or a tank goes to a place within the strip on its first
    // move when its walk (up to "MovingEnemyDxMax" - 1) gets there, a dasher comes to the ship
    // in range, a saucer (11) placed within its area bounces over all of it (else it keeps its
    // place). The strip's edges are the ship's warp, whatever the world's width (2688): no fault
    // behind them.
    struct Case
    {
        const char* what;
        double left, right, walk, range;
        int code, place;
        bool placed;
        const char* area = "384|190|1920|110";
        const char* speed = "150|60";
    } cases[] = {
        // Place 12 at x 2834: from 2271 a flame reaches 2965 (a single shot 2911).
        {"a drone beyond a shorter strip", 384, 2271, 360, 460, 1, 12, true},
        {"a drone beyond the shots", 384, 2304, 360, 460, 1, 13, false},
        {"a turret beyond the shots", 384, 2304, 360, 460, 8, 13, false},
        // Place 14 at x 3234: a walk of 1000 reaches the strip's edge, one of 360 does not.
        {"a wanderer walking in", 384, 2304, 1000, 460, 5, 14, true},
        {"a wanderer too far", 384, 2304, 360, 460, 5, 14, false},
        {"a tank driving in", 384, 2304, 1000, 460, 12, 14, true},
        {"a tank too far", 384, 2304, 360, 460, 12, 14, false},
        {"a dasher in range", 384, 2304, 0, 1000, 9, 14, true},
        {"a dasher out of range", 384, 2304, 0, 460, 9, 14, false},
        // The world's origin within the strip: every walker heads there first (place 16, x 3150).
        {"a wanderer heading for the origin", -100, 2304, 0, 460, 5, 16, true},
        {"a strip reaching past the world", 384, 5000, 360, 460, 1, 14, true},
        {"a strip a million wide", 384, 1e6, 360, 460, 1, 14, true},
        {"a strip from a million left", -1e6, 2304, 360, 460, 1, 14, true},
        // Place 14 at x 3234.
        {"a saucer bouncing over the strip", 384, 2304, 360, 460, 11, 14, true, "384|190|3000|110"},
        {"a saucer bouncing beyond the shots", 384, 2304, 360, 460, 11, 14, false, "3100|190|400|110"},
        {"a saucer beyond the shots and its area", 384, 2304, 360, 460, 11, 14, false},
        {"a saucer that bounces only up and down", 384, 2304, 360, 460, 11, 14, false, "384|190|3000|110",
         "0|60"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        theConsts->Set("PlayerWarpBoundaryLeft", c.left);
        theConsts->Set("PlayerWarpBoundaryRight", c.right);
        theConsts->Set("MovingEnemyDxMax", c.walk);
        theConsts->Set("EnemyToPlayerRange", c.range);
        theConsts->Set("UFOMovmentArea", c.area);
        theConsts->Set("UFOEnemyVelocity", c.speed);
        JSONValue* forces = theConsts->Get("EnemyFomationData")->Get(0)->ArraySet("EnemyForces");
        forces->ArraySet(0);
        forces->ArraySet(1);
        JSONValue* codes = forces->ArraySet(2);
        for (int place = 0; place < c.place; place++)
        {
            codes->Add(0.0);
        }
        codes->Add(static_cast<double>(c.code));
        GameStart(5);
        const std::string warnings = WarningsTake();
        EXPECT_EQ(Left(), static_cast<float>(c.left));
        EXPECT_EQ(Right(), static_cast<float>(c.right));
        EXPECT_EQ(game.enemies.size(), c.placed ? 1u : 0u);
        const std::string named =
            "Constant \"EnemyFomationData/0/EnemyForces/2\" has 1 enemy beyond the reach of "
            "the ship's shots (place " +
            std::to_string(c.place) + " at x ";
        EXPECT_EQ(warnings.find("Constant"), c.placed ? std::string::npos : warnings.find(named)) << warnings;
        // Datacheck's module says the same.
        CorvathConstants::Check(theConsts);
        EXPECT_EQ(WarningsTake().find(named) != std::string::npos, !c.placed);
        GameStop();
        WarningsTake();
    }
}

TEST_F(EnemiesTest, ASaucersAreaIsMendedOnlyWhenItLiesWhollyOffTheShipsHeights)
{
    // A saucer bounces over its whole area from a place within it and keeps a place outside it:
    // an area anywhere along x, even beside the strip or without a width, lets the formation's
    // check judge each place. Between the ground and the ship's top (330) it must reach.
    const struct
    {
        double right;
        const char* area;
        bool mended;
    } cases[] = {
        {2304, "384|190|1920|110", false}, {2271, "384|190|1920|110", false},
        {2304, "2200|190|400|110", false}, {2304, "384|300|1920|200", false},
        {2304, "2400|190|400|110", false}, {2304, "2600|190|400|110", false},
        {2304, "384|190|0|110", false},    {2304, "384|5000|1920|110", true},
        {2304, "384|-300|1920|200", true}, {2304, "384|190|1920|0", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.area) + " to " + std::to_string(c.right));
        theConsts->Set("PlayerWarpBoundaryRight", c.right);
        theConsts->Set("UFOMovmentArea", c.area);
        CorvathConstants read;
        read.ReadAll(theConsts);
        const std::string warnings = WarningsTake();
        EXPECT_EQ(warnings.find("Constant \"UFOMovmentArea\" is \"" + std::string(c.area) + "\""),
                  c.mended ? 0u : std::string::npos)
            << warnings;
        EXPECT_EQ(read.UFO_MOVEMENT_AREA ==
                      Box2<float>(384.0f, 165.0f, static_cast<float>(c.right) - 384.0f, 132.0f),
                  c.mended);
    }
    // Saucers at their places on the strip beside their area: every one placed, none named.
    theConsts->Set("UFOMovmentArea", "2600|190|400|110");
    FormationSet({{}, {}, {11, 0, 11, 0, 11, 0, 11, 0, 11}});
    GameStart(5);
    EXPECT_EQ(WarningsTake(), "");
    EXPECT_EQ(game.enemies.size(), 5u);
    EXPECT_EQ(game.UFO_MOVEMENT_AREA, Box2<float>(2600.0f, 190.0f, 400.0f, 110.0f));
}

TEST_F(EnemiesTest, TheFarthestPlaceKeptFallsToASingleShotFromTheStripsEdge)
{
    // One drone at place 12 of the start lane, x 2834, beyond the right edge: the single shot
    // from the edge, as the slices of the frame step it, destroys it.
    const struct
    {
        double right;
        unsigned frame;
    } cases[] = {{2304, SLICE}, {2271, 16}, {2271, 64}, {2271, SLICE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.right) + ", frames of " + std::to_string(c.frame) + " ms");
        theConsts->Set("PlayerWarpBoundaryRight", c.right);
        FormationSet({{}, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}});
        GameStart(5);
        ASSERT_EQ(game.enemies.size(), 1u);
        Enemy* drone = game.enemies[0];
        EXPECT_GT(drone->PlaceGet().x - Right(), 500.0f);
        PlayReach(true);
        ShipPlace(Lane(0, Right(), drone->PlaceGet().y));
        player.sprite->flipX = true;
        ASSERT_EQ(player.weapon, Player::WEAPON_SINGLE);
        for (int i = 0; i < 200 && !drone->dead; ++i)
        {
            Frame(c.frame, {KEY_ACTION});
        }
        EXPECT_TRUE(drone->dead);
        GameStop();
        WarningsTake();
    }
}

TEST_F(EnemiesTest, ALevelWithoutAFormationIsWonInItsFirstPlayingSliceWhileAnAlienWalks)
{
    // A list without the level's entry (a list the rules cannot use is the shipped one).
    theConsts->ArraySet("EnemyFomationData");
    GameStart(7);
    EXPECT_TRUE(game.enemies.empty());
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLAYING; }));
    ASSERT_EQ(game.aliens.size(), 6u);
    game.aliens[0]->StateSet(Alien::STATE_WALKING);
    Frame(16);
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON);
    EXPECT_EQ(game.aliens[0]->state, Alien::STATE_WALKING);
}

TEST_F(EnemiesTest, ABobbingSaucerSwingsAboutItsPlace)
{
    Play();
    ShipPlace(Lane(1, Left(), 10.0f));
    const Point3<float> p = Lane(0, Middle(), 150.0f);
    EnemySimple* saucer = Make<EnemySimple>(2, p);
    ASSERT_NE(saucer, nullptr);
    EXPECT_LT(saucer->phase, 360.0f);
    float low = p.y, high = p.y;
    // 100 degrees a second: a whole swing in 3.6 s.
    for (int i = 0; i < 3600 / 16; ++i)
    {
        saucer->Update(16);
        low = std::min(low, saucer->position.y);
        high = std::max(high, saucer->position.y);
        EXPECT_EQ(saucer->PlaceGet().x, p.x);
        EXPECT_EQ(saucer->PlaceGet().z, p.z);
    }
    // 20 units a second at the swing's fastest: 20 / (100 degrees in radians) each way.
    const float amplitude = 20.0f / (100.0f * 3.14159265f / 180.0f);
    EXPECT_NEAR(high - low, 2.0f * amplitude, 1.0f);
    EXPECT_NEAR(saucer->position.y, p.y, 1.0f);
}

TEST_F(EnemiesTest, AWanderingSaucerDrawsValidDestinationsUpRightOrDownLeft)
{
    Play();
    ShipPlace(Lane(1, Left(), 10.0f));
    const Point3<float> p = Lane(0, Middle(), 150.0f);
    EnemySimpleMoving* saucer = Make<EnemySimpleMoving>(6, p);
    ASSERT_NE(saucer, nullptr);
    const unsigned dxMax = game.MOVING_ENEMY_DX_MAX;
    const unsigned dyMax = game.MOVING_ENEMY_DY_MAX;
    const unsigned moveMax = game.MOVING_ENEMY_MOVE_DURATION_MAX;
    for (int i = 0; i < 200; ++i)
    {
        saucer->PlaceSet(p);
        saucer->StateSet(EnemySimpleMoving::STATE_MOVING);
        const Point3<float> d = saucer->moveDestination - p;
        EXPECT_TRUE(saucer->IsValidLocation(saucer->moveDestination));
        EXPECT_GE(d.x * d.y, 0.0f) << "one sign for both axes";
        EXPECT_LE(std::fabs(d.x), static_cast<float>(dxMax));
        EXPECT_LE(std::fabs(d.y), static_cast<float>(dyMax));
        EXPECT_EQ(d.z, 0.0f);
        EXPECT_GE(saucer->moveDuration, 1000u);
        EXPECT_LT(saucer->moveDuration, moveMax);
    }
    // A move ends at its destination and the next one starts there.
    saucer->PlaceSet(p);
    saucer->StateSet(EnemySimpleMoving::STATE_MOVING);
    const Point3<float> destination = saucer->moveDestination;
    for (unsigned t = 0; t < saucer->moveDuration; t += SLICE)
    {
        EXPECT_EQ(saucer->moveState, EnemySimpleMoving::STATE_MOVING);
        saucer->Update(SLICE);
    }
    EXPECT_EQ(saucer->moveStart, destination);
    EXPECT_EQ(saucer->PlaceGet(), destination);
}

TEST_F(EnemiesTest, AWanderingSaucerTakesTheOriginFirstAndKeepsItsPlaceWhenNothingFits)
{
    Play();
    ShipPlace(Lane(1, Left(), 10.0f));
    // A strip reaching over the world's origin: the cleared destination is valid.
    game.PLAYER_WARP_BOUNDARY_LEFT = -1000.0f;
    const Point3<float> origin(0.0f, 0.0f, 0.0f);
    // No cube at the origin for the while, so that nothing stands above height 0 there.
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int cell = world.CubeIndexGet(origin);
    VornCubeOpenGL* cube = world.CubeGet(cell) ? world.cubes[cell] : nullptr;
    if (cube)
    {
        world.cubes[cell] = nullptr;
    }
    EnemySimpleMoving* saucer = Make<EnemySimpleMoving>(5, Lane(0, Middle(), 150.0f));
    ASSERT_NE(saucer, nullptr);
    EXPECT_TRUE(saucer->IsValidLocation(origin));
    EXPECT_EQ(saucer->moveDestination, origin);
    if (cube)
    {
        world.cubes[cell] = cube;
    }
    // Outside the strip with no room to move: the search gives up and the saucer stays.
    game.PLAYER_WARP_BOUNDARY_LEFT = 384.0f;
    game.MOVING_ENEMY_DX_MAX = 0;
    game.MOVING_ENEMY_MOVE_DURATION_MAX = 400;
    const Point3<float> outside = Lane(0, Left() - 500.0f, 150.0f);
    saucer->PlaceSet(outside);
    saucer->StateSet(EnemySimpleMoving::STATE_MOVING);
    EXPECT_EQ(saucer->moveDestination, outside);
    EXPECT_EQ(saucer->moveDuration, 1000u) << "a maximum below 1000 counts as 1000";
}

TEST_F(EnemiesTest, ATankDrivesWithinTheStripFacingItsWayOnTheGround)
{
    Play();
    ShipPlace(Lane(1, Left(), 10.0f));
    const Point3<float> p = Lane(0, Middle(), 0.0f);
    EnemyTankMoving* tank = Make<EnemyTankMoving>(12, p);
    ASSERT_NE(tank, nullptr);
    const float dxMax = static_cast<float>(game.MOVING_ENEMY_DX_MAX);
    const unsigned moveMax = game.MOVING_ENEMY_MOVE_DURATION_MAX;
    int right = 0, left = 0;
    for (int i = 0; i < 200; ++i)
    {
        tank->PlaceSet(p);
        tank->StateSet(EnemyTankMoving::STATE_MOVING);
        EXPECT_TRUE(tank->IsValidLocationX(tank->destinationX));
        EXPECT_LE(std::fabs(tank->destinationX - p.x), dxMax);
        EXPECT_GE(tank->moveDuration, 1000u);
        EXPECT_LT(tank->moveDuration, moveMax);
        if (tank->flipX)
        {
            EXPECT_GE(tank->destinationX, p.x);
            ++right;
        }
        else
        {
            EXPECT_LE(tank->destinationX, p.x);
            ++left;
        }
    }
    EXPECT_GT(right, 0);
    EXPECT_GT(left, 0);
    for (int i = 0; i < 100; ++i)
    {
        tank->Update(SLICE);
        const Point3<float> at = tank->PlaceGet();
        EXPECT_EQ(at.y, Enemy::GroundGet(at));
        EXPECT_EQ(at.z, p.z);
        EXPECT_TRUE(tank->IsValidLocationX(at.x));
    }
    // With the world's origin inside the strip the tank heads for x = 0 keeping its facing.
    game.PLAYER_WARP_BOUNDARY_LEFT = -1000.0f;
    tank->flipX = true;
    tank->StateSet(EnemyTankMoving::STATE_MOVING);
    EXPECT_EQ(tank->destinationX, 0.0f);
    EXPECT_TRUE(tank->flipX);
    game.MOVING_ENEMY_MOVE_DURATION_MAX = 400;
    tank->StateSet(EnemyTankMoving::STATE_MOVING);
    EXPECT_EQ(tank->moveDuration, 1000u) << "a maximum below 1000 counts as 1000";
}

TEST_F(EnemiesTest, AFollowSaucerSoundsWithoutABulletAndDashesToTheOffsetPoint)
{
    Play();
    const Point3<float> ship = Lane(0, Middle(), 120.0f);
    ShipPlace(ship);
    EnemySimpleFollow* saucer = Make<EnemySimpleFollow>(9, Lane(0, Middle() + 200.0f, 200.0f));
    ASSERT_NE(saucer, nullptr);
    ASSERT_TRUE(saucer->PlayerInRange());
    const size_t idle = game.bullets.FreeGet().size();
    saucer->shotCooldown = 0;
    saucer->Update(SLICE);
    EXPECT_EQ(Playing(MainGame::SOUND_ENEMY_SHOOT), 1);
    EXPECT_TRUE(game.enemyBullets.empty());
    EXPECT_EQ(game.bullets.FreeGet().size(), idle);
    ASSERT_EQ(saucer->followState, EnemySimpleFollow::FOLLOW_DASHING);
    // The common step runs twice while wandering: the cooldown restarted, then ran one slice.
    EXPECT_EQ(saucer->shotCooldown, saucer->reloadDelay - SLICE);
    const Point2<float> offset = game.FOLLOW_ENEMY_DESTINATION_OFFSET;
    const Point3<float> target(ship.x + offset.x, ship.y + offset.y, ship.z);
    EXPECT_EQ(saucer->followTarget, target);
    // The ship moves away: the dash still ends where the ship was.
    ShipPlace(Lane(1, Left(), 10.0f));
    const float reach = game.FOLLOW_ENEMY_REACH_DURATION;
    for (unsigned t = 0; static_cast<float>(t) < reach; t += SLICE)
    {
        EXPECT_EQ(saucer->followState, EnemySimpleFollow::FOLLOW_DASHING);
        saucer->Update(SLICE);
    }
    EXPECT_EQ(saucer->PlaceGet(), target);
    EXPECT_EQ(saucer->followState, EnemySimpleFollow::FOLLOW_WANDERING);
    EXPECT_EQ(saucer->moveState, EnemySimpleMoving::STATE_WAITING);
    // A reach of 0: the dash ends at once, at its target.
    game.FOLLOW_ENEMY_REACH_DURATION = 0.0f;
    ShipPlace(ship);
    saucer->FollowStateSet(EnemySimpleFollow::FOLLOW_DASHING);
    saucer->Update(SLICE);
    EXPECT_EQ(saucer->PlaceGet(), target);
    EXPECT_EQ(saucer->followState, EnemySimpleFollow::FOLLOW_WANDERING);
}

TEST_F(EnemiesTest, AChasingTankDrivesToWhereTheShipWasFacingIt)
{
    Play();
    const Point3<float> ship = Lane(0, Middle() + 150.0f, 60.0f);
    ShipPlace(ship);
    EnemyTankFollow* tank = Make<EnemyTankFollow>(13, Lane(0, Middle(), 0.0f));
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->moveState, EnemyTankMoving::STATE_WAITING) << "it starts by waiting";
    ASSERT_TRUE(tank->PlayerInRange());
    tank->Update(SLICE);
    ASSERT_EQ(tank->followState, EnemyTankFollow::FOLLOW_CHASING);
    EXPECT_EQ(tank->targetX, ship.x);
    const float reach = game.FOLLOW_ENEMY_REACH_DURATION;
    for (unsigned t = 0; static_cast<float>(t) < reach; t += SLICE)
    {
        tank->Update(SLICE);
        if (tank->followState == EnemyTankFollow::FOLLOW_CHASING)
        {
            EXPECT_TRUE(tank->flipX) << "facing the ship on its right";
        }
        EXPECT_EQ(tank->PlaceGet().y, Enemy::GroundGet(tank->PlaceGet()));
    }
    EXPECT_EQ(tank->PlaceGet().x, ship.x);
    EXPECT_EQ(tank->followState, EnemyTankFollow::FOLLOW_PATROLLING);
    EXPECT_EQ(tank->moveState, EnemyTankMoving::STATE_WAITING);
}

TEST_F(EnemiesTest, ATurretFansToTheShipsSideLevelWithItself)
{
    Play();
    const Point3<float> at = Lane(0, Middle(), 150.0f);
    ShipPlace(at);
    EnemyThreeShot* turret = Make<EnemyThreeShot>(8, at);
    ASSERT_NE(turret, nullptr);
    const float speed = game.ENEMY_BULLET_SPEED[Enemy::WEAPON_FAN];
    const float rise = speed * std::sqrt(0.5f);
    struct Case
    {
        float dx, dy;
        float side;
    } cases[] = {{200.0f, 100.0f, 1.0f}, {-200.0f, -120.0f, -1.0f}, {0.0f, 150.0f, 1.0f}};
    for (const Case& c : cases)
    {
        ShipPlace(Point3<float>(at.x + c.dx, at.y + c.dy, at.z));
        turret->Update(0);
        EXPECT_EQ(turret->flipX, c.dx <= 0.0f) << c.dx;
        const size_t before = game.enemyBullets.size();
        turret->Shoot();
        ASSERT_EQ(game.enemyBullets.size(), before + 3) << c.dx;
        const float ys[] = {rise, 0.0f, -rise};
        for (int i = 0; i < 3; ++i)
        {
            const Bullet* bullet = game.enemyBullets[before + i];
            EXPECT_FALSE(bullet->fromPlayer);
            EXPECT_EQ(bullet->velocity.x, c.side * speed) << c.dx;
            EXPECT_NEAR(bullet->velocity.y, ys[i], 0.01f) << c.dx;
            EXPECT_EQ(bullet->velocity.z, 0.0f);
            EXPECT_EQ(SpritePlace::PositionGet(bullet->sprite), at);
        }
        EXPECT_EQ(turret->shotCooldown, turret->reloadDelay);
    }
    EXPECT_EQ(Playing(MainGame::SOUND_ENEMY_SHOOT), 1);
}

TEST_F(EnemiesTest, AimedShotsFlyAtTheShipOnlyWithinRangeOnTheSameLaneWhilePlaying)
{
    Play();
    const Point3<float> at = Lane(0, Middle(), 150.0f);
    ShipPlace(at);
    EnemySimple* saucer = Make<EnemySimple>(1, at);
    ASSERT_NE(saucer, nullptr);
    const float range = game.ENEMY_TO_PLAYER_RANGE;
    struct Case
    {
        Point3<float> ship;
        MainGame::State state;
        bool runs;
    } cases[] = {
        {Point3<float>(at.x + 100.0f, at.y + 50.0f, at.z), MainGame::STATE_PLAYING, true},
        {Point3<float>(at.x, at.y - range + 1.0f, at.z), MainGame::STATE_PLAYING, true},
        {Point3<float>(at.x + range, at.y, at.z), MainGame::STATE_PLAYING, false},
        {Point3<float>(at.x + 100.0f, at.y, at.z - 0.5f), MainGame::STATE_PLAYING, false},
        {Lane(1, at.x, at.y), MainGame::STATE_PLAYING, false},
        {Point3<float>(at.x + 100.0f, at.y, at.z), MainGame::STATE_FLY_IN, false},
        {Point3<float>(at.x + 100.0f, at.y, at.z), MainGame::STATE_SHIP_DESTROYED, false},
    };
    for (const Case& c : cases)
    {
        ShipPlace(c.ship);
        game.state = c.state;
        saucer->shotCooldown = 1000;
        saucer->Update(SLICE);
        EXPECT_EQ(saucer->shotCooldown, c.runs ? 1000u - SLICE : 1000u)
            << c.ship.x - at.x << " " << c.ship.y - at.y << " " << c.ship.z - at.z << " state " << c.state;
    }
    game.state = MainGame::STATE_PLAYING;
    // The cooldown runs out: one slow bullet aimed at where the ship is.
    const Point3<float> ship(at.x - 300.0f, at.y + 100.0f, at.z);
    ShipPlace(ship);
    saucer->shotCooldown = SLICE - 1;
    saucer->Update(SLICE);
    ASSERT_EQ(game.enemyBullets.size(), 1u);
    const Bullet* bullet = game.enemyBullets[0];
    // Fired from where the saucer had bobbed to in that slice.
    const Point3<float> from = SpritePlace::PositionGet(bullet->sprite);
    EXPECT_EQ(from, saucer->PlaceGet());
    const Point3<float> aim = ship - from;
    const float speed = game.ENEMY_BULLET_SPEED[Enemy::WEAPON_SLOW];
    EXPECT_NEAR(std::hypot(bullet->velocity.x, bullet->velocity.y), speed, 0.01f);
    EXPECT_NEAR(bullet->velocity.x * aim.y - bullet->velocity.y * aim.x, 0.0f, 0.5f) << "along the line";
    EXPECT_LT(bullet->velocity.x, 0.0f);
    EXPECT_EQ(saucer->shotCooldown, saucer->reloadDelay);
}

TEST_F(EnemiesTest, AUFOBouncesInsideItsArea)
{
    Play();
    ShipPlace(Lane(1, Left(), 10.0f));
    const Box2<float> area = game.UFO_MOVEMENT_AREA;
    ASSERT_GT(area.width, 0.0f);
    EnemyUFO* ufo = Make<EnemyUFO>(11, Lane(2, area.x + area.width / 2.0f, 0.0f));
    ASSERT_NE(ufo, nullptr);
    EXPECT_GE(ufo->position.y, area.y);
    EXPECT_LT(ufo->position.y, area.y + area.height);
    EXPECT_EQ(ufo->movingRight, ufo->movingUp);
    int flipsX = 0, flipsY = 0;
    for (int i = 0; i < 400; ++i)
    {
        const bool right = ufo->movingRight, up = ufo->movingUp;
        ufo->Update(SLICE);
        flipsX += ufo->movingRight != right;
        flipsY += ufo->movingUp != up;
        EXPECT_GE(ufo->position.x, area.x);
        EXPECT_LE(ufo->position.x, area.x + area.width);
        EXPECT_GE(ufo->position.y, area.y);
        EXPECT_LE(ufo->position.y, area.y + area.height);
    }
    EXPECT_GT(flipsX, 0);
    EXPECT_GT(flipsY, 1);
    // Placed left of its area it turns every slice and keeps its x.
    const float x = area.x - 100.0f;
    ufo->position.x = x;
    for (int i = 0; i < 4; ++i)
    {
        const bool right = ufo->movingRight;
        ufo->Update(SLICE);
        EXPECT_NE(ufo->movingRight, right);
        EXPECT_EQ(ufo->position.x, x);
    }
}

TEST_F(EnemiesTest, AliensRestThenWalkTurningBackAtTheStripsEdges)
{
    Play();
    ShipPlace(Lane(1, Left(), 300.0f));
    ASSERT_EQ(game.aliens.size(), 6u);
    for (size_t i = 0; i < game.aliens.size(); ++i)
    {
        const Alien* alien = game.aliens[i];
        const Point3<float> p = SpritePlace::PositionGet(alien->sprite);
        EXPECT_EQ(alien->lane, static_cast<int>(i) / 2);
        EXPECT_EQ(p.z, game.TIER_Z_LOCATIONS[alien->lane]);
        EXPECT_GE(p.x, Left());
        EXPECT_LE(p.x, Right());
        EXPECT_NE(alien->mapIcon, nullptr);
        EXPECT_NE(alien->effect, nullptr);
    }
    Alien* alien = game.aliens[0];
    for (int i = 0; i < 100; ++i)
    {
        alien->StateSet(Alien::STATE_IDLE);
        EXPECT_GE(alien->idleDuration, game.ALIEN_IDLE_DURATION_MIN);
        EXPECT_LT(alien->idleDuration, game.ALIEN_IDLE_DURATION_MAX);
    }
    // A rest ends in the slice its time is up.
    alien->StateSet(Alien::STATE_IDLE);
    alien->Update(alien->idleDuration - 1);
    EXPECT_EQ(alien->state, Alien::STATE_IDLE);
    alien->Update(1);
    EXPECT_EQ(alien->state, Alien::STATE_WALKING);
    // Walks: their lengths, back from the edges, on the ground, and over in the walk's time.
    const float edges[] = {Left() + 10.0f, Right() - 10.0f, (Left() + Right()) / 2.0f};
    for (float x : edges)
    {
        int negative = 0;
        for (int i = 0; i < 50; ++i)
        {
            const Point3<float> start(x, 0.0f, game.TIER_Z_LOCATIONS[0]);
            SpritePlace::PositionSet(alien->sprite, start);
            alien->StateSet(Alien::STATE_WALKING);
            const float length = std::fabs(alien->walkDistance);
            EXPECT_GE(length, game.ALIEN_MOVEMTNT_MIN);
            EXPECT_LT(length, game.ALIEN_MOVEMTNT_MAX);
            EXPECT_GE(x + alien->walkDistance, Left());
            EXPECT_LE(x + alien->walkDistance, Right());
            negative += alien->walkDistance < 0.0f;
        }
        if (x < Left() + 20.0f)
        {
            EXPECT_EQ(negative, 0) << "turned back from the left edge";
        }
        else if (x > Right() - 20.0f)
        {
            EXPECT_EQ(negative, 50) << "turned back from the right edge";
        }
        else
        {
            EXPECT_GT(negative, 0);
            EXPECT_LT(negative, 50);
        }
    }
    const float distance = alien->walkDistance;
    const Point3<float> start = alien->walkStart;
    for (unsigned t = 0; t + SLICE < game.ALIEN_MOVEMTNT_DURATION; t += SLICE)
    {
        alien->Update(SLICE);
        const Point3<float> p = SpritePlace::PositionGet(alien->sprite);
        EXPECT_EQ(p.y, Enemy::GroundGet(p));
        EXPECT_EQ(alien->state, Alien::STATE_WALKING);
    }
    alien->Update(SLICE);
    EXPECT_EQ(SpritePlace::PositionGet(alien->sprite).x, start.x + distance);
    EXPECT_EQ(alien->state, Alien::STATE_IDLE);
    // A range whose maximum is below its minimum draws the minimum.
    game.ALIEN_IDLE_DURATION_MAX = game.ALIEN_IDLE_DURATION_MIN - 1;
    alien->StateSet(Alien::STATE_IDLE);
    EXPECT_EQ(alien->idleDuration, game.ALIEN_IDLE_DURATION_MIN);
}
} // namespace
