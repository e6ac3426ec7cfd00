// Virtual keyboards: letter, space, backspace, clear and caps-lock keys writing into the text
// display, the length limit, and keyboards missing their display or key set.
#include "GUITestSupport.h"
#include "StateContainerWidget.h"
#include "TextEntryWidget.h"
#include "VirtualKeyboardWidget.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
// Keys 20 x 20 in a row at y 100, x = 30 * slot.
std::string Key(const char* name, int slot)
{
    // The key's name doubles as what it types or does, and the spacing leaves 10 free pixels
    // between keys: slot 4 covers x 120 to 140, y 100 to 120.
    return std::string(R"({"Name": ")") + name +
           R"(", "Type": "PressButton", "Bounds": "0|0|20|20", "Position": ")" + std::to_string(30 * slot) +
           R"(|100"})";
}

class VirtualKeyboardWidgetTest : public TestSupport::GUIFixture
{
protected:
    // Builds layer "L" with one keyboard "K" and returns it. The members text is spliced in right
    // before "Children", so unless it is empty it must end in a comma and a space. The two flags
    // leave out the display or the key set, to test keyboards that lack them.
    VirtualKeyboardWidget* KeyboardPush(const std::string& members, bool display = true, bool keySet = true)
    {
        std::string children;
        if (display)
        {
            // Written as hidden on purpose: the first test expects the keyboard to turn it visible
            // and to stop it from taking the focus.
            children +=
                R"({"Name": "TextDisplay", "Type": "TextEntry", "Bounds": "0|0|200|20", "Visible": false},)";
        }
        if (keySet)
        {
            // Both sets put their letters in slots 0 and 1, so the current state decides which key
            // a press reaches. Slot 1 holds "B" in one and "u" in the other, so a letter from the
            // wrong set shows up at once.
            children += R"({"Name": "KeySet", "Type": "StateContainer", "Children": [
                {"Name": "Uppercase", "Type": "Container", "Children": [)" +
                        Key("A", 0) + "," + Key("B", 1) + R"(]},
                {"Name": "Lowercase", "Type": "Container", "Children": [)" +
                        Key("a", 0) + "," + Key("u", 1) + "]}]},";
        }
        else
        {
            // Without a key set the letter is a direct child of the keyboard, still in slot 0.
            children += Key("A", 0) + ",";
        }
        children += Key("Space", 4) + "," + Key("Backspace", 5) + "," + Key("Clear", 6) + "," +
                    Key("CapsLock", 7) + "," + Key("Other", 8);
        LayerWrite("L", R"({"Children": [{"Name": "K", "Type": "VirtualKeyboard", )" + members +
                            R"("Children": [)" + children + "]}]}");
        Push("L");
        return As<VirtualKeyboardWidget>("L.K");
    }
    // Clicks 5 pixels inside the key: slot 4 is pressed at 125, 105.
    void Press(int slot) { Click(30 * slot + 5, 105); }
    const char* Shown() { return As<TextEntryWidget>("L.K.TextDisplay")->TextGet(); }
};

TEST_F(VirtualKeyboardWidgetTest, KeysWriteIntoTheDisplay)
{
    VirtualKeyboardWidget* keyboard = KeyboardPush(R"("Text": "Go", "TextLengthMax": 5, )");
    ASSERT_NE(keyboard, nullptr);
    EXPECT_STREQ(keyboard->WidgetTypeNameGet(), "VirtualKeyboardWidget");
    TextEntryWidget* display = keyboard->TextDisplayGet();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->CanHaveFocusCheck());
    EXPECT_TRUE(display->visible);
    EXPECT_EQ(display->TextLengthMaxGet(), 5);
    EXPECT_STREQ(Shown(), "Go");

    // The steps build on each other. "GoA B" fills the limit of 5, so the next letter is dropped
    // until Backspace makes room. Slot 7 switches to the lowercase set, where slot 0 gives "a" and
    // slot 1 "u". Backspace on an empty text and the key "Other" change nothing.
    const struct
    {
        int slot;
        const char* shown;
    } presses[] = {
        {0, "GoA"},  {4, "GoA "}, {1, "GoA B"}, {0, "GoA B"}, // full: a letter does nothing
        {5, "GoA "}, {7, "GoA "}, {0, "GoA a"}, {1, "GoA a"}, {5, "GoA "}, {1, "GoA u"},
        {6, ""},     {8, ""},     {5, ""},      {7, ""},      {0, "A"},
    };
    for (const auto& press : presses)
    {
        Press(press.slot);
        EXPECT_STREQ(Shown(), press.shown) << "slot " << press.slot;
    }
    EXPECT_STREQ(keyboard->TextGet(), "A");
    // CapsLock was pressed twice above, which brings the uppercase set back.
    EXPECT_STREQ(keyboard->KeySetGet()->StateNameGet(), "Uppercase");

    // A new length cuts the text (the cut is reported).
    keyboard->TextLengthMaxSet(0);
    EXPECT_STREQ(Shown(), "");
    EXPECT_NE(WarningsTake(), "");
    Press(0);
    EXPECT_STREQ(Shown(), "");
}

TEST_F(VirtualKeyboardWidgetTest, WithoutDisplayKeysDoNothingWithoutKeySetOnlyCapsLockDoes)
{
    VirtualKeyboardWidget* keyboard = KeyboardPush("", false, true);
    EXPECT_EQ(WarningsTake(), "VirtualKeyboardWidget::Init -- K No TextEntryWidget was given.\n");
    keyboard->TextLengthMaxSet(10);
    // One CapsLock press is among these, yet the state checked below is still "Uppercase": without
    // a display that key does nothing either.
    for (int slot : {0, 4, 5, 6, 7})
    {
        Press(slot);
    }
    EXPECT_EQ(keyboard->TextGet(), nullptr);
    EXPECT_STREQ(keyboard->KeySetGet()->StateNameGet(), "Uppercase");
    GUIManager::instance.Pop();
    Frame();

    keyboard = KeyboardPush(R"("Text": "x", )", true, false);
    EXPECT_EQ(keyboard->KeySetGet(), nullptr);
    const struct
    {
        int slot;
        const char* shown;
    } presses[] = {{0, "xA"}, {4, "xA "}, {0, "xA A"}, {5, "xA "}, {7, "xA "}, {6, ""}, {0, "A"}};
    // CapsLock has no set to switch here, so the text stays "xA " and slot 0 still types "A" after
    // Clear.
    for (const auto& press : presses)
    {
        Press(press.slot);
        EXPECT_STREQ(Shown(), press.shown) << "slot " << press.slot;
    }
    // A missing key set is accepted silently, unlike a missing display.
    EXPECT_EQ(WarningsTake(), "");
    GUIManager::instance.Pop();
    Frame();

    // A length beyond the text entry's limit is cut to it.
    keyboard = KeyboardPush(R"("TextLengthMax": 1e20, )");
    // Two steps lead here: the number is first read as 2147483647, then cut to 4096. The second
    // warning names the keyboard "K", whose member it is, not the display that holds the limit.
    EXPECT_EQ(keyboard->TextDisplayGet()->TextLengthMaxGet(), 4096);
    EXPECT_EQ(WarningsTake(),
              "Graphics/GUI/L/Widgets.json: Children/0/TextLengthMax is 1e+20, not a whole number "
              "from -2147483648 to 2147483647: it reads as 2147483647\n"
              "TextEntryWidget::TextLengthMaxSet -- K TextLengthMax 1e+20 is cut to 4096 in "
              "Graphics/GUI/L/Widgets.json\n");
}
} // namespace
