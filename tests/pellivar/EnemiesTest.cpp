// Pellivar's enemies, devils and fruit on level 1 of the real data (a floor of cubes at altitude
// 0 in the front row), with sprites placed by hand, seeded and nothing drawn: the start by
// Number, the turn without moving at a wall, a gap or a step for each kind, the spring's bounce
// and its ground, the devil's harmless start, and the fruit's hops, rest, flashing and end.
#include "Enemy.h"
#include "Fruit.h"
#include "PellivarTestSupport.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// The cave floor's row in the world's cubes, and the number given to CubeFlatSet for each floor
// cube a test lays anew.
const int FLOOR_ROW = 4;
const int FLOOR_NUMBER = 20;

// The enemies under test are kept in "made" and are not put into the game's own list, so the tests
// advance them by calling Update themselves, 10 ms at a time, and free them too. Devils and fruit
// are tested through the game's lists instead.
class EnemiesTest : public PellivarFixture
{
protected:
    // The enemies go before the fixture's own tear-down, while the game and the world that holds
    // their sprites are still there.
    void TearDown() override
    {
        for (Enemy* enemy : made)
        {
            enemy->Deinit();
            delete enemy;
        }
        made.clear();
        PellivarFixture::TearDown();
    }
    // Playing with the level's own enemies gone.
    void QuietPlayReach()
    {
        GameStart(3);
        PlayReach();
        EnemiesClear();
    }
    // An enemy of that Number on the cube of the cave's floor cell (owned by the test).
    Enemy* EnemyMake(int number, int column)
    {
        // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and cannot
        // stand in a function that returns a pointer.
        VornSprite* sprite = VornManagerOpenGL::instance.SpriteAdd(number);
        EXPECT_NE(sprite, nullptr);
        // The sprite starts 20 above the cube's standing point, so that Init has to bring it down;
        // the test of the kinds checks this.
        SpritePlace::PositionSet(sprite, CellStandPointGet(CaveColumnGet(column), FLOOR_ROW) +
                                             Point3<float>(0.0f, 20.0f, 0.0f));
        Enemy* enemy = new Enemy;
        enemy->Init(sprite);
        made.push_back(enemy);
        return enemy;
    }
    // The cube of the cave's floor cell taken out.
    void FloorRemove(int column)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        // A reference to the slot itself, so that setting it to null below changes the world's
        // array. Slots run row by row: in a world 30 cubes wide, for example, world column 6 of
        // row 4 would be slot 6 + 4 * 30 = 126.
        VornCubeOpenGL*& cube =
            world.cubes[CaveColumnGet(column) + FLOOR_ROW * static_cast<int>(world.worldSizeInCubes.x)];
        // The game keeps its own list of the same cubes. The pointer is taken out there first,
        // while the slot still holds it; otherwise that list would keep a pointer to a deleted
        // cube.
        game.cubes.erase(std::remove(game.cubes.begin(), game.cubes.end(), cube), game.cubes.end());
        cube->Deinit();
        delete cube;
        cube = nullptr;
    }
    std::vector<Enemy*> made;
};

// Even numbers start to the right, odd ones to the left with the sprite flipped: 60 and 65 are
// both robots, but 65 starts at minus the robot's velocity.
TEST_F(EnemiesTest, TheNumberGivesTheKindAndAnOddOneStartsLeftAndFlipped)
{
    QuietPlayReach();
    struct Case
    {
        int number;
        Enemy::Kind kind;
        float speed;
    } cases[] = {
        {60, Enemy::KIND_ROBOT, game.ENEMY_VELOCITY_ROBOT},
        {65, Enemy::KIND_ROBOT, game.ENEMY_VELOCITY_ROBOT},
        {66, Enemy::KIND_SPRING, game.ENEMY_VELOCITY_SPRING},
        {69, Enemy::KIND_BEE, game.ENEMY_VELOCITY_BEE},
        {76, Enemy::KIND_FISH, game.ENEMY_VELOCITY_FISH},
        {81, Enemy::KIND_FISH, game.ENEMY_VELOCITY_FISH},
        {82, Enemy::KIND_DEVIL, game.ENEMY_VELOCITY_DEVIL},
    };
    const Point3<float> stand = CellStandPointGet(CaveColumnGet(5), FLOOR_ROW);
    for (const Case& c : cases)
    {
        Enemy* enemy = EnemyMake(c.number, 5);
        const bool odd = c.number % 2 != 0;
        EXPECT_EQ(enemy->kind, c.kind) << c.number;
        EXPECT_EQ(enemy->velocityX, odd ? -c.speed : c.speed) << c.number;
        EXPECT_EQ(enemy->sprite->flipX, odd) << c.number;
        EXPECT_EQ(SpritePlace::PositionGet(enemy->sprite), stand) << c.number << " snapped onto the cube";
        EXPECT_EQ(enemy->groundY, stand.y);
        EXPECT_TRUE(enemy->grounded);
    }
}

TEST_F(EnemiesTest, EachKindTurnsWithoutMovingAtAWallAGapOrAStepItMayNotTake)
{
    struct Case
    {
        // All the numbers here are even, so each enemy starts to the right, towards the changed
        // cell; a negative velocity then means that it has turned.
        int number;
        const char* what;
        // The next floor cell: removed, or its top at altitude.
        bool removed;
        // Used only when the cell is not removed. The floor is at 0, so 100 is a wall and -10 a
        // step down, which turns a robot or a fish but not a bee.
        float altitude;
        bool turns;
    } cases[] = {
        {60, "robot, wall", false, 100.0f, true},
        {60, "robot, gap", true, 0.0f, true},
        {60, "robot, step down", false, -10.0f, true},
        {60, "robot, flat", false, 0.0f, false},
        {76, "fish, step down", false, -10.0f, true},
        {68, "bee, wall", false, 100.0f, true},
        {68, "bee, gap", true, 0.0f, true},
        {68, "bee, step up", false, 10.0f, true},
        {68, "bee, step down", false, -10.0f, false},
        {66, "spring, wall", false, 100.0f, true},
        {66, "spring, gap", true, 0.0f, true},
        {66, "spring, deep step", false, -30.0f, true},
        {66, "spring, flat", false, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        // Each case gets a game of its own, because the one before has changed the floor.
        QuietPlayReach();
        if (c.removed)
        {
            FloorRemove(6);
        }
        else
        {
            CubeFlatSet(CaveColumnGet(6), FLOOR_ROW, c.altitude, FLOOR_NUMBER);
        }
        Enemy* enemy = EnemyMake(c.number, 5);
        Point3<float> p = SpritePlace::PositionGet(enemy->sprite);
        // Cells are 32 wide, so column 5 ends and column 6 begins at 192. The enemy starts 6
        // before that edge, and has passed it without turning once it reaches 200.
        p.x = CaveXGet(186.0f);
        SpritePlace::PositionSet(enemy->sprite, p);
        bool turned = false;
        for (int i = 0; i < 150 && !turned && SpritePlace::PositionGet(enemy->sprite).x < CaveXGet(200.0f);
             ++i)
        {
            // Read before the update, since the slice that turns the enemy must leave its x
            // exactly as it was.
            const float x = SpritePlace::PositionGet(enemy->sprite).x;
            enemy->Update(10);
            turned = enemy->velocityX < 0.0f;
            if (turned)
            {
                EXPECT_EQ(SpritePlace::PositionGet(enemy->sprite).x, x)
                    << c.what << ": it turns where it stands";
                EXPECT_TRUE(enemy->sprite->flipX) << c.what;
            }
        }
        EXPECT_EQ(turned, c.turns) << c.what;
        for (Enemy* e : made)
        {
            e->Deinit();
            delete e;
        }
        // Emptied after the enemies are freed, so that TearDown does not free them again. This has
        // to come before GameStop, which ends the game they stand in.
        made.clear();
        GameStop();
    }
}

TEST_F(EnemiesTest, ASpringBouncesOverItsGroundWhichChangesOnlyWhenItLands)
{
    QuietPlayReach();
    // The floor from column 9 on lies a little lower.
    for (int column = 9; column <= 16; ++column)
    {
        CubeFlatSet(CaveColumnGet(column), FLOOR_ROW, -5.0f, FLOOR_NUMBER);
    }
    Enemy* spring = EnemyMake(66, 3);
    // It reaches the step (x 288) after about 4190 ms; so aged, it arrives low in a bounce, less
    // than its bounce height above the lower floor, and may drop onto it.
    spring->age = 810;
    // Starting values far outside the bounce, so that the first height read replaces both.
    float low = 1000.0f, high = -1000.0f;
    // Column 9 begins at 9 * 32 = 288; one unit more puts the spring surely on the lower floor.
    const float lowerFloor = CaveXGet(9 * 32.0f + 1.0f);
    // The 800 slices are 8 seconds, nearly twice the walk's 4190 ms, and only keep a spring that
    // turned back from looping for ever.
    for (int i = 0; i < 800 && SpritePlace::PositionGet(spring->sprite).x < lowerFloor; ++i)
    {
        spring->Update(10);
        const float y = SpritePlace::PositionGet(spring->sprite).y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    ASSERT_GE(SpritePlace::PositionGet(spring->sprite).x, lowerFloor) << "it walked on to the lower floor";
    // The bounce still goes down to the old ground at 0 and not to the floor at -5, even once the
    // spring is over the lower cells.
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, game.ENEMY_MAX_ALTITUDE);
    // At least nine tenths of the full height must be seen, so a spring that merely slid along
    // would fail here.
    EXPECT_GT(high - low, game.ENEMY_MAX_ALTITUDE * 0.9f);
    EXPECT_EQ(spring->groundY, 0.0f) << "walking onto lower ground keeps it";
    // Taking the ground away makes the spring fall, and only the landing that follows sets groundY
    // to the -5 below it.
    spring->GroundedSet(false);
    for (int i = 0; i < 100 && !spring->grounded; ++i)
    {
        spring->Update(10);
    }
    EXPECT_TRUE(spring->grounded);
    EXPECT_EQ(spring->groundY, -5.0f) << "landing takes the ground's top";
}

TEST_F(EnemiesTest, ADevilComesTranslucentHarmlessAndUntrappableForItsInactiveTime)
{
    GameStart(5);
    PlayReach();
    const size_t before = game.enemies.size();
    // Set to a value other than 0, so that the check below shows the spawn itself starting the
    // interval again.
    game.devilTime = game.ENEMY_DIABLO_INTERVAL;
    game.DiabloSpawn();
    ASSERT_EQ(game.enemies.size(), before + 1);
    Enemy* devil = game.enemies.back();
    EXPECT_EQ(game.devilTime, 0u);
    EXPECT_EQ(devil->kind, Enemy::KIND_DEVIL);
    EXPECT_EQ(devil->inactiveTime, game.ENEMY_INACTIVE_TIME);
    EXPECT_EQ(devil->sprite->color.alpha, game.ENEMY_INACTIVE_ALPHA);
    VornCubeCommon* cube = VornManagerOpenGL::instance.CubeGet(SpritePlace::PositionGet(devil->sprite));
    ASSERT_NE(cube, nullptr);
    // The place is chosen by the game, so the test can only ask that it is not inside a wall.
    EXPECT_NE(cube->templateNumber, MainGame::CUBE_WALL);
    EXPECT_EQ(SpritePlace::PositionGet(devil->sprite).y, cube->CentreGet().y) << "dropped onto its cube";
    // The list has one enemy more than before, but the label still shows the old number.
    EXPECT_EQ(LabelTextGet("MainGame.EnemiesPanel.EnemiesText"), std::to_string(before))
        << "devils do not count";
    // The hero and a slow bubble on it: nothing happens.
    HeroPlace(SpritePlace::PositionGet(devil->sprite));
    player.Fire();
    Bubble* bubble = game.bubbles.ActiveGet().back();
    SpritePlace::PositionSet(bubble->sprite, SpritePlace::PositionGet(devil->sprite));
    bubble->velocityTransition.FinishedSet();
    // At rest the bubble is slow enough to trap an ordinary enemy, so its speed cannot be what
    // spares the devil.
    bubble->velocity = Point3<float>(0.0f, 0.0f, 0.0f);
    game.ProcessCollisions();
    EXPECT_EQ(game.state, MainGame::STATE_PLAYING);
    EXPECT_FALSE(devil->trapped);
    // Only the inactive time is advanced, not the whole devil, so it stays on the hero and the
    // bubble, and the next pass sees the same overlap.
    devil->InactiveTimeUpdate(game.ENEMY_INACTIVE_TIME);
    EXPECT_EQ(devil->sprite->color.alpha, 255);
    game.ProcessCollisions();
    EXPECT_FALSE(devil->trapped) << "never trapped";
    EXPECT_EQ(game.state, MainGame::STATE_DYING) << "deadly once active";
}

TEST_F(EnemiesTest, AFruitHopsToOtherHeightsAndIsCollectableFromTheSliceAfterItsLastHop)
{
    QuietPlayReach();
    Fruit* fruit = new Fruit;
    // Init already begins the first hop, which is why the count below starts at 1.
    fruit->Init(CellStandPointGet(CaveColumnGet(5), FLOOR_ROW));
    game.fruits.push_back(fruit);
    int hops = 1;
    for (int i = 0; i < 2000 && !fruit->CollectableCheck(); ++i)
    {
        // The transition is read before Update, which may begin the next hop and overwrite both of
        // its ends.
        const Point3<float> from = fruit->transition.beginValue;
        const bool ended = fruit->transition.elapsed >= fruit->transition.end;
        const bool endReached =
            ended && SpritePlace::PositionGet(fruit->sprite) == fruit->transition.endValue;
        // A hop on its way: not collected by the hero standing on it.
        if (!ended)
        {
            // The hero is moved onto the fruit in each slice of a hop, so a pass that ignored the
            // hopping would collect it at once.
            HeroPlace(SpritePlace::PositionGet(fruit->sprite));
            game.ProcessCollisions();
            ASSERT_EQ(game.fruits.size(), 1u) << "collected while hopping";
        }
        fruit->Update(10);
        if (fruit->CollectableCheck())
        {
            // The hop must have been over before this slice began: the slice in which a hop
            // reaches its end does not yet make the fruit collectable.
            EXPECT_TRUE(endReached) << "the last hop ended in the slice before";
            break;
        }
        // A new begin value is the sign of a new hop, whose two ends must differ in height by at
        // least the minimum.
        if (fruit->transition.beginValue != from)
        {
            hops++;
            EXPECT_GE(std::fabs(fruit->transition.endValue.y - fruit->transition.beginValue.y),
                      Fruit::HOP_HEIGHT_MIN);
        }
    }
    ASSERT_TRUE(fruit->CollectableCheck());
    EXPECT_EQ(hops, game.FRUIT_BOUNCE_COUNT);
    // Resting: visible until the flash time, then toggling, gone at the idle time.
    while (fruit->idleTime + 10 < game.FRUIT_FLASH_TIME)
    {
        // From here the game updates the fruit, as it also removes it at the end. The loop stops
        // while the idle time is still below the flash time: with a flash time of 3000, for
        // example, the last update would bring it to 2990.
        game.FruitsUpdate(10);
        ASSERT_TRUE(fruit->sprite->visible);
    }
    bool toggled = false;
    while (!game.fruits.empty())
    {
        // Kept before the update, because the fruit is gone after the last one and must not be
        // read then.
        const unsigned idle = fruit->idleTime;
        game.FruitsUpdate(10);
        if (game.fruits.empty())
        {
            // The fruit goes in the very slice that brings its idle time to the limit, neither one
            // earlier nor one later.
            EXPECT_EQ(idle + 10, game.FRUIT_IDLE_TIME);
            break;
        }
        toggled = toggled || !fruit->sprite->visible;
    }
    EXPECT_TRUE(toggled) << "it flashed";
}
} // namespace
