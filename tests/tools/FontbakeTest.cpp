// The fontbake tool, run as a program on the shipped DejaVu font; its output is loaded and drawn
// by the font manager.
#include "DrawTestSupport.h"
#include "FontBitmap.h"
#include "FontManager.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

using namespace Velmora;
using TestSupport::Picture;

namespace
{
const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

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
