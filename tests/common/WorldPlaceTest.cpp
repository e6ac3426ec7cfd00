// The kit's steps on world sprites and cubes, on the world tests' small level (4 x 3 cells of 8
// units, the empty cell (1, 1)): a hop's neighbour, cell step, arc, fall and facing; a sprite's
// place, boxes, parking, release and templates; and the effect documents games load whole.
#include "CubeHop.h"
#include "EffectDocument.h"
#include "JSONValue.h"
#include "Progression.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornSprite.h"
#include "Vorn/VornTestSupport.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class CubeHopTest : public VornFixture
{
protected:
    // Cells are numbered row by row, four to a row, so (2, 1) is cell 6. Neither coordinate is
    // checked here: a column of 4 would quietly name the first cell of the next row.
    VornCubeCommon* CellGet(int column, int row) { return world.CubeGet(column + row * 4); }
};
class SpritePlaceTest : public VornFixture
{
protected:
    // The sprites in the world's table that are this one.
    int TableCountGet(const VornSprite* sprite)
    {
        // A count rather than a yes or no, so that a sprite entered twice fails a check for
        // exactly 1 just as a lost one does.
        int count = 0;
        for (int i = 0; i < world.sprites.SizeGet(); i++)
        {
            count += world.sprites[i] == sprite ? 1 : 0;
        }
        return count;
    }
};
class EffectDocumentTest : public VornFixture
{
};

TEST_F(CubeHopTest, ACubesNeighbourIsTheCubeOneCellThatWayAndNoneOffTheGridOrOverAnEmptyCell)
{
    StandardLevelLoad();
    const int NONE = -1;
    struct Case
    {
        // FRONT is one row up in number, BACK one row down, RIGHT one column up and LEFT one
        // column down: from (2, 1) these lead to (2, 2), (2, 0), (3, 1) and the empty (1, 1).
        int column, row, direction;
        // The neighbour's cell; NONE for no neighbour.
        int toColumn, toRow;
    } cases[] = {
        {2, 1, CubeHop::FRONT, 2, 2},
        {2, 1, CubeHop::RIGHT, 3, 1},
        {2, 1, CubeHop::BACK, 2, 0},
        {2, 1, CubeHop::LEFT, NONE, NONE}, // the empty cell
        {1, 0, CubeHop::FRONT, NONE, NONE},
        {0, 0, CubeHop::LEFT, NONE, NONE}, // off every edge
        {0, 0, CubeHop::BACK, NONE, NONE},
        {3, 2, CubeHop::RIGHT, NONE, NONE},
        {3, 2, CubeHop::FRONT, NONE, NONE},
        {3, 2, CubeHop::LEFT, 2, 2},
        {0, 2, -1, NONE, NONE}, // no such direction
        {0, 2, CubeHop::DIRECTION_COUNT, NONE, NONE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row) + " way " +
                     std::to_string(c.direction));
        VornCubeCommon* cube = CellGet(c.column, c.row);
        // The starting cube has to exist, because NeighbourGet answers null for a null cube too
        // and the NONE cases would then pass without testing anything.
        ASSERT_NE(cube, nullptr);
        VornCubeCommon* expected = c.toColumn == NONE ? nullptr : CellGet(c.toColumn, c.toRow);
        EXPECT_EQ(CubeHop::NeighbourGet(cube, c.direction), expected);
    }
    // Both ends of the loop lie outside the valid directions, so a null cube is tried with each
    // real direction and with a bad one on either side.
    for (int d = -1; d <= CubeHop::DIRECTION_COUNT; d++)
    {
        EXPECT_EQ(CubeHop::NeighbourGet(nullptr, d), nullptr) << "way " << d;
    }
}

TEST_F(CubeHopTest, ACellStepMovesOneCubeWidthOrDepthAndAFacingFollowsTheStep)
{
    StandardLevelLoad();
    // Cells wider than deep, so that a step along the wrong axis shows.
    world.cubeSizeInUnits = Point2<float>(8, 6);
    const Point3<float> p(20, 5, 30);
    struct Case
    {
        // With cells 8 wide and 6 deep, FRONT takes z from 30 to 36 and RIGHT takes x from 20 to
        // 28, while y stays 5. A direction out of range returns the point unchanged.
        int direction;
        Point3<float> to;
    } cases[] = {
        {CubeHop::FRONT, {20, 5, 36}},
        {CubeHop::RIGHT, {28, 5, 30}},
        {CubeHop::BACK, {20, 5, 24}},
        {CubeHop::LEFT, {12, 5, 30}},
        {-1, {20, 5, 30}},
        {CubeHop::DIRECTION_COUNT, {20, 5, 30}},
    };
    for (const Case& c : cases)
    {
        const Point3<float> to = CubeHop::CellStep(p, c.direction);
        // Exact comparison works here because every coordinate is a small whole number, which a
        // float holds without rounding.
        EXPECT_EQ(to, c.to) << "way " << c.direction;
        // A real step faces its own way; no step faces none.
        EXPECT_EQ(CubeHop::FacingGet(p, to), c.direction >= 0 && c.direction < 4 ? c.direction : -1)
            << "way " << c.direction;
    }
    // Puts back the square cells of 8 units. The checks in the loop are EXPECTs, which do not
    // leave the test, so this line is reached even after a failed case.
    world.cubeSizeInUnits = Point2<float>(8, 8);
}

TEST(CubeHopFacingTest, DepthDecidesBeforeWidthAndAltitudeNever)
{
    const Point3<float> from(10, 4, 10);
    struct Case
    {
        // The size of a move does not matter, only whether z changes at all: 10 units left with
        // 0.5 forwards is still FRONT, and 20 right with 1 back is BACK. x is consulted only when
        // z is equal, and a purely vertical move has no facing.
        Point3<float> to;
        int facing;
    } cases[] = {
        {{10, 4, 11}, CubeHop::FRONT},
        {{0, 4, 10.5f}, CubeHop::FRONT},
        {{30, 0, 9}, CubeHop::BACK},
        {{11, 4, 10}, CubeHop::RIGHT},
        {{9, 90, 10}, CubeHop::LEFT},
        {{10, 90, 10}, -1},
        {{10, 4, 10}, -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CubeHop::FacingGet(from, c.to), c.facing) << c.to.x << " " << c.to.y << " " << c.to.z;
    }
}

TEST(CubeHopArcTest, AnArcRisesAboveItsHigherEndMidwayAndRestartsWhateverRanBefore)
{
    struct Case
    {
        Point3<float> from, to;
        float ascent;
        // The control point lies midway in x and z, and in y at the higher end plus the ascent:
        // from 10 down to 2 with ascent 5 gives 15. The last case keeps both ends below 0, so a
        // search for the higher end that began at 0 would give 0 instead of -30.
        Point3<float> control;
    } cases[] = {
        {{0, 10, 0}, {8, 2, 0}, 5, {4, 15, 0}},     // down: above the start
        {{0, 2, 0}, {0, 10, -8}, 5, {0, 15, -4}},   // up: above the end
        {{4, 6, 4}, {12, 6, 4}, 20, {8, 26, 4}},    // level
        {{4, -30, 4}, {4, -40, 12}, 0, {4, -30, 8}} // falling far below 0, no rise
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.from.y) + " to " + std::to_string(c.to.y));
        // The transition is run to its end first, so that any elapsed time, finished flag or
        // progression that ArcStart failed to reset would show in the checks below.
        TimedTransitionBezierQuadratic<Point3<float>> hop;
        // A finished hop with another curve and time run.
        hop.Start(0, 100, &ProgressionSmooth::instance);
        hop.Update(300);
        ASSERT_TRUE(hop.FinishedCheck());

        // The 10 is the delay and the 200 the duration, which puts the start at 10 and the end at
        // 210. Until the delay has passed the value is the starting point.
        CubeHop::ArcStart(&hop, c.from, c.to, c.ascent, 10, 200, nullptr);
        EXPECT_TRUE(hop.active);
        EXPECT_FALSE(hop.finished);
        EXPECT_EQ(hop.elapsed, 0u);
        EXPECT_EQ(hop.start, 10u);
        EXPECT_EQ(hop.end, 210u);
        EXPECT_EQ(hop.progression, &ProgressionLinear::instance) << "no curve is linear";
        EXPECT_EQ(hop.ValueGet(), c.from);
        EXPECT_EQ(hop.control, c.control);
        hop.Update(110); // halfway: a quarter of each end and half the control point
        const Point3<float> half = hop.ValueGet();
        // At half time the curve weighs its points 1/4, 1/2 and 1/4. For the first case that is
        // (10 + 2 * 15 + 2) / 4 = 10.5, so the hop passes below its control point. In x and z the
        // control point is the midpoint and drops out.
        EXPECT_FLOAT_EQ(half.y, (c.from.y + 2 * c.control.y + c.to.y) / 4);
        EXPECT_FLOAT_EQ(half.x, (c.from.x + c.to.x) / 2);
        EXPECT_FLOAT_EQ(half.z, (c.from.z + c.to.z) / 2);
        // Updates add up: 110 + 100 = 210, exactly the end. The hop must count as finished there
        // and give the end point itself, not a value close to it.
        hop.Update(100);
        EXPECT_EQ(hop.ValueGet(), c.to);
        EXPECT_TRUE(hop.FinishedCheck());
    }
    TimedTransitionBezierQuadratic<Point3<float>> hop;
    CubeHop::ArcStart(&hop, Point3<float>(), Point3<float>(8, 0, 0), 5, 0, 100, &ProgressionSmooth::instance);
    EXPECT_EQ(hop.progression, &ProgressionSmooth::instance);
}

TEST(CubeHopFallTest, AFallGainsSpeedBeforeItMoves)
{
    struct Case
    {
        // Velocity falls by 50 units per second each second, and the new velocity then moves y.
        // Rising at 20 for 200 ms: 20 - 10 = 10, and 10 * 0.2 = 2. Moving first would give 4.
        float velocity, y;
        unsigned ms;
        float velocityAfter, yAfter;
    } cases[] = {
        {0, 10, 1000, -50, -40},     // the speed gained in the step moves it the same step
        {-50, 100, 100, -55, 94.5f}, // a fall under way
        {20, 0, 200, 10, 2},         // still rising
        {-7, 3, 0, -7, 3},           // no time, no change
    };
    for (const Case& c : cases)
    {
        float velocity = c.velocity, y = c.y;
        CubeHop::FallStep(&velocity, &y, c.ms);
        EXPECT_FLOAT_EQ(velocity, c.velocityAfter) << c.velocity << " for " << c.ms;
        EXPECT_FLOAT_EQ(y, c.yAfter) << c.velocity << " for " << c.ms;
    }
}

TEST_F(SpritePlaceTest, ASpriteIsMadeFromItsTemplateOrWithoutOneAndAlwaysJoinsTheTable)
{
    StandardLevelLoad();
    const float depth = world.defaultCollisionDepth;
    // A depth of 0 would make the boxes flat and the checks on their extent meaningless, so the
    // test stops here if the level sets none.
    ASSERT_GT(depth, 0.0f);
    const int before = world.sprites.SizeGet();
    VornSprite* rock = SpritePlace::Create(21);
    VornSprite* hero = SpritePlace::Create("Hero");
    ASSERT_NE(rock, nullptr);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(LogGet(), "");
    EXPECT_EQ(rock->templateNumber, 21);
    EXPECT_STREQ(rock->templateName, "Rock");
    // A box is a corner and its extents, relative to the sprite: 10 wide and centred on x, 20 high
    // from the sprite's own altitude upwards, and the world's default collision depth centred on
    // z.
    EXPECT_EQ(rock->collisionBox, Box3<float>(-5, 0, -depth / 2, 10, 20, depth));
    EXPECT_EQ(hero->templateNumber, 20);
    EXPECT_EQ(hero->skills[2], 3);
    EXPECT_TRUE(hero->visible);

    // No such template, by Number or name: a sprite all the same, with the sprite's warning, once
    // for the level's templates.
    VornSprite* missing[] = {SpritePlace::Create(99), SpritePlace::Create("Nobody"),
                             SpritePlace::Create(static_cast<const char*>(nullptr))};
    for (VornSprite* sprite : missing)
    {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->templateNumber, 0);
        EXPECT_EQ(sprite->collisionBox, Box3<float>());
    }
    // Three misses leave a single warning, so a caller cannot count on the log to report each one.
    // The sprite's templateNumber of 0 is what marks the miss.
    EXPECT_EQ(LogCount("no sprite template"), 1);
    LogClear();

    const Point3<float> away(-500, -500, -500);
    // CreateParked hides the sprite as well as placing it, whereas Park on an existing sprite
    // leaves its visibility alone. Whoever brings a parked sprite into play has to know which of
    // the two was used.
    VornSprite* parked = SpritePlace::CreateParked(away);
    ASSERT_NE(parked, nullptr);
    EXPECT_FALSE(parked->visible);
    EXPECT_EQ(SpritePlace::PositionGet(parked), away);
    EXPECT_EQ(parked->animation, nullptr);
    EXPECT_EQ(LogGet(), "");

    EXPECT_EQ(world.sprites.SizeGet(), before + 6);
    for (VornSprite* sprite : {rock, hero, missing[0], missing[1], missing[2], parked})
    {
        EXPECT_EQ(TableCountGet(sprite), 1);
    }
}

TEST_F(SpritePlaceTest, APlaceIsXAltitudeAndDepthAndItsBoxesAreHalfOpenAndOverlapStrictly)
{
    StandardLevelLoad();
    const float depth = world.defaultCollisionDepth;
    VornSprite* rock = SpritePlace::Create(21);
    SpritePlace::PositionSet(rock, Point3<float>(100, 50, 200));
    EXPECT_EQ(rock->position, Point2<float>(100, 50));
    EXPECT_EQ(rock->depth, 200.0f);
    EXPECT_EQ(SpritePlace::PositionGet(rock), Point3<float>(100, 50, 200));

    // The rock's box: x 95 to 105, y 50 to 70, z within depth / 2 of 200.
    struct Inside
    {
        // The lower faces belong to the box and the upper ones do not: x 95 and y 50 are inside, x
        // 105 and y 70 outside. Two boxes set side by side therefore never both hold a point of
        // their shared face.
        Point3<float> point;
        bool inside;
    } points[] = {
        {{95, 50, 200 - depth / 2}, true}, {{104.9f, 69.9f, 200}, true}, {{105, 60, 200}, false},
        {{100, 70, 200}, false},           {{100, 49.9f, 200}, false},   {{100, 60, 200 + depth / 2}, false},
        {{94.9f, 60, 200}, false},
    };
    for (const Inside& c : points)
    {
        EXPECT_EQ(SpritePlace::PointInsideCheck(c.point, rock), c.inside)
            << c.point.x << " " << c.point.y << " " << c.point.z;
    }

    VornSprite* other = SpritePlace::Create(21);
    struct Overlap
    {
        // Both sprites use the same template, so they overlap when their places differ by less
        // than 10 in x, 20 in y and the depth in z, all at once. At x 109.9 and y 69.9 the
        // differences are 9.9 and 19.9; at x 110 the boxes only touch.
        Point3<float> at;
        bool overlaps;
    } places[] = {
        {{109.9f, 69.9f, 200}, true},    {{110, 50, 200}, false}, // side by side
        {{100, 70, 200}, false},         {{100, 30.1f, 200 + depth - 0.1f}, true},
        {{100, 50, 200 + depth}, false}, {{90, 50, 200}, false},
    };
    for (const Overlap& c : places)
    {
        SpritePlace::PositionSet(other, c.at);
        EXPECT_EQ(SpritePlace::OverlapCheck(rock, other), c.overlaps)
            << c.at.x << " " << c.at.y << " " << c.at.z;
        // Asked the other way round as well, since the answer must not depend on which sprite
        // comes first.
        EXPECT_EQ(SpritePlace::OverlapCheck(other, rock), c.overlaps)
            << c.at.x << " " << c.at.y << " " << c.at.z;
    }

    // Null sprites: the origin, outside, no overlap, nothing changed.
    SpritePlace::PositionSet(nullptr, Point3<float>(1, 2, 3));
    SpritePlace::Park(nullptr, Point3<float>(1, 2, 3));
    SpritePlace::Release(nullptr);
    SpritePlace::TemplateSet(nullptr, 20);
    EXPECT_EQ(SpritePlace::PositionGet(nullptr), Point3<float>(0, 0, 0));
    EXPECT_FALSE(SpritePlace::PointInsideCheck(Point3<float>(0, 0, 0), nullptr));
    EXPECT_FALSE(SpritePlace::OverlapCheck(rock, nullptr));
    EXPECT_FALSE(SpritePlace::OverlapCheck(nullptr, rock));
    // The log has not been cleared since the level was loaded, so this also holds the null calls
    // to making no warning.
    EXPECT_EQ(LogGet(), "");
}

TEST_F(SpritePlaceTest, AParkedSpriteWaitsAndAReleasedOneIsGoneAfterTheWorldsNextStep)
{
    StandardLevelLoad();
    VornSprite* kept = SpritePlace::Create(21);
    VornSprite* released = SpritePlace::Create(21);
    SpritePlace::PositionSet(kept, Point3<float>(10, 8, 10));
    SpritePlace::Park(kept, Point3<float>(-1000, -1000, -1000));
    EXPECT_EQ(SpritePlace::PositionGet(kept), Point3<float>(-1000, -1000, -1000));
    EXPECT_TRUE(kept->visible) << "parking only moves";

    // Release only hides the sprite, stops its collisions and asks for its removal. It stays in
    // the table, and its fields can still be read, until the world's next step.
    SpritePlace::Release(released);
    EXPECT_FALSE(released->visible);
    EXPECT_FALSE(released->canCollide);
    EXPECT_TRUE(released->removeRequested);
    ASSERT_EQ(TableCountGet(released), 1) << "the world manager deletes it, not the caller";
    // Taken after the release, so that the drop of one is the work of the step alone. The released
    // pointer must not be followed once that step has run.
    const int before = world.sprites.SizeGet();
    world.UpdateTimeStep(16);
    EXPECT_EQ(world.sprites.SizeGet(), before - 1);
    EXPECT_EQ(TableCountGet(kept), 1);
}

TEST_F(SpritePlaceTest, ANewTemplateKeepsThePlaceAndNothingOfTheOldLook)
{
    StandardLevelLoad();
    const float depth = world.defaultCollisionDepth;
    VornSprite* sprite = SpritePlace::Create(21);
    const Point3<float> at(30, 12, 18);
    SpritePlace::PositionSet(sprite, at);
    // Each of these is set to something the template would not give, so a field that TemplateSet
    // forgets to reset fails its own check below.
    sprite->visible = false;
    sprite->scale = Point2<float>(3, -2);
    sprite->color = ColorRGBA8(10, 20, 30, 40);
    sprite->flipX = true;
    const int size = world.sprites.SizeGet();

    SpritePlace::TemplateSet(sprite, 20);
    EXPECT_EQ(SpritePlace::PositionGet(sprite), at);
    EXPECT_TRUE(sprite->visible);
    EXPECT_EQ(sprite->scale, Point2<float>(1, 1));
    EXPECT_EQ(sprite->color, COLOR_RGBA8_WHITE) << "the hero's template is opaque";
    EXPECT_FALSE(sprite->flipX);
    EXPECT_EQ(sprite->templateNumber, 20);
    EXPECT_STREQ(sprite->templateName, "Hero");
    EXPECT_EQ(sprite->skills[0], 1);
    EXPECT_EQ(sprite->collisionBox, Box3<float>(-4, 0, -depth / 2, 8, 16, depth));
    EXPECT_EQ(LogGet(), "");

    // A Number the level has no template for: the Number asked for, no look, the same place.
    sprite->visible = false;
    SpritePlace::TemplateSet(sprite, 99);
    // This differs from Create(99), whose sprite reports 0: a sprite given an unknown template
    // afterwards keeps the Number asked for, so templateNumber alone does not prove that a
    // template was found. The null name does show it.
    EXPECT_EQ(sprite->templateNumber, 99);
    EXPECT_EQ(sprite->templateName, nullptr);
    EXPECT_EQ(sprite->skills[0], 0);
    EXPECT_TRUE(sprite->visible);
    EXPECT_EQ(SpritePlace::PositionGet(sprite), at);
    EXPECT_EQ(LogCount("no sprite template"), 1);
    LogClear();
    EXPECT_EQ(world.sprites.SizeGet(), size) << "made again in place, not added";
}

TEST_F(EffectDocumentTest, ADocumentLoadsWholeByItsPathAndFreesOnceWithNothingLeft)
{
    // Documents are stored here without the "Graphics/" that the loading path carries. That is why
    // "Effects/Spark" fails below although a document was set under that very name.
    DocumentSet("Effects/Spark", R"([{"ParticleCountMax": 4, "LifeDuration": 50}])");
    DocumentSet("Effects/Broken", R"([{"ParticleCountMax": 4,)");
    JSONValue* spark = EffectDocument::Load("Graphics/Effects/Spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->ArrayCheck());
    EXPECT_EQ(spark->SizeGet(), 1);
    EXPECT_EQ(WholeNumber::IntRead(spark->ElementGet(0)->Get("LifeDuration"), nullptr), 50);
    EXPECT_EQ(LogGet(), "");

    // Missing, not behind the graphics path as given, or not parsing: null with a warning.
    for (const char* path : {"Graphics/Effects/Absent", "Effects/Spark", "Graphics/Effects/Broken"})
    {
        EXPECT_EQ(EffectDocument::Load(path), nullptr) << path;
        EXPECT_NE(LogGet(), "") << path << ": no warning";
        // Cleared on each pass, so that every failing path has to produce a warning of its own.
        LogClear();
    }

    // Free sets the caller's own pointer to null, which is what makes the second call harmless.
    // Another copy of the pointer would not be reset and must not be used or freed afterwards.
    EffectDocument::Free(spark);
    EXPECT_EQ(spark, nullptr);
    EffectDocument::Free(spark);
    EXPECT_EQ(spark, nullptr);
    // Comes after the failed loads as well as the frees, so that a partly parsed document left
    // behind by the broken one would count too.
    MemoryCheck();
}
} // namespace
