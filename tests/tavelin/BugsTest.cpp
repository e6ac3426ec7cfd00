// The bugs on a tiny world: the ant column that snakes down and up the board, the heading table,
// ants steering around rocks, spiders turning and leaving, roaches and side roaches dropping
// flowers and rocks (and refusing to), wasps wobbling down the board.
#include "Ant.h"
#include "BoardTestSupport.h"
#include "Roach.h"
#include "SideRoach.h"
#include "Spider.h"
#include "Wasp.h"

#include <cmath>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// A bug put in play as it stands (the test starts it).
template <class T>
bool Idle(T*)
{
    return true;
}

// Bugs are spawned with Idle, so each test calls Init itself and can set fields before or after
// it. Calling Update on one bug steps that bug alone by a chosen time, while game.BugsUpdate steps
// the bugs in play together.
class BugsTest : public BoardFixture
{
protected:
    // A walking ant at p: its first update ends the zero delay.
    Ant* WalkingAnt(const Point3<float>& p)
    {
        Ant* ant = game.BugSpawn(game.ants, Idle<Ant>);
        ant->Init(p, 0);
        // The update that ends the delay leaves the ant at its start without taking a step, as the
        // column test shows for its first ant. The ant returned here therefore still stands at p.
        ant->Update(16);
        EXPECT_EQ(Ant::ANT_STATE_WALKING, ant->antState);
        return ant;
    }
    // EAST and WEST count as neither southward nor northward, so the column test sees a turn only
    // when one update takes the heading straight from one group to the other.
    static bool Southward(Ant::Direction d)
    {
        return d == Ant::SOUTH_EAST || d == Ant::SOUTH || d == Ant::SOUTH_WEST;
    }
    static bool Northward(Ant::Direction d)
    {
        return d == Ant::NORTH_EAST || d == Ant::NORTH || d == Ant::NORTH_WEST;
    }
};

TEST_F(BugsTest, AntColumnSnakesAlongOnePathAndTurnsAtTheNearAndFarEdges)
{
    // At 60 units per second a 20 ms frame moves an ant 1.2 units. That step is the tolerance of
    // the edge checks below.
    game.bugBaseSpeed = 60;
    const int ANTS = 9;
    const unsigned DT = 20;
    // The division must come out even: 300 / 20 is 15 whole frames. With a DT that does not divide
    // 300, the lag worked out at the end would no longer match the delays.
    const int FRAMES_APART = 300 / DT;
    const Point3<float> start(37, 0, game.GAME_AREA.y);
    std::vector<Ant*> column;
    for (int k = 0; k < ANTS; k++)
    {
        Ant* ant = game.BugSpawn(game.ants, Idle<Ant>);
        ant->Init(start, 300u * static_cast<unsigned>(k));
        column.push_back(ant);
    }
    std::vector<std::vector<Point3<float>>> paths(ANTS);
    std::vector<Ant::Direction> headings;
    const float step = game.bugBaseSpeed * DT / 1000.0f;
    int nearTurns = 0;
    int farTurns = 0;
    for (int frame = 0; frame < 700; frame++)
    {
        // Read before the update, so that comparing it with the heading afterwards shows a turn
        // made within this very frame.
        Ant::Direction before = column[0]->heading;
        game.BugsUpdate(DT);
        for (int k = 0; k < ANTS; k++)
        {
            Ant* ant = column[k];
            // A waiting ant adds nothing to its path, so entry 0 of each path is the ant's first
            // walking frame and paths can be compared step by step, whatever the delay.
            if (ant->antState == Ant::ANT_STATE_WAITING)
            {
                EXPECT_EQ(MainGame::OUT_OF_PLAY_POSITION, PositionOf(ant->sprite)) << "ant " << k;
                continue;
            }
            paths[k].push_back(PositionOf(ant->sprite));
        }
        const Point3<float> p = PositionOf(column[0]->sprite);
        const Ant::Direction after = column[0]->heading;
        if (Southward(before) && Northward(after))
        {
            nearTurns++;
            // The turn may come at most one step short of the edge. A turn made further inside the
            // board would fail here.
            EXPECT_GT(p.z, game.GAME_AREA.y + game.GAME_AREA.height - step) << "frame " << frame;
        }
        if (Northward(before) && Southward(after))
        {
            farTurns++;
            EXPECT_LT(p.z, game.GAME_AREA.y + step) << "frame " << frame;
        }
        // An ant may overshoot a side by up to one step before it turns back, so both bounds are
        // widened by step.
        EXPECT_GE(p.x, game.GAME_AREA.x - step);
        EXPECT_LE(p.x, game.GAME_AREA.x + game.GAME_AREA.width + step);
    }
    // The 700 frames give the first ant about 840 units of path, room for several trips down and
    // up the board, so two turns at each edge are a modest minimum.
    EXPECT_GE(nearTurns, 2);
    EXPECT_GE(farTurns, 2);
    // Every ant walks the first ant's path, starting in the frame its delay runs out: ant k
    // after 300 k ms, which is frame 15 k - 1 as the first ant takes frame 0.
    for (int k = 1; k < ANTS; k++)
    {
        // For ant 1 the lag is 15 * 1 - 1 = 14, so it has 686 positions against the first ant's
        // 700; for ant 8 it is 119, leaving 581.
        const size_t lag = static_cast<size_t>(FRAMES_APART * k - 1);
        // This has to stop the test on failure: the equal sizes are what keep paths[0][i] within
        // range in the loop below.
        ASSERT_EQ(paths[0].size(), paths[k].size() + lag) << "ant " << k;
        for (size_t i = 0; i < paths[k].size(); i++)
        {
            // The positions are compared exactly, without a tolerance. Every ant starts at the
            // same point and is stepped by the same DT, so the same arithmetic has to give the
            // same floats.
            ASSERT_EQ(paths[0][i], paths[k][i]) << "ant " << k << " step " << i;
        }
    }
    EXPECT_EQ(start, paths[0][0]);
}

TEST_F(BugsTest, HeadingTableSetsAnimationMirrorAndVelocity)
{
    // vx and vz are the unit direction of the heading. The checks multiply them by 10, the bugs'
    // speed in this test, so a diagonal gives about 7.07 on each axis and an ant is no faster
    // diagonally than straight.
    struct Case
    {
        Ant::Direction heading;
        const char* animation;
        int mirror; // 1 mirrored, 0 not, -1 unchanged
        float vx, vz;
    } cases[] = {
        {Ant::EAST, "antul", 1, 1, 0},   {Ant::NORTH_EAST, "antul", 1, 0.7071f, -0.7071f},
        {Ant::NORTH, "antn", -1, 0, -1}, {Ant::NORTH_WEST, "antul", 0, -0.7071f, -0.7071f},
        {Ant::WEST, "antul", 0, -1, 0},  {Ant::SOUTH_WEST, "antsw", 0, -0.7071f, 0.7071f},
        {Ant::SOUTH, "ants", -1, 0, 1},  {Ant::SOUTH_EAST, "antsw", 1, 0.7071f, 0.7071f},
    };
    Ant* ant = WalkingAnt(Point3<float>(50, 0, 50));
    for (const Case& c : cases)
    {
        // Each heading is set from both mirror states. One starting state could not tell a heading
        // that clears flipX from one that leaves it alone, as NORTH and SOUTH do.
        for (bool mirroredBefore : {false, true})
        {
            ant->sprite->flipX = mirroredBefore;
            ant->DirectionSet(c.heading);
            EXPECT_STREQ(c.animation, ant->animationCurrent) << c.heading;
            EXPECT_NE(nullptr, ant->sprite->animation) << c.heading;
            EXPECT_EQ(c.mirror < 0 ? mirroredBefore : c.mirror == 1, ant->sprite->flipX) << c.heading;
            EXPECT_NEAR(c.vx * 10, ant->velocity.x, 0.05f) << c.heading;
            EXPECT_NEAR(c.vz * 10, ant->velocity.z, 0.05f) << c.heading;
            EXPECT_EQ(0.0f, ant->velocity.y);
        }
    }
    // The same animation again keeps playing where it was.
    ant->DirectionSet(Ant::WEST);
    // A time of 40 serves as a marker. WEST and NORTH_WEST share "antul", so the change of heading
    // must not start the animation over; a restart would lose the 40.
    ant->sprite->time = 40;
    ant->DirectionSet(Ant::NORTH_WEST);
    EXPECT_EQ(40u, ant->sprite->time);
}

TEST_F(BugsTest, AntWalksStraightBesideARockAndThroughItWhenHeadingStraight)
{
    game.bugBaseSpeed = 60;
    const NatureObject* rock = NatureAt(Point3<float>(30, 0, 24), true);
    const Box3<float> box = rock->sprite->CollisionBoxWorldGet();

    // Diagonal: south along the rock's box, then south-east again once clear.
    Ant* ant = WalkingAnt(Point3<float>(20, 0, 10));
    // Holds the starting heading and then one entry per change, so the expected list below is the
    // whole sequence of turns, with no extra flicker between headings.
    std::vector<Ant::Direction> turns = {ant->heading};
    float straightX = -1;
    for (int frame = 0; frame < 100; frame++)
    {
        const Point3<float> before = PositionOf(ant->sprite);
        // The heading is taken before the update because the move uses it: a turn made during an
        // update shows in the position only from the next one. That is why x must be exactly
        // unchanged whenever this is SOUTH.
        const Ant::Direction heading = ant->heading;
        ant->Update(16);
        if (heading == Ant::SOUTH)
        {
            EXPECT_EQ(before.x, PositionOf(ant->sprite).x);
            straightX = before.x;
        }
        if (ant->heading != turns.back())
        {
            turns.push_back(ant->heading);
        }
    }
    EXPECT_EQ((std::vector<Ant::Direction>{Ant::SOUTH_EAST, Ant::SOUTH, Ant::SOUTH_EAST}), turns);
    EXPECT_EQ(Ant::SOUTH_EAST, ant->headingSaved);
    // The southward stretch lies within the rock's range of x, and the ant ends beyond the rock's
    // right side, so it did take up its diagonal again and cross over.
    EXPECT_GE(straightX, box.x);
    EXPECT_LT(straightX, box.x + box.width);
    EXPECT_GT(PositionOf(ant->sprite).x, box.x + box.width);

    // Straight: it keeps its heading inside the rock.
    Ant* straight = WalkingAnt(Point3<float>(31, 0, 10));
    // Both the heading and the saved heading are set to SOUTH, so that no diagonal is left for the
    // ant to return to.
    straight->DirectionSet(Ant::SOUTH);
    straight->headingSaved = Ant::SOUTH;
    // Proves that the path really crosses the rock. Without it, an ant that missed the rock would
    // keep its heading too and the test would pass for nothing.
    bool insideOnce = false;
    for (int frame = 0; frame < 60; frame++)
    {
        straight->Update(16);
        insideOnce = insideOnce || SpritePlace::PointInsideCheck(PositionOf(straight->sprite), rock->sprite);
        EXPECT_EQ(Ant::SOUTH, straight->heading);
        EXPECT_EQ(31.0f, PositionOf(straight->sprite).x);
    }
    EXPECT_TRUE(insideOnce);
}

TEST_F(BugsTest, SpiderEntersAtASideTurnsItsDepthAndLeavesAtTheOtherSide)
{
    // Indexed by fromRight. Init picks the side, so over the 20 spiders both entries have to
    // become true.
    bool sides[2] = {false, false};
    for (int i = 0; i < 20; i++)
    {
        Spider* spider = game.BugSpawn(game.spiders, Idle<Spider>);
        spider->Init();
        const Point3<float> p = PositionOf(spider->sprite);
        sides[spider->fromRight] = true;
        EXPECT_EQ(spider->fromRight ? 100.0f : 0.0f, p.x);
        EXPECT_EQ(spider->fromRight ? -10.0f : 10.0f, spider->velocity.x);
        EXPECT_GE(p.z, 60.0f);
        EXPECT_LT(p.z, 120.0f);
        EXPECT_EQ(0.0f, p.y);
        // The depth speed starts positive, towards the near edge, at the base speed of 10 plus
        // less than 20. The same range holds for the size of the speed drawn at each later turn.
        EXPECT_GE(spider->velocity.z, 10.0f);
        EXPECT_LT(spider->velocity.z, 30.0f);
        EXPECT_LT(spider->actionTimer, 3000u);
        EXPECT_EQ(300, spider->points);
        EXPECT_GE(spider->sprite->templateNumber, 69);
        EXPECT_LE(spider->sprite->templateNumber, 72);
        EXPECT_TRUE(spider->sprite->visible);
        // The pool holds eight spiders, so each one goes back before the next is taken; 20 kept in
        // play would exhaust it.
        game.SpiderRecycle(spider);
    }
    EXPECT_TRUE(sides[0] && sides[1]);

    // The depth direction flips when the timer runs out (0 turns negative), from the next frame.
    struct Case
    {
        float vz;
        bool positiveAfter;
    } cases[] = {{5, false}, {-5, true}, {0, false}};
    for (const Case& c : cases)
    {
        Spider* spider = game.BugSpawn(game.spiders, Idle<Spider>);
        spider->Init();
        SpritePlace::PositionSet(spider->sprite, Point3<float>(50, 0, 80));
        spider->velocity = Point3<float>(10, 0, c.vz);
        // The two updates of 50 ms take the timer from 100 to 50 and then to exactly 0, so the
        // turn falls in the second one.
        spider->actionTimer = 100;
        spider->Update(50);
        EXPECT_EQ(50u, spider->actionTimer);
        EXPECT_EQ(c.vz, spider->velocity.z);
        spider->Update(50);
        // The second update still moves at the old speed and only then turns. With vz 5 the spider
        // covers 0.5 in the 100 ms and stands at 80.5, although its speed is negative by then.
        EXPECT_NEAR(80.0f + c.vz * 0.1f, PositionOf(spider->sprite).z, 1e-4f) << c.vz;
        EXPECT_EQ(c.positiveAfter, spider->velocity.z > 0) << c.vz;
        EXPECT_GE(std::fabs(spider->velocity.z), game.bugBaseSpeed);
        EXPECT_LT(std::fabs(spider->velocity.z), game.bugBaseSpeed + 20);
        EXPECT_LT(spider->actionTimer, 3000u);
        game.SpiderRecycle(spider);
    }

    // From the left at 10 units per second it leaves past the right edge, back to the pool.
    Spider* spider = game.BugSpawn(game.spiders, Idle<Spider>);
    spider->Init();
    // Init chose a side of its own, so the flag and the velocity are set together to describe a
    // spider from the left.
    spider->fromRight = false;
    spider->velocity.x = 10;
    SpritePlace::PositionSet(spider->sprite, Point3<float>(99.5f, 0, 80));
    // Two steps of 0.4 go from 99.5 to 99.9, still on the board, and then past 100. BugsUpdate is
    // used rather than the spider's own Update because it also takes the departed bug out of play
    // and returns it to the pool.
    game.BugsUpdate(40);
    EXPECT_NEAR(99.9f, PositionOf(spider->sprite).x, 1e-4f);
    EXPECT_FALSE(spider->recycle);
    game.BugsUpdate(40);
    EXPECT_TRUE(game.bugsActive.empty());
    EXPECT_FALSE(spider->sprite->visible);
    EXPECT_EQ(MainGame::OUT_OF_PLAY_POSITION, PositionOf(spider->sprite));
    EXPECT_EQ(8u, game.spiders.FreeGet().size());
}

TEST_F(BugsTest, RoachDropsEveryTwoSecondsWhereItStandsUnlessRefused)
{
    VornSprite* playerSprite = world.SpriteAdd("SpriteTemplate2");
    // Player::instance outlives this test, so its sprite is kept here and put back after the
    // cases.
    VornSprite* const playerBefore = Player::instance.sprite;
    struct Case
    {
        const char* name;
        Point3<float> place;
        bool inNature;
        bool playerThere;
        bool drops;
    } cases[] = {
        {"clear", {50, 0, 30}, false, false, true},
        {"inside a flower", {50, 0, 30}, true, false, false},
        {"overlapping the player", {50, 0, 30}, false, true, false},
        {"over the player's start", {51, 0, 109}, false, false, false},
    };
    for (const Case& c : cases)
    {
        game.PoolsInit();
        if (c.inNature)
        {
            // The flower stands 2 units off on both axes: the roach's place has to be refused for
            // lying anywhere inside the flower, not just at its exact position.
            NatureAt(Point3<float>(c.place.x + 2, 0, c.place.z + 2));
        }
        // In the other cases the player's sprite waits at the origin, far from the places tried,
        // so it cannot be the reason for a refusal.
        SpritePlace::PositionSet(playerSprite,
                                 c.playerThere ? c.place + Point3<float>(3, 0, 0) : Point3<float>());
        Player::instance.sprite = playerSprite;
        const size_t natureBefore = game.nature.ActiveGet().size();
        Roach* roach = game.BugSpawn(game.roaches, Idle<Roach>);
        roach->Init();
        EXPECT_EQ(2000u, roach->actionTimer);
        EXPECT_EQ(200, roach->points);
        SpritePlace::PositionSet(roach->sprite, c.place);
        // Standing still, the roach is at exactly c.place when its timer runs out, so the dropped
        // object's position can be compared without a tolerance.
        roach->velocity = Point3<float>();
        roach->Update(1000);
        EXPECT_EQ(natureBefore, game.nature.ActiveGet().size()) << c.name;
        roach->Update(1000);
        // The countdown starts again whether or not anything was dropped, so a refused roach waits
        // another two seconds instead of trying again at each update.
        EXPECT_EQ(2000u, roach->actionTimer) << c.name;
        ASSERT_EQ(natureBefore + (c.drops ? 1 : 0), game.nature.ActiveGet().size()) << c.name;
        if (c.drops)
        {
            EXPECT_EQ(c.place, PositionOf(game.nature.ActiveGet().back()->sprite)) << c.name;
        }
    }
    Player::instance.sprite = playerBefore;
}

TEST_F(BugsTest, RoachStartsBehindTheFarEdgeAndLeavesPastTheNearOne)
{
    for (int i = 0; i < 10; i++)
    {
        Roach* roach = game.BugSpawn(game.roaches, Idle<Roach>);
        roach->Init();
        const Point3<float> p = PositionOf(roach->sprite);
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LT(p.x, 100.0f);
        // Roaches start up to 30 units behind the far edge at the same speed, which spreads out
        // their arrival on the board.
        EXPECT_LE(p.z, 0.0f);
        EXPECT_GT(p.z, -30.0f);
        EXPECT_EQ(Point3<float>(0, 0, 10), roach->velocity);
        game.RoachRecycle(roach);
    }
    Roach* roach = game.BugSpawn(game.roaches, Idle<Roach>);
    roach->Init();
    SpritePlace::PositionSet(roach->sprite, Point3<float>(50, 0, 119.5f));
    roach->Update(40);
    EXPECT_FALSE(roach->recycle);
    roach->Update(40);
    EXPECT_TRUE(roach->recycle);
    EXPECT_FALSE(roach->sprite->visible);
    // The first update goes from 119.5 to 119.9. The second would reach 120.3, past the edge, so
    // it flags and hides the roach but leaves it at 119.9.
    EXPECT_NEAR(119.9f, PositionOf(roach->sprite).z, 1e-4f);
}

TEST_F(BugsTest, SideRoachKeepsItsDropCountdownAndIsMirroredFromTheLeft)
{
    // A new one drops at its first update.
    SideRoach* fresh = game.BugSpawn(game.sideRoaches, Idle<SideRoach>);
    fresh->Init();
    EXPECT_EQ(0u, fresh->actionTimer);
    fresh->Update(16);
    EXPECT_EQ(1u, game.nature.ActiveGet().size());
    EXPECT_EQ(2000u, fresh->actionTimer);

    bool sides[2] = {false, false};
    for (int i = 0; i < 20; i++)
    {
        SideRoach* roach = game.BugSpawn(game.sideRoaches, Idle<SideRoach>);
        // Set before Init to show that Init leaves the countdown alone, unlike Roach's, which sets
        // it to 2000. A side roach taken from the pool again goes on with the time it had left.
        roach->actionTimer = 700;
        roach->Init();
        EXPECT_EQ(700u, roach->actionTimer);
        sides[roach->fromRight] = true;
        EXPECT_EQ(!roach->fromRight, roach->sprite->flipX);
        EXPECT_EQ(roach->fromRight ? 100.0f : 0.0f, PositionOf(roach->sprite).x);
        EXPECT_EQ(roach->fromRight ? -10.0f : 10.0f, roach->velocity.x);
        EXPECT_GE(PositionOf(roach->sprite).z, 60.0f);
        game.SideRoachRecycle(roach);
    }
    EXPECT_TRUE(sides[0] && sides[1]);

    SideRoach* roach = game.BugSpawn(game.sideRoaches, Idle<SideRoach>);
    roach->Init();
    roach->velocity.x = -10;
    // Each 20 ms step covers 0.2, so x goes from 0.3 to 0.1, still on the board, and then to -0.1,
    // past the left edge.
    SpritePlace::PositionSet(roach->sprite, Point3<float>(0.3f, 0, 80));
    roach->Update(20);
    EXPECT_FALSE(roach->recycle);
    roach->Update(20);
    EXPECT_TRUE(roach->recycle);
}

TEST_F(BugsTest, WaspWobblesAtMostPointSixFiveAFrameAndLeavesPastTheNearEdge)
{
    Wasp* wasp = game.BugSpawn(game.wasps, Idle<Wasp>);
    wasp->Init();
    EXPECT_EQ(200, wasp->points);
    EXPECT_LT(wasp->wobbleAngle, 360.0f);
    EXPECT_GE(wasp->sprite->templateNumber, 76);
    EXPECT_LE(wasp->sprite->templateNumber, 78);
    Point3<float> p = PositionOf(wasp->sprite);
    EXPECT_LE(p.z, 0.0f);
    float widest = 0;
    int frames = 0;
    while (!wasp->recycle)
    {
        wasp->Update(16);
        const Point3<float> next = PositionOf(wasp->sprite);
        if (wasp->recycle)
        {
            // p is still the place before this update. One more step of 0.16 would have passed
            // 120, and the equal positions show that the wasp is flagged without taking that step.
            EXPECT_GT(p.z + 10 * 0.016f, 120.0f);
            EXPECT_EQ(p, next);
            break;
        }
        EXPECT_LE(std::fabs(next.x - p.x), 0.65f + 1e-4f);
        EXPECT_NEAR(p.z + 0.16f, next.z, 1e-4f);
        EXPECT_EQ(p.y, next.y);
        EXPECT_GE(wasp->wobbleAngle, 0.0f);
        EXPECT_LE(wasp->wobbleAngle, 360.0f);
        widest = std::max(widest, std::fabs(next.x - p.x));
        p = next;
        // Keeps a wasp that never leaves from looping forever. At 0.16 a frame the 120 units of
        // the board take 750 frames, so 2000 leave ample room for a start behind the far edge.
        ASSERT_LT(++frames, 2000);
    }
    // The cap of 0.65 alone would also pass for a wasp flying straight; this shows that the
    // sideways swing comes close to its limit.
    EXPECT_GT(widest, 0.6f);
    EXPECT_FALSE(wasp->sprite->visible);
}

TEST_F(BugsTest, MissingTemplateGivesABugWithoutAnimation)
{
    Spider* spider = game.BugSpawn(game.spiders, Idle<Spider>);
    // The qualified call goes past Spider's own Init to the base one, which takes the template
    // number, here one that has no template.
    spider->Bug::Init(999);
    EXPECT_EQ(nullptr, spider->sprite->animation);
    EXPECT_EQ(MainGame::OUT_OF_PLAY_POSITION, PositionOf(spider->sprite));
    // An update has to cope with a sprite that has no animation. The plain Init after it shows
    // that the same spider can still be started normally.
    spider->Update(16);
    spider->Init();
    EXPECT_NE(nullptr, spider->sprite->animation);
    EXPECT_TRUE(spider->sprite->visible);
}
} // namespace
