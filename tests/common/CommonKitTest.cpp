// The games' shared kit: centred text, rolling score, extra lives, camera fly, pools, box rules
// and the constant reader.
#include "BoxRules.h"
#include "CameraFly.h"
#include "CentredText.h"
#include "ConstReader.h"
#include "Counted.h"
#include "Debug.h"
#include "ExtraLifeTable.h"
#include "JSONValue.h"
#include "MusicPick.h"
#include "Pool.h"
#include "Progression.h"
#include "QuibMath.h"
#include "RollingScore.h"
#include "SoundBank.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Takes shared game parts through short scripted runs and compares their state after the steps,
// often from a table of cases. Elapsed time is passed in as a number, so frames are simulated and
// nothing waits. Where messages matter, a LogRecorder is started, Take hands over the text logged
// since the last Take, and Stop ends it. The generator seeds and the debug warning state outlive a
// single test, so tests that touch them set or reset them. The table here gives the extra life
// test its eleven thresholds.
const int TAVELIN_EXTRA_LIVES[] = {10000,  30000,  50000,  75000,  100000, 100000,
                                   200000, 300000, 400000, 500000, 1000000};

TEST(CentredTextTest, NullLineKeepsTextAndEveryShowRestarts)
{
    CentredText text;
    text.Show("Level 1", "Start!", 3000);
    // Moves the sparkle off 0, so that the check after the second Show proves a restart and not an
    // untouched start value.
    text.SparkleAdvance(1200);
    EXPECT_TRUE(text.Update(1000));
    EXPECT_EQ(2000u, text.timeRemaining);

    // Null keeps the first line as it was, yet the clock starts anew: 3000 again, neither the 2000
    // still left nor the sum of both.
    text.Show(nullptr, "X", 3000);
    EXPECT_STREQ("Level 1", text.Line1Get());
    EXPECT_STREQ("X", text.Line2Get());
    EXPECT_EQ(3000u, text.timeRemaining);
    EXPECT_EQ(0u, text.sparkleTime);

    // The last frame that is not longer than the time left ends the text.
    EXPECT_TRUE(text.Update(2999));
    // 3000 - 2999 leaves 1 ms, and a frame of exactly 1 ms uses it up. Update reports the end in
    // that same frame, not one frame later.
    EXPECT_FALSE(text.Update(1));
    EXPECT_FALSE(text.ShownCheck());
}

TEST(CentredTextTest, LongLinesAreCutWithoutSplittingACharacter)
{
    CentredText text;
    std::string ascii(100, 'a');
    std::string accented = std::string(62, 'b') + "\xC3\xA9" + "c"; // the two-byte é at 62..63
    text.Show(ascii.c_str(), accented.c_str(), 10);
    EXPECT_EQ(63u, std::string(text.Line1Get()).size());
    // A line keeps at most 63 bytes, so the 100 letters end at 63. Here byte 63 would be only the
    // first half of the é, so the whole character goes and 62 bytes remain.
    EXPECT_EQ(std::string(62, 'b'), text.Line2Get());
}

TEST(CentredTextTest, SparkleSweepIsClamped)
{
    CentredText text;
    struct Case
    {
        unsigned time;
        float t;
    } cases[] = {{0, 0.0f}, {1500, 0.5f}, {3000, 1.0f}, {9000, 1.0f}};
    for (const Case& c : cases)
    {
        text.sparkleTime = c.time;
        // The progress is the sparkle time over the sweep time, held at 1: 1500 / 3000 is 0.5,
        // while 9000 / 3000 would be 3 and reads as 1.
        EXPECT_FLOAT_EQ(c.t, text.SparkleProgressGet(3000)) << c.time;
    }
}

TEST(RollingScoreTest, ClimbsPulsesAndSettles)
{
    RollingScore score;
    score.scaleBase = 1.0f;
    score.Reset(0.01f);
    score.score = 1000;
    // 1 point per ms; the pulse flips its sign above base + 0.25 and again below the base.
    float previousRate = score.scaleRate;
    int flips = 0;
    for (int frame = 0; frame < 99; frame++)
    {
        score.Update(10, 1.0f, 0.25f);
        // The pulse turns only once it has passed its base, so the scale may dip a little below
        // 1.0; 0.2 is the most the test lets it.
        EXPECT_GE(score.scale, 1.0f - 0.2f);
        // Only the sign is compared, because a turn of the pulse shows as a change of direction in
        // scaleRate.
        if ((score.scaleRate > 0.0f) != (previousRate > 0.0f))
        {
            flips++;
        }
        previousRate = score.scaleRate;
    }
    // Two flips make one whole pulse: one at the top and one back at the base.
    EXPECT_GE(flips, 2);
    // 99 frames of 10 ms at 1 point per ms show about 990, so the climb is still under way here.
    EXPECT_LT(score.shown, 1000.0f);
    // 50 ms would be worth 50 points where only about 10 are missing. The shown score must stop at
    // 1000 instead of passing it, and the scale must come to rest on its base in the same update.
    score.Update(50, 1.0f, 0.25f);
    EXPECT_EQ(1000.0f, score.shown);
    EXPECT_EQ(1.0f, score.scale);
}

TEST(ExtraLifeTableTest, OneLifePerCallAndTheDoubleThreshold)
{
    ExtraLifeTable lives(TAVELIN_EXTRA_LIVES, 11);
    // A score past four thresholds at once: one life per frame until caught up.
    int awarded = 0;
    // 80000 lies above 10000, 30000, 50000 and 75000, so the fifth call returns false and ends the
    // loop. The limit of 10 frames keeps a table that never catches up from looping forever.
    for (int frame = 0; frame < 10 && lives.Award(80000); frame++)
    {
        awarded++;
    }
    EXPECT_EQ(4, awarded);
    // 100000 stands twice: two lives in two consecutive frames, nothing at exactly 100000.
    EXPECT_FALSE(lives.Award(100000));
    // A threshold has to be exceeded, not just reached, so one more point releases both entries of
    // 100000, one per call.
    EXPECT_TRUE(lives.Award(100001));
    EXPECT_TRUE(lives.Award(100001));
    EXPECT_FALSE(lives.Award(100001));
    // After the eleventh threshold no more lives.
    int late = 0;
    // Six of the eleven thresholds are used up by now (4 + 2). 2000000 is above the remaining
    // 200000, 300000, 400000, 500000 and 1000000, which gives the five late lives.
    while (lives.Award(2000000))
    {
        late++;
    }
    EXPECT_EQ(5, late);
    EXPECT_EQ(11, lives.awarded);
    // With awarded at 11 no threshold is left to compare with, so no score, however high, may give
    // another life.
    EXPECT_FALSE(lives.Award(2000000000));
}

TEST(CameraFlyTest, FollowsTheCurveFromTheAnchorAndFinishes)
{
    CameraFly fly;
    Point3<float> player(10, 0, 100), lookAt(0, 5, -20);
    fly.Start(player, Point3<float>(0, 400, 300), Point3<float>(0, 200, 0), Point3<float>(0, 60, 90), lookAt,
              1000, &ProgressionLinear::instance);
    Point3<float> start = fly.PointGet();
    // The anchor is the player plus the look-at offset, (10, 0, 100) + (0, 5, -20) = (10, 5, 80),
    // and the curve's points are relative to it: the begin (0, 400, 300) becomes (10, 405, 380).
    EXPECT_EQ(Point3<float>(10, 405, 380), start);
    fly.Update(500);
    // Halfway on the quadratic curve: (begin + 2 control + end) / 4.
    Point3<float> half = fly.PointGet();
    EXPECT_FLOAT_EQ(10.0f, half.x);
    // With the anchor's 5 added, the heights of begin, control and end are 405, 205 and 65, so
    // halfway gives (405 + 410 + 65) / 4 = 220.
    EXPECT_FLOAT_EQ((405.0f + 2 * 205.0f + 65.0f) / 4, half.y);
    EXPECT_FALSE(fly.FinishedCheck());
    fly.Update(500);
    // This frame goes past the 1000 ms of the flight. The point must then rest on the end of the
    // curve, (10, 5, 80) + (0, 60, 90) = (10, 65, 170), and not run on beyond it.
    fly.Update(16);
    EXPECT_TRUE(fly.FinishedCheck());
    EXPECT_EQ(Point3<float>(10, 65, 170), fly.PointGet());
}

TEST(PoolTest, SpawnSweepAndRecycleKeepEveryObjectInExactlyOneTable)
{
    // On a pool of four (ids 0 to 3, 3 taken first). SPAWN expects the id given (-1: null);
    // SPAWN_REFUSED's init refuses; SWEEP's id is the mask of the ids its step reports done;
    // RECYCLE expects `ok`.
    enum Op
    {
        SPAWN,
        SPAWN_REFUSED,
        SWEEP,
        RECYCLE
    };
    // What id means depends on op, as told above; ok is read for RECYCLE steps alone, so the other
    // steps leave it out.
    struct Step
    {
        Op op;
        int id;
        bool ok = false;
    };
    // The three id lists are compared in table order, so a change in the order of reuse fails as
    // well as a lost object. inits counts the calls of init, refused ones included.
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> active, idle, parked;
        int inits;
    } cases[] = {
        {"spawn takes the last idle", {{SPAWN, 3}, {SPAWN, 2}}, {3, 2}, {0, 1}, {}, 2},
        {"a refused init leaves it idle, next in line",
         {{SPAWN_REFUSED, -1}, {SPAWN, 3}},
         {3},
         {0, 1, 2},
         {},
         2},
        {"a dry pool runs no init",
         {{SPAWN, 3}, {SPAWN, 2}, {SPAWN, 1}, {SPAWN, 0}, {SPAWN, -1}},
         {3, 2, 1, 0},
         {},
         {},
         4},
        {"sweep parks the done in order, the rest keep theirs",
         {{SPAWN, 3}, {SPAWN, 2}, {SPAWN, 1}, {SPAWN, 0}, {SWEEP, (1 << 2) | (1 << 0)}},
         {3, 1},
         {2, 0},
         {2, 0},
         4},
        {"a recycled object spawns again first",
         {{SPAWN, 3}, {SPAWN, 2}, {RECYCLE, 3, true}, {SPAWN, 3}},
         {2, 3},
         {0, 1},
         {},
         3},
        {"recycling twice is refused",
         {{SPAWN, 3}, {RECYCLE, 3, true}, {RECYCLE, 3, false}},
         {},
         {0, 1, 2, 3},
         {},
         1},
        {"recycling a never spawned object is refused", {{RECYCLE, 0, false}}, {}, {0, 1, 2, 3}, {}, 0},
    };
    LogRecorder log;
    log.Start();
    for (const Case& c : cases)
    {
        {
            // The pool lives in a block of its own, so that it is destroyed before the count of
            // living objects is checked against 0.
            Pool<Counted> pool;
            std::vector<Counted*> made;
            // An object's id is the size of made before it is added, so the ids run from 0 to 3
            // and made[id] finds an object again. The pool deletes the objects; made only points
            // to them.
            pool.Fill(4,
                      [&made]()
                      {
                          made.push_back(new Counted(static_cast<int>(made.size())));
                          return made.back();
                      });
            int inits = 0;
            std::vector<int> parked;
            for (const Step& step : c.steps)
            {
                // The call is counted before the answer is given, so a refusal counts too: the
                // case of one refused and one good spawn ends with 2. A dry pool must not get as
                // far as calling this.
                auto init = [&inits, &step](Counted*)
                {
                    inits++;
                    return step.op == SPAWN;
                };
                if (step.op == SWEEP)
                {
                    // The first function tells which active objects are done, the second sees each
                    // of those as it leaves. Mask (1 << 2) | (1 << 0) is 5: of the active 3, 2, 1,
                    // 0 the ids 2 and 0 go, in that order, and 3, 1 stay active.
                    pool.Sweep([&step](Counted* o) { return ((step.id >> o->id) & 1) != 0; },
                               [&parked](Counted* o) { parked.push_back(o->id); });
                }
                else if (step.op == RECYCLE)
                {
                    EXPECT_EQ(step.ok, pool.Recycle(made[step.id])) << c.name;
                    // Take also empties the record. Otherwise the message of one refused recycle
                    // would still be there at the next one and the exact comparison would fail.
                    EXPECT_EQ(log.Take(),
                              step.ok ? "" : "Pool -- recycling an object that is idle already; refused.\n")
                        << c.name;
                }
                else
                {
                    Counted* spawned = pool.Spawn(init);
                    EXPECT_EQ(step.id, spawned ? spawned->id : -1) << c.name;
                }
                // Checked after every step, not just at the end, so a wrong count that a later
                // step happens to even out is still caught.
                EXPECT_TRUE(pool.CountsCheck()) << c.name;
            }
            EXPECT_EQ(c.active, IdsGet(pool.ActiveGet())) << c.name;
            EXPECT_EQ(c.idle, IdsGet(pool.FreeGet())) << c.name;
            EXPECT_EQ(c.parked, parked) << c.name;
            EXPECT_EQ(c.inits, inits) << c.name;
            // Four objects live whatever the steps were: spawning, refusing, sweeping and
            // recycling move objects between the tables but neither create nor delete any.
            EXPECT_EQ(4, Counted::alive) << c.name;
        }
        EXPECT_EQ(0, Counted::alive) << c.name << ": the pool owns every object it made";
    }
    log.Stop();
}

TEST(BoxRulesTest, InsideAndOverlapAreHalfOpen)
{
    Point3<float> corner(0, 0, 0), size(10, 10, 10);
    struct Case
    {
        Point3<float> p;
        bool inside;
    } points[] = {{{0, 0, 0}, true}, {{9.9f, 9.9f, 9.9f}, true}, {{10, 5, 5}, false}, {{5, -0.1f, 5}, false}};
    for (const Case& c : points)
    {
        // The low faces belong to the box and the high ones do not: 0 is inside, 9.9 is inside, 10
        // is outside. Boxes side by side thus never both claim a point on their common face.
        EXPECT_EQ(c.inside, BoxRules::PointInside(c.p, corner, size)) << c.p.x << " " << c.p.y;
    }
    EXPECT_TRUE(BoxRules::Overlap(corner, size, Point3<float>(9, 9, 9), size));
    // Boxes that merely touch do not overlap. One spans 0 to 10 on x and the other starts at 10;
    // in the next check the other ends at 0 on z, where this one starts.
    EXPECT_FALSE(BoxRules::Overlap(corner, size, Point3<float>(10, 0, 0), size));
    EXPECT_FALSE(BoxRules::Overlap(corner, size, Point3<float>(0, 0, -10), size));
}

TEST(ConstReaderTest, TypedReadsAndMissingKeysWarnAsZero)
{
    JSONValue document;
    document.Init(HEAP_DEFAULT);
    document.ObjectSet();
    document.Set("Duration", 1500);
    document.Set("Scroll", 0.5f);
    document.Set("Offset", "1|2|3");
    document.Set("Area", "24|104|104|112");
    document.Set("Font", "GameFont");
    ConstReader reader(&document);
    EXPECT_EQ(1500u, reader.UnsignedGet("Duration"));
    EXPECT_FLOAT_EQ(0.5f, reader.FloatGet("Scroll"));
    EXPECT_EQ(Point3<float>(1, 2, 3), reader.Point3Get("Offset"));
    // A box is stored as text with its numbers split by bars. From "24|104|104|112" the second
    // number is y and the fourth the height.
    Box2<float> area = reader.BoxGet("Area");
    EXPECT_EQ(104.0f, area.y);
    EXPECT_EQ(112.0f, area.height);
    EXPECT_STREQ("GameFont", reader.StringGet("Font"));
    EXPECT_EQ(0, reader.MissingCountGet());

    DebugWarningEncounteredReset();
    EXPECT_EQ(0, reader.IntGet("Absent"));
    EXPECT_EQ(Point3<float>(0, 0, 0), reader.Point3Get("AlsoAbsent"));
    EXPECT_STREQ("", reader.StringGet("Font2"));
    // Absent, AlsoAbsent and Font2 count once each. A missing text reads as "" and not as null, so
    // the result can be used as a string straight away.
    EXPECT_EQ(3, reader.MissingCountGet());
    // The warnings above were provoked on purpose, so the state they leave is cleared before the
    // test ends.
    DebugWarningEncounteredReset();
    document.Deinit();
}

TEST(ConstReaderTest, TableEntriesStoreAUsableValueAndWarnNamingTheKeyWhenTheyBreakTheirCheck)
{
    JSONValue document;
    document.Init(HEAP_DEFAULT);
    document.ObjectSet();
    document.Set("Duration", 1500);
    document.Set("Zero", 0);
    document.Set("Speed", -2.5f);
    document.Set("Rows", 20);
    document.Set("Offset", "1|2|3");
    document.Set("Broken", "1|2");
    document.Set("Area", "24|104|104|112");
    document.Set("Flat", "10|0|0|5");
    document.Set("Volume", "-160|40|0|320|220|1");
    document.Set("Slab", "0|0|0|5|5|0");
    document.Set("Word", "fast");
    // Makes Defs an array with one object that has a Speed. Defs/0/Speed therefore exists, while
    // Defs/1/Speed fails at the element and Defs/0/Delay at the key.
    document.ArraySet("Defs")->ObjectSet(0)->Set("Speed", 3);
    // The cases share these destinations, so after the loop each holds what the last entry aimed
    // at it has stored. The checks at the end rest on that, so reordering or adding cases can
    // change them.
    unsigned ms = 7;
    float number = 7;
    int rows = 7;
    Point3<float> point;
    Point2<float> offset;
    Box2<float> box;
    Box3<float> volume;
    struct Case
    {
        // The members are the key path, the kind, the check and the destination, then optionally
        // the fallback value and the low and high bounds: &rows, 1, 1, 14 means fallback 1, range
        // 1 to 14.
        ConstKey entry;
        bool ok;
        // In the warning; "" for none.
        const char* warning;
    } cases[] = {
        {{"Duration", ConstKind::MILLISECONDS, ConstCheck::POSITIVE, &ms}, true, ""},
        {{"Zero", ConstKind::MILLISECONDS, ConstCheck::POSITIVE, &ms},
         false,
         "\"Zero\" is 0; it must be above 0"},
        {{"Absent", ConstKind::MILLISECONDS, ConstCheck::NONE, &ms}, false, "\"Absent\" is missing"},
        {{"Speed", ConstKind::NUMBER, ConstCheck::NONE, &number}, true, ""},
        {{"Speed", ConstKind::NUMBER, ConstCheck::POSITIVE, &number}, false, "\"Speed\" is -2.5"},
        {{"Rows", ConstKind::INTEGER, ConstCheck::RANGE, &rows, 1, 1, 20}, true, ""},
        {{"Rows", ConstKind::INTEGER, ConstCheck::RANGE, &rows, 1, 1, 14},
         false,
         "\"Rows\" is 20; it must lie from 1 to 14"},
        {{"Offset", ConstKind::POINT, ConstCheck::NONE, &point}, true, ""},
        {{"Broken", ConstKind::POINT, ConstCheck::NONE, &point}, false, "\"Broken\" is not a point"},
        {{"Broken", ConstKind::POINT2, ConstCheck::NONE, &offset}, true, ""},
        {{"Word", ConstKind::POINT2, ConstCheck::NONE, &offset}, false, "\"Word\" is not a point \"x|y\""},
        {{"Area", ConstKind::BOX, ConstCheck::POSITIVE, &box}, true, ""},
        {{"Flat", ConstKind::BOX, ConstCheck::RIGHT_OF_LEFT, &box},
         false,
         "\"Flat\" is \"10|0|0|5\"; its right edge must lie right of its left one"},
        {{"Flat", ConstKind::BOX, ConstCheck::POSITIVE, &box},
         false,
         "\"Flat\" is \"10|0|0|5\"; its width and height must be above 0"},
        {{"Volume", ConstKind::BOX3, ConstCheck::POSITIVE, &volume}, true, ""},
        {{"Slab", ConstKind::BOX3, ConstCheck::POSITIVE, &volume},
         false,
         "\"Slab\" is \"0|0|0|5|5|0\"; its width and height and depth must be above 0"},
        {{"Word", ConstKind::NUMBER, ConstCheck::NONE, &number}, false, "\"Word\" is not a number"},
        // Paths into arrays and their elements.
        {{"Defs/0/Speed", ConstKind::NUMBER, ConstCheck::POSITIVE, &number}, true, ""},
        {{"Defs/1/Speed", ConstKind::NUMBER, ConstCheck::NONE, &number},
         false,
         "\"Defs/1/Speed\" is missing"},
        {{"Defs/0/Delay", ConstKind::MILLISECONDS, ConstCheck::NONE, &ms},
         false,
         "\"Defs/0/Delay\" is missing"},
        {{"Word/0", ConstKind::NUMBER, ConstCheck::NONE, &number}, false, "\"Word/0\" is missing"},
        // A destination of another kind: nothing stored, no warning (a developer message).
        {{"Duration", ConstKind::MILLISECONDS, ConstCheck::NONE, &number}, false, ""},
    };
    LogRecorder log;
    log.Start();
    ConstReader reader(&document);
    for (const Case& c : cases)
    {
        number = 7;
        EXPECT_EQ(c.ok, reader.Read(c.entry)) << c.entry.key;
        const std::string warnings = log.Take();
        // Needed beside the search below, because an empty text is found in any log: without this
        // line a case that expects no warning would pass even when one was logged.
        EXPECT_EQ(*c.warning == 0, warnings.empty()) << c.entry.key << ": " << warnings;
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << c.entry.key << ": " << warnings;
    }
    log.Stop();
    // A value that breaks its check is not kept: a range clamps, a box takes its (here empty) safe
    // value.
    EXPECT_EQ(0u, ms);
    // 20 against the range 1 to 14 becomes the nearer bound, 14, and not the entry's fallback
    // value 1.
    EXPECT_EQ(14, rows);
    EXPECT_EQ(Box2<float>(0, 0, 0, 0), box);
    EXPECT_EQ(Box3<float>(0, 0, 0, 0, 0, 0), volume);
    EXPECT_EQ(Point2<float>(0, 0), offset);
    // Each case with ok false counts, the destination of the wrong kind included, although that
    // one gives no warning. Four of the fourteen are missing keys: Absent, Defs/1/Speed,
    // Defs/0/Delay and Word/0. A new failing case changes these totals.
    EXPECT_EQ(14, reader.FaultCountGet());
    EXPECT_EQ(4, reader.MissingCountGet());
    DebugWarningEncounteredReset();
    document.Deinit();
}

// Every value a table stores is one its rules can use: the cases give the document's value (a
// number, a text, or none for a missing key), the entry, the value stored (numbers, or the text
// form of a point or box) and the warning.
TEST(ConstReaderTest, ValuesTheRulesCannotUseAreReplacedBeforeTheyAreStored)
{
    const double NAN_VALUE = std::nan("");
    float number = 0;
    int integer = 0;
    unsigned ms = 0;
    Point3<float> point;
    Box2<float> box;
    Box3<float> volume;
    using K = ConstKind;
    using C = ConstCheck;
    struct Case
    {
        double value;     // set when text is null and present
        const char* text; // set when not null
        bool present;
        // After the destination come the fallback value, the low and high bounds and a text naming
        // the keys the bounds come from. With 3000, 3924, 1000000 a value of 2600 is stored as
        // 3924: the clamp goes to the bound, not to the fallback.
        ConstKey entry;
        double stored;     // the number kinds
        const char* shape; // the point and box kinds
        // A part of the expected log text, or "" when the value is stored without complaint;
        // Read's result is expected to follow from it.
        const char* warning;
    };
    // For a single number only RANGE clamps: 1e12 in 1 to 1000 reads as 1000, while POSITIVE with
    // a bound of 1000 turns 5000 into its fallback 30. Points do not clamp even with RANGE:
    // "0|6|0" within -5 to 5 is replaced as a whole by "0|1|2", so no half-changed point is
    // stored.
    const Case cases[] = {
        // Numbers within their bounds are kept (integers truncated first).
        // Truncated, and named as the number written.
        {4.7,
         nullptr,
         true,
         {"K", K::INTEGER, C::RANGE, &integer, 2, 1, 4},
         4,
         nullptr,
         "K is 4.7, not a whole number from 1 to 4: it reads as 4\n"},
        {-3.5, nullptr, true, {"K", K::NUMBER, C::NONE, &number, 9}, -3.5, nullptr, ""},
        // A range clamps; NaN takes the safe value.
        {-8,
         nullptr,
         true,
         {"K", K::INTEGER, C::RANGE, &integer, 8, 1, 1000},
         1,
         nullptr,
         "Constant \"K\" is -8; it must lie from 1 to 1000: it reads as 1."},
        {1e12,
         nullptr,
         true,
         {"K", K::INTEGER, C::RANGE, &integer, 8, 1, 1000},
         1000,
         nullptr,
         "it reads as 1000."},
        {NAN_VALUE,
         nullptr,
         true,
         {"K", K::NUMBER, C::RANGE, &number, 0.5, 0, 1},
         0.5,
         nullptr,
         "Constant \"K\" is nan; it must lie from 0 to 1: it reads as 0.5."},
        // Bounds that follow from other keys name them.
        {2600,
         nullptr,
         true,
         {"K", K::INTEGER, C::RANGE, &integer, 3000, 3924, 1000000, "\"Speed\" 52 and \"Hop\" 1000"},
         3924,
         nullptr,
         "Constant \"K\" is 2600; with \"Speed\" 52 and \"Hop\" 1000 it must lie from 3924 to 1000000: it "
         "reads as 3924."},
        {500,
         nullptr,
         true,
         {"K", K::NUMBER, C::POSITIVE, &number, 30, 0, 80, "\"Step\" 150"},
         30,
         nullptr,
         "Constant \"K\" is 500; with \"Step\" 150 it must be at most 80: it reads as 30."},
        // A positive entry takes its safe value, below 0 or above its bound.
        {-30,
         nullptr,
         true,
         {"K", K::NUMBER, C::POSITIVE, &number, 30},
         30,
         nullptr,
         "Constant \"K\" is -30; it must be above 0: it reads as 30."},
        {0,
         nullptr,
         true,
         {"K", K::INTEGER, C::POSITIVE, &integer, 15},
         15,
         nullptr,
         "is 0; it must be above 0"},
        {5000,
         nullptr,
         true,
         {"K", K::NUMBER, C::POSITIVE, &number, 30, 0, 1000},
         30,
         nullptr,
         "Constant \"K\" is 5000; it must be at most 1000: it reads as 30."},
        // Beyond what a number may be, or not a number: the safe value.
        {1e39,
         nullptr,
         true,
         {"K", K::NUMBER, C::NONE, &number, 2},
         2,
         nullptr,
         "it must lie from -1000000 to 1000000: it reads as 2."},
        {-5,
         nullptr,
         true,
         {"K", K::MILLISECONDS, C::NONE, &ms, 250},
         250,
         nullptr,
         "it must lie from 0 to 1000000: it reads as 250."},
        {5e9, nullptr, true, {"K", K::MILLISECONDS, C::POSITIVE, &ms, 250}, 250, nullptr, "it reads as 250."},
        {0,
         "fast",
         true,
         {"K", K::MILLISECONDS, C::POSITIVE, &ms, 250},
         250,
         nullptr,
         "Constant \"K\" is not a number; it reads as 250."},
        // A missing key reads as 0 when its entry takes 0, else as its safe value.
        {0,
         nullptr,
         false,
         {"K", K::INTEGER, C::RANGE, &integer, 5, 0, 9},
         0,
         nullptr,
         "Constant \"K\" is missing; it reads as 0."},
        {0,
         nullptr,
         false,
         {"K", K::MILLISECONDS, C::POSITIVE, &ms, 90},
         90,
         nullptr,
         "Constant \"K\" is missing; it reads as 90."},
        {0, nullptr, false, {"K", K::INTEGER, C::RANGE, &integer, 8, 1, 1000}, 8, nullptr, "it reads as 8."},
        // Points and boxes: finite numbers within the bound, boxes that keep their check.
        {0, "1|-2|3.5", true, {"K", K::POINT, C::NONE, &point, "0|1|2"}, 0, "1|-2|3.5", ""},
        {0,
         "1e39|0|0",
         true,
         {"K", K::POINT, C::NONE, &point, "0|1|2"},
         0,
         "0|1|2",
         "Constant \"K\" is \"1e39|0|0\"; each of its numbers must lie from -1000000 to 1000000: it reads as "
         "0|1|2."},
        {0, "nan|0|0", true, {"K", K::POINT, C::NONE, &point}, 0, "0|0|0", "it reads as 0|0|0."},
        // A ranged point bounds each of its numbers.
        {0, "-5|0|5", true, {"K", K::POINT, C::RANGE, &point, "0|1|2", -5, 5}, 0, "-5|0|5", ""},
        {0,
         "0|6|0",
         true,
         {"K", K::POINT, C::RANGE, &point, "0|1|2", -5, 5},
         0,
         "0|1|2",
         "Constant \"K\" is \"0|6|0\"; each of its numbers must lie from -5 to 5: it reads as 0|1|2."},
        {0, "2e6|0|0", true, {"K", K::POINT, C::NONE, &point, "0|1|2"}, 0, "0|1|2", "it reads as 0|1|2."},
        {0,
         "1|2",
         true,
         {"K", K::POINT, C::NONE, &point, "0|1|2"},
         0,
         "0|1|2",
         "Constant \"K\" is not a point \"x|y|z\"; it reads as 0|1|2."},
        {0,
         "0|0|-4|4",
         true,
         {"K", K::BOX, C::POSITIVE, &box, "0|0|8|8"},
         0,
         "0|0|8|8",
         "its width and height must be above 0: it reads as 0|0|8|8."},
        {0,
         nullptr,
         false,
         {"K", K::BOX3, C::POSITIVE, &volume, "-1|0|-1|2|2|2"},
         0,
         "-1|0|-1|2|2|2",
         "Constant \"K\" is missing; it reads as -1|0|-1|2|2|2."},
        {0, nullptr, false, {"K", K::POINT, C::NONE, &point, "0|1|2"}, 0, "0|0|0", "it reads as 0|0|0."},
    };
    LogRecorder log;
    log.Start();
    for (const Case& c : cases)
    {
        // Every case uses the key "K", so each gets a new document; a value left from the case
        // before would hide a missing key.
        JSONValue document;
        document.Init(HEAP_DEFAULT);
        document.ObjectSet();
        // A text takes precedence over the number. When present is false nothing is set, and the
        // entry meets a missing key.
        if (c.present && c.text)
        {
            document.Set("K", c.text);
        }
        else if (c.present)
        {
            document.Set("K", c.value);
        }
        const std::string trace = c.text ? c.text : std::to_string(c.value);
        SCOPED_TRACE(trace);
        ConstReader reader(&document);
        // Here success and silence go together: every case that fails also warns. The wrong-kind
        // destination of the test above, which fails silently, has no place in this table.
        EXPECT_EQ(reader.Read(c.entry), *c.warning == 0);
        // This must hold for rejected values as well: whatever the document said, the destination
        // ends with a value that the entry's own rules accept.
        EXPECT_TRUE(ConstReader::StoredUsableCheck(c.entry));
        const std::string warnings = log.Take();
        EXPECT_EQ(warnings.empty(), *c.warning == 0) << warnings;
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
        // The destination carries no type, so the kind alone decides the cast. Each branch must
        // match the type of the variable its entries point to, or the value is read wrongly.
        const void* to = c.entry.destination.pointer;
        switch (c.entry.kind)
        {
            case K::NUMBER:
                EXPECT_FLOAT_EQ(*static_cast<const float*>(to), static_cast<float>(c.stored));
                break;
            case K::INTEGER:
                EXPECT_EQ(*static_cast<const int*>(to), static_cast<int>(c.stored));
                break;
            case K::MILLISECONDS:
                EXPECT_EQ(*static_cast<const unsigned*>(to), static_cast<unsigned>(c.stored));
                break;
            // The expected text is parsed by JSONValue and compared with the shared variable of
            // that kind. The last branch takes whatever is neither POINT nor BOX as a BOX3, so
            // cases of a further kind need a branch of their own.
            default:
            {
                JSONValue shape;
                shape.Init(HEAP_DEFAULT);
                shape.Set(c.shape);
                if (c.entry.kind == K::POINT)
                {
                    EXPECT_EQ(point, static_cast<Point3<float>>(shape));
                }
                else if (c.entry.kind == K::BOX)
                {
                    EXPECT_EQ(box, static_cast<Box2<float>>(shape));
                }
                else
                {
                    EXPECT_EQ(volume, static_cast<Box3<float>>(shape));
                }
                shape.Deinit();
                break;
            }
        }
        document.Deinit();
    }
    log.Stop();
    DebugWarningEncounteredReset();
}

TEST(ConstReaderTest, AKeyAboveItsLimitReadsAsTheLimitWithOneWarningNamingBoth)
{
    LogRecorder log;
    log.Start();
    unsigned fade = 5000;
    // The result is the number of values mended, here 1, and the value itself is lowered in place
    // from 5000 to 2000.
    EXPECT_EQ(ConstReader::AtMostMend("FadeOutDuration", &fade, "LevelEndDuration", 2000, "it fades"), 1);
    EXPECT_EQ(fade, 2000u);
    EXPECT_NE(
        log.Take().find("Constant \"FadeOutDuration\" is 5000, above \"LevelEndDuration\" 2000; it reads "
                        "as 2000: it fades.\n"),
        std::string::npos);
    float offset = 0.5f;
    // A value equal to its limit is allowed: 0.5 against 0.5 gives 0, changes nothing and logs
    // nothing.
    EXPECT_EQ(ConstReader::AtMostMend("Offset", &offset, "Limit", 0.5f, "nothing"), 0);
    EXPECT_EQ(offset, 0.5f);
    EXPECT_EQ(log.Take(), "");
    log.Stop();
    DebugWarningEncounteredReset();
}

TEST(ConstReaderTest, AKeyThatLeavesAnotherNoRoomIsWarnedItselfOnce)
{
    // The bounds a key's value gives another entry: room is a low below the high.
    const struct
    {
        double low;
        double high;
        int faults;
    } cases[] = {{32, 1600, 0}, {32, 32.5, 0},         {32, 32, 1},
                 {32, 8, 1},    {1000000, 1000000, 1}, {0, std::nan(""), 1}};
    LogRecorder log;
    log.Start();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.low) + " to " + std::to_string(c.high));
        // Room means low strictly below high: 32 to 32.5 has it, 32 to 32 does not. Any comparison
        // with NaN is false, so testing for low >= high would miss the NaN case; it has to count
        // as no room.
        EXPECT_EQ(ConstReader::NoRoomWarn("Interval", 1000, "BallSpeed", c.low, c.high, "it reads as 5"),
                  c.faults);
        const std::string warnings = log.Take();
        // A warning ends in one line break, so counting the breaks shows both a missing warning
        // and a doubled one.
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), c.faults) << warnings;
    }
    EXPECT_EQ(ConstReader::NoRoomWarn("Interval", 1000, "BallSpeed", 32, 8, "it reads as 5"), 1);
    EXPECT_NE(
        log.Take().find("Constant \"Interval\" is 1000; it leaves \"BallSpeed\" no room (from 32 to 8): it "
                        "reads as 5.\n"),
        std::string::npos);
    log.Stop();
    DebugWarningEncounteredReset();
}

TEST(MusicPickTest, OneDrawPerGameThenItsOwnGenerator)
{
    QuibMath::Seed1 = QuibMath::Seed2 = 99;
    // Notes what seed 99 gives first and next. The first value is what MusicPick must use; the
    // next one must still be waiting in the generator afterwards, if exactly one draw was taken.
    const unsigned expected = QuibMath::Random(7);
    const unsigned after = QuibMath::Random();
    QuibMath::Seed1 = QuibMath::Seed2 = 99;
    MusicPick pick;
    pick.Reset();
    pick.Draw();
    // The second call stands for a later update of the same game and must find the draw already
    // taken.
    pick.Draw();
    // The first pick is the play generator's own Random(7); one draw was taken, however many
    // updates asked.
    EXPECT_EQ(expected, pick.Next(7));
    std::set<unsigned> tunes;
    for (int i = 0; i < 200; ++i)
    {
        // 200 picks over 7 tunes are about 28 for each, so a tune that never turns up points to a
        // bad spread rather than to chance.
        const unsigned tune = pick.Next(7);
        EXPECT_LT(tune, 7u);
        tunes.insert(tune);
    }
    EXPECT_EQ(7u, tunes.size()) << "the later picks stay random";
    EXPECT_EQ(after, QuibMath::Random()) << "the later picks took from the play generator";
    // Read only now, because the check just above has itself moved the generator on.
    const unsigned before = QuibMath::Seed1;
    // Picks were made since the first Draw, yet this one still takes nothing: only Reset makes the
    // next Draw move the generator.
    pick.Draw();
    EXPECT_EQ(before, QuibMath::Seed1) << "one draw per game";
    pick.Reset();
    pick.Draw();
    EXPECT_NE(before, QuibMath::Seed1) << "a new game draws again";
}

TEST(SoundBankTest, EmptyEntriesAreSkipped)
{
    SoundBank bank;
    bank.Set({nullptr, nullptr});
    // Indices 0 and 1 are slots without a sound, while 7 lies past the two entries; playing or
    // restarting them must simply do nothing.
    bank.Play(0);
    bank.Restart(1);
    bank.Play(7);
    EXPECT_EQ(nullptr, bank.Get(1));
    bank.Unload();
    // Unload removes the entries as well, so the count falls from 2 to 0 instead of leaving two
    // empty slots.
    EXPECT_EQ(0, bank.CountGet());
}
} // namespace
