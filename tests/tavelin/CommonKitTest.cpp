// The games' shared kit: centred text, rolling score, extra lives, camera fly, pools, box rules
// and the constant reader.
#include "BoxRules.h"
#include "CameraFly.h"
#include "CentredText.h"
#include "ConstReader.h"
#include "Debug.h"
#include "ExtraLifeTable.h"
#include "JSONValue.h"
#include "Pool.h"
#include "Progression.h"
#include "RollingScore.h"
#include "SoundBank.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
// Checks the shared helpers one at a time, without a running game. Time is passed in as
// milliseconds, so the expected positions, scales and remaining times can be worked out by hand.
// The tests build their own objects; what outlives them is the count of live Counted objects and
// the global debug warning flag, which the reader test clears before and after its missing keys.
// The thresholds below rise in order, with 100000 entered twice to grant two lives at one score.
const int TAVELIN_EXTRA_LIVES[] = {10000,  30000,  50000,  75000,  100000, 100000,
                                   200000, 300000, 400000, 500000, 1000000};

// Show replaces the second line and restarts both clocks, while a null first line leaves the
// earlier one standing. Update returns whether the text is still shown.
TEST(CentredTextTest, NullLineKeepsTextAndEveryShowRestarts)
{
    CentredText text;
    text.Show("Level 1", "Start!", 3000);
    text.SparkleAdvance(1200);
    EXPECT_TRUE(text.Update(1000));
    EXPECT_EQ(2000u, text.timeRemaining);

    text.Show(nullptr, "X", 3000);
    EXPECT_STREQ("Level 1", text.Line1Get());
    EXPECT_STREQ("X", text.Line2Get());
    EXPECT_EQ(3000u, text.timeRemaining);
    EXPECT_EQ(0u, text.sparkleTime);

    // The last frame that is not longer than the time left ends the text.
    EXPECT_TRUE(text.Update(2999));
    EXPECT_FALSE(text.Update(1));
    EXPECT_FALSE(text.ShownCheck());
}

TEST(CentredTextTest, LongLinesAreCutWithoutSplittingACharacter)
{
    CentredText text;
    std::string ascii(100, 'a');
    // The cut keeps at most 63 bytes, 0 to 62. That would leave only the first byte of the é, so
    // the whole character goes and 62 bytes remain.
    std::string accented = std::string(62, 'b') + "\xC3\xA9" + "c"; // the two-byte é at 62..63
    text.Show(ascii.c_str(), accented.c_str(), 10);
    EXPECT_EQ(63u, std::string(text.Line1Get()).size());
    EXPECT_EQ(std::string(62, 'b'), text.Line2Get());
}

TEST(CentredTextTest, SparkleSweepIsClamped)
{
    CentredText text;
    struct Case
    {
        // Progress is the sparkle time over the sweep's 3000 ms, held at 1: 1500 gives 0.5 and
        // 9000 still gives 1.
        unsigned time;
        float t;
    } cases[] = {{0, 0.0f}, {1500, 0.5f}, {3000, 1.0f}, {9000, 1.0f}};
    for (const Case& c : cases)
    {
        text.sparkleTime = c.time;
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
    // 99 frames of 10 ms bring the shown score to about 990, just short of 1000.
    for (int frame = 0; frame < 99; frame++)
    {
        score.Update(10, 1.0f, 0.25f);
        // The pulse turns only once it has passed below the base, so the scale may dip under 1;
        // the bound leaves room for that overshoot.
        EXPECT_GE(score.scale, 1.0f - 0.2f);
        if ((score.scaleRate > 0.0f) != (previousRate > 0.0f))
        {
            flips++;
        }
        previousRate = score.scaleRate;
    }
    // Sign changes alternate, so two of them prove that the pulse turned both downwards and
    // upwards.
    EXPECT_GE(flips, 2);
    EXPECT_LT(score.shown, 1000.0f);
    // 50 ms is more than the 10 or so points left: the shown score must stop exactly at the target
    // and the scale return to its base.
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
    // loop. The frame bound keeps a table that never stops awarding from hanging the test.
    for (int frame = 0; frame < 10 && lives.Award(80000); frame++)
    {
        awarded++;
    }
    EXPECT_EQ(4, awarded);
    // 100000 stands twice: two lives in two consecutive frames, nothing at exactly 100000.
    EXPECT_FALSE(lives.Award(100000));
    // A threshold must be exceeded, not just reached, so one point more releases both entries of
    // 100000.
    EXPECT_TRUE(lives.Award(100001));
    EXPECT_TRUE(lives.Award(100001));
    EXPECT_FALSE(lives.Award(100001));
    // After the eleventh threshold no more lives.
    int late = 0;
    while (lives.Award(2000000))
    {
        late++;
    }
    // Four and two lives are already given, which leaves the five thresholds from 200000 to
    // 1000000.
    EXPECT_EQ(5, late);
    EXPECT_EQ(11, lives.awarded);
    EXPECT_FALSE(lives.Award(2000000000));
}

TEST(CameraFlyTest, FollowsTheCurveFromTheAnchorAndFinishes)
{
    CameraFly fly;
    Point3<float> player(10, 0, 100), lookAt(0, 5, -20);
    fly.Start(player, Point3<float>(0, 400, 300), Point3<float>(0, 200, 0), Point3<float>(0, 60, 90), lookAt,
              1000, &ProgressionLinear::instance);
    Point3<float> start = fly.PointGet();
    // Each curve point is the player's position plus its offset plus the look-at point: y is 0 +
    // 400 + 5, z is 100 + 300 - 20.
    EXPECT_EQ(Point3<float>(10, 405, 380), start);
    fly.Update(500);
    // Halfway on the quadratic curve: (begin + 2 control + end) / 4.
    Point3<float> half = fly.PointGet();
    EXPECT_FLOAT_EQ(10.0f, half.x);
    EXPECT_FLOAT_EQ((405.0f + 2 * 205.0f + 65.0f) / 4, half.y);
    EXPECT_FALSE(fly.FinishedCheck());
    fly.Update(500);
    // 16 ms past the duration: the fly must rest on its end point, (10, 65, 170), and not run on
    // beyond it.
    fly.Update(16);
    EXPECT_TRUE(fly.FinishedCheck());
    EXPECT_EQ(Point3<float>(10, 65, 170), fly.PointGet());
}

// Counts live instances, so the test can see what the pool deletes. Only this constructor counts
// up; a copy would be missed on creation but subtracted on destruction, so the objects are handled
// by pointer.
struct Counted
{
    static int alive;
    int id;
    explicit Counted(int id) : id(id) { alive++; }
    ~Counted() { alive--; }
};
int Counted::alive = 0;

TEST(PoolTest, TakesTheLastKeepsOrderAndOwnsEverything)
{
    {
        Pool<Counted> pool;
        int next = 0;
        // The ids run from 0 to 3 in order of creation, and taking from the end hands out 3, 2 and
        // 1.
        pool.Fill(4, [&next]() { return new Counted(next++); });
        Counted* a = pool.AvailableGet();
        Counted* b = pool.AvailableGet();
        Counted* c = pool.AvailableGet();
        EXPECT_EQ(3, a->id);
        EXPECT_EQ(2, b->id);
        pool.AddToWorld(a);
        pool.AddToWorld(b);
        pool.AddToWorld(c);
        // Removing the middle object must close the gap without swapping, so a and c keep their
        // order.
        pool.Recycle(b);
        ASSERT_EQ(2u, pool.ActiveGet().size());
        EXPECT_EQ(a, pool.ActiveGet()[0]);
        EXPECT_EQ(c, pool.ActiveGet()[1]);
        // The free list is now id 0 followed by b, so b comes back first, d is id 0 and the next
        // request finds nothing and returns null.
        EXPECT_EQ(b, pool.AvailableGet());
        Counted* d = pool.AvailableGet();
        Counted* e = pool.AvailableGet();
        EXPECT_NE(nullptr, d);
        EXPECT_EQ(nullptr, e);
        // Taken but never placed: the taker gives it back.
        pool.Recycle(b);
        pool.Recycle(d);
        EXPECT_EQ(4, Counted::alive);
    }
    // At the end of the scope a and c were active and b and d free, so zero proves that the pool
    // deletes both groups.
    EXPECT_EQ(0, Counted::alive);
}

// The lower faces belong to a box and the upper ones do not, so boxes that merely touch at 10 or
// at 0 do not overlap.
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
        EXPECT_EQ(c.inside, BoxRules::PointInside(c.p, corner, size)) << c.p.x << " " << c.p.y;
    }
    EXPECT_TRUE(BoxRules::Overlap(corner, size, Point3<float>(9, 9, 9), size));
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
    // The four parts are x, y, width and height, so 104 is read as y and 112 as height.
    Box2<float> area = reader.BoxGet("Area");
    EXPECT_EQ(104.0f, area.y);
    EXPECT_EQ(112.0f, area.height);
    EXPECT_STREQ("GameFont", reader.StringGet("Font"));
    EXPECT_EQ(0, reader.MissingCountGet());

    DebugWarningEncounteredReset();
    EXPECT_EQ(0, reader.IntGet("Absent"));
    EXPECT_EQ(Point3<float>(0, 0, 0), reader.Point3Get("AlsoAbsent"));
    EXPECT_STREQ("", reader.StringGet("Font2"));
    // Each of the three absent reads counts once and still returns a usable value: zero, a zero
    // point or an empty string rather than null.
    EXPECT_EQ(3, reader.MissingCountGet());
    DebugWarningEncounteredReset();
    document.Deinit();
}

TEST(SoundBankTest, EmptyEntriesAreSkipped)
{
    SoundBank bank;
    bank.Set({nullptr, nullptr});
    bank.Play(0);
    bank.Restart(1);
    // Index 7 lies beyond the two entries and must be ignored just like a null one.
    bank.Play(7);
    EXPECT_EQ(nullptr, bank.Get(1));
    bank.Unload();
    EXPECT_EQ(0, bank.CountGet());
}
} // namespace
