// Text entries: typed characters while focused (ASCII letters, digits and space only, whole
// characters), Return and overflow ending the frame's input, backspace by whole characters, the
// blinking cursor, "OnEnterPress" and "OnFocusGain", the end of a wide text kept in view, and keys
// held or typed before the focus arrived passed over.
#include "GUITestSupport.h"
#include "KeyboardManager.h"
#include "TextEntryWidget.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;

namespace
{
class TextEntryWidgetTest : public TestSupport::GUIFixture
{
protected:
    TextEntryWidget* EntryPush(const std::string& members, const std::string& script = "")
    {
        LayerWrite("L",
                   R"({"Children": [{"Name": "E", "Type": "TextEntry", "Bounds": "0|0|100|20", )" + members +
                       "}]}",
                   script);
        Push("L");
        return As<TextEntryWidget>("L.E");
    }
    // Focuses the entry with a click.
    void Focus() { Click(10, 10); }
    static void EnterLog(TextEntryWidget* entry, void* userData)
    {
        static_cast<TestSupport::EventRecorder*>(userData)->Log(entry, "OnEnterPress");
    }
    static void FocusLog(TextEntryWidget* entry, void* userData)
    {
        static_cast<TestSupport::EventRecorder*>(userData)->Log(entry, "OnFocusGain");
    }
};

struct TypingCase
{
    const char* members;
    std::vector<std::string> typed;
    const char* text;
};

TEST_F(TextEntryWidgetTest, TypedCharacters)
{
    const TypingCase cases[] = {
        {R"("TextLengthMax": 8)", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, "abcdefgh"},
        {R"("Text": "X")", {"\xC3\xA9", "!", "-", "1", " ", "Z", "\t"}, "X1 Z"},
        // Overflow drops the rest of the frame, backspace included.
        {R"("TextLengthMax": 3)", {"a", "b", "c", "d", "\b"}, "abc"},
        {R"("Text": "ab")", {"\b", "\b", "\b", "c"}, "c"},
        {R"("Text": "A\u00e9")", {"\b"}, "A"},
        // Return ends the frame's input.
        {"\"Text\": \"\"", {"a", "\r", "b"}, "a"},
        {"\"Text\": \"\"", {"a", "\n", "b"}, "a"},
        {R"("TextLengthMax": 0)", {"a"}, ""},
        {R"("TextLengthMax": -5)", {"a"}, ""},
    };
    for (const TypingCase& c : cases)
    {
        SCOPED_TRACE(c.members);
        TextEntryWidget* entry = EntryPush(c.members);
        ASSERT_NE(entry, nullptr);
        Focus();
        KeysType(c.typed);
        Frame();
        EXPECT_STREQ(entry->TextGet(), c.text);
        EXPECT_GE(entry->TextLengthMaxGet(), 0);
        GUIManager::instance.Pop();
        Frame();
    }
}

TEST_F(TextEntryWidgetTest, OnlyKeysPressedAfterTheFocusArrivesAreTaken)
{
    KeyboardCommon& keyboard = KeyboardManager::keyboard;
    const int z = KeyboardCommon::KeyCodeGet("Z");
    const int enter = KeyboardCommon::KeyCodeGet("ENTER");
    const int a = KeyboardCommon::KeyCodeGet("A");
    TextEntryWidget* entry = EntryPush(R"("Text": "")");
    entry->OnEnterPressRegister(EnterLog, &events);
    // Z and Return are held and "q" was typed as the press gives the field the focus.
    keyboard.KeyPendingSet(z, true);
    keyboard.KeyPendingSet(enter, true);
    keyboard.TypedCharacterAdd('q', KeyboardCommon::KeyCodeGet("Q"));
    PointerSet(10, 10);
    ButtonSet(true);
    Frame();
    ButtonSet(false);
    EXPECT_STREQ(entry->TextGet(), "");
    // Their auto-repeat goes on while A is pressed (and repeats): only A is taken.
    keyboard.TypedCharacterAdd('z', z, true);
    keyboard.TypedCharacterAdd('a', a, false);
    keyboard.TypedCharacterAdd(13, enter, true);
    keyboard.TypedCharacterAdd('a', a, true);
    keyboard.TypedCharacterAdd('z', z, true);
    Frame();
    EXPECT_STREQ(entry->TextGet(), "aa");
    EXPECT_EQ(events.Take(), "");
    // Pressed anew, Z types, and so does its auto-repeat from then on; characters of no known key
    // are taken.
    keyboard.TypedCharacterAdd('z', z, false);
    keyboard.TypedCharacterAdd('z', z, true);
    keyboard.TypedCharacterAdd('1');
    Frame();
    EXPECT_STREQ(entry->TextGet(), "aazz1");
    keyboard.TypedCharacterAdd(13, enter, false);
    Frame();
    EXPECT_EQ(events.Take(), "native L.E OnEnterPress");
}

TEST_F(TextEntryWidgetTest, OnlyTheFocusedEntryTakesKeys)
{
    TextEntryWidget* entry = EntryPush(R"("Text": "Hi", "TextKey": "K", "TextExpression": "'E'")");
    EXPECT_STREQ(entry->TextGet(), "Hi");
    EXPECT_EQ(entry->TextKeyGet(), nullptr);
    EXPECT_EQ(entry->TextExpressionGet(), nullptr);
    EXPECT_TRUE(entry->CanHaveFocusCheck());
    KeysType({"a"});
    Frame();
    EXPECT_STREQ(entry->TextGet(), "Hi");
    Focus();
    KeysType({"a"});
    Frame();
    EXPECT_STREQ(entry->TextGet(), "Hia");
    // A press elsewhere moves the focus away.
    Click(500, 500);
    KeysType({"b"});
    Frame();
    EXPECT_STREQ(entry->TextGet(), "Hia");
}

TEST_F(TextEntryWidgetTest, ReturnAndFocusEvents)
{
    TextEntryWidget* entry = EntryPush(
        R"("Text": "")", TestSupport::LuaRecordHandlers({{"L.E", "OnEnterPress"}, {"L.E", "OnFocusGain"}}));
    EXPECT_TRUE(TextEntryWidget::OnEnterPressRegister("L.E", EnterLog, &events));
    EXPECT_TRUE(TextEntryWidget::OnFocusGainRegister("L.E", FocusLog, &events));
    EXPECT_FALSE(TextEntryWidget::OnEnterPressRegister("L", EnterLog, &events));
    Focus();
    EXPECT_EQ(events.Take(), "lua L.E OnFocusGain, native L.E OnFocusGain");
    KeysType({"x", "\r", "y"});
    Frame();
    EXPECT_EQ(events.Take(), "lua L.E OnEnterPress, native L.E OnEnterPress");
    EXPECT_STREQ(entry->TextGet(), "x");
    entry->OnEnterPressUnregister(EnterLog);
    KeysType({"\r"});
    Frame();
    EXPECT_EQ(events.Take(), "lua L.E OnEnterPress");
}

TEST_F(TextEntryWidgetTest, CursorBlinksAfterAQuarterSecond)
{
    TextEntryWidget* entry = EntryPush(R"("Text": "ab")");
    EXPECT_STREQ(entry->TextDisplayGet(), "ab");
    PointerSet(10, 10);
    ButtonSet(true);
    Frame(100);
    // The focus came in this frame: the blink starts from 0.
    EXPECT_STREQ(entry->TextDisplayGet(), "ab");
    ButtonSet(false);
    const struct
    {
        unsigned ms;
        const char* shown;
    } steps[] = {{100, "ab"}, {149, "ab"}, {1, "ab|"}, {249, "ab|"}, {1, "ab"}, {250, "ab|"}};
    for (const auto& step : steps)
    {
        Frame(step.ms);
        EXPECT_STREQ(entry->TextDisplayGet(), step.shown) << step.ms;
    }
    Click(500, 500);
    EXPECT_STREQ(entry->TextDisplayGet(), "ab");
}

TEST_F(TextEntryWidgetTest, FocusedTextKeepsItsEndInView)
{
    TestSupport::RecordingFont font;
    TextEntryWidget* entry = EntryPush(R"("Text": "AA", "TextAlignment": "Right", "Bounds": "0|0|50|20")");
    entry->FontSet(&font);
    EXPECT_EQ(entry->TextOffsetDisplayGet(), Point2<float>(0, 0));
    EXPECT_EQ(entry->TextAlignmentDisplayGet(), 6);
    Focus();
    // Focused: drawn left-aligned, moved so that "AA|" (20 wide) ends at the right edge.
    EXPECT_EQ(entry->TextAlignmentDisplayGet(), 4);
    EXPECT_EQ(entry->TextOffsetDisplayGet(), Point2<float>(30, 0));
    entry->TextAlignmentSet(5);
    EXPECT_EQ(entry->TextOffsetDisplayGet(), Point2<float>(15, 0));
    entry->TextAlignmentSet(4);
    EXPECT_EQ(entry->TextOffsetDisplayGet(), Point2<float>(0, 0));
    // Too wide: its end stays at the right edge whatever the alignment.
    entry->TextSet("AAAAAAAAAA");
    EXPECT_EQ(entry->TextOffsetDisplayGet(), Point2<float>(50 - 76, 0));
    entry->FontSet(nullptr);
    EXPECT_EQ(entry->TextOffsetDisplayGet(), Point2<float>(0, 0));
    EXPECT_EQ(WarningsTake(), "TextEntryWidget::TextOffsetDisplayGet -- font is NULL for widget: E\n");
}

TEST_F(TextEntryWidgetTest, LongLayoutTextIsCutToWholeCharacters)
{
    // 4 bytes of room: "AB" and the first byte of a two-byte character would be 3 and a half.
    TextEntryWidget* entry = EntryPush(R"("Text": "ABC\u00e9", "TextLengthMax": 4)");
    EXPECT_STREQ(entry->TextGet(), "ABC");
    EXPECT_NE(WarningsTake(), "");
    entry->TextLengthMaxSet(2);
    EXPECT_STREQ(entry->TextGet(), "AB");
    EXPECT_NE(WarningsTake(), "");
}

TEST_F(TextEntryWidgetTest, HugeLengthsAreCutToTheLimitWithAWarning)
{
    // A layout's length is named as the file writes it, with the file, after the reader's own line
    // for a number it reads as another; each once a run, however often the layer is shown.
    const std::string file = "Graphics/GUI/L/Widgets.json";
    const struct
    {
        const char* length;
        int expected;
        std::string warning;
    } cases[] = {
        {"4096", 4096, ""},
        {"4097", 4096,
         "TextEntryWidget::TextLengthMaxSet -- E TextLengthMax 4097 is cut to 4096 in " + file + "\n"},
        {"4294967297", 4096,
         file +
             ": Children/0/TextLengthMax is 4294967297, not a whole number from -2147483648 to 2147483647: "
             "it "
             "reads as 2147483647\n"
             "TextEntryWidget::TextLengthMaxSet -- E TextLengthMax 4294967297 is cut to 4096 in " +
             file + "\n"},
        {"1e20", 4096,
         file +
             ": Children/0/TextLengthMax is 1e+20, not a whole number from -2147483648 to 2147483647: it "
             "reads "
             "as 2147483647\n"
             "TextEntryWidget::TextLengthMaxSet -- E TextLengthMax 1e+20 is cut to 4096 in " +
             file + "\n"},
        {"-1e20", 0,
         file + ": Children/0/TextLengthMax is -1e+20, not a whole number from -2147483648 to 2147483647: it "
                "reads "
                "as -2147483648\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.length);
        for (int shown = 0; shown < 2; ++shown)
        {
            TextEntryWidget* entry = EntryPush(std::string(R"("TextLengthMax": )") + c.length);
            EXPECT_EQ(entry->TextLengthMaxGet(), c.expected);
            EXPECT_EQ(WarningsTake(), shown == 0 ? c.warning : "") << "shown " << shown;
            GUIManager::instance.Pop();
            Frame();
        }
    }
    // A length given by code names the number given.
    TextEntryWidget* entry = EntryPush(R"("TextLengthMax": 8)");
    entry->TextLengthMaxSet(5000);
    EXPECT_EQ(entry->TextLengthMaxGet(), 4096);
    EXPECT_EQ(WarningsTake(), "TextEntryWidget::TextLengthMaxSet -- E TextLengthMax 5000 is cut to 4096\n");
}
} // namespace
