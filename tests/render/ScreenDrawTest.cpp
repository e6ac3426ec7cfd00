// Known scenes drawn through the screen and read back from the frame buffer; the expected
// pixels are computed here.
#include <epoxy/gl.h>

#include "DisplayTestSupport.h"
#include "Linux/Screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <utility>

using namespace Velmora;
using TestSupport::Picture;

namespace
{
// Keeps allocations made after the call out of the leak report, so it has to come before the code
// whose leftovers are expected. Does nothing in a build without the address sanitizer.
void LeakCheckOff()
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
}

// The aspect test's expected rows are worked out from this size, so changing it means working them
// out again.
const Point2<int> GAME_SIZE(256, 192);
const ColorRGBA8 BACKGROUND(0, 0, 255, 255);

// Starts and stops the shared screen around each test, with the clear colour set before the first
// PreDraw. Tests that draw read the frame back between PreDraw and PostDraw and compare it with a
// picture or a set of pixels built without the screen. Fields a test changes on the instance are
// put back by the test itself.
class ScreenDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ScreenStart(GAME_SIZE);
        Screen::instance.ClearColorSet(BACKGROUND);
    }
    void TearDown() override { TestSupport::ScreenStop(); }
};

// Blends a straight-alpha colour over every pixel whose centre lies in the box, as the screen
// does: premultiplied source, (1, 1 - source alpha).
void BoxBlend(Picture* picture, int x, int y, int width, int height, const ColorRGBA8& colour)
{
    float a = colour.alpha / 255.0f;
    for (int row = y; row < y + height; ++row)
    {
        for (int column = x; column < x + width; ++column)
        {
            // Boxes may reach past the picture; the part outside is dropped, as the frame buffer
            // would drop it.
            if (row < 0 || column < 0 || row >= picture->height || column >= picture->width)
            {
                continue;
            }
            ColorRGBA8& d = picture->At(column, row);
            // Adding 0.5 before the cast rounds to the nearest value. White with alpha 64 over the
            // blue background gives 64 for red and green, and 64 + 191 = 255 for blue. The
            // picture's own alpha is left alone.
            d.red = static_cast<unsigned char>(colour.red * a + d.red * (1.0f - a) + 0.5f);
            d.green = static_cast<unsigned char>(colour.green * a + d.green * (1.0f - a) + 0.5f);
            d.blue = static_cast<unsigned char>(colour.blue * a + d.blue * (1.0f - a) + 0.5f);
        }
    }
}

// The pixels that differ from the background.
std::set<std::pair<int, int>> LitPixelsGet(const Picture& picture)
{
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            // The tolerance of 8 lets slight rounding differences still count as background, while
            // the white the callers draw is far beyond it.
            if (!TestSupport::ColorNear(picture.At(x, y), BACKGROUND, 8))
            {
                lit.insert(std::make_pair(x, y));
            }
        }
    }
    return lit;
}

TEST_F(ScreenDrawTest, FilledRectanglesBlendWithPremultipliedAlpha)
{
    Screen& screen = Screen::instance;
    screen.PreDraw();
    const ColorRGBA8 red(255, 0, 0, 255);
    const ColorRGBA8 greenHalf(0, 255, 0, 128);
    const ColorRGBA8 whiteQuarter(255, 255, 255, 64);
    screen.RectangleFilledDraw(Box2<float>(10, 10, 50, 40), red);
    screen.RectangleFilledDraw(Box2<float>(30, 20, 50, 40), greenHalf);
    screen.RectangleFilledDraw(Box2<float>(0, 100, 256, 20), whiteQuarter);
    // Two triangles for each of the three rectangles.
    EXPECT_EQ(screen.polygonCount, 6);
    Picture frame = TestSupport::FrameRead();
    screen.PostDraw();

    Picture expected(GAME_SIZE.x, GAME_SIZE.y, BACKGROUND);
    // Blended in the order of the draw calls, because where the red and green boxes overlap the
    // result depends on which one is already there.
    BoxBlend(&expected, 10, 10, 50, 40, red);
    BoxBlend(&expected, 30, 20, 50, 40, greenHalf);
    BoxBlend(&expected, 0, 100, 256, 20, whiteQuarter);
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, expected, 2), 0);
    // Half green over red: (255 * (1 - 128 / 255), 128, 0).
    EXPECT_TRUE(TestSupport::ColorNear(frame.At(40, 30), ColorRGBA8(127, 128, 0, 255), 1));
}

TEST_F(ScreenDrawTest, LinesCoverTheirLastPixel)
{
    Screen& screen = Screen::instance;
    screen.PreDraw();
    // Nine pixels, x from 2 to 10. OpenGL's own rule for lines leaves out the pixel a segment ends
    // on, so the screen has to make up for it.
    screen.LineDraw(Point2<float>(2, 3), Point2<float>(10, 3), COLOR_RGBA8_WHITE, 1.0f);
    screen.LineDraw(Point2<float>(5, 20), Point2<float>(5, 30), COLOR_RGBA8_WHITE, 1.0f);
    // Drawn backwards: the same pixels.
    screen.LineDraw(Point2<float>(60, 50), Point2<float>(40, 50), COLOR_RGBA8_WHITE, 1.0f);
    // Lines do not count as polygons.
    EXPECT_EQ(screen.polygonCount, 0);
    std::set<std::pair<int, int>> lit = LitPixelsGet(TestSupport::FrameRead());
    screen.PostDraw();

    std::set<std::pair<int, int>> expected;
    for (int x = 2; x <= 10; ++x)
    {
        expected.insert(std::make_pair(x, 3));
    }
    for (int y = 20; y <= 30; ++y)
    {
        expected.insert(std::make_pair(5, y));
    }
    for (int x = 40; x <= 60; ++x)
    {
        expected.insert(std::make_pair(x, 50));
    }
    // Comparing whole sets catches stray pixels as well as missing ones. On failure only the sizes
    // are printed, not every coordinate.
    EXPECT_TRUE(lit == expected) << lit.size() << " pixels lit, " << expected.size() << " expected";
}

TEST_F(ScreenDrawTest, RectangleOutlinesLieInsideTheBox)
{
    Screen& screen = Screen::instance;
    screen.PreDraw();
    // Small enough to show a misplaced edge at once: of its 12 pixels only (11, 11) and (12, 11)
    // stay unlit.
    screen.RectangleDraw(Box2<float>(10, 10, 4, 3), COLOR_RGBA8_WHITE, 1.0f);
    screen.RectangleDraw(Box2<float>(100, 100, 20, 10), COLOR_RGBA8_WHITE, 1.0f);
    // Nothing for an empty box.
    screen.RectangleDraw(Box2<float>(50, 50, 0, 30), COLOR_RGBA8_WHITE, 1.0f);
    std::set<std::pair<int, int>> lit = LitPixelsGet(TestSupport::FrameRead());
    screen.PostDraw();

    std::set<std::pair<int, int>> expected;
    // Collects the border pixels of a box, with the last column and row at x + width - 1 and y +
    // height - 1. Corners are inserted twice, which the set absorbs.
    auto outline = [&expected](int x, int y, int width, int height)
    {
        for (int column = x; column < x + width; ++column)
        {
            expected.insert(std::make_pair(column, y));
            expected.insert(std::make_pair(column, y + height - 1));
        }
        for (int row = y; row < y + height; ++row)
        {
            expected.insert(std::make_pair(x, row));
            expected.insert(std::make_pair(x + width - 1, row));
        }
    };
    outline(10, 10, 4, 3);
    outline(100, 100, 20, 10);
    EXPECT_TRUE(lit == expected) << lit.size() << " pixels lit, " << expected.size() << " expected";
}

TEST_F(ScreenDrawTest, MatrixStackPlacesRotatesAndScalesInTheLocalFrame)
{
    Screen& screen = Screen::instance;
    screen.PreDraw();
    screen.MatrixPush();
    // Each Pre call works in the frame left by the calls before it, so a point is scaled first,
    // then turned, then moved. Another order of calls would place the box elsewhere.
    screen.MatrixPreTranslate(Point3<float>(100, 50, 0));
    screen.MatrixPreRotate(90.0f);
    screen.MatrixPreScale(Point3<float>(2, 1, 1));
    // (0, 0, 20, 10) scaled to 40 x 10, turned a quarter (x axis to -y, y axis to +x), moved.
    screen.RectangleFilledDraw(Box2<float>(0, 0, 20, 10), COLOR_RGBA8_RED);
    screen.MatrixPop();
    // Back to the identity.
    screen.RectangleFilledDraw(Box2<float>(0, 0, 5, 5), COLOR_RGBA8_GREEN);
    Picture frame = TestSupport::FrameRead();
    screen.PostDraw();

    Picture expected(GAME_SIZE.x, GAME_SIZE.y, BACKGROUND);
    // The 40 along x now runs up the screen from y = 50 to 10, and the 10 along y runs right from
    // x = 100 to 110.
    BoxBlend(&expected, 100, 10, 10, 40, COLOR_RGBA8_RED);
    BoxBlend(&expected, 0, 0, 5, 5, COLOR_RGBA8_GREEN);
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, expected, 2), 0);
}

TEST_F(ScreenDrawTest, AspectCompensationShrinksAndClipsTheView)
{
    Screen& screen = Screen::instance;
    // As after a switch to a mode of another shape: 256x192 (4:3) on a 1280x1024 (5:4) desktop
    // keeps full width and 0.9375 of the height, centred.
    const Point2<int> desktop = screen.desktopSize;
    // 1280 / 1024 = 1.25 against 256 / 192 = 1.333 gives the factor 0.9375. The screen is shared,
    // so the old desktop size is kept for putting back below.
    screen.desktopSize = Point2<int>(1280, 1024);
    screen.aspectRatioCompensation = 1;
    int savedMarker = 0;
    // Any address that is not null stands for a saved mode here. It points at a local, so it is
    // cleared again before the test returns.
    screen.savedDisplayMode = &savedMarker;
    // Works the view out from the fields set above, so it has to follow them. The same call after
    // they are restored brings the full view back.
    screen.DrawMode2D(false);

    screen.PreDraw();
    // A box far larger than the view: the scissor keeps it to the compensated view.
    screen.RectangleFilledDraw(Box2<float>(-100, -100, 500, 500), COLOR_RGBA8_RED);
    Picture frame = TestSupport::FrameRead();
    screen.PostDraw();

    screen.savedDisplayMode = nullptr;
    screen.aspectRatioCompensation = 0;
    screen.desktopSize = desktop;
    screen.DrawMode2D(false);

    Picture expected(GAME_SIZE.x, GAME_SIZE.y, BACKGROUND);
    // The scissor (0, 6, 256, 179) in device rows from the bottom: 0.93749994 * 192 truncates
    // to 179.
    BoxBlend(&expected, 0, 7, 256, 179, COLOR_RGBA8_RED);
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, expected, 2), 0);
}

TEST_F(ScreenDrawTest, NativeModeMapsTheFrameBufferOneToOne)
{
    Screen& screen = Screen::instance;
    // Chosen before PreDraw and switched back after PostDraw, so the whole frame is drawn in one
    // mode.
    screen.DrawMode2D(true);
    screen.PreDraw();
    screen.RectangleFilledDraw(Box2<float>(250, 180, 10, 10), COLOR_RGBA8_RED);
    Picture frame = TestSupport::FrameRead();
    screen.PostDraw();
    screen.DrawMode2D(false);
    Picture expected(GAME_SIZE.x, GAME_SIZE.y, BACKGROUND);
    // The box reaches to x = 260 in a frame 256 wide, so columns 250 to 255 are all that remain of
    // it on both sides of the comparison.
    BoxBlend(&expected, 250, 180, 10, 10, COLOR_RGBA8_RED);
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, expected, 2), 0);
}

TEST_F(ScreenDrawTest, SecondPreDrawDoesNotClearAgain)
{
    Screen& screen = Screen::instance;
    screen.PreDraw();
    screen.RectangleFilledDraw(Box2<float>(0, 0, 1, 1), COLOR_RGBA8_RED);
    // While a frame is being drawn, a further PreDraw neither clears the picture nor resets the
    // count: the two triangles are still counted and the pixel is still red.
    screen.PreDraw();
    EXPECT_EQ(screen.polygonCount, 2);
    Picture frame = TestSupport::FrameRead();
    screen.PostDraw();
    EXPECT_FALSE(screen.drawing);
    // The top-left pixel comes first in the copy.
    EXPECT_TRUE(TestSupport::ColorNear(frame.At(0, 0), COLOR_RGBA8_RED, 0));
    // OpenGL hands rows over from the bottom up. A copy that was not turned over would have the
    // red pixel in this last row.
    EXPECT_TRUE(TestSupport::ColorNear(frame.At(0, GAME_SIZE.y - 1), BACKGROUND, 0));
    EXPECT_TRUE(TestSupport::ColorNear(frame.At(1, 0), BACKGROUND, 0));

    // The next frame starts cleared and moves the count into the maximum.
    screen.PreDraw();
    EXPECT_EQ(screen.polygonCountMax, 2);
    EXPECT_TRUE(TestSupport::ColorNear(TestSupport::FrameRead().At(0, 0), BACKGROUND, 0));
    screen.PostDraw();
}

TEST_F(ScreenDrawTest, ColourIsSentPremultipliedAndOnlyWhenItChanges)
{
    Screen& screen = Screen::instance;
    screen.TexturingEnabledSet(false, false);
    GLint location = glGetUniformLocation(screen.programCurrent, "colorModulative");
    // OpenGL silently ignores glUniform4f for location -1, so the steps below would prove nothing
    // without a real one.
    ASSERT_GE(location, 0);
    // Alpha 128 gives a = 0.502. Red becomes 1 * a, green 0.502 * a = 0.252, and alpha is sent as
    // it is. The colour is new, so it goes out without being forced.
    screen.ColorPreMultiplyAlphaSet(ColorRGBA8(255, 128, 0, 128), false);
    GLfloat sent[4];
    glGetUniformfv(screen.programCurrent, location, sent);
    const float a = 128.0f / 255.0f;
    EXPECT_FLOAT_EQ(sent[0], a);
    EXPECT_FLOAT_EQ(sent[1], 128.0f / 255.0f * a);
    EXPECT_FLOAT_EQ(sent[2], 0.0f);
    EXPECT_FLOAT_EQ(sent[3], a);

    // Overwritten behind the cache's back: the same colour sends nothing, a forced one does.
    glUniform4f(location, 9.0f, 9.0f, 9.0f, 9.0f);
    screen.ColorPreMultiplyAlphaSet(ColorRGBA8(255, 128, 0, 128), false);
    glGetUniformfv(screen.programCurrent, location, sent);
    EXPECT_FLOAT_EQ(sent[0], 9.0f);
    screen.ColorPreMultiplyAlphaSet(ColorRGBA8(255, 128, 0, 128), true);
    glGetUniformfv(screen.programCurrent, location, sent);
    EXPECT_FLOAT_EQ(sent[0], a);

    // Switching programs re-sends the colour to the new one.
    screen.TexturingEnabledSet(true, false);
    // Uniform values and their locations belong to one program, so the location is looked up
    // again. The textured program would otherwise keep whatever colour it was last given.
    GLint texturedLocation = glGetUniformLocation(screen.programCurrent, "colorModulative");
    glGetUniformfv(screen.programCurrent, texturedLocation, sent);
    EXPECT_FLOAT_EQ(sent[3], a);
}

TEST_F(ScreenDrawTest, DeviceStateAfterStartUp)
{
    Screen& screen = Screen::instance;
    EXPECT_GE(screen.TextureSizeMaxGet(), 1024);
    EXPECT_GE(screen.textureSizeMax32Bit, 1024);
    EXPECT_GE(screen.textureSizeMax24Bit, 1024);
    EXPECT_NE(screen.texturedProgram, 0u);
    EXPECT_NE(screen.untexturedProgram, 0u);
    EXPECT_TRUE(screen.texturingEnabled);
    // Start-up ends with texturing on, which is why the colour test above has to switch it off to
    // reach the untextured program.
    EXPECT_EQ(screen.programCurrent, screen.texturedProgram);
    EXPECT_TRUE(screen.ShaderProgramValidate(screen.texturedProgram));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    // OpenGL holds an error until it is asked for, so this call at the end also covers the
    // glIsEnabled queries above.
    EXPECT_FALSE(screen.ErrorCheck("DeviceStateAfterStartUp"));
}

TEST_F(ScreenDrawTest, ShaderFailuresAreWarnings)
{
    Screen& screen = Screen::instance;
    // Capturing starts before the compile, so the expected warning is held for the check below and
    // stays out of the test's output.
    testing::internal::CaptureStderr();
    GLuint shader = glCreateShader(GL_FRAGMENT_SHADER);
    const char* broken = "#version 110\nvoid main() { gl_FragColor = undefinedThing; }\n";
    glShaderSource(shader, 1, &broken, nullptr);
    // The undeclared name makes the compile fail. The call reports that by returning false, and
    // the process carries on.
    EXPECT_FALSE(screen.ShaderCompile(shader));
    glDeleteShader(shader);
    std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(output.find("ScreenOpenGL::ShaderCompile -- Shader compilation failed...\n"), std::string::npos)
        << output;
}

// A plain TEST, because the fixture would start a working screen before the refusal could be
// tried.
TEST(OpenGLRefusalTest, SystemWithoutOpenGL20IsRefused)
{
    // A fresh process: the driver reads the version it reports when it is first loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process alone, so neither the changed environment nor the exit
    // reaches the other tests. The override is set before ScreenStart, so Mesa reports 1.4 when
    // start-up asks; the child must then end with code 1 and print the message.
    EXPECT_EXIT(
        {
            // The process ends in the middle of start-up, leaving its allocations behind.
            LeakCheckOff();
            setenv("MESA_GL_VERSION_OVERRIDE", "1.4", 1);
            TestSupport::ScreenStart(GAME_SIZE);
        },
        testing::ExitedWithCode(1), "OpenGL 2.0 does not seem to be supported by this system.  You may need");
}
} // namespace
