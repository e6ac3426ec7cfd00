/*
 * Tests the arithmetic and selection rules behind setting up a screen, without opening a window.
 * It covers the projection matrix, the scaling that keeps the game's shape on a desktop, the
 * choice and filtering of display modes, screenshot names and resolution folders. A screen
 * subclass supplies the desktop size and mode table, and file managers in memory stand in for the
 * save folder. Input that would lead to a division by zero is expected to end the process.
 */
#include "JSONValue.h"
#include "Linux/Screen.h"
#include "Matrix44.h"
#include "Memory.h"
#include "ScreenOpenGL.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// A screen whose desktop and display modes come from the test.
class ModeTableScreen : public ScreenOpenGL
{
public:
    // Adds the modes in table order, which the choice between equal modes depends on.
    void DisplayModesGet(Table<DisplayMode>* modes) override
    {
        for (const DisplayMode& mode : table)
        {
            modes->Add(mode);
        }
    }
    Point2<int> DesktopSizeGet() override { return desktop; }

    std::vector<DisplayMode> table;
    Point2<int> desktop;
};

// The platform pointer stays null, since the tests using these modes compare width and height.
ScreenOpenGL::DisplayMode Mode(int width, int height)
{
    return ScreenOpenGL::DisplayMode{nullptr, width, height};
}

TEST(Matrix44Test, OrthographicMapsTheGameViewToClipSpaceWithYDown)
{
    Matrix44 o;
    // Bottom is 768 and top is 0, which turns y over: clip y is 1 - 2 * y / 768, so y 0 gives 1
    // and y 768 gives -1. Clip x is 2 * x / 1024 - 1.
    o.OrthographicSet(0.0f, 1024.0f, 768.0f, 0.0f, -1.0f, 1.0f);
    // (x, y) -> clip = o * (x, y, 0, 1).
    struct Case
    {
        float x, y, clipX, clipY;
    } cases[] = {{0, 0, -1, 1}, {1024, 768, 1, -1}, {512, 384, 0, 0}};
    for (const Case& c : cases)
    {
        // With z at 0 the third column adds nothing and is left out.
        float clipX = o.At(0, 0) * c.x + o.At(0, 1) * c.y + o.At(0, 3);
        float clipY = o.At(1, 0) * c.x + o.At(1, 1) * c.y + o.At(1, 3);
        EXPECT_FLOAT_EQ(clipX, c.clipX);
        EXPECT_FLOAT_EQ(clipY, c.clipY);
    }
    EXPECT_FLOAT_EQ(o.At(2, 2), -1.0f);
    EXPECT_FLOAT_EQ(o.At(3, 3), 1.0f);
    EXPECT_FLOAT_EQ(o.elements[12], -1.0f); // column 3, row 0: the layout the shader takes
}

TEST(Matrix44Test, ProductAppliesTheRightFactorFirst)
{
    // Relies on a new matrix being the identity, as just one element is changed in each.
    Matrix44 scale;
    scale.At(0, 0) = 2.0f;
    Matrix44 translate;
    translate.At(0, 3) = 5.0f;
    // scale * translate: x -> 2 (x + 5).
    Matrix44 product = scale * translate;
    EXPECT_FLOAT_EQ(product.At(0, 0), 2.0f);
    EXPECT_FLOAT_EQ(product.At(0, 3), 10.0f);
    // The other way round x becomes 2 * x + 5, so the offset is 5 and not 10.
    product = translate * scale;
    EXPECT_FLOAT_EQ(product.At(0, 3), 5.0f);
}

TEST(Matrix44Test, EmptyVolumeIsFatal)
{
    Matrix44 m;
    // Each call makes one extent zero, which would otherwise be a divisor. The text is matched
    // against the message of the dying process; the death runs in a child, so the test goes on.
    EXPECT_DEATH(m.OrthographicSet(1, 1, 0, 1, -1, 1), "rightMinusLeft");
    EXPECT_DEATH(m.OrthographicSet(0, 1, 1, 1, -1, 1), "topMinusBottom");
    EXPECT_DEATH(m.OrthographicSet(0, 1, 0, 1, 1, 1), "farMinusNear");
}

class DisplayModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        // The game's shape is 4:3, which the expected factors below rest on.
        screen.gameSize = Point2<int>(1024, 768);
    }
    ModeTableScreen screen;
};

TEST_F(DisplayModeTest, AspectRatioCompensationKeepsTheGameShape)
{
    // The axis with room to spare is shrunk and the other stays at 1. A 1280x1024 desktop has
    // shape 1.25 against the game's 1.333, so y is 1.25 / 1.333 = 0.9375. At 1920x1200 the shape
    // is 1.6, so x is 1.333 / 1.6 = 0.8333.
    struct Case
    {
        Point2<int> desktop;
        float x, y;
    } cases[] = {
        {{1280, 1024}, 1.0f, 0.93749994f},
        {{1920, 1200}, 0.8333334f, 1.0f},
        {{1024, 768}, 1.0f, 1.0f},
        {{1440, 900}, 0.8333334f, 1.0f},
    };
    for (const Case& c : cases)
    {
        screen.desktop = c.desktop;
        Point2<float> s = screen.AspectRatioCompensationGet();
        EXPECT_FLOAT_EQ(s.x, c.x) << c.desktop.x << "x" << c.desktop.y;
        EXPECT_FLOAT_EQ(s.y, c.y) << c.desktop.x << "x" << c.desktop.y;
    }
}

TEST_F(DisplayModeTest, ZeroDesktopHeightIsFatal)
{
    screen.desktop = Point2<int>(1280, 0);
    EXPECT_DEATH(screen.AspectRatioCompensationGet(), "desktopSize.y");
}

TEST_F(DisplayModeTest, BestModeIsTheSmallestThatHoldsTheTarget)
{
    // The compensated target is the game size divided by the factors: 1024 / 0.8333 = 1228.8, cut
    // to 1228, and 768. So 1024x768 is too narrow and 1280x800 is the smallest that fits. In the
    // fallback case 800x600 has the largest area, though 720 is wider than 640.
    struct Case
    {
        const char* label;
        std::vector<ScreenOpenGL::DisplayMode> modes;
        Point2<int> desktop;
        int compensation;
        bool found;
        int width, height;
    } cases[] = {
        // Target (1228, 768) with compensation on a 1440x900 desktop.
        {"compensated",
         {Mode(800, 600), Mode(1024, 768), Mode(1280, 800), Mode(1440, 900)},
         {1440, 900},
         1,
         true,
         1280,
         800},
        // Without compensation the game size itself fits.
        {"plain", {Mode(1440, 900), Mode(1280, 800), Mode(1024, 768)}, {1440, 900}, 0, true, 1024, 768},
        // Nothing holds the target: the largest mode within the desktop.
        {"fallback", {Mode(640, 480), Mode(800, 600), Mode(720, 400)}, {1440, 900}, 0, true, 800, 600},
        // Modes beyond the desktop are never taken.
        {"beyond desktop", {Mode(2048, 1536), Mode(800, 600)}, {1280, 1024}, 0, true, 800, 600},
        // Ties go to the first in table order.
        {"tie", {Mode(1024, 768), Mode(768, 1024), Mode(1280, 1024)}, {1280, 1024}, 0, true, 1024, 768},
        {"none", {}, {1280, 1024}, 0, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        screen.table = c.modes;
        screen.desktop = c.desktop;
        screen.aspectRatioCompensation = c.compensation;
        // Starts at -1 to show that the mode is left alone when none is found.
        ScreenOpenGL::DisplayMode chosen = Mode(-1, -1);
        EXPECT_EQ(screen.BestDisplayModeGet(&chosen), c.found) << c.label;
        EXPECT_EQ(chosen.width, c.found ? c.width : -1) << c.label;
        EXPECT_EQ(chosen.height, c.found ? c.height : -1) << c.label;
    }
}

TEST(DisplayModesFilterTest, KeepsModesAtTheDesktopRateWithFourBytesOnePerSize)
{
    // At 60 Hz entries 0, 3 and 6 remain: 1 and 5 run at 75 Hz, 2 and 7 lack four bytes, and 4
    // repeats the size of 3.
    Screen::PlatformDisplayMode available[] = {
        {1280, 1024, 60, 4}, {1280, 1024, 75, 4}, {1024, 768, 60, 2}, {1024, 768, 60, 4},
        {1024, 768, 60, 4},  {800, 600, 75, 4},   {640, 480, 60, 4},  {0, 0, 60, 3},
    };
    QuibMemoryInit();
    Table<ScreenOpenGL::DisplayMode> modes;
    // The table needs its allocator before the filter adds to it.
    modes.allocator = theAllocatorDefault;
    Screen::DisplayModesFilter(available, 8, 60, &modes);
    ASSERT_EQ(modes.SizeGet(), 3);
    // The results point into the caller's array, which must therefore outlive them.
    EXPECT_EQ(modes[0].mode, &available[0]);
    EXPECT_EQ(modes[1].mode, &available[3]);
    EXPECT_EQ(modes[2].mode, &available[6]);
    EXPECT_EQ(modes[1].width, 1024);
    EXPECT_EQ(modes[1].height, 768);

    // A desktop of unknown rate takes every rate.
    modes.Clear();
    Screen::DisplayModesFilter(available, 8, 0, &modes);
    // Entry 5 now passes as well, while entry 1 is still dropped because entry 0 has the same
    // size.
    ASSERT_EQ(modes.SizeGet(), 4);
    EXPECT_EQ(modes[2].mode, &available[5]);
    modes.Deinit();
}

// A save folder that answers FileCheck.
class CheckingFileManager : public TestSupport::MemoryFileManager
{
public:
    bool FileCheck(const char* name) override { return files.count(name) != 0; }
};

TEST(ScreenshotNameTest, TakesTheFirstFreeNumber)
{
    // Counting starts at 0 and stops at the first gap, so Snap0000 is used even when Snap0001
    // exists, and unrelated files have no effect.
    struct Case
    {
        std::vector<std::string> present;
        const char* expected;
    } cases[] = {
        {{}, "Snap0000.png"},
        {{"Snap0000.png", "Snap0001.png"}, "Snap0002.png"},
        {{"Snap0001.png"}, "Snap0000.png"},
        {{"Snap0000.png", "Snap0002.png", "Other.png"}, "Snap0001.png"},
    };
    for (const Case& c : cases)
    {
        CheckingFileManager files;
        for (const std::string& name : c.present)
        {
            files.files[name] = "x";
        }
        char name[260] = "";
        EXPECT_TRUE(Screen::ScreenshotNameGet(&files, name, sizeof(name)));
        EXPECT_STREQ(name, c.expected);
    }
}

TEST(ScreenshotNameTest, GivesUpWhenEveryNumberIsTaken)
{
    CheckingFileManager files;
    char candidate[32];
    // Four digits give the names 0000 to 9999, so these 10000 files leave no free number. The
    // caller's buffer must then keep its text.
    for (int i = 0; i < 10000; ++i)
    {
        snprintf(candidate, sizeof(candidate), "Snap%04d.png", i);
        files.files[candidate] = "";
    }
    char name[260] = "untouched";
    EXPECT_FALSE(Screen::ScreenshotNameGet(&files, name, sizeof(name)));
    EXPECT_STREQ(name, "untouched");
}
TEST(ResolutionSettingsTest, ChoosesTheClosestShapeThenTheClosestArea)
{
    QuibMemoryInit();
    // The shape is width / height: 1136x640 has 1.775, against 1.5 for 960x640 and 1.333 for
    // 1024x768. With an empty list the size falls back to 1024x768, the path to plain Graphics and
    // the common path to an empty string.
    struct Case
    {
        Point2<int> device;
        std::vector<const char*> sizes;
        Point2<int> size;
        const char* path;
        const char* commonPath;
    } cases[] = {
        // Same shape within 0.01: the nearer area wins.
        {{2048, 1536}, {"1024|768", "2048|1536"}, {2048, 1536}, "Graphics/2048x1536", "Graphics/Common"},
        // A closer shape wins over a closer area.
        {{1136, 640},
         {"1024|768", "960|640", "1136|640"},
         {1136, 640},
         "Graphics/1136x640",
         "Graphics/Common"},
        // Unreadable elements are skipped.
        {{480, 320}, {"junk", "480|320"}, {480, 320}, "Graphics/480x320", "Graphics/Common"},
        {{480, 320}, {}, {1024, 768}, "Graphics", ""},
    };
    for (const Case& c : cases)
    {
        JSONValue settings;
        settings.ArraySet();
        for (const char* text : c.sizes)
        {
            settings.Add(text);
        }
        Point2<int> size;
        char path[64] = "";
        // Starts as "x" so that the empty result of the last case has to be written, not just left
        // over.
        char commonPath[64] = "x";
        ScreenOpenGL::iOSResolutionSettingsGet(c.device, &settings, &size, path, sizeof(path), commonPath,
                                               sizeof(commonPath));
        EXPECT_EQ(size, c.size) << c.path;
        EXPECT_STREQ(path, c.path);
        EXPECT_STREQ(commonPath, c.commonPath);
        settings.Deinit();
    }
}
} // namespace
