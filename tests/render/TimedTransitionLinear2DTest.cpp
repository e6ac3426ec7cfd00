// The two-dimensional timed transition and the full-screen fade's colour over time, without
// drawing.
#include "FadeManager.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Linux/Screen.h"
#include "SpriteTestSupport.h"
#include "TimedTransitionLinear2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Velmora;

namespace
{
// Checks timed transitions read from JSON text and the fade's colour, feeding milliseconds by hand
// so that each expected value can be worked out. The fixture puts the text in its in-memory files,
// parses it and initialises the one shared transition from it; the tests then call Update and
// compare the values at chosen times. The parsed document belongs to the fixture, which frees the
// last one in TearDown. The matrix test also needs the screen's matrix stack, and the fade test
// stands alone without the fixture.
class TimedTransitionLinear2DTest : public TestSupport::SpriteFixture
{
protected:
    void TearDown() override
    {
        if (document)
        {
            document->Deinit();
            delete document;
        }
        SpriteFixture::TearDown();
    }
    // Each call overwrites the document pointer and initialises the same transition again, so a
    // test calling it twice must free the first document itself, and both returned references name
    // one object.
    TimedTransitionLinear2D& Make(const std::string& text)
    {
        files.files["t.json"] = text;
        JSONParser parser;
        document = parser.Load("t", &files, HEAP_DEFAULT, HEAP_TEMP);
        EXPECT_NE(document, nullptr);
        transition.Init(document);
        return transition;
    }
    JSONValue* document = nullptr;
    TimedTransitionLinear2D transition;
};

TEST_F(TimedTransitionLinear2DTest, EmptyObjectIsAOneSecondIdentity)
{
    TimedTransitionLinear2D& t = Make("{}");
    EXPECT_EQ(t.position.end, 1000u);
    t.Update(500);
    EXPECT_EQ(t.position.ValueGet(), Point2<float>(0, 0));
    EXPECT_EQ(t.scale.ValueGet(), Point2<float>(1, 1));
    EXPECT_EQ(t.rotation.ValueGet(), 0.0f);
    EXPECT_EQ(t.color.ValueGet(), COLOR_RGBA8_WHITE);
    EXPECT_FALSE(t.FinishedCheck());
    t.Update(500);
    EXPECT_TRUE(t.FinishedCheck());
}

TEST_F(TimedTransitionLinear2DTest, DelayDurationAndControl)
{
    TimedTransitionLinear2D& t = Make(R"({"StartDelay": 200, "Duration": 300, "PositionBegin": "10|20",
        "PositionEnd": "40|80", "ScaleBegin": "1|1", "ScaleEnd": "2|3", "RotationBegin": 0, "RotationEnd": 90,
        "ColorBegin": "0|0|0|0", "ColorEnd": "200|100|50|250", "ScaleProgression": "Smooth",
        "ColorProgression": null})");
    t.Update(100);
    EXPECT_EQ(t.position.ValueGet(), Point2<float>(10, 20));
    EXPECT_EQ(t.color.ValueGet(), ColorRGBA8(0, 0, 0, 0));
    // 350 ms in all, less the 200 ms delay, is 150 of 300: x is 10 + 30 / 2 = 25 and alpha 250 / 2
    // = 125. The scale runs on "Smooth", so only its progression and end value are checked.
    t.Update(250);
    // Half way, linear.
    EXPECT_EQ(t.position.ValueGet(), Point2<float>(25, 50));
    EXPECT_FLOAT_EQ(t.rotation.ValueGet(), 45.0f);
    EXPECT_EQ(t.color.ValueGet(), ColorRGBA8(100, 50, 25, 125));
    EXPECT_EQ(t.scale.progression, ProgressionManager::instance.Get("Smooth"));
    EXPECT_FALSE(t.FinishedCheck());
    // 750 ms is past the end at 200 + 300 = 500, so the values must stop at their ends.
    t.Update(400);
    EXPECT_EQ(t.position.ValueGet(), Point2<float>(40, 80));
    EXPECT_EQ(t.scale.ValueGet(), Point2<float>(2, 3));
    EXPECT_TRUE(t.FinishedCheck());

    t.Restart();
    EXPECT_FALSE(t.FinishedCheck());
    EXPECT_EQ(t.position.ValueGet(), Point2<float>(10, 20));
    t.FinishedSet();
    EXPECT_TRUE(t.FinishedCheck());
    t.Reset();
    EXPECT_FALSE(t.FinishedCheck());
    EXPECT_EQ(t.position.endValue, Point2<float>(40, 80));
    EXPECT_EQ(t.position.ValueGet(), Point2<float>(10, 20));
    // After Reset no time runs: even 10000 ms, far beyond the 500 needed, must not finish it.
    t.Update(10000);
    EXPECT_FALSE(t.FinishedCheck());
}

TEST_F(TimedTransitionLinear2DTest, MalformedValuesTakeDefaults)
{
    LogClear();
    TimedTransitionLinear2D& t = Make(R"({"Duration": true, "PositionBegin": "1|x", "ColorEnd": "red",
        "RotationEnd": "90", "PositionProgression": "Bouncy"})");
    // The true is read as the number 1, not replaced by the default of 1000.
    EXPECT_EQ(t.position.end, 1u);
    // One bad half rejects the whole pair, so x is 0 and not 1.
    EXPECT_EQ(t.position.beginValue, Point2<float>(0, 0));
    EXPECT_EQ(t.color.endValue, COLOR_RGBA8_WHITE);
    EXPECT_EQ(t.rotation.endValue, 0.0f);
    EXPECT_EQ(t.position.progression, &ProgressionLinear::instance);
    EXPECT_NE(LogGet().find("TimedTransitionLinear2D"), std::string::npos) << LogGet();
}

TEST_F(TimedTransitionLinear2DTest, TransformPushAppliesWhatIsNeeded)
{
    Screen& screen = Screen::instance;
    // The qualified name runs the base class's Init without virtual dispatch.
    screen.ScreenCommon::Init(HEAP_DEFAULT, "Graphics", nullptr);
    // Begin and end are equal, so the value is known without any Update.
    TimedTransitionLinear2D& t = Make(R"({"PositionBegin": "5|7", "PositionEnd": "5|7"})");
    t.TransformPush();
    Matrix43 m = screen.MatrixGet();
    EXPECT_EQ(m.translation, Point3<float>(5, 7, 0));
    EXPECT_EQ(m.xAxis, Point3<float>(1, 0, 0));
    EXPECT_EQ(m.yAxis, Point3<float>(0, 1, 0));
    screen.MatrixPop();

    // Freed here because the next Make overwrites the pointer and TearDown frees only the last
    // document.
    document->Deinit();
    delete document;
    TimedTransitionLinear2D& scaled = Make(R"({"ScaleBegin": "2|1", "ScaleEnd": "2|1", "RotationBegin": 90,
        "RotationEnd": 90})");
    scaled.TransformPush();
    m = screen.MatrixGet();
    // Rotated a quarter turn in the screen plane, then scaled by 2 along the local x.
    EXPECT_NEAR(std::fabs(m.xAxis.y), 2.0f, 1e-5);
    EXPECT_NEAR(m.xAxis.x, 0.0f, 1e-5);
    EXPECT_NEAR(std::fabs(m.yAxis.x), 1.0f, 1e-5);
    screen.MatrixPop();
    // Two pushes and two pops leave one matrix, so each TransformPush added exactly one.
    EXPECT_EQ(screen.matrixStack.SizeGet(), 1);
    screen.ScreenCommon::Deinit();
}

TEST(FadeManagerTest, ColourOverTime)
{
    FadeManager fade;
    fade.Init();
    EXPECT_EQ(fade.ColorCurrentGet(), COLOR_RGBA8_TRANSPARENT);
    fade.ColorSet(COLOR_RGBA8_BLACK);
    fade.FadeToColor(COLOR_RGBA8_TRANSPARENT, 500);
    EXPECT_TRUE(fade.fading);
    EXPECT_EQ(fade.ColorCurrentGet(), COLOR_RGBA8_BLACK);
    fade.Update(250);
    // Half of alpha 255 is 127.5, cut to 127.
    EXPECT_EQ(fade.ColorCurrentGet(), ColorRGBA8(0, 0, 0, 127));
    // A new fade starts from the colour shown.
    fade.FadeToColor(COLOR_RGBA8_BLACK, 500);
    EXPECT_EQ(fade.fromColor, ColorRGBA8(0, 0, 0, 127));
    fade.Update(250);
    // Half way from 127 to 255 is 191.
    EXPECT_EQ(fade.ColorCurrentGet(), ColorRGBA8(0, 0, 0, 191));
    fade.Update(250);
    EXPECT_FALSE(fade.fading);
    EXPECT_EQ(fade.ColorCurrentGet(), COLOR_RGBA8_BLACK);

    // A zero-length fade shows the old colour until the next update.
    fade.FadeToColor(COLOR_RGBA8_WHITE, 0);
    EXPECT_EQ(fade.ColorCurrentGet(), COLOR_RGBA8_BLACK);
    fade.Update(0);
    EXPECT_FALSE(fade.fading);
    EXPECT_EQ(fade.ColorCurrentGet(), COLOR_RGBA8_WHITE);
}
} // namespace
