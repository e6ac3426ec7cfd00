// Bitmap fonts: loading, measuring whole texts and prefix by prefix, alignment, drawn text and
// clipping compared with pictures computed here, and malformed font files.
#include "DrawTestSupport.h"
#include "Font.h"
#include "FontBitmap.h"
#include "FontManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;
using TestSupport::Picture;

namespace
{
// A glyph drawn into the test sheet: its character, the cell (column, row) and its opaque
// rectangle inside the cell.
struct GlyphShape
{
    // Only the first byte is compared, in ShapeGet, so an entry stands for a single ASCII
    // character.
    const char* character;
    // Counted in cells, not pixels: SetUp multiplies the column by 8 and the row by 12, the Width
    // and Height that FONT announces.
    int column;
    int row;
    // Pixels from the cell's top left corner. The rectangle must stay inside the 8 x 12 cell: "g"
    // starts at 4 and is 8 high, so it ends exactly at the cell's bottom.
    int x, y, width, height;
};

// Cells of 8 x 12 with the baseline 9 below each row's top.
const GlyphShape SHAPES[] = {
    {"A", 0, 0, 1, 2, 6, 7},
    {"g", 1, 0, 1, 4, 5, 8},
    {"?", 2, 0, 2, 1, 4, 8},
    {"B", 0, 1, 0, 3, 7, 6},
};
// The Lines repeat the layout of SHAPES: row 0 holds "Ag?" and row 1 holds "B" followed by a
// space. Both tables must change together, or glyphs are cut from the wrong cells. MapSrc and
// MapDst pair up by index, so "a" draws as "A" and "b" as "B". The space's cell is empty, and its
// width comes from BlankSpaceWidth.
const char* const FONT = R"({"Width": 8, "Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1,
  "BlankSpaceWidth": 4, "MapSrc": "ab", "MapDst": "AB",
  "Bitmaps": [{"Name": "Sheet", "Lines": ["Ag?", "B "]}]})";

// Returns nullptr for a character without a shape, the space and the replaced "a" and "b"
// included. TextPaint deals with those itself before or after asking.
const GlyphShape* ShapeGet(char c)
{
    for (const GlyphShape& shape : SHAPES)
    {
        if (shape.character[0] == c)
        {
            return &shape;
        }
    }
    return nullptr;
}

// Fixture with a font made from SHAPES and FONT. The sheet loaded by the font and the pictures
// painted by TextPaint come from the same table, so a drawn frame can be compared without stored
// images. The literal numbers in the tests are worked out from that table too and must follow a
// change to it.
class FontTest : public TestSupport::DrawFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, and TearDown undoes the two steps in the opposite order.
        DrawFixture::SetUp();
        FontManager::instance.Init(HEAP_DEFAULT);
        // Four columns of 8 by two rows of 12. SHAPES uses three columns at most; the fourth is
        // what lets the too wide line in MalformedFontsWarnAndGiveNothing hold four characters
        // before one falls outside.
        Picture sheet(32, 24);
        for (const GlyphShape& shape : SHAPES)
        {
            for (int y = 0; y < shape.height; ++y)
            {
                for (int x = 0; x < shape.width; ++x)
                {
                    // For "B" (row 1, y 3) the first row written is 1 * 12 + 3 = 15, the y that
                    // LoadingMeasuresGlyphs expects of its box.
                    sheet.At(shape.column * 8 + shape.x + x, shape.row * 12 + shape.y + y) =
                        COLOR_RGBA8_WHITE;
                }
            }
        }
        PictureSet("Fonts/Sheet", sheet);
        DocumentSet("Fonts/Test", FONT);
    }
    void TearDown() override
    {
        FontManager::instance.Deinit();
        DrawFixture::TearDown();
    }
    // The expected picture of text drawn with its pen at position (whole pixels), scale 1.
    void TextPaint(Picture* picture, const char* text, Point2<float> position, const ColorRGBA8& colour,
                   const Box2<float>* clip = nullptr)
    {
        // The pen moves along the baseline; position.y is that baseline, not the top of the text.
        float pen = position.x;
        for (const char* c = text; *c; ++c)
        {
            if (*c == ' ')
            {
                // BlankSpaceWidth 4 plus CharacterSpacing 1.
                pen += 5;
                continue;
            }
            // The same replacements as MapSrc and MapDst in FONT.
            const GlyphShape* shape = ShapeGet(*c == 'a' ? 'A' : *c == 'b' ? 'B' : *c);
            if (!shape)
            {
                shape = ShapeGet('?');
            }
            // The row's terms cancel out, which leaves 9 - y: 7 for "A", 5 for "g", 6 for "B" and
            // 8 for "?".
            const float baseline = shape->row * 12 + 9 - (shape->row * 12 + shape->y);
            // The opaque rectangle starts right at the pen. The empty columns left of it in the
            // cell (shape->x) are not added, because the font trims them away.
            Box2<float> rectangle(pen, position.y - baseline, shape->width, shape->height);
            if (clip)
            {
                rectangle.SetToIntersection(*clip);
            }
            // A glyph wholly outside the clip paints nothing, but the pen still moves past it
            // below.
            if (rectangle.width > 0 && rectangle.height > 0)
            {
                BoxFill(picture, rectangle.x, rectangle.y, rectangle.width, rectangle.height, colour);
            }
            // The advance is the opaque width plus the spacing of 1, so "A" moves the pen by 7 and
            // not by the cell's width of 8.
            pen += shape->width + 1;
        }
    }
    // Each successful call takes one more reference to the same shared font, to be given back by
    // an Unload.
    Font* FontLoad() { return FontManager::instance.Load("Test", theFiles); }
};

// Goes from the font's own numbers to measured texts and ends with the reference count. The
// references are counted through the whole test, so a Load added anywhere needs a matching Unload
// before the last check.
TEST_F(FontTest, LoadingMeasuresGlyphs)
{
    Font* font = FontLoad();
    ASSERT_NE(font, nullptr);
    FontBitmap* bitmap = static_cast<FontBitmap*>(font);
    EXPECT_EQ(font->lineSpacing, 14.0f);
    EXPECT_EQ(bitmap->characterSpacing, 1.0f);
    EXPECT_EQ(bitmap->blankSpaceWidth, 4.0f);
    // The highest glyph is "?", whose top at 1 is 9 - 1 = 8 above the baseline.
    EXPECT_EQ(font->ascentMax, 8.0f);
    // The lowest is "g": it ends at 4 + 8 = 12, which is 3 below the baseline at 9.
    EXPECT_EQ(font->descentMax, 3.0f);
    // Four glyphs and the space.
    EXPECT_EQ(bitmap->glyphs.SizeGet(), 5);
    EXPECT_EQ(bitmap->glyphs.ValueGet('B').box, Box2<float>(0, 15, 7, 6));
    // Height of the box's top above the baseline: 9 - 3.
    EXPECT_EQ(bitmap->glyphs.ValueGet('B').baselineOffset, 6.0f);
    EXPECT_EQ(bitmap->glyphs.ValueGet(' ').baselineOffset, 0.0f);

    struct Case
    {
        const char* text;
        bool blanks;
        // Relative to a pen at (0, 0) on the baseline, so what stands above the baseline has a
        // negative y.
        Box2<float> bounds;
    };
    // Widths add up opaque widths, spacings between characters and blanks. "Ag" is 6 + 1 + 5 = 12
    // wide and reaches from -7 to 3, so 10 high; "A B" is 6 + 1 + 4 + 1 + 7 = 19; "A " with blanks
    // is 6 + 1 + 4 = 11. The two bytes "\xc3\xa9" are one character and give a single "?", 4 wide.
    const Case cases[] = {
        {"Ag", true, Box2<float>(0, -7, 12, 10)},
        {"A B", false, Box2<float>(0, -7, 19, 7)},
        // The space's box counts only with blanks.
        {"A ", true, Box2<float>(0, -7, 11, 7)},
        {"A ", false, Box2<float>(0, -7, 6, 7)},
        // Without a glyph: "?"; replacements draw other glyphs.
        {"x", true, Box2<float>(0, -8, 4, 8)},
        {"\xc3\xa9", true, Box2<float>(0, -8, 4, 8)},
        {"ab", true, Box2<float>(0, -7, 14, 7)},
        {"", true, Box2<float>(0, 0, 0, 0)},
        // An invalid sequence ends the text.
        {"A\xff"
         "B",
         true, Box2<float>(0, -7, 6, 7)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(font->OpaqueBoundsGet(c.text, c.blanks), c.bounds) << c.text;
    }
    // A glyph added after text was measured is used from then on.
    FontBitmap::CharacterData copy = bitmap->glyphs.ValueGet('B');
    // In the table above "x" was still measured as "?", 4 x 8. With the data of "B" it becomes 7 x
    // 6, so a result remembered from the earlier measuring would show here.
    EXPECT_EQ(bitmap->CharacterAdd("x", &copy), 1);
    EXPECT_EQ(font->OpaqueBoundsGet("x", true), Box2<float>(0, -6, 7, 6));

    // Shared per name and file manager.
    EXPECT_EQ(FontLoad(), font);
    // Get adds no reference: two loads are undone by exactly the two Unloads below, in spite of
    // the calls to Get between them.
    EXPECT_EQ(FontManager::instance.Get("Test", theFiles), font);
    FontManager::instance.Unload(font);
    EXPECT_EQ(FontManager::instance.Get("Test", theFiles), font);
    // Unloading by name and file manager counts the same as unloading by pointer. This drops the
    // last reference, and the font is gone.
    FontManager::instance.Unload("Test", theFiles);
    EXPECT_EQ(FontManager::instance.Get("Test", theFiles), nullptr);
}

// A walk reports every prefix that ends at a whole character, along with its bounds. Those must
// equal what OpaqueBoundsGet says of the prefix as a text of its own, for the bitmap font's walk
// and for the base class's.
TEST_F(FontTest, PrefixesAreMeasuredAsEachAlone)
{
    Font* font = FontLoad();
    ASSERT_NE(font, nullptr);
    struct Visits
    {
        // Number of visits after which Visit asks to stop. 0 never stops the walk, since at least
        // one length is stored before the comparison.
        size_t stopAfter;
        std::vector<size_t> lengths;
        std::vector<Box2<float>> bounds;
        // Static, so that it can be passed as a plain function; the Visits object travels through
        // the user pointer. Returning false ends the walk.
        static bool Visit(void* user, size_t length, const Box2<float>& bounds)
        {
            Visits* visits = static_cast<Visits*>(user);
            visits->lengths.push_back(length);
            visits->bounds.push_back(bounds);
            return visits->lengths.size() != visits->stopAfter;
        }
    };
    struct Case
    {
        const char* text;
        // In bytes and not found by strlen, because one of the texts goes on after a terminator.
        size_t length;
        size_t stopAfter;
        // Byte lengths at which a visit is expected. In the first case 7 is left out: it would cut
        // the two-byte character that fills bytes 7 and 8.
        std::vector<size_t> prefixes;
    };
    const Case cases[] = {
        // Glyphs, a space, a tab and a two-byte character drawn as "?", a replaced character.
        {"Ag B\tx\xc3\xa9"
         "b",
         9,
         0,
         {1, 2, 3, 4, 5, 6, 8, 9}},
        // A character cut by the length, a malformed one and a terminator end the walk.
        {"A\xc3\xa9", 2, 0, {1}},
        {"A\xff"
         "B",
         3,
         0,
         {1}},
        {"AB\0CD", 5, 0, {1, 2}},
        // So does the visitor.
        {"ABAB", 4, 2, {1, 2}},
    };
    for (const Case& c : cases)
    {
        for (bool blanks : {true, false})
        {
            // The bitmap font's own walk and the one every font has.
            for (bool own : {true, false})
            {
                SCOPED_TRACE(std::string(c.text, c.length) + (blanks ? " blanks" : "") + (own ? " own" : ""));
                Visits visits{c.stopAfter, {}, {}};
                if (own)
                {
                    font->OpaqueBoundsPrefixesGet(c.text, c.length, blanks, Visits::Visit, &visits);
                }
                else
                {
                    // The qualified name calls the base class's version directly, past the
                    // override that the call above reaches.
                    font->Font::OpaqueBoundsPrefixesGet(c.text, c.length, blanks, Visits::Visit, &visits);
                }
                EXPECT_EQ(visits.lengths, c.prefixes);
                for (size_t i = 0; i < visits.lengths.size(); ++i)
                {
                    // OpaqueBoundsGet takes a terminated text without a length, hence the copy cut
                    // at the visited length.
                    const std::string prefix(c.text, visits.lengths[i]);
                    EXPECT_EQ(visits.bounds[i], font->OpaqueBoundsGet(prefix.c_str(), blanks)) << prefix;
                }
            }
        }
    }
    LogClear();
}

// The alignment is a set of bits: 1 centres and 2 aligns right, 4 centres vertically and 8 aligns
// to the bottom, 0 is top left. Where both bits of a direction are set, centring wins, as the rows
// with 3 and 12 show.
TEST_F(FontTest, AlignedPositions)
{
    Font* font = FontLoad();
    ASSERT_NE(font, nullptr);
    const Box2<float> box(20, 30, 100, 40);
    const Point2<float> one(1, 1);
    // "Ag": width 12, top -7, height 10; with the font's maxima top -8, height 11.
    struct Case
    {
        int alignment;
        bool maxima;
        // Where the pen goes, on the baseline, and not the text's top left corner.
        Point2<float> position;
    };
    // Worked out for the box (20, 30, 100, 40): centred, x is 20 + (100 - 12) / 2 = 64; at the
    // bottom, y is 70 - 10 + 7 = 67. With the maxima the vertical middle is 30 + (40 - 11) / 2 + 8
    // = 52.5, which is not rounded.
    const Case cases[] = {
        {0, false, Point2<float>(20, 37)},  {1, false, Point2<float>(64, 37)},
        {2, false, Point2<float>(108, 37)}, {3, false, Point2<float>(64, 37)},
        {4, false, Point2<float>(20, 52)},  {8, false, Point2<float>(20, 67)},
        {12, false, Point2<float>(20, 52)}, {0, true, Point2<float>(20, 38)},
        {8, true, Point2<float>(20, 67)},   {4, true, Point2<float>(20, 52.5f)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(font->AlignedPositionGet("Ag", box, c.alignment, c.maxima, one), c.position)
            << c.alignment << " " << c.maxima;
    }
    // Scaled text: width 24, top -14, height 20.
    EXPECT_EQ(font->AlignedPositionGet("Ag", box, 10, false, Point2<float>(2, 2)), Point2<float>(96, 64));
}

TEST_F(FontTest, TextInEveryAlignment)
{
    Font* font = FontLoad();
    ASSERT_NE(font, nullptr);
    const ColorRGBA8 colour(255, 200, 0, 255);
    // In the order of the grid: three columns left, centre, right in three rows top, middle,
    // bottom.
    const int alignments[] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
    Picture expected(WIDTH, HEIGHT, background);
    Picture frame = FrameDraw(
        [&]()
        {
            for (int i = 0; i < 9; ++i)
            {
                // The size is chosen to suit "Ag B": 81 - 25 = 56 and 56 - 10 = 46 are both even,
                // so centred text lands on whole pixels, as TextPaint needs.
                const Box2<float> box(4 + (i % 3) * 84, 4 + (i / 3) * 62, 81, 56);
                font->Draw("Ag B", box, alignments[i], false, colour, Point2<float>(1, 1), 0.0f);
            }
        });
    for (int i = 0; i < 9; ++i)
    {
        const Box2<float> box(4 + (i % 3) * 84, 4 + (i / 3) * 62, 81, 56);
        // "Ag B": width 25, top -7, height 10.
        const int a = alignments[i];
        // Half of the 56 spare columns when centred, all of them when aligned right.
        const float x = (a & 1) ? box.x + 28 : (a & 2) ? box.x + 56 : box.x;
        // The pen is on the baseline: 7 below the text's top, or 3 above its bottom.
        const float y = (a & 4) ? box.y + 23 + 7 : (a & 8) ? box.y + 56 - 3 : box.y + 7;
        TextPaint(&expected, "Ag B", Point2<float>(x, y), colour);
    }
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, expected, 2), 0);
}

TEST_F(FontTest, ClippedTextDrawsOnlyTheInside)
{
    Font* font = FontLoad();
    ASSERT_NE(font, nullptr);
    const ColorRGBA8 colour(0, 255, 0, 255);
    // The clip cuts "A" in half vertically and "g" in half horizontally.
    const Box2<float> clip(43, 10, 40, 92);
    Picture frame = FrameDraw(
        [&]()
        {
            // "x" is drawn as "?", at pen 40 + 7 + 6 + 8 = 61 and so inside the clip.
            font->Draw("AgBx", Point2<float>(40, 100), clip, colour, Point2<float>(1, 1), 0.0f);
            // Twice the size, clipped in screen units.
            font->Draw("AB", Point2<float>(120, 100), Box2<float>(120, 80, 100, 12), colour,
                       Point2<float>(2, 2), 0.0f);
        });
    Picture expected(WIDTH, HEIGHT, background);
    TextPaint(&expected, "AgBx", Point2<float>(40, 100), colour, &clip);
    // "A" at 2x: (120, 86, 12, 14) clipped to y < 92; "B" at pen 14: (134, 88, 14, 12).
    BoxFill(&expected, 120, 86, 12, 6, colour);
    // The first advance doubles to (6 + 1) * 2 = 14, hence x 134. The top is 100 - 6 * 2 = 88,
    // which leaves 4 rows above the clip's end at 92.
    BoxFill(&expected, 134, 88, 14, 4, colour);
    // These rectangles repeat the two fills above and must change with them.
    EdgesIgnore(&expected, frame, 120, 86, 12, 6);
    EdgesIgnore(&expected, frame, 134, 88, 14, 4);
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, expected, 2), 0);
    EXPECT_TRUE(TestSupport::ColorNear(frame.At(44, 95), colour, 2));
    // Both points lie in the columns of "A", 40 to 46, but the clip starts at 43.
    EXPECT_TRUE(TestSupport::ColorNear(frame.At(42, 95), background, 2));
}

TEST_F(FontTest, ABrokenFontEveryLayerLoadsIsWarnedOnceARun)
{
    // Each layer that names a font loads it again: each fault of a font is said once, the
    // readers' lines that name no file included; another font's are its own.
    const std::string picture = TestSupport::PngBytes(Picture(32, 24));
    // Stored past PictureSet, so the key needs the folder and extension in full.
    files.files["Graphics/Fonts/Cut.png"] = picture.substr(0, picture.size() / 2);
    const std::string metrics = R"("Width": 8, "Height": 12, "Ascent": 9, "LineSpacing": 14,
        "CharacterSpacing": 1, "BlankSpaceWidth": 4)";
    DocumentSet("Fonts/CutSheet", "{" + metrics + R"(, "Bitmaps": [{"Name": "Cut", "Lines": ["A"]}]})");
    // Names the good sheet from SetUp, so the missing Width is its one fault.
    DocumentSet("Fonts/NoWidth", R"({"Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1,
        "BlankSpaceWidth": 4, "Bitmaps": [{"Name": "Sheet", "Lines": ["A"]}]})");
    DocumentSet("Fonts/Torn", "{\"Width\": ");
    LogClear();
    for (int layer = 0; layer < 9; ++layer)
    {
        // "Gone" is never stored, so its lines come from the search for the file.
        for (const char* name : {"CutSheet", "NoWidth", "Torn", "Gone"})
        {
            EXPECT_EQ(FontManager::instance.Load(name, theFiles), nullptr) << name;
        }
    }
    // The whole log must match, in the order of the first round: 36 failed loads leave just these
    // lines.
    EXPECT_EQ(LogGet(), "BitmapLoaderPNG::Load -- Malformed or truncated file.\n"
                        "BitmapManagerDefault::Load -- unable to load bitmap: \"Fonts/Cut\"\n"
                        "ImageManagerOpenGL::Load -- Unable to load image: Fonts/Cut\n"
                        "FontManager::Load -- Unable to get load image \"Fonts/Cut\" from file: "
                        "\"Fonts/CutSheet\"\n"
                        "FontManager::Load -- unable to get width from font file: \"Fonts/NoWidth\"\n"
                        "JSONParser parse error: premature EOF\n"
                        "FontManager::Load -- unable to load font file: \"Torn\"\n"
                        "JSONParser::GraphicsPathLoad -- unable to find file: \"Fonts/Gone.json\"\n"
                        "FontManager::Load -- unable to load font file: \"Gone\"\n");
}

TEST_F(FontTest, MalformedFontsWarnAndGiveNothing)
{
    struct Case
    {
        const char* text;
        // nullptr where the load may succeed or fail: then the test asks for no particular result.
        const char* warning;
    };
    // The first case expects two lines: after one bad number the loader goes on to the others, and
    // "4" in quotes is not taken as a number. In the line "AgBCD" the fifth character, "D" (code
    // 68), would start at x 4 * 8 = 32, the sheet's right edge.
    const Case cases[] = {
        {R"({"Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1, "BlankSpaceWidth": "4",
            "Bitmaps": [{"Name": "Sheet", "Lines": ["A"]}]})",
         "FontManager::Load -- unable to get width from font file: \"Fonts/Bad\"\n"
         "FontManager::Load -- unable to get BlankSpaceWidth from font file: \"Fonts/Bad\"\n"},
        {R"({"Width": 8, "Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1, "BlankSpaceWidth": 4,
            "MapSrc": "ab", "Bitmaps": [{"Name": "Sheet", "Lines": ["A"]}]})",
         "FontManager::Load -- found MapSrc, but not MapDst in font file: \"Fonts/Bad\"\n"},
        {R"({"Width": 8, "Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1, "BlankSpaceWidth": 4,
            "MapSrc": "ab", "MapDst": "A", "Bitmaps": [{"Name": "Sheet", "Lines": ["A"]}]})",
         "FontManager::Load -- problem occurred when setting the character replacements for font file: "
         "\"Fonts/Bad\"\n"},
        {R"({"Width": 8, "Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1, "BlankSpaceWidth": 4,
            "Bitmaps": []})",
         "FontManager::Load -- Bitmaps array is empty in font file: \"Fonts/Bad\"\n"},
        {R"({"Width": 8, "Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1, "BlankSpaceWidth": 4,
            "Bitmaps": {}})",
         "FontManager::Load -- unable to get Bitmaps array from font file: \"Fonts/Bad\"\n"},
        {R"({"Width": 8, "Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1, "BlankSpaceWidth": 4,
            "Bitmaps": [{"Lines": ["A"]}]})",
         "FontManager::Load -- Unable to get bitmap name from file: \"Fonts/Bad\"\n"},
        {R"({"Width": 8, "Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1, "BlankSpaceWidth": 4,
            "Bitmaps": [{"Name": "Missing", "Lines": ["A"]}]})",
         "FontManager::Load -- Unable to get load image \"Fonts/Missing\" from file: \"Fonts/Bad\"\n"},
        {R"({"Width": 8, "Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1, "BlankSpaceWidth": 4,
            "Bitmaps": [{"Name": "Sheet", "Lines": []}]})",
         "FontManager::Load -- Unable to get the Lines table from font file: \"Fonts/Bad\"\n"},
        {R"({"Width": 8, "Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1, "BlankSpaceWidth": 4,
            "Bitmaps": [{"Name": "Sheet", "Lines": [3]}]})",
         "FontManager::Load -- Unable to get line of characters from font file: \"Fonts/Bad\"\n"},
        // A line wider than the picture; the other lines are still cut.
        {R"({"Width": 8, "Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1, "BlankSpaceWidth": 4,
            "Bitmaps": [{"Name": "Sheet", "Lines": ["AgBCD", "B"]}]})",
         "FontManager::Load -- Character 68 specified outside the bitmap in font: \"Fonts/Bad\"\n"},
        {R"({"Width": 8, "Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1, "BlankSpaceWidth": 4,
            "Bitmaps": [{"Name": "Sheet", "Lines": ["A\u00ff\ud800"]}]})",
         nullptr},
        {"{\"Width\": ", "FontManager::Load -- unable to load font file: \"Bad\"\n"},
    };
    for (const Case& c : cases)
    {
        DocumentSet("Fonts/Bad", c.text);
        // Each case a run of its own: a font's faults are warned once a run.
        log.Start();
        Font* font = FontManager::instance.Load("Bad", theFiles);
        if (c.warning)
        {
            EXPECT_EQ(font, nullptr) << c.text;
            // A search instead of a comparison, because the readers below the font manager may log
            // lines of their own.
            EXPECT_NE(LogGet().find(c.warning), std::string::npos) << c.text << "\n" << LogGet();
            // A failed load must not leave an entry behind, or the next case's Load of the same
            // name could find it.
            EXPECT_EQ(FontManager::instance.counter.SizeGet(), 0);
        }
        else if (font)
        {
            // Fonts are shared by name: kept, this one would be returned for the next case instead
            // of its new document.
            FontManager::instance.Unload(font);
        }
    }
    LogClear();
    EXPECT_EQ(FontManager::instance.Load("Absent", theFiles), nullptr);
    EXPECT_EQ(LogCount("FontManager::Load -- unable to load font file: \"Absent\"\n"), 1);
}
} // namespace
