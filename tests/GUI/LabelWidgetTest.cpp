// Labels and number labels: which text source wins, Lua expressions and number formats, the
// bounce timeline, and (under the X server) alignments, clipping and tint against pictures
// computed here.
#include "GUITestSupport.h"
#include "LabelWidget.h"
#include "NumberLabelWidget.h"
#include "ScriptManager.h"
#include "TextManager.h"
#include "UTF8.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;
using TestSupport::Picture;
using TestSupport::RecordingFont;

namespace
{
class LabelWidgetTest : public TestSupport::GUIFixture
{
protected:
    void SetUp() override
    {
        GUIFixture::SetUp();
        FileWrite("Text/English/Text.json", R"({"Greeting": "Hello", "Farewell": "Bye"})");
        TextManager::instance.Init();
    }
    void TearDown() override
    {
        TextManager::instance.Deinit();
        GUIFixture::TearDown();
    }
    // Pushes a layer "L" holding one widget "W" of the given members.
    template <class T>
    T* OneWidgetPush(const std::string& members)
    {
        LayerWrite("L", R"({"Children": [{"Name": "W", )" + members + "}]}");
        Push("L");
        return As<T>("L.W");
    }
};

struct SourceCase
{
    const char* members;
    const char* text;
    const char* key;
    const char* expression;
};

TEST_F(LabelWidgetTest, TheLastTextSourceReadWins)
{
    ScriptManager::instance.Execute("Score = 42");
    const SourceCase cases[] = {
        {R"("Type": "Label", "Text": "Plain")", "Plain", nullptr, nullptr},
        {R"("Type": "Label", "TextKey": "Greeting")", "Hello", "Greeting", nullptr},
        {R"("Type": "Label", "TextExpression": "'S' .. Score")", "S42", nullptr, "'S' .. Score"},
        // A key replaces a literal; an expression replaces a key.
        {R"("Type": "Label", "Text": "Plain", "TextKey": "Farewell")", "Bye", "Farewell", nullptr},
        {R"("Type": "Label", "TextKey": "Greeting", "TextExpression": "'E'")", "E", nullptr, "'E'"},
        // A missing key and a non-string result leave no text.
        {R"("Type": "Label", "TextKey": "Missing")", nullptr, "Missing", nullptr},
        {R"("Type": "Label", "TextExpression": "Score")", nullptr, nullptr, "Score"},
        {R"("Type": "Label")", nullptr, nullptr, nullptr},
    };
    for (const SourceCase& c : cases)
    {
        SCOPED_TRACE(c.members);
        LabelWidget* label = OneWidgetPush<LabelWidget>(c.members);
        ASSERT_NE(label, nullptr);
        EXPECT_STREQ(label->TextGet(), c.text);
        EXPECT_STREQ(label->TextKeyGet(), c.key);
        EXPECT_STREQ(label->TextExpressionGet(), c.expression);
        EXPECT_STREQ(label->WidgetTypeNameGet(), "LabelWidget");
        GUIManager::instance.Pop();
        Frame();
    }
    EXPECT_EQ(ScriptManager::instance.StringGet("LuaVar", "LabelWidgetTempString"), nullptr);
}

TEST_F(LabelWidgetTest, SettersForgetTheOtherSourcesAndRefreshFollowsTheLastOne)
{
    ScriptManager::instance.Execute("Name = 'Ann'");
    LabelWidget* label = OneWidgetPush<LabelWidget>(R"("Type": "Label", "TextExpression": "Name")");
    EXPECT_STREQ(label->TextGet(), "Ann");
    ScriptManager::instance.Execute("Name = 'Bob'");
    label->TextRefresh();
    EXPECT_STREQ(label->TextGet(), "Bob");

    label->TextKeySet("Greeting");
    EXPECT_EQ(label->TextExpressionGet(), nullptr);
    EXPECT_STREQ(label->TextGet(), "Hello");

    // A literal forgets the key: a later refresh (a language change) keeps it.
    label->TextSet("Fixed");
    EXPECT_EQ(label->TextKeyGet(), nullptr);
    label->TextRefresh();
    EXPECT_STREQ(label->TextGet(), "Fixed");

    label->TextKeySet(nullptr);
    EXPECT_EQ(label->TextGet(), nullptr);
}

TEST_F(LabelWidgetTest, NumberLabelFormats)
{
    ScriptManager::instance.Execute("function Whole(v) return tostring(math.floor(v)) end");
    NumberLabelWidget* label =
        OneWidgetPush<NumberLabelWidget>(R"("Type": "NumberLabel", "Value": 3.5, "TextKey": "Greeting")");
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->WidgetTypeNameGet(), "NumberLabelWidget");
    EXPECT_DOUBLE_EQ(label->ValueGet(), 3.5);

    label->ValueSet(3.5);
    EXPECT_STREQ(label->TextGet(), "3.500000");

    label->TextFormatExpressionSet("Whole");
    EXPECT_STREQ(label->TextGet(), "3");
    // The value reaches Lua with all its digits.
    label->TextFormatExpressionSet("function(v) return string.format('%.3f', v) end");
    label->ValueSet(1234.0625);
    EXPECT_STREQ(label->TextGet(), "1234.062");

    // A native formatter replaces the expression and owns nothing of the label's.
    label->TextFormatFunctionSet([](double value, HeapID heap) -> char*
                                 { return StringClone(value > 1000 ? "many" : "few", heap); });
    EXPECT_EQ(label->TextFormatExpressionGet(), nullptr);
    EXPECT_STREQ(label->TextGet(), "many");
    label->TextFormatExpressionSet("Whole");
    EXPECT_EQ(label->TextFormatFunctionGet(), nullptr);
    EXPECT_STREQ(label->TextGet(), "1234");

    // Without a formatter: "%f" into 32 bytes; a value too long for it leaves no text.
    label->TextFormatExpressionSet(nullptr);
    label->ValueSet(-2.25);
    EXPECT_STREQ(label->TextGet(), "-2.250000");
    label->ValueSet(1e25);
    EXPECT_EQ(label->TextGet(), nullptr);
    EXPECT_NE(WarningsTake(), "");

    // A formatter that fails leaves no text.
    label->TextFormatExpressionSet("NoSuchFunction");
    EXPECT_EQ(label->TextGet(), nullptr);
    EXPECT_NE(WarningsTake(), "");
}

TEST_F(LabelWidgetTest, NumberLabelWithExpressionFromLayout)
{
    ScriptManager::instance.Execute("function Twice(v) return tostring(v * 2) end");
    NumberLabelWidget* label = OneWidgetPush<NumberLabelWidget>(
        R"("Type": "NumberLabel", "Value": 21, "TextFormatExpression": "Twice")");
    EXPECT_STREQ(label->TextFormatExpressionGet(), "Twice");
    label->TextRefresh();
    EXPECT_STREQ(label->TextGet(), "42");
}

TEST_F(LabelWidgetTest, BounceTimeline)
{
    // 20 glyphs are 139 pixels wide: 100 more than the 39-pixel rectangle.
    RecordingFont font;
    LabelWidget* label = OneWidgetPush<LabelWidget>(
        R"("Type": "Label", "Bounds": "0|0|39|20", "TextBounceX": true, "TextAlignment": "Right")");
    label->FontSet(&font);
    label->TextSet("AAAAAAAAAAAAAAAAAAAA");
    ASSERT_TRUE(label->BounceActiveCheck());
    EXPECT_EQ(label->BouncePeriodGet(), 8000);

    // Rest 2000 ms, move left over 2000 ms, rest at -100, move back over 2000 ms; then again.
    const struct
    {
        unsigned step;
        int offset;
    } timeline[] = {{1000, 0}, {999, 0},    {1, 0},    {500, -25}, {1000, -75}, {500, -100}, {1999, -100},
                    {1, -100}, {1000, -50}, {999, -1}, {1, 0},     {500, 0},    {3000, -75}};
    for (const auto& point : timeline)
    {
        label->Update(point.step);
        EXPECT_EQ(label->BounceOffsetGet(), point.offset) << "after " << point.step;
    }

    // While bouncing the text is placed left-aligned plus the offset; the vertical alignment stays.
    label->Draw();
    EXPECT_EQ(font.lastPosition.x, -75.0f);

    // Speed 0 or a text that fits: no bounce, the alignment applies.
    label->TextBounceXSpeedSet(0.0f);
    EXPECT_FALSE(label->BounceActiveCheck());
    label->Draw();
    EXPECT_EQ(font.lastPosition.x, 39.0f - 139.0f);
    label->TextBounceXSpeedSet(50.0f);
    label->TextSet("AA");
    EXPECT_FALSE(label->BounceActiveCheck());
    label->FontSet(nullptr);
}

TEST_F(LabelWidgetTest, HugeBounceNumbersStayInRange)
{
    RecordingFont font;
    const struct
    {
        const char* members;
        int pause;
        const char* written; // the number the pause is named by, when it reads as another
    } cases[] = {
        {R"("TextBounceXPauseDuration": 1e20)", 2147483647, "1e+20"},
        {R"("TextBounceXPauseDuration": -1e20)", -2147483647 - 1, "-1e+20"},
        {R"("TextScale": "1e30|1")", 2000, nullptr},
        {R"("TextScale": "1e30|1", "TextBounceXSpeed": 1e-30, "TextBounceXPauseDuration": 3e9)", 2147483647,
         "3000000000"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.members);
        LabelWidget* label = OneWidgetPush<LabelWidget>(
            std::string(R"("Type": "Label", "Bounds": "0|0|39|20", "TextBounceX": true, )") + c.members);
        label->FontSet(&font);
        label->TextSet("AAAAAAAAAAAAAAAAAAAA");
        EXPECT_EQ(label->TextBounceXPauseDurationGet(), c.pause);
        EXPECT_EQ(WarningsTake(),
                  c.written ? "Graphics/GUI/L/Widgets.json: Children/0/TextBounceXPauseDuration is " +
                                  std::string(c.written) +
                                  ", not a whole number from -2147483648 to 2147483647: it reads "
                                  "as " +
                                  std::to_string(c.pause) + "\n"
                            : std::string());
        ASSERT_TRUE(label->BounceActiveCheck());
        EXPECT_GT(label->BouncePeriodGet(), 0);
        for (int i = 0; i < 4; ++i)
        {
            label->Update(1000000000u);
            EXPECT_LE(label->BounceOffsetGet(), 0);
        }
        label->FontSet(nullptr);
        GUIManager::instance.Pop();
        Frame();
    }
}

TEST_F(LabelWidgetTest, DrawPlacesClipsAndTintsTheText)
{
    RecordingFont font;
    LabelWidget* label = OneWidgetPush<LabelWidget>(
        R"("Type": "Label", "Bounds": "0|0|100|40", "TextBounds": "10|10|41|20", "Text": "AB",
           "TextAlignment": "Center", "TextColor": "255|0|0|255", "TextScale": "1|1",
           "ClipArea": "0|0|30|100")");
    label->FontSet(&font);
    label->ColorSet(ColorRGBA8(255, 255, 255, 128));
    label->Draw();
    ASSERT_EQ(font.drawCount, 1);
    // "AB" is 13 wide and 8 high: centred in (10, 10, 41, 20) its pen is at (24, 24).
    EXPECT_EQ(font.lastPosition, Point2<float>(24, 24));
    EXPECT_EQ(font.lastClip, Box2<float>(10, 10, 20, 20));
    EXPECT_EQ(font.lastColour, ColorRGBA8(255, 0, 0, 128));

    // A text rectangle wholly outside the clip area draws nothing.
    label->TextBoundsSet(Box2<float>(40, 10, 20, 20));
    label->Draw();
    EXPECT_EQ(font.drawCount, 1);
    label->FontSet(nullptr);
}

TEST_F(LabelWidgetTest, BadAlignmentAndMissingFontWarn)
{
    LabelWidget* label =
        OneWidgetPush<LabelWidget>(R"("Type": "Label", "Bounds": "0|0|10|10", "TextAlignment": "Middle")");
    EXPECT_EQ(label->TextAlignmentGet(), 0);
    EXPECT_EQ(WarningsTake(), "LabelWidget::Init -- Invalid text alignment \"Middle\" in widget \"W\"\n");
    // No text: nothing to draw and nothing to warn about.
    label->Draw();
    EXPECT_EQ(WarningsTake(), "");
    label->TextSet("A");
    label->Draw();
    label->Draw();
    EXPECT_EQ(WarningsTake(), "LabelWidget::Draw -- font is NULL for widget: W\n");
}

TEST_F(LabelWidgetTest, AlignmentNames)
{
    const char* const names[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                 "Right",   "BottomLeft", "Bottom",   "BottomRight"};
    const int flags[] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
    LabelWidget* label = OneWidgetPush<LabelWidget>(R"("Type": "Label")");
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(label->TextAlignmentGetByName(names[i]), flags[i]) << names[i];
    }
}

// Drawing with the bitmap test font.
class LabelWidgetDrawTest : public TestSupport::GUIDrawFixture
{
protected:
    void SetUp() override
    {
        GUIDrawFixture::SetUp();
        FileWrite("Graphics/Fonts/Test.json", TestSupport::TestFontDocument("Test"));
        FileWrite("Graphics/Fonts/TestSheet.png", TestSupport::PngBytes(TestSupport::TestFontSheet()));
    }
    ColorRGBA8 Background() { return ColorRGBA8(0, 0, 0, 255); }
};

TEST_F(LabelWidgetDrawTest, AlignmentsClippingAndTint)
{
    // Nine labels "AB" (13 x 8) in 41 x 20 boxes, one per alignment, on a 3 x 3 grid; one
    // clipped label and one tinted at half opacity.
    std::string children;
    const char* const names[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                 "Right",   "BottomLeft", "Bottom",   "BottomRight"};
    for (int i = 0; i < 9; ++i)
    {
        children += std::string(R"({"Type": "Label", "Text": "AB", "Bounds": "0|0|41|20", "Position": ")") +
                    std::to_string(20 + 60 * (i % 3)) + "|" + std::to_string(20 + 40 * (i / 3)) +
                    R"(", "TextAlignment": ")" + names[i] + R"("},)";
    }
    children += R"({"Type": "Label", "Text": "ABC", "Bounds": "0|0|60|20", "Position": "20|200",
                    "ClipArea": "20|200|16|20", "TextColor": "0|255|0|255"},)";
    children += R"({"Type": "Label", "Text": "AB", "Bounds": "0|0|60|20", "Position": "100|200",
                    "TextColor": "255|0|0|255"})";
    LayerWrite("L", R"({"Font": "Test", "Children": [)" + children + "]}");
    Push("L");
    // The tint comes from code: no layout key sets a widget's colour.
    ContainerWidget* layer = As<ContainerWidget>("L");
    layer->ChildGet(10)->ColorSet(ColorRGBA8(255, 255, 255, 128));
    Frame();
    Picture frame = TestSupport::FrameRead();

    Picture expected(frame.width, frame.height, Background());
    const float xs[3] = {0, 14, 28};
    const float ys[3] = {8, 14, 20};
    for (int i = 0; i < 9; ++i)
    {
        const float left = 20 + 60 * (i % 3);
        const float top = 20 + 40 * (i / 3);
        TestSupport::TestTextPaint(&expected, "AB", Point2<float>(left + xs[i % 3], top + ys[i / 3]),
                                   ColorRGBA8(255, 255, 255, 255));
    }
    TestSupport::TestTextPaint(&expected, "ABC", Point2<float>(20, 208), ColorRGBA8(0, 255, 0, 255),
                               Box2<float>(20, 200, 16, 20));
    TestSupport::TestTextPaint(&expected, "AB", Point2<float>(100, 208), ColorRGBA8(128, 0, 0, 255));
    TestSupport::FileWrite("/tmp/LabelWidgetDrawTest.png", TestSupport::PngBytes(frame, false));
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, expected, 3), 0);
}
} // namespace
