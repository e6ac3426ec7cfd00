// Dusmere's birds, rhinos and monkeys on generated cube patches, seeded, nothing drawn: where
// animals stand, turn and climb, the birds' bob, riding, and the monkeys' throwing cycle.
#include "Barrel.h"
#include "Bird.h"
#include "Monkey.h"
#include "PatchTestSupport.h"
#include "Player.h"
#include "Rhino.h"
#include "SpriteAnimation.h"
#include "TableSweep.h"

#include <algorithm>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Milliseconds per update. A speed of 30 units per second gives 0.48 units a slice, and the birds'
// 28 gives 0.448.
const unsigned CREATURE_SLICE = 16;

// Each animal made here is listed twice: in made, by its common type for Deinit, and in birds or
// rhinos, which own it and delete it by its own type.
class CreaturesTest : public PatchFixture
{
protected:
    void TearDown() override
    {
        // Deinit runs before the deletes below because made points to the same objects. In the
        // other order it would reach into freed memory.
        for (Animal* animal : made)
        {
            animal->Deinit();
        }
        for (Bird* bird : birds)
        {
            delete bird;
        }
        for (Rhino* rhino : rhinos)
        {
            delete rhino;
        }
        game.LevelObjectsDelete();
        PatchFixture::TearDown();
    }
    Bird* BirdAt(int number, const Point3<float>& p)
    {
        Bird* bird = new Bird;
        // The sprite already stands at p when Init runs, and Init may then move it within its row.
        bird->Init(SpriteAt(number, p));
        birds.push_back(bird);
        made.push_back(bird);
        return bird;
    }
    Rhino* RhinoAt(int number, const Point3<float>& p)
    {
        Rhino* rhino = new Rhino;
        rhino->Init(SpriteAt(number, p));
        rhinos.push_back(rhino);
        made.push_back(rhino);
        return rhino;
    }

    // Does not own its animals. Whoever deletes them early must clear this list too, or TearDown
    // would use dead pointers.
    std::vector<Animal*> made;
    std::vector<Bird*> birds;
    std::vector<Rhino*> rhinos;
};

// Row 2 runs from z 64 to 96 with its middle at 80. An animal strictly between 78 and 82 is moved
// to 78, while 82, 77 and 70 stay as they are.
TEST_F(CreaturesTest, AnimalsKeepTwoUnitsBehindTheMiddleOfTheirRow)
{
    RowSet(2, 0, 5, 0.0f);
    struct Case
    {
        float z;
        float expected;
    } cases[] = {
        {80.0f, 78.0f}, {81.9f, 78.0f}, {78.5f, 78.0f}, {82.0f, 82.0f}, {77.0f, 77.0f}, {70.0f, 70.0f},
    };
    for (const Case& c : cases)
    {
        Rhino* rhino = RhinoAt(40, Point3<float>(48.0f, 0.0f, c.z));
        EXPECT_FLOAT_EQ(rhino->PositionGet().z, c.expected) << "z " << c.z;
    }
    // Over no cube nothing moves.
    Bird* bird = BirdAt(60, Point3<float>(48.0f, 0.0f, 16.0f));
    // Row 0 has no cubes, so an animal in its middle, at z 16, is not moved back to 14.
    EXPECT_FLOAT_EQ(bird->PositionGet().z, 16.0f);
}

TEST_F(CreaturesTest, SkillsGiveSpeedsStartHeightAndRideability)
{
    RowSet(2, 0, 5, 0.0f);
    Bird* onSurface = BirdAt(60, Middle(1, 2, 0.0f));
    // The sign of the speed is the drawn direction, so only its size can be foreseen.
    EXPECT_FLOAT_EQ(std::fabs(onSurface->velocity), 40.0f);
    EXPECT_FLOAT_EQ(onSurface->verticalSpeed, 28.0f);
    EXPECT_FLOAT_EQ(onSurface->heightOffset, 0.0f);
    Bird* atTop = BirdAt(61, Middle(3, 2, 0.0f));
    // Number 61 starts at its full height and sinks, where Number 60 starts on the surface and
    // rises.
    EXPECT_FLOAT_EQ(atTop->verticalSpeed, -28.0f);
    EXPECT_FLOAT_EQ(atTop->heightOffset, game.BIRD_VERTICAL_DISTANCE);
    Rhino* rideable = RhinoAt(40, Middle(2, 2, 0.0f));
    Rhino* plain = RhinoAt(41, Middle(4, 2, 0.0f));
    EXPECT_TRUE(rideable->rideable);
    EXPECT_FALSE(plain->rideable);
    EXPECT_FALSE(rideable->ridden);
    EXPECT_FLOAT_EQ(std::fabs(plain->velocity), 30.0f);
    for (Animal* animal : made)
    {
        // The sprite is mirrored exactly when the animal walks to the left.
        EXPECT_EQ(animal->sprite->flipX, animal->velocity < 0.0f);
    }
    // The first direction is drawn: over a few animals both come up.
    int left = 0;
    // Twelve draws, spread over columns 0 to 5. With even chances, all twelve would agree in 2 of
    // 4096 runs.
    for (int i = 0; i < 12; i++)
    {
        left += RhinoAt(40, Middle(i % 6, 2, 0.0f))->velocity < 0.0f ? 1 : 0;
    }
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 12);
}

TEST_F(CreaturesTest, BirdsBobBetweenTheFloorAndTheirHeightAndFollowTheSurface)
{
    // A ramp in the middle of the row: the bird's height is measured from the surface under it.
    RowSet(2, 0, 5, 0.0f);
    // The first two heights belong to the left edge and the last two to the right. The ground
    // climbs from 0 to 8 over column 2, stays at 8 in column 3 and falls back to 0 over column 4.
    CubeSet(2, 2, 1, 0.0f, 0.0f, 8.0f, 8.0f);
    CubeSet(3, 2, 8.0f);
    CubeSet(4, 2, 1, 8.0f, 8.0f, 0.0f, 0.0f);
    for (int number : {60, 61})
    {
        Bird* bird = BirdAt(number, Middle(1, 2, 0.0f));
        float lowest = 1000.0f;
        float highest = -1000.0f;
        int turns = 0;
        float speed = bird->verticalSpeed;
        for (int i = 0; i < 1000; i++)
        {
            // Kept from before the update, so that a slice in which the bird turned about can be
            // told from one in which it flew.
            const float x = bird->PositionGet().x;
            bird->Update(CREATURE_SLICE);
            const Point3<float> p = bird->PositionGet();
            VornCubeCommon* cube = world.CubeGet(p);
            ASSERT_NE(cube, nullptr) << "bird " << number << " left the row at slice " << i;
            if (p.x != x)
            {
                // A bird turning about stays where it was, its height too.
                EXPECT_NEAR(p.y, cube->FaceUpAltitudeGet(p) + bird->heightOffset, 0.001f) << "slice " << i;
            }
            lowest = std::min(lowest, bird->heightOffset);
            highest = std::max(highest, bird->heightOffset);
            // Any change of the vertical speed counts as a turn, at the top and at the floor
            // alike.
            turns += bird->verticalSpeed != speed ? 1 : 0;
            speed = bird->verticalSpeed;
        }
        EXPECT_GE(lowest, Bird::HEIGHT_FLOOR) << "bird " << number;
        // A slice changes the height by 0.448, so a bird that covers its whole range comes within
        // one unit of both ends. The same step bounds how far it can pass the top.
        EXPECT_LT(lowest, 1.0f) << "bird " << number;
        EXPECT_GT(highest, game.BIRD_VERTICAL_DISTANCE - 1.0f) << "bird " << number;
        EXPECT_LT(highest, game.BIRD_VERTICAL_DISTANCE + 1.0f) << "bird " << number;
        // 16 s at 28 units per second over 26 units: about 17 turns.
        EXPECT_GE(turns, 15) << "bird " << number;
    }
}

TEST_F(CreaturesTest, ABirdGoingDownStopsAtTheFloor)
{
    RowSet(2, 0, 5, 10.0f);
    Bird* bird = BirdAt(61, Middle(1, 2, 10.0f));
    // 59 slices at 40 per second end well before the row does.
    bird->VelocitySet(40.0f);
    // 26 units down at 28 per second: the turn comes in the 59th slice, past the surface.
    int slices = 0;
    // Ends when the bird starts to rise. The limit of 200 keeps a bird that does not turn from
    // hanging the test.
    while (bird->verticalSpeed < 0.0f && slices < 200)
    {
        bird->Update(CREATURE_SLICE);
        slices++;
    }
    // After 58 slices the bird has sunk 25.984 of its 26 units, and after 59 it has sunk 26.432,
    // the first value past the surface.
    EXPECT_EQ(slices, 59);
    // The height is set to the floor in the slice of the turn and not left at the overshoot, so a
    // bird cannot sink a little deeper with every bob.
    EXPECT_FLOAT_EQ(bird->heightOffset, Bird::HEIGHT_FLOOR);
    EXPECT_FLOAT_EQ(bird->PositionGet().y, 10.0f + Bird::HEIGHT_FLOOR);
}

// The limit is 10 units either way, measured where the two cubes meet: 10 and -10 are crossed,
// 10.5 and -11 are not. A missing cube counts like a step that is too high.
TEST_F(CreaturesTest, AnimalsTurnAboutWithoutMovingAtHighStepsGapsAndTheGridsEnd)
{
    struct Case
    {
        const char* name;
        int column;
        bool neighbour;
        // Altitude of the neighbour's near edge, which is the step itself since the first cube
        // lies at 0.
        float neighbourLeftEdge;
        bool crosses;
    } cases[] = {
        {"level step", 2, true, 0.0f, true},
        {"step up within the limit", 2, true, 10.0f, true},
        {"step down within the limit", 2, true, -10.0f, true},
        {"step up too high", 2, true, 10.5f, false},
        {"step down too deep", 2, true, -11.0f, false},
        {"gap", 2, false, 0.0f, false},
        {"end of the grid", 5, false, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts with a fresh patch, so that the neighbour of an earlier case does not fill the
        // gap of a later one.
        Reload();
        CubeSet(c.column, 3, 0.0f);
        if (c.neighbour)
        {
            // A ramp whose left edge makes the step and whose right edge is 4 higher.
            const float e = c.neighbourLeftEdge;
            CubeSet(c.column + 1, 3, 1, e, e, e + 4.0f, e + 4.0f);
        }
        Rhino* rhino = RhinoAt(41, Middle(c.column, 3, 0.0f));
        // Sets the direction by hand, because Init draws it at random and the step to be tested is
        // on the right.
        rhino->VelocitySet(30.0f);
        const float rightEdge = (static_cast<float>(c.column) + 1.0f) * CUBE;
        // Animals keep the padding away from an edge they cannot cross. For column 2 the edge is
        // at 96.
        const float stop = rightEdge - game.PLAYER_CUBE_BOUNDARY_PADDING;
        bool turned = false;
        // 80 slices of 0.48 units cover 38.4, enough to go from the middle of the cube over its
        // edge 16 units away and still be on the neighbour.
        for (int i = 0; i < 80 && !turned; i++)
        {
            const Point3<float> before = rhino->PositionGet();
            rhino->Update(CREATURE_SLICE);
            const Point3<float> after = rhino->PositionGet();
            if (rhino->velocity < 0.0f)
            {
                turned = true;
                EXPECT_EQ(after, before) << "a turn does not move";
                // The turn must not come early: one more step from here would have passed the
                // stopping point.
                EXPECT_GT(before.x + 30.0f * CREATURE_SLICE / 1000.0f, stop);
                EXPECT_TRUE(rhino->sprite->flipX);
            }
        }
        EXPECT_EQ(turned, !c.crosses);
        if (c.crosses)
        {
            const Point3<float> p = rhino->PositionGet();
            // Ends the test if the edge was not crossed, since the altitude check below is meant
            // for the neighbour's ramp.
            ASSERT_GT(p.x, rightEdge);
            EXPECT_FLOAT_EQ(p.y, world.CubeGet(p)->FaceUpAltitudeGet(p));
        }
        // Cleared before the rhinos are deleted, or TearDown would call Deinit on them afterwards.
        made.clear();
        TableClear(rhinos, ObjectDelete);
    }
}

// The first rhino has the grid's end on its left, the second a drop of 30 units to the cube of the
// first.
TEST_F(CreaturesTest, AnimalsTurnAtTheLeftEdgeToo)
{
    CubeSet(0, 1, 0.0f);
    CubeSet(1, 1, 30.0f);
    Rhino* first = RhinoAt(41, Middle(0, 1, 0.0f));
    Rhino* second = RhinoAt(41, Middle(1, 1, 30.0f));
    first->VelocitySet(-30.0f);
    second->VelocitySet(-30.0f);
    // 60 slices cover 28.8 units, more than the 16 from the middle to the left edge, so both must
    // have turned by the end.
    for (int i = 0; i < 60; i++)
    {
        first->Update(CREATURE_SLICE);
        second->Update(CREATURE_SLICE);
    }
    EXPECT_GT(first->velocity, 0.0f);
    EXPECT_GT(second->velocity, 0.0f);
    EXPECT_GE(first->PositionGet().x, 0.0f);
    EXPECT_GE(second->PositionGet().x, CUBE);
    EXPECT_FALSE(first->CanMove(first->PositionGet())) << "standing still is no move";
}

// While ridden, the rhino does not walk. Each update puts it at the hero's position, two units
// behind it in z, however far away it was before.
TEST_F(CreaturesTest, ARiddenRhinoStandsWhereTheHeroIsAndWalksAgainWhenLeft)
{
    RowSet(2, 0, 5, 0.0f);
    Rhino* rhino = RhinoAt(40, Middle(1, 2, 0.0f));
    VornSprite* hero = SpriteAt(1, Middle(3, 2, 0.0f));
    Player::instance.sprite = hero;
    rhino->ridden = true;
    rhino->Update(CREATURE_SLICE);
    const Point3<float> heroAt = PositionOf(hero);
    EXPECT_EQ(rhino->PositionGet(), Point3<float>(heroAt.x, heroAt.y, heroAt.z - 2.0f));
    SpritePlace::PositionSet(hero, heroAt + Point3<float>(5.0f, 1.0f, 0.0f));
    rhino->Update(CREATURE_SLICE);
    // The rhino follows in the next update with no lag, even though the hero was moved directly.
    EXPECT_FLOAT_EQ(rhino->PositionGet().x, heroAt.x + 5.0f);
    rhino->ridden = false;
    const float x = rhino->PositionGet().x;
    rhino->Update(CREATURE_SLICE);
    EXPECT_NE(rhino->PositionGet().x, x);
    // The player outlives this test, so it must not keep a pointer to a sprite of this patch.
    Player::instance.sprite = nullptr;
}

// Adds what throwing needs: ground in all the rows and the pool of barrels that the throws draw
// from.
class MonkeysTest : public CreaturesTest
{
protected:
    void SetUp() override
    {
        CreaturesTest::SetUp();
        for (int row = 0; row < ROWS; row++)
        {
            RowSet(row, 0, 5, 0.0f);
        }
        game.BarrelsCreate();
    }
    // The monkey's state after each 10 ms slice until the elapsed time.
    static std::vector<int> Cycle(Monkey& monkey, unsigned until)
    {
        // Entry i holds the state after (i + 1) * 10 ms, so entry 0 is the state at 10 ms.
        // FirstTime counts the same way.
        std::vector<int> states;
        for (unsigned t = 0; t < until; t += 10)
        {
            monkey.Update(10);
            states.push_back(monkey.state);
        }
        return states;
    }
    // Searches from an index and returns a time in milliseconds, or 0 if the state does not come
    // up. A time divided by 10 gives the index just after it, so the calls can be chained.
    static unsigned FirstTime(const std::vector<int>& states, size_t from, int state)
    {
        for (size_t i = from; i < states.size(); i++)
        {
            if (states[i] == state)
            {
                return static_cast<unsigned>(i + 1) * 10;
            }
        }
        return 0;
    }
};

TEST_F(MonkeysTest, MonkeysRestWindUpAndFollowThroughForTheirAnimationsLengths)
{
    Monkey monkey;
    monkey.Init(SpriteAt(90, Middle(2, 1, 0.0f)));
    EXPECT_EQ(monkey.state, Monkey::MONKEY_STANDING);
    const std::vector<int> states = Cycle(monkey, 3200);
    // Rest past 1000 ms, wind up past 300 (three frames), follow through past 200 (two).
    const unsigned windUp = FirstTime(states, 0, Monkey::MONKEY_WINDING_UP);
    const unsigned thrown = FirstTime(states, windUp / 10, Monkey::MONKEY_THROWING);
    const unsigned rest = FirstTime(states, thrown / 10, Monkey::MONKEY_STANDING);
    const unsigned again = FirstTime(states, rest / 10, Monkey::MONKEY_WINDING_UP);
    // A state ends when its time is past the limit, not when it reaches it: at 1000 ms the monkey
    // still rests and at 1010 it winds up. The time then starts from zero, so the next changes
    // come 310, 210 and 1010 ms later.
    EXPECT_EQ(windUp, 1010u);
    EXPECT_EQ(thrown, 1320u);
    EXPECT_EQ(rest, 1530u);
    EXPECT_EQ(again, 2540u);
    // The second wind-up starts at 2540 and throws at 2850, inside the 3200 ms, which makes two
    // throws.
    EXPECT_EQ(game.barrels.ActiveGet().size(), 2u) << "one barrel per throw";
    // This monkey is a local object and not in made, so the test has to call Deinit itself.
    monkey.Deinit();
}

TEST_F(MonkeysTest, MonkeysShowTheirCyclesAnimations)
{
    VornSprite* sprite = SpriteAt(90, Middle(2, 1, 0.0f));
    Monkey monkey;
    monkey.Init(sprite);
    struct Step
    {
        Monkey::MonkeyState state;
        const char* animation;
    } steps[] = {
        {Monkey::MONKEY_WINDING_UP, "monkey_start_attack"},
        {Monkey::MONKEY_THROWING, "monkey_continue_attack"},
        {Monkey::MONKEY_STANDING, "monkey_standing_down"},
    };
    for (const Step& step : steps)
    {
        // Any value but zero will do. It shows that StateSet starts the time again.
        monkey.stateTime = 77;
        monkey.StateSet(step.state);
        EXPECT_EQ(monkey.stateTime, 0u);
        ASSERT_NE(sprite->animation, nullptr);
        EXPECT_STREQ(sprite->animation->name, step.animation);
    }
    monkey.Deinit();
    EXPECT_FALSE(sprite->visible);
    EXPECT_FALSE(sprite->canCollide);
    EXPECT_TRUE(sprite->removeRequested);
    // Deinit drops the sprite, and the second call below shows that it can be repeated with no
    // sprite left.
    EXPECT_EQ(monkey.sprite, nullptr);
    monkey.Deinit();
}

TEST_F(MonkeysTest, MonkeysNinetySixAndNinetyNineThrowStraightForward)
{
    for (int number : {90, 91, 96, 97, 99})
    {
        SCOPED_TRACE(number);
        const Point3<float> at = Middle(number % 5, 1, 0.0f);
        Monkey monkey;
        // For 91 and 97 the sprite is made from template 90 and given its Number afterwards. The
        // Number is thus changed after Init, and the throw has to read it when it happens.
        monkey.Init(SpriteAt(number == 91 || number == 97 ? 90 : number, at));
        monkey.sprite->templateNumber = number;
        // Barrels of the earlier monkeys are still active, so the count is compared with the one
        // before this throw.
        const size_t before = game.barrels.ActiveGet().size();
        monkey.StateSet(Monkey::MONKEY_THROWING);
        ASSERT_EQ(game.barrels.ActiveGet().size(), before + 1);
        Barrel* barrel = game.barrels.ActiveGet().back();
        EXPECT_EQ(barrel->forward, number == 96 || number == 99);
        // The barrel starts at the monkey's place, one unit in front of it in z.
        EXPECT_EQ(PositionOf(barrel->sprite), at + Point3<float>(0.0f, 0.0f, 1.0f));
        monkey.Deinit();
    }
}

TEST_F(MonkeysTest, AThrowWithNoIdleBarrelThrowsNothing)
{
    Monkey monkey;
    monkey.Init(SpriteAt(90, Middle(2, 1, 0.0f)));
    // Three throws more than the pool has barrels. Setting the same state again counts as a new
    // throw each time.
    for (int i = 0; i < MainGame::BARREL_COUNT + 3; i++)
    {
        monkey.StateSet(Monkey::MONKEY_THROWING);
    }
    EXPECT_EQ(game.barrels.ActiveGet().size(), static_cast<size_t>(+MainGame::BARREL_COUNT));
    EXPECT_TRUE(game.barrels.FreeGet().empty());
    // With the pool empty, the monkey still goes through its throwing state, so its cycle does not
    // depend on a barrel being there.
    EXPECT_EQ(monkey.state, Monkey::MONKEY_THROWING);
    monkey.Deinit();
}
} // namespace
