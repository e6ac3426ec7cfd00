// The text document's layout with block fonts baked by fontbake (every capital letter draws as a
// full block, so each is one cell wide): wrapping, blanks on wrapped lines, tags, cutting a long
// word at character boundaries, the line advance with mixed fonts, text sources, drawing only
// the rows inside the window, and lines out of view that still have work (a transition, a press,
// a bounce) or are hit by the pointer.
#include "GUITestSupport.h"

#include "DisplayTestSupport.h"
#include "Font.h"
#include "FontBitmap.h"
#include "FontManager.h"
#include "LabelWidget.h"
#include "Platform/Screen.h"
#include "ScrollBoxClipContainerWidget.h"
#include "TextDocumentWidget.h"
#include "TextDocumentWidgetContentContainer.h"
#include "TextDocumentWidgetLine.h"
#include "WidgetTransition.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace Velmora
{
namespace
{
const char* const MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const char* const BLOCK = "\xe2\x96\x88";

class TextDocumentWidgetTest : public TestSupport::GUIDrawFixture
{
protected:
    static void SetUpTestSuite()
    {
        bakery = new TestSupport::TemporaryFolder;
        const struct
        {
            const char* size;
            const char* name;
        } fonts[] = {{"10", "Block"}, {"20", "Big"}};
        for (const auto& font : fonts)
        {
            const std::string command = std::string(VELMORA_BIN_DIR) + "/fontbake " + MONO + " " + font.size +
                                        " " + bakery->PathGet() + " " + font.name + " --chars '" + BLOCK +
                                        "?' >/dev/null";
            baked = baked && TestSupport::CommandRun(command) == 0;
        }
    }
    static void TearDownTestSuite()
    {
        delete bakery;
        bakery = nullptr;
    }

    void SetUp() override
    {
        GUIDrawFixture::SetUp();
        ASSERT_TRUE(baked);
        std::string blocks;
        for (int i = 0; i < 26; ++i)
        {
            blocks += BLOCK;
        }
        for (const char* name : {"Block", "Big"})
        {
            std::string document = TestSupport::FileRead(bakery->PathGet() + name + ".json");
            document.insert(document.find('{') + 1,
                            "\"MapSrc\": \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\", \"MapDst\": \"" + blocks + "\",");
            FileWrite(std::string("Graphics/Fonts/") + name + ".json", document);
            FileWrite(std::string("Graphics/Fonts/") + name + ".png",
                      TestSupport::FileRead(bakery->PathGet() + name + ".png"));
        }
    }

    // A layer "Doc" in the block font with the text document "Text" at (x, y) whose window is
    // columns cells wide and rows lines high; extra holds more of the document's keys.
    TextDocumentWidget* DocumentMake(float columns, float rows, const std::string& extra, float x = 0.0f,
                                     float y = 0.0f, const std::string& sprites = "{}")
    {
        LayerWrite("Metrics", R"({"Font": "Block", "DisableLayersBelow": false})");
        Push("Metrics");
        small = FontManager::instance.Get("Block", theFiles);
        EXPECT_NE(small, nullptr);
        cell = small->OpaqueBoundsGet("A", false).width;
        spacing = static_cast<FontBitmap*>(small)->characterSpacing;
        blank = static_cast<FontBitmap*>(small)->blankSpaceWidth;
        const float width = columns * cell + (columns - 1.0f) * spacing;
        const float height = rows * small->lineSpacing;
        LayerWrite("Doc",
                   R"({"Font": "Block", "Children": [{"Type": "TextDocument", "Name": "Text",
                   "Position": ")" +
                       Number(x) + "|" + Number(y) + R"(", "ClipContainer": {"ClipArea": "0|0|)" +
                       Number(width) + "|" + Number(height) + "\"}" + (extra.empty() ? "" : ", " + extra) +
                       "}]}",
                   "", sprites);
        Push("Doc");
        return As<TextDocumentWidget>("Doc.Text");
    }
    static std::string Number(float value) { return std::to_string(value); }

    // The label texts of each line joined by "|".
    static std::vector<std::string> LinesGet(TextDocumentWidget* document)
    {
        std::vector<std::string> result;
        for (int i = 0; i < document->LineCountGet(); ++i)
        {
            std::string line;
            TextDocumentWidgetLine* record = document->LineGet(i);
            for (int j = 0; j < record->widgets.SizeGet(); ++j)
            {
                LabelWidget* label = dynamic_cast<LabelWidget*>(record->widgets[j]);
                line += std::string(j ? "|" : "") + (label && label->TextGet() ? label->TextGet() : "?");
            }
            result.push_back(line);
        }
        return result;
    }
    static LabelWidget* LabelGet(TextDocumentWidget* document, int line, int index)
    {
        return dynamic_cast<LabelWidget*>(document->LineGet(line)->widgets[index]);
    }

    static TestSupport::TemporaryFolder* bakery;
    static bool baked;
    Font* small = nullptr;
    float cell = 0.0f;
    float spacing = 0.0f;
    float blank = 0.0f;
};

TestSupport::TemporaryFolder* TextDocumentWidgetTest::bakery = nullptr;
bool TextDocumentWidgetTest::baked = true;

typedef std::vector<std::string> Lines;

TEST_F(TextDocumentWidgetTest, WrapsAtBlanksAndDropsLeadingBlanksOfWrappedLinesOnly)
{
    TextDocumentWidget* document = DocumentMake(10, 5, "");
    ASSERT_NE(document, nullptr);
    // The window holds exactly two words of four: no blank fits after them.
    const float window = std::ceil(small->OpaqueBoundsGet("AAAA BBBB", true).width);
    document->ClipContainerGet()->ClipAreaSet(Box2<float>(0, 0, window, 100));
    struct Case
    {
        const char* text;
        Lines lines;
    };
    const Case cases[] = {
        {"AAAA BBBB CCCC", {"AAAA BBBB", "CCCC"}},
        {"  AAAA\n  BBBB CCCC DDDD", {"  AAAA", "  BBBB", "CCCC DDDD"}},
        {"AAAA BBBB   CCCC", {"AAAA BBBB", "CCCC"}},
        {"AAAA BBBB\t\t \tCCCC", {"AAAA BBBB", "CCCC"}},
        {"AAAAAA BBBBBBB", {"AAAAAA", "BBBBBBB"}},
        {"AAAA\r\nBBBB\rCCCC\n\nDDDD", {"AAAA", "BBBB", "CCCC", "", "DDDD"}},
    };
    for (const Case& c : cases)
    {
        document->TextSet(c.text);
        EXPECT_EQ(LinesGet(document), c.lines) << c.text;
    }
    // Words on one line follow each other without gaps.
    document->TextSet("AA<TextColor=255|0|0|255>BB</TextColor>CC");
    ASSERT_EQ(LinesGet(document), (Lines{"AA|BB|CC"}));
    const float word = 2.0f * cell + spacing;
    EXPECT_EQ(LabelGet(document, 0, 1)->PositionRelativeGet().x, word);
    EXPECT_EQ(LabelGet(document, 0, 2)->PositionRelativeGet().x, 2.0f * word);
    EXPECT_EQ(document->ContentWidthGet(), 3.0f * word);
}

TEST_F(TextDocumentWidgetTest, ALongWordIsCutBetweenCharactersAndAWideCharacterStandsAlone)
{
    TextDocumentWidget* document = DocumentMake(10, 5, "");
    ASSERT_NE(document, nullptr);
    std::string ten;
    for (int i = 0; i < 10; ++i)
    {
        ten += BLOCK;
    }
    document->TextSet((ten + ten + BLOCK + BLOCK + BLOCK).c_str());
    EXPECT_EQ(LinesGet(document), (Lines{ten, ten, std::string(BLOCK) + BLOCK + BLOCK}));
    // The cut goes on after text already on the line: the word moves to a line of its own first.
    document->TextSet(("A " + ten + BLOCK).c_str());
    EXPECT_EQ(LinesGet(document), (Lines{"A", ten, BLOCK}));

    // A window narrower than one character: each character on a line of its own, and the layout
    // ends.
    document->ClipContainerGet()->ClipAreaSet(Box2<float>(0, 0, cell - 1.0f, 100));
    document->TextSet("ABC DE");
    EXPECT_EQ(LinesGet(document), (Lines{"A", "B", "C", "D", "E"}));
}

TEST_F(TextDocumentWidgetTest, AWordOfThousandsOfCharactersIsCutLineByLine)
{
    TextDocumentWidget* document = DocumentMake(10, 5, "");
    ASSERT_NE(document, nullptr);
    const float window = document->ClipContainerGet()->ClipAreaGet().width;
    auto blocks = [](int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i)
        {
            text += BLOCK;
        }
        return text;
    };
    const std::string word = blocks(2000);
    // The word follows text on the first line, so it starts on a line of its own; each line
    // holds as many blocks as fit at the scale.
    for (float scale : {1.0f, 2.0f, 3.0f})
    {
        int perLine = 1;
        while (std::ceil(scale * small->OpaqueBoundsGet(blocks(perLine + 1).c_str(), true).width) <= window)
        {
            ++perLine;
        }
        document->TextSet(("AA<TextScale=" + std::to_string(scale) + "|1>" + word + "\nBB").c_str());
        Lines expected(1, "AA");
        expected.insert(expected.end(), 2000 / perLine, blocks(perLine));
        if (2000 % perLine)
        {
            expected.push_back(blocks(2000 % perLine));
        }
        expected.push_back("BB");
        EXPECT_EQ(LinesGet(document), expected) << scale;
    }
}

TEST_F(TextDocumentWidgetTest, TagsChangeTheStyleOfTheFollowingText)
{
    TextDocumentWidget* document = DocumentMake(40, 5, R"("TextColor": "0|255|0|255", "TextScale": "1|1")");
    ASSERT_NE(document, nullptr);
    document->TextSet("A<TextColor=255|0|0|255>B</TextColor>C");
    ASSERT_EQ(LinesGet(document), (Lines{"A|B|C"}));
    EXPECT_EQ(LabelGet(document, 0, 0)->TextColorGet(), ColorRGBA8(0, 255, 0, 255));
    EXPECT_EQ(LabelGet(document, 0, 1)->TextColorGet(), ColorRGBA8(255, 0, 0, 255));
    EXPECT_EQ(LabelGet(document, 0, 2)->TextColorGet(), ColorRGBA8(0, 255, 0, 255));

    struct Case
    {
        const char* text;
        Lines lines;
        const char* warnings;
    };
    const Case cases[] = {
        {"</TextColor>A</Font>B", {"</TextColor>A</Font>B"}, ""},
        {"<Font=Block>A<Font=Block>B</Font>C", {"A<Font=Block>B|C"}, ""},
        {"<TextScale=2|2>A<TextScale=3|3>B</TextScale>C", {"A<TextScale=3|3>B|C"}, ""},
        {"A<Sprit=x>B<>C", {"A<Sprit=x>B<>C"}, ""},
        {"<Font=Nope>A", {"A"}, "TextDocumentWidget::TextProcess -- Font not loaded: Nope\n"},
        {"<TextScale=big>A",
         {"A"},
         "TextDocumentWidget::TextProcess -- Incorrectly formatted text scale: big\n   Correct format is "
         "x|y."},
        {"<TextColor=1|2>A",
         {"A"},
         "TextDocumentWidget::TextProcess -- Incorrectly formatted text color: 1|2\n   Correct format is "
         "red|green|blue|alpha."},
        // A tag without its ">" runs to the end of the text.
        {"AB<TextColor=255|0|0|255 C", {"AB"}, ""},
        {"AB<Font=Block", {"AB"}, ""},
    };
    for (const Case& c : cases)
    {
        document->TextSet(c.text);
        EXPECT_EQ(LinesGet(document), c.lines) << c.text;
        EXPECT_EQ(WarningsTake(), c.warnings) << c.text;
    }
    document->TextSet("A<TextScale=2|3>B");
    ASSERT_EQ(LinesGet(document), (Lines{"A|B"}));
    EXPECT_EQ(LabelGet(document, 0, 1)->TextScaleGet(), Point2<float>(2.0f, 3.0f));
    EXPECT_EQ(LabelGet(document, 0, 1)->BoundsGet().width, std::ceil(2.0f * cell));
    Font* big = FontManager::instance.Load("Big", theFiles);
    document->TextSet("A<Font=Big>B</Font>C");
    ASSERT_EQ(LinesGet(document), (Lines{"A|B|C"}));
    EXPECT_EQ(LabelGet(document, 0, 1)->FontGet(), big);
    EXPECT_EQ(LabelGet(document, 0, 2)->FontGet(), small);
    document->TextSet("");
    FontManager::instance.Unload(big);
}

TEST_F(TextDocumentWidgetTest, InlineSpritesFollowTheTextAndWrapWhole)
{
    FileWrite("Graphics/Pics/Star.png",
              TestSupport::PngBytes(TestSupport::Picture(12, 20, ColorRGBA8(0, 255, 0, 255))));
    TextDocumentWidget* document =
        DocumentMake(10, 5, "", 0.0f, 0.0f, R"({"Star": {"Filename": "Pics/Star"}})");
    ASSERT_NE(document, nullptr);
    document->TextSet("AA<Sprite=Star>BB");
    ASSERT_EQ(document->LineCountGet(), 1);
    TextDocumentWidgetLine* line = document->LineGet(0);
    ASSERT_EQ(line->widgets.SizeGet(), 3);
    const float word = 2.0f * cell + spacing;
    EXPECT_EQ(line->widgets[1]->BoundsGet(), Box2<float>(0, 0, 12, 20));
    EXPECT_EQ(line->widgets[1]->PositionRelativeGet().x, word);
    EXPECT_EQ(line->widgets[2]->PositionRelativeGet().x, word + 12.0f);
    EXPECT_EQ(line->width, 2.0f * word + 12.0f);
    // A sprite that does not fit after text goes to the next line.
    document->TextSet("AAAAAAAAA<Sprite=Star>B");
    ASSERT_EQ(document->LineCountGet(), 2);
    EXPECT_EQ(document->LineGet(0)->widgets.SizeGet(), 1);
    ASSERT_EQ(document->LineGet(1)->widgets.SizeGet(), 2);
    EXPECT_EQ(document->LineGet(1)->widgets[0]->PositionRelativeGet().x, 0.0f);
    EXPECT_EQ(document->LineGet(1)->widgets[1]->PositionRelativeGet().x, 12.0f);
}

TEST_F(TextDocumentWidgetTest, LinesAdvanceByTheLargerOfFontHeightAndInk)
{
    TextDocumentWidget* document = DocumentMake(20, 20, "");
    ASSERT_NE(document, nullptr);
    Font* big = FontManager::instance.Load("Big", theFiles);
    ASSERT_NE(big, nullptr);
    document->TextSet("A\n<Font=Big>A</Font>\nA\n\nA");
    ASSERT_EQ(LinesGet(document), (Lines{"A", "A", "A", "", "A"}));
    const Box2<float> smallInk = LabelGet(document, 0, 0)->BoundsGet();
    const Box2<float> bigInk = LabelGet(document, 1, 0)->BoundsGet();
    const float smallAscent = -smallInk.y;
    const float smallDescent = smallInk.y + smallInk.height;
    const float bigAscent = -bigInk.y;
    const float bigDescent = bigInk.y + bigInk.height;
    const float smallHeight = small->lineSpacing;
    const float bigHeight = big->lineSpacing;
    ASSERT_GT(bigHeight, smallHeight);
    const float baselines[] = {
        smallAscent,
        // Into the big line: the small font's height, or the big ink on the small descent.
        std::max(smallHeight, bigAscent + smallDescent),
        // Out of it: the small font's height, or the small ink on the big descent.
        std::max(smallHeight, smallAscent + bigDescent),
        // The empty line: its own font height (more than the descent before it).
        smallHeight,
        // After the empty line only the ink counts.
        smallAscent,
    };
    float y = 0.0f;
    const int labelLines[] = {0, 1, 2, 4};
    int next = 0;
    for (int line = 0; line < 5; ++line)
    {
        y += baselines[line];
        if (line == labelLines[next])
        {
            EXPECT_EQ(LabelGet(document, line, 0)->PositionRelativeGet().y, y) << "line " << line;
            ++next;
        }
    }
    EXPECT_EQ(document->ContentHeightGet(), y + smallDescent);
    EXPECT_EQ(document->ClipContainerGet()->BoundsGet(),
              Box2<float>(0, 0, document->ContentWidthGet(), y + smallDescent));
    document->TextSet("");
    FontManager::instance.Unload(big);
}

TEST_F(TextDocumentWidgetTest, AlignmentPlacesLinesAndTheWholeTextOnWholePixels)
{
    TextDocumentWidget* document = DocumentMake(11, 7.5f, R"("TextAlignment": "Center")");
    ASSERT_NE(document, nullptr);
    const Box2<float> window = document->ClipContainerGet()->ClipAreaGet();
    document->TextSet("AAAA\nAA");
    ASSERT_EQ(LinesGet(document), (Lines{"AAAA", "AA"}));
    const float wide = 4.0f * cell + 3.0f * spacing;
    const float narrow = 2.0f * cell + spacing;
    EXPECT_EQ(LabelGet(document, 0, 0)->PositionRelativeGet().x, (window.width - wide) * 0.5f);
    EXPECT_EQ(LabelGet(document, 1, 0)->PositionRelativeGet().x, (window.width - narrow) * 0.5f);
    // The offset is a whole number of pixels, and the text then sits in the middle.
    const float top =
        LabelGet(document, 0, 0)->PositionRelativeGet().y + LabelGet(document, 0, 0)->BoundsGet().y;
    EXPECT_EQ(top, std::floor((window.height - (document->ContentHeightGet() - top)) * 0.5f));
    EXPECT_GT(top, 0.0f);

    document->TextAlignmentSet(document->TextAlignmentGetByName("BottomRight"));
    EXPECT_EQ(LabelGet(document, 1, 0)->PositionRelativeGet().x, window.width - narrow);
    EXPECT_LE(document->ContentHeightGet(), window.height);
    EXPECT_GT(document->ContentHeightGet(), window.height - 1.0f);
    document->TextAlignmentSet(document->TextAlignmentGetByName("Middle"));
    EXPECT_EQ(WarningsTake(),
              "TextDocumentWidget::Init -- Invalid text alignment \"Middle\" in widget \"Text\"\n");
    EXPECT_EQ(LabelGet(document, 1, 0)->PositionRelativeGet().x, 0.0f);
}

TEST_F(TextDocumentWidgetTest, SourcesAndTheirFailures)
{
    FileWrite("Text/English/Help.txt", "AB\nCD");
    FileWrite("Text/English/Broken.txt", "AB\nC\xff"
                                         "D");
    TextDocumentWidget* document = DocumentMake(10, 5, R"("Text": "AB", "TextFilename": "Help")");
    ASSERT_NE(document, nullptr);
    // The file name, given last, wins.
    EXPECT_EQ(LinesGet(document), (Lines{"AB", "CD"}));
    EXPECT_STREQ(document->TextGet(), "AB\nCD");
    // A missing file leaves the text and the layout.
    document->TextFilenameSet("Missing");
    EXPECT_EQ(LinesGet(document), (Lines{"AB", "CD"}));
    WarningsTake();
    // A file that is not UTF-8 is cut before its first bad byte, with a warning naming it.
    document->TextFilenameSet("Broken");
    EXPECT_EQ(LinesGet(document), (Lines{"AB", "C"}));
    EXPECT_NE(WarningsTake().find("Text/English/Broken.txt"), std::string::npos);

    document->TextExpressionSet("'AB' .. 'C'");
    EXPECT_EQ(LinesGet(document), (Lines{"ABC"}));
    EXPECT_EQ(document->TextFilenameGet(), nullptr);
    document->TextExpressionSet("42 > 1");
    EXPECT_EQ(document->LineCountGet(), 0);
    document->TextKeySet("NoSuchKey");
    EXPECT_EQ(document->TextGet(), nullptr);
    EXPECT_EQ(document->LineCountGet(), 0);

    // Blanks only: nothing laid out, and the content keeps its extent.
    document->TextSet("ABC");
    const Box2<float> extent = document->ClipContainerGet()->BoundsGet();
    document->TextSet(" \t ");
    EXPECT_EQ(document->LineCountGet(), 0);
    EXPECT_EQ(document->ClipContainerGet()->BoundsGet(), extent);
}

TEST_F(TextDocumentWidgetTest, OnlyRowsInsideTheWindowAreDrawn)
{
    TextDocumentWidget* document = DocumentMake(10, 6, "", 40.0f, 30.0f);
    ASSERT_NE(document, nullptr);
    std::string text;
    for (int line = 0; line < 200; ++line)
    {
        text += line % 2 ? "AAAAAAAAAA\n" : "<TextColor=255|160|0|255>AAAAA</TextColor> AAAA\n";
    }
    document->TextSet(text.c_str());
    ASSERT_EQ(document->LineCountGet(), 201);
    Frame();
    const int glyphsAtTop = Screen::instance.polygonCount / 2;
    const float advance =
        LabelGet(document, 1, 0)->PositionRelativeGet().y - LabelGet(document, 0, 0)->PositionRelativeGet().y;
    const int rows = static_cast<int>(std::ceil(6.0f * small->lineSpacing / advance));
    // The rows in the window, and at most one partly visible row at each edge.
    EXPECT_GE(glyphsAtTop, 9 * rows - 9);
    EXPECT_LE(glyphsAtTop, 10 * (rows + 1));

    document->ScrollPositionSet(Point2<float>(0.0f, 100.5f * advance));
    Frame();
    const int glyphsScrolled = Screen::instance.polygonCount / 2;
    EXPECT_GE(glyphsScrolled, 9 * rows - 9);
    EXPECT_LE(glyphsScrolled, 10 * (rows + 2));
    // Rows far outside are not drawn: the whole text would be 1,900 glyphs.
    TestSupport::Picture frame = TestSupport::FrameRead();
    const char* folder = std::getenv("VELMORA_TEST_SCREENSHOTS");
    if (folder)
    {
        TestSupport::FileWrite(std::string(folder) + "/TextDocumentScrolled.png",
                               TestSupport::PngBytes(frame));
    }
    // Nothing drawn outside the window.
    const Box2<float> window = document->ClipContainerGet()->ClipAreaGet();
    int outside = 0;
    int inside = 0;
    for (int y = 0; y < frame.height; ++y)
    {
        for (int x = 0; x < frame.width; ++x)
        {
            if (frame.At(x, y).red <= 64 && frame.At(x, y).green <= 64)
            {
                continue;
            }
            const bool in = x >= 40 + window.x && x < 40 + window.x + window.width && y >= 30 + window.y &&
                            y < 30 + window.y + window.height;
            ++(in ? inside : outside);
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 100);
}

// A 200-line document in a window of six lines, scrolled to its top: the labels of line 150 are
// far out of view.
class TextDocumentLongTest : public TextDocumentWidgetTest
{
protected:
    TextDocumentWidget* LongDocumentMake(int lineCount = 200)
    {
        TextDocumentWidget* document = DocumentMake(10, 6, "", 40.0f, 30.0f);
        std::string text;
        for (int line = 0; line < lineCount; ++line)
        {
            text += line % 2 ? "AAAAAAAAAA\n" : "<TextColor=255|160|0|255>AAAAA</TextColor> AAAA\n";
        }
        document->TextSet(text.c_str());
        return document;
    }
    // A slide of the label from the screen's left edge back to its place, added under "Nudge".
    static void NudgeAdd(Widget* widget)
    {
        widget->TransitionAdd("Nudge", GUIManager::instance.TransitionFactoryGet("FromLeft")(
                                           widget, "FromLeft", nullptr, HEAP_DEFAULT));
    }
};

TEST_F(TextDocumentLongTest, LinesOutOfViewThatHaveWorkKeepBeingUpdated)
{
    TextDocumentWidget* document = LongDocumentMake();
    ASSERT_NE(document, nullptr);
    TextDocumentWidgetContentContainer* content = document->ContentContainerGet();
    LabelWidget* far = LabelGet(document, 150, 0);
    const Point2<float> place = far->PositionRelativeGet();
    NudgeAdd(far);
    // However the slide begins, the label moves while the GUI holds its input, and it comes back
    // to its place; then input goes on.
    auto slideCheck = [&](const char* how, void (*begin)(Widget * far))
    {
        SCOPED_TRACE(how);
        begin(far);
        Frame();
        EXPECT_TRUE(GUIManager::instance.TransitioningCheck());
        EXPECT_FALSE(GUIManager::instance.AcceptingInputCheck());
        EXPECT_LT(far->PositionRelativeGet().x, place.x);
        Frames(40);
        EXPECT_EQ(far->transition, nullptr);
        EXPECT_EQ(far->PositionRelativeGet(), place);
        EXPECT_TRUE(GUIManager::instance.AcceptingInputCheck());
    };
    slideCheck("through the whole tree", [](Widget*) { GUIManager::instance.TransitionBegin("Nudge"); });
    slideCheck("on the label alone", [](Widget* label) { label->TransitionBegin("Nudge"); });

    // A label pressed in view and scrolled away while the button is held lets go on release.
    LabelWidget* near = LabelGet(document, 1, 0);
    const Point2<float> at = near->PositionAbsoluteGet();
    PointerSet(static_cast<int>(at.x) + 2, static_cast<int>(at.y) - 2);
    ButtonSet(true);
    Frame();
    ASSERT_TRUE(near->PressedCheck());
    document->ScrollPositionSet(Point2<float>(0.0f, place.y * 120.0f / 150.0f));
    Frame();
    EXPECT_TRUE(near->PressedCheck());
    ButtonSet(false);
    Frame();
    EXPECT_FALSE(near->PressedCheck());

    // A label made to bounce while out of view bounces.
    LabelWidget* bouncing = LabelGet(document, 20, 0);
    bouncing->TextBounceXPauseDurationSet(0);
    bouncing->TextBounceXSet(true);
    const Box2<float> ink = bouncing->BoundsGet();
    bouncing->BoundsSet(Box2<float>(ink.x, ink.y, cell, ink.height));
    ASSERT_TRUE(bouncing->BounceActiveCheck());
    Frames(3);
    EXPECT_LT(bouncing->BounceOffsetGet(), 0);

    // Children added outside a layout: every child is visited until the next one.
    LabelWidget* extra = new LabelWidget;
    extra->Init(nullptr, content);
    content->ChildAdd(extra);
    slideCheck("after a child was added outside a layout",
               [](Widget* label) { label->TransitionBegin("Nudge"); });
}

TEST_F(TextDocumentLongTest, ThePointerFindsWhatEveryChildWouldBeAskedFor)
{
    TextDocumentWidget* document = LongDocumentMake(40);
    ASSERT_NE(document, nullptr);
    TextDocumentWidgetContentContainer* content = document->ContentContainerGet();
    const Box2<float> window = document->ClipContainerGet()->ClipAreaGet();
    LabelWidget* sliding = LabelGet(document, 30, 0);
    // The content's coordinates are the clip container's, in which the content container is.
    auto compare = [&](const char* what, float top)
    {
        int slidingHits = 0;
        for (float y = top - 12.0f; y < top + window.height + 12.0f; y += 4.0f)
        {
            for (float x = -6.0f; x < window.width + 6.0f; x += 4.0f)
            {
                const Point2<float> point(x, y);
                Widget* hit = content->WidgetAtPointGet(point);
                EXPECT_EQ(hit, content->ContainerWidget::WidgetAtPointGet(point))
                    << what << " at " << x << "," << y;
                slidingHits += hit == sliding;
            }
        }
        return slidingHits;
    };
    const float top = sliding->PositionRelativeGet().y / 3.0f;
    document->ScrollPositionSet(Point2<float>(0.0f, top));
    compare("in place", top);
    content->childrenDrawOrderReverse = true;
    compare("drawn in reverse", top);
    content->childrenDrawOrderReverse = false;
    // A label sliding in from the top of the screen is hit while it passes the window.
    sliding->TransitionAdd("Nudge", GUIManager::instance.TransitionFactoryGet("FromTop")(
                                        sliding, "FromTop", nullptr, HEAP_DEFAULT));
    sliding->TransitionBegin("Nudge");
    int slidingHits = 0;
    for (int frame = 0; frame < 32 && sliding->transition; ++frame)
    {
        Frame();
        slidingHits += compare("sliding", top);
    }
    EXPECT_GT(slidingHits, 0);
}
} // namespace
} // namespace Velmora
