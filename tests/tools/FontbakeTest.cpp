// The fontbake tool, run as a program on the shipped DejaVu font; its output is loaded and drawn
// by the font manager.
#include "DrawTestSupport.h"
#include "FontBitmap.h"
#include "FontManager.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "TestSupport.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>

using namespace Velmora;
using TestSupport::Picture;

namespace
{
const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The ink's width of a line of text as FreeType lays it out with the typeface's advances: from
// the first glyph's left ink edge to the last glyph's right one. -1 when the font cannot be read.
int TypefaceInkWidthGet(const char* fontPath, int pixelSize, const std::string& text)
{
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0)
    {
        return -1;
    }
    int width = -1;
    if (FT_New_Face(library, fontPath, 0, &face) == 0)
    {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        int pen = 0;
        int first = 0;
        for (size_t i = 0; i < text.size(); ++i)
        {
            FT_Load_Char(face, static_cast<unsigned char>(text[i]), FT_LOAD_RENDER);
            const FT_GlyphSlot glyph = face->glyph;
            if (i == 0)
            {
                first = glyph->bitmap_left;
            }
            if (i + 1 == text.size())
            {
                width = pen + glyph->bitmap_left + static_cast<int>(glyph->bitmap.width) - first;
            }
            pen += static_cast<int>((glyph->advance.x + 32) >> 6);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return width;
}

class FontbakeTest : public TestSupport::DrawFixture
{
protected:
    void SetUp() override
    {
        DrawFixture::SetUp();
        FontManager::instance.Init(HEAP_DEFAULT);
    }
    void TearDown() override
    {
        FontManager::instance.Deinit();
        DrawFixture::TearDown();
    }
    // Runs the tool; the exit status.
    int Fontbake(const std::string& arguments)
    {
        std::string command = std::string(VELMORA_BIN_DIR) + "/fontbake " + arguments + " >" +
                              folder.PathGet() + "out 2>" + folder.PathGet() + "err";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    TestSupport::TemporaryFolder folder;
};

TEST_F(FontbakeTest, BakedFontLoadsAndDraws)
{
    ASSERT_EQ(Fontbake(std::string(DEJAVU) + " 18 " + folder.PathGet() +
                       " Baked --color '255|255|0|255' --outline 1 --outline-color '255|0|0|255'"),
              0)
        << TestSupport::FileRead(folder.PathGet() + "err");
    files.files["Graphics/Fonts/Baked.json"] = TestSupport::FileRead(folder.PathGet() + "Baked.json");
    files.files["Graphics/Fonts/Baked.png"] = TestSupport::FileRead(folder.PathGet() + "Baked.png");
    LogClear();
    Font* font = FontManager::instance.Load("Baked", theFiles);
    ASSERT_NE(font, nullptr) << LogGet();
    EXPECT_EQ(LogGet(), "");
    FontBitmap* bitmap = static_cast<FontBitmap*>(font);
    // Printable ASCII without the space, which is a blank.
    EXPECT_EQ(bitmap->glyphs.SizeGet(), 94);
    EXPECT_GT(font->ascentMax, 10.0f);
    EXPECT_GT(font->descentMax, 2.0f);
    EXPECT_GT(bitmap->blankSpaceWidth, 2.0f);
    // Every glyph lies within its own cell: "g" descends below the baseline, "A" does not.
    const Box2<float> g = font->OpaqueBoundsGet("g", false);
    const Box2<float> a = font->OpaqueBoundsGet("A", false);
    EXPECT_GT(g.y + g.height, 2.0f);
    EXPECT_LE(a.y + a.height, 1.0f);
    EXPECT_GT(a.height, 10.0f);

    Picture frame = FrameDraw(
        [&]()
        {
            font->Draw("Hi", Box2<float>(0, 0, WIDTH, HEIGHT), 5, false, COLOR_RGBA8_WHITE,
                       Point2<float>(1, 1), 0.0f);
        });
    int fill = 0;
    int outline = 0;
    for (const ColorRGBA8& pixel : frame.pixels)
    {
        fill += TestSupport::ColorNear(pixel, ColorRGBA8(255, 255, 0, 255), 8) ? 1 : 0;
        outline += TestSupport::ColorNear(pixel, ColorRGBA8(255, 0, 0, 255), 8) ? 1 : 0;
    }
    EXPECT_GT(fill, 10);
    EXPECT_GT(outline, 20);
}

// Text is as wide as the typeface sets it, with or without an outline (which only adds its own
// width at the two ends).
TEST_F(FontbakeTest, LettersAreSpacedAsTheTypefaceSetsThem)
{
    const std::string text = "Velmora arcade";
    const int typeface = TypefaceInkWidthGet(DEJAVU_BOLD, 24, text);
    ASSERT_GT(typeface, 100);
    for (int outline : {0, 1, 2})
    {
        const std::string name = "Spaced" + std::to_string(outline);
        ASSERT_EQ(Fontbake(std::string(DEJAVU_BOLD) + " 24 " + folder.PathGet() + " " + name + " --outline " +
                           std::to_string(outline)),
                  0)
            << TestSupport::FileRead(folder.PathGet() + "err");
        files.files["Graphics/Fonts/" + name + ".json"] =
            TestSupport::FileRead(folder.PathGet() + name + ".json");
        files.files["Graphics/Fonts/" + name + ".png"] =
            TestSupport::FileRead(folder.PathGet() + name + ".png");
        Font* font = FontManager::instance.Load(name.c_str(), theFiles);
        ASSERT_NE(font, nullptr);
        const float width = font->OpaqueBoundsGet(text.c_str(), false).width;
        // A pixel of rounding per letter at most.
        EXPECT_NEAR(width, typeface + 2 * outline, 0.5f * text.size()) << "outline " << outline;
    }
}

// The picture is as the engine takes it for one texture, sides powers of two, and no larger than
// the 16-column grid padded so: the grid's width is chosen for the smallest such picture.
TEST_F(FontbakeTest, PictureSidesArePowersOfTwoAndTheGridKeepsThemSmall)
{
    struct Case
    {
        int pixelSize;
        int outline;
    };
    for (const Case& c : {Case{12, 0}, Case{18, 1}, Case{24, 2}, Case{40, 2}})
    {
        const std::string name = "Sheet" + std::to_string(c.pixelSize);
        ASSERT_EQ(Fontbake(std::string(DEJAVU_BOLD) + " " + std::to_string(c.pixelSize) + " " +
                           folder.PathGet() + " " + name + " --outline " + std::to_string(c.outline)),
                  0)
            << TestSupport::FileRead(folder.PathGet() + "err");
        const std::string png = TestSupport::FileRead(folder.PathGet() + name + ".png");
        ASSERT_GE(png.size(), 24u);
        auto bigEndian = [&png](size_t at)
        {
            return (static_cast<unsigned char>(png[at]) << 24) |
                   (static_cast<unsigned char>(png[at + 1]) << 16) |
                   (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
        };
        const unsigned width = bigEndian(16);
        const unsigned height = bigEndian(20);
        EXPECT_EQ(width & (width - 1), 0u) << name << " " << width;
        EXPECT_EQ(height & (height - 1), 0u) << name << " " << height;
        EXPECT_LE(std::max(width, height), 1024u) << name;

        files.files[name + ".json"] = TestSupport::FileRead(folder.PathGet() + name + ".json");
        JSONParser parser;
        JSONValue* document = parser.Load(name.c_str(), &files, HEAP_DEFAULT, HEAP_TEMP);
        ASSERT_NE(document, nullptr);
        const int cellWidth = WholeNumber::IntRead(document->Get("Width"), nullptr);
        const int cellHeight = WholeNumber::IntRead(document->Get("Height"), nullptr);
        JSONValue* lines = document->Get("Bitmaps")->Get(0)->Get("Lines");
        const int rows = lines->SizeGet();
        const int columns = static_cast<int>(strlen(static_cast<const char*>(*lines->Get(0))));
        document->Deinit();
        delete document;
        // Every cell lies in the picture (the default characters are ASCII, one byte each).
        EXPECT_LE(static_cast<unsigned>(columns * cellWidth), width) << name;
        EXPECT_LE(static_cast<unsigned>(rows * cellHeight), height) << name;
        auto powerOfTwoAtLeast = [](unsigned length)
        {
            unsigned power = 1;
            while (power < length)
            {
                power <<= 1;
            }
            return power;
        };
        const unsigned sixteenColumns = powerOfTwoAtLeast(16 * cellWidth) * powerOfTwoAtLeast(6 * cellHeight);
        EXPECT_LE(width * height, sixteenColumns) << name;
    }
}

TEST_F(FontbakeTest, ChosenCharactersAndBadArguments)
{
    ASSERT_EQ(
        Fontbake(std::string(DEJAVU) + " 12 " + folder.PathGet() + " Few --chars 'aab?\xc3\xa9' --columns 2"),
        0);
    files.files["Few.json"] = TestSupport::FileRead(folder.PathGet() + "Few.json");
    JSONParser parser;
    JSONValue* document = parser.Load("Few", &files, HEAP_DEFAULT, HEAP_TEMP);
    ASSERT_NE(document, nullptr);
    JSONValue* lines = document->Get("Bitmaps")->Get(0)->Get("Lines");
    ASSERT_EQ(lines->SizeGet(), 2);
    EXPECT_STREQ(static_cast<const char*>(*lines->Get(0)), "ab");
    EXPECT_STREQ(static_cast<const char*>(*lines->Get(1)), "?\xc3\xa9");
    document->Deinit();
    delete document;

    EXPECT_EQ(Fontbake(""), 2);
    EXPECT_EQ(Fontbake(std::string(DEJAVU) + " 0 " + folder.PathGet() + " X"), 2);
    EXPECT_EQ(Fontbake(std::string(DEJAVU) + " 12 " + folder.PathGet() + " X --color red"), 2);
    EXPECT_EQ(Fontbake(folder.PathGet() + "missing.ttf 12 " + folder.PathGet() + " X"), 1);
}
} // namespace
