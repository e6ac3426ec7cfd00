// The scrolling background with a real picture on the test display: sizes, scrolling steps,
// wrapping, direction and the refusals.
#include "DisplayTestSupport.h"
#include "ImageManagerOpenGL.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Platform/Screen.h"
#include "TestSupport.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornScrollingBackground.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Runs a scrolling background with a 40 by 10 pixel picture on a 64 by 64 display, its files kept
// in memory. A test parses a description through BackgroundInit, advances time with Update and
// reads back the scroll position, while WarningCount searches the recorded log. The fixture owns
// the parsed description, so a test that initialises more than once must free the old one and null
// the pointer first.
class VornBackgroundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScreenStart(Point2<int>(64, 64));
        recorder.reset(new AlertRecorder);
        log.Start();
        theFiles = &files;
        ImageManagerOpenGL::instance.Init(HEAP_DEFAULT);
        files.files["Graphics/Pics/Sky.png"] = PngBytes(Picture(40, 10, ColorRGBA8(90, 120, 200, 255)));
        VornManagerOpenGL::instance.viewport = Box2<float>(0, 0, 64, 64);
    }
    void TearDown() override
    {
        // The second call checks that Deinit can be repeated, also when the picture was missing.
        // The background goes before its description and the image manager, and the screen stops
        // last.
        background.Deinit();
        background.Deinit();
        if (description)
        {
            description->Deinit();
            delete description;
        }
        ImageManagerOpenGL::instance.Deinit();
        log.Stop();
        theFiles = nullptr;
        recorder.reset();
        ScreenStop();
    }
    void BackgroundInit(const std::string& text)
    {
        files.files["Graphics/Sky.json"] = text;
        JSONParser parser;
        description = parser.GraphicsPathLoad("Sky", &files, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0);
        ASSERT_NE(description, nullptr);
        background.Init(description);
    }
    // The background's own warnings since the last log.Clear().
    int WarningCount()
    {
        const std::string text = log.Get();
        int count = 0;
        for (size_t at = text.find("Scrolling background"); at != std::string::npos;
             at = text.find("Scrolling background", at + 1))
        {
            ++count;
        }
        return count;
    }
    MemoryFileManager files;
    LogRecorder log;
    std::unique_ptr<AlertRecorder> recorder;
    JSONValue* description = nullptr;
    VornScrollingBackground background;
};

TEST_F(VornBackgroundTest, HorizontalScrollMovesOnePixelPerStepAndWraps)
{
    BackgroundInit(R"({"Name": "Sky", "Filename": "Pics/Sky", "SizePercent": "100|50", "Speed": "50|0"})");
    EXPECT_STREQ(background.name, "Sky");
    // 64 / 40 = 1.6 across; 50 percent of 64 is 32, so 32 / 10 = 3.2 down. Speed 50 gives 1000 /
    // 50 = 20 ms per pixel.
    EXPECT_EQ(background.scale, Point2<float>(1.6f, 3.2f));
    EXPECT_EQ(background.msPerPixelX, 20);
    EXPECT_EQ(background.msPerPixelY, 0);
    background.Update(19);
    EXPECT_EQ(background.scrollPosition, 0.0f);
    background.Update(1);
    EXPECT_EQ(background.scrollPosition, 1.0f);
    // The 39 remaining columns are drawn first; the column that scrolled out follows them at 39 *
    // 1.6.
    EXPECT_EQ(background.copySource[0], Box2<float>(1, 0, 39, 10));
    EXPECT_EQ(background.copySource[1], Box2<float>(0, 0, 1, 10));
    EXPECT_FLOAT_EQ(background.copyPosition[1].x, 39 * 1.6f);
    // 45 ms is two steps of 20 with 5 ms carried over. The carry shortens the next update, whose
    // 37 steps go from 3 to 40, the picture's width, and so to 0.
    background.Update(45);
    EXPECT_EQ(background.scrollPosition, 3.0f);
    EXPECT_EQ(background.elapsed, 5u);
    background.Update(20 * 37 - 5);
    EXPECT_EQ(background.scrollPosition, 0.0f) << "wrapped after its own width";
    EXPECT_EQ(WarningCount(), 0);
    background.Draw();
}

TEST_F(VornBackgroundTest, VerticalNegativeAndStillScrolls)
{
    struct Case
    {
        const char* speed;
        unsigned steps;
        float position;
        int warnings;
    };
    const Case cases[] = {
        {"0|100", 25, 2, 0},  // vertical: 10 ms per pixel, 25 ms gives 2 pixels
        {"-50|0", 20, 39, 1}, // backwards
        {"0|0", 1000, 0, 0},
    };
    for (const Case& c : cases)
    {
        // From the second case on the description has already been deleted here, so Deinit must
        // not read it.
        background.Deinit();
        background = VornScrollingBackground();
        log.Clear();
        BackgroundInit(std::string(R"({"Filename": "Pics/Sky", "SizePercent": "100|100", "Speed": ")") +
                       c.speed + "\"}");
        // For "-50|0", 20 ms is one step back from 0, which wraps to 39.
        background.Update(c.steps);
        EXPECT_EQ(background.scrollPosition, c.position) << c.speed;
        EXPECT_EQ(WarningCount(), c.warnings) << c.speed << "\n" << log.Get();
        description->Deinit();
        delete description;
        description = nullptr;
    }
}

TEST_F(VornBackgroundTest, MissingPictureGivesNoBackground)
{
    BackgroundInit(R"({"Filename": "Pics/None", "SizePercent": "100|100", "Speed": "50|0"})");
    EXPECT_EQ(background.image, nullptr);
    EXPECT_FALSE(background.visible);
    EXPECT_EQ(WarningCount(), 1);
    background.Update(100);
    background.Draw();
}
} // namespace
