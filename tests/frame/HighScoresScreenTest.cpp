// The high-score screen with a temporary data root and save folder: where a new score goes, that
// the list keeps its length, which entries are shown, the name rules, when the file is written
// and how a damaged file is set aside.
#include "FadeManager.h"
#include "FileManager.h"
#include "FileManagerStdio.h"
#include "GUI/LabelWidget.h"
#include "GUI/TableWidget.h"
#include "GUI/TextEntryWidget.h"
#include "GUITestSupport.h"
#include "HighScoresScreen.h"
#include "KeyboardManager.h"
#include "Memory.h"
#include "Platform/Screen.h"
#include "UTF8.h"

#include <fstream>
#include <sstream>

using namespace Velmora;

namespace
{
const char* const HIGH_SCORES_LAYER = R"({"Children": [
    {"Name": "Back", "Type": "PressButton", "Bounds": "0|0|100|40", "Position": "0|700"},
    {"Name": "MenuPanel", "Type": "Container", "Children": [
      {"Name": "HighScoreTable", "Type": "Table", "Position": "100|100",
       "ScrollBox": {"Bounds": "0|0|600|400", "Columns": {"Children": []},
                     "ClipContainer": {"ClipArea": "0|0|600|400"}},
       "RowTemplate": {"Bounds": "0|0|600|30", "Cells": {"Children": [
         {"Name": "Rank", "Type": "NumberLabel"},
         {"Name": "Name", "Type": "Label", "PositionOffset": "100|0"},
         {"Name": "Score", "Type": "NumberLabel", "PositionOffset": "400|0"}]}}}]}]})";

const char* const NAME_ENTER_LAYER = R"({"Children": [
    {"Name": "MenuPanel", "Type": "Container", "Children": [
      {"Name": "Keyboard", "Type": "VirtualKeyboard", "Children": [
        {"Name": "TextDisplay", "Type": "TextEntry", "Bounds": "0|0|200|20"},
        {"Name": "Enter", "Type": "PressButton", "Bounds": "0|0|40|20", "Position": "0|300"}]},
      {"Name": "OK", "Type": "PressButton", "Bounds": "0|0|100|40", "Position": "400|500"},
      {"Name": "NameEntry", "Type": "TextEntry", "Bounds": "0|0|300|30", "Position": "300|200"}]}]})";

// {"HighScores": [...]} from (score, name) pairs; a null name leaves the member out.
std::string Document(const std::vector<std::pair<std::string, const char*>>& entries)
{
    std::string text = R"({"HighScores": [)";
    for (size_t i = 0; i < entries.size(); i++)
    {
        text += (i ? ", " : "") + std::string(R"({"Score": )") + entries[i].first;
        if (entries[i].second)
        {
            text += std::string(R"(, "Name": ")") + entries[i].second + "\"";
        }
        text += "}";
    }
    return text + "]}";
}

// Ten entries: 10000 "P1", 9000 "P2", ... 1000 "P10".
std::string TenEntries()
{
    std::vector<std::pair<std::string, const char*>> entries;
    static const char* const names[] = {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"};
    for (int i = 0; i < 10; i++)
    {
        entries.push_back({std::to_string(10000 - 1000 * i), names[i]});
    }
    return Document(entries);
}

class HighScoresScreenTest : public TestSupport::GUIFixture
{
protected:
    void SetUp() override
    {
        GUIFixture::SetUp();
        FadeManager::instance.Init();
        LayerWrite("HighScores", HIGH_SCORES_LAYER);
        LayerWrite("NameEnter", NAME_ENTER_LAYER);
        FileWrite("Scripts/HighScoresDefault.json", TenEntries());
        ASSERT_TRUE(saveFiles.Init(saveRoot.PathGet().c_str()));
        // The fixture's log stays where it was opened.
        logFiles = theFilesPersistence;
        theFilesPersistence = &saveFiles;
    }
    void TearDown() override
    {
        theFilesPersistence = logFiles;
        GUIFixture::TearDown();
    }

    void Enter(double score)
    {
        screen.newScore = score;
        screen.Init();
    }
    // Types the name (one character a frame's worth) and clicks OK.
    void NameGive(const std::string& name)
    {
        std::vector<std::string> characters;
        for (char c : name)
        {
            characters.push_back(std::string(1, c));
        }
        KeysType(characters);
        Frame();
        HighScoresScreen::OnOKClick(nullptr, nullptr);
    }
    // The table as "rank name score" rows joined by ", " (a missing text shows as "-").
    std::string Shown()
    {
        TableWidget* table = As<TableWidget>("HighScores.MenuPanel.HighScoreTable");
        if (!table)
        {
            return "(no table)";
        }
        std::string rows;
        for (int row = 0; row < table->RowCountGet(); row++)
        {
            rows += row ? ", " : "";
            for (int column = 0; column < 3; column++)
            {
                const char* text = dynamic_cast<LabelWidget*>(table->CellGet(row, column))->TextGet();
                rows += (column ? " " : "") + std::string(text ? text : "-");
            }
        }
        return rows;
    }
    std::string Saved(const char* name = "HighScores.json")
    {
        std::ifstream file(saveRoot.PathGet() + name);
        if (!file)
        {
            return "(none)";
        }
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void SavedWrite(const std::string& text)
    {
        std::ofstream(saveRoot.PathGet() + "HighScores.json") << text;
    }

    TestSupport::TemporaryFolder saveRoot;
    FileManagerStdio saveFiles;
    FileManager* logFiles = nullptr;
    HighScoresScreen& screen = HighScoresScreen::instance;
};

TEST_F(HighScoresScreenTest, AnEqualScoreRanksBelowAndTheLastEntryDropsOut)
{
    Enter(6000);
    EXPECT_NE(W("NameEnter.MenuPanel.NameEntry"), nullptr);
    EXPECT_EQ(GUIManager::instance.FocusGet(), W("NameEnter.MenuPanel.NameEntry"));
    // The table waits for the name; an empty name is refused.
    EXPECT_EQ(Shown(), "");
    HighScoresScreen::OnOKClick(nullptr, nullptr);
    EXPECT_NE(W("NameEnter"), nullptr);

    // Eleven letters: the entry keeps the first 8.
    NameGive("Abcdefghijk");
    EXPECT_EQ(W("NameEnter"), nullptr);
    EXPECT_EQ(Shown(), "1 P1 10000, 2 P2 9000, 3 P3 8000, 4 P4 7000, 5 P5 6000, 6 Abcdefgh 6000, "
                       "7 P6 5000, 8 P7 4000, 9 P8 3000, 10 P9 2000");
    EXPECT_EQ(Saved(), "(none)") << "written only when the screen is left";
    screen.Deinit();
    EXPECT_EQ(screen.newScore, 0.0);
    EXPECT_EQ(W("HighScores"), nullptr);
    std::string saved = Saved();
    EXPECT_NE(saved.find("\n   \"HighScores\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"Abcdefgh\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("P10"), std::string::npos) << saved;

    // From now on the saved table is read; visits without a new entry write nothing, twice.
    for (int visit = 0; visit < 2; visit++)
    {
        Enter(0);
        EXPECT_EQ(W("NameEnter"), nullptr);
        EXPECT_EQ(Shown(), "1 P1 10000, 2 P2 9000, 3 P3 8000, 4 P4 7000, 5 P5 6000, 6 Abcdefgh 6000, "
                           "7 P6 5000, 8 P7 4000, 9 P8 3000, 10 P9 2000");
        SavedWrite(saved + "\n");
        screen.Deinit();
        EXPECT_EQ(Saved(), saved + "\n");
    }
}

TEST_F(HighScoresScreenTest, WhereANewScoreGoes)
{
    const struct
    {
        double score;
        int index;
    } cases[] = {{10001, 0}, {10000, 1}, {9999.5, 1}, {1001, 9}, {1000, -1}, {5, -1}};
    for (const auto& c : cases)
    {
        Enter(c.score);
        EXPECT_EQ(screen.insertIndex, c.index) << c.score;
        EXPECT_EQ(W("NameEnter") != nullptr, c.index >= 0) << c.score;
        if (c.index >= 0)
        {
            NameGive("Zed");
            EXPECT_EQ(As<TableWidget>("HighScores.MenuPanel.HighScoreTable")->RowCountGet(), 10);
            EXPECT_STREQ(screen.names[c.index], "Zed");
            EXPECT_EQ(screen.scores[c.index], c.score);
            EXPECT_EQ(screen.scores[9], c.index == 9 ? c.score : 2000);
        }
        else
        {
            EXPECT_EQ(Shown().substr(0, 12), "1 P1 10000, ");
        }
        // Leaving after a change saves; put the defaults back for the next case.
        screen.Deinit();
        EXPECT_EQ(Saved() != "(none)", c.index >= 0) << c.score;
        remove((saveRoot.PathGet() + "HighScores.json").c_str());
    }
}

TEST_F(HighScoresScreenTest, EntriesWithoutDataAreSkippedButKeepTheirRankAndPlace)
{
    SavedWrite(Document(
        {{"500", "Ann"}, {"400", "Bob"}, {"300", nullptr}, {"200", "Dee"}, {"0", "Eve"}, {"100", "Flo"}}));
    Enter(0);
    EXPECT_EQ(W("NameEnter"), nullptr);
    EXPECT_EQ(Shown(), "1 Ann 500, 2 Bob 400, 4 Dee 200, 6 Flo 100");
    EXPECT_EQ(WarningsTake(), "High score list is missing data for high score 2\n"
                              "High score list is missing data for high score 4\n");
    screen.Deinit();
    EXPECT_EQ(Saved().find("Gus"), std::string::npos);

    Enter(250);
    NameGive("Gus");
    EXPECT_EQ(Shown(), "1 Ann 500, 2 Bob 400, 4 Gus 250, 5 Dee 200");
    EXPECT_EQ(WarningsTake(), "High score list is missing data for high score 2\n"
                              "High score list is missing data for high score 5\n");
    screen.Deinit();
    // The nameless and zero entries stay in their places in the file; "Flo" dropped out.
    Enter(0);
    EXPECT_EQ(screen.scores.SizeGet(), 6);
    EXPECT_EQ(screen.names[2], nullptr);
    EXPECT_EQ(screen.scores[2], 300);
    EXPECT_STREQ(screen.names[5], "Eve");
    screen.Deinit();
    WarningsTake();
}

TEST_F(HighScoresScreenTest, LongNamesAreShownInFullAndSavedCutAtAWholeCharacter)
{
    // In both names a two-byte character straddles the eighth byte.
    SavedWrite(Document({{"300", "\xC3\x85ngstr\xC3\xB6m"}, {"200", "abcdefg\xC3\x85"}, {"100", "Cy"}}));
    Enter(150);
    NameGive("Dot");
    EXPECT_EQ(Shown(), "1 \xC3\x85ngstr\xC3\xB6m 300, 2 abcdefg\xC3\x85 200, 3 Dot 150");
    screen.Deinit();
    std::string saved = Saved();
    EXPECT_NE(saved.find("\"\xC3\x85ngstr\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"abcdefg\""), std::string::npos) << saved;
    EXPECT_EQ(WarningsTake(), "");
}

TEST_F(HighScoresScreenTest, ScoresOfTenDigitsHaveNoText)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{0, "0"},       {12.7, "12"},          {999999999, "999999999"},
                 {1e9, nullptr}, {1234567890, nullptr}, {-1, nullptr}};
    for (const auto& c : cases)
    {
        char* text = HighScoresScreen::HighScoreTextFormat(c.value, HEAP_DEFAULT);
        EXPECT_STREQ(text, c.text) << c.value;
        StringDelete(text);
    }
    // Such a score is kept exactly in the file.
    Enter(1234567890);
    NameGive("Max");
    EXPECT_EQ(Shown().substr(0, 12), "1 Max -, 2 P");
    screen.Deinit();
    Enter(0);
    EXPECT_EQ(screen.scores[0], 1234567890.0);
    screen.Deinit();
}

TEST_F(HighScoresScreenTest, WithoutASaveFolderNothingIsWritten)
{
    // The save folder cannot be made under a file: its set-up says so, naming it, and the save
    // adds nothing.
    std::ofstream(saveRoot.PathGet() + "file") << "x";
    const std::string wanted = saveRoot.PathGet() + "file/data";
    FileManagerStdio unmade;
    ASSERT_FALSE(FileManagerStdio::PersistenceFileManagerInit(&unmade, wanted.c_str(), "Developer", "Game"));
    ASSERT_EQ(theFilesPersistence, nullptr);
    EXPECT_EQ(WarningsTake(),
              "FileManagerStdio::PersistenceFileManagerInit -- Failed to create the grandparent of "
              "the game's persistence folder: \"" +
                  wanted + "\" (Not a directory); nothing is saved\n");
    Enter(9500);
    NameGive("Ida");
    screen.Deinit();
    EXPECT_EQ(Saved(), "(none)");
    EXPECT_EQ(WarningsTake(), "");
    // Neither document, or a default that is no table: an empty table, nothing to beat, and the
    // default named.
    const std::pair<const char*, const char*> defaults[] = {
        {nullptr, "are missing; the table is empty"},
        {"[1, 2]", "are not a table of scores; what it holds is shown"},
        {"{\"HighScores\": 3}", "are not a table of scores; what it holds is shown"},
        {"{}", "are not a table of scores; what it holds is shown"},
    };
    for (const auto& fault : defaults)
    {
        SCOPED_TRACE(fault.second);
        FileRemove("Scripts/HighScoresDefault.json");
        if (fault.first)
        {
            FileWrite("Scripts/HighScoresDefault.json", fault.first);
        }
        Enter(100);
        EXPECT_EQ(W("NameEnter"), nullptr);
        EXPECT_EQ(Shown(), "");
        screen.Deinit();
        EXPECT_EQ(WarningsTake(),
                  std::string("HighScoresScreen -- the default high scores \"Scripts/HighScoresDefault\" ") +
                      fault.second + "\n");
    }
}

// A key-down as the window system gives it, a new press or the key's auto-repeat, with the
// character it types: on the key-down itself for Return and Backspace, else in a text event after it.
void KeyDown(int key, unsigned character, bool repeat)
{
    const bool own = character == 13 || character == 127;
    KeyboardEvent down;
    down.type = KeyboardEvent::KEY_DOWN;
    down.keyCode = static_cast<unsigned>(key);
    down.repeat = repeat;
    down.characters = own ? &character : nullptr;
    down.characterCount = own ? 1 : 0;
    KeyboardManager::instance.KeyboardEventNotify(down);
    if (!own)
    {
        KeyboardEvent text;
        text.type = KeyboardEvent::TEXT;
        text.characters = &character;
        text.characterCount = 1;
        KeyboardManager::instance.KeyboardEventNotify(text);
    }
}

void KeyUp(int key)
{
    KeyboardEvent up;
    up.type = KeyboardEvent::KEY_UP;
    up.keyCode = static_cast<unsigned>(key);
    KeyboardManager::instance.KeyboardEventNotify(up);
}

TEST_F(HighScoresScreenTest, AKeyHeldAsTheGameEndsTypesNothingIntoTheName)
{
    const struct
    {
        const char* key;
        unsigned character;
        // "Ida" typed while the key repeats, then the key pressed once more.
        const char* name;
    } cases[] = {{"Z", 'z', "Idaz"}, {"SPACE", ' ', "Ida "}, {"BACKSPACE", 127, "Id"}, {"ENTER", 13, "Ida"}};
    // The keyboard takes events only while the screen has the focus.
    const int focusCount = Screen::instance.osFocusCount;
    Screen::instance.osFocusCount = 1;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        KeyboardManager::instance.Init();
        const int held = KeyboardCommon::KeyCodeGet(c.key);
        // Pressed in play; the game ends and hands over to the name entry while it is held.
        KeyDown(held, c.character, false);
        Frame();
        Enter(9500);
        ASSERT_NE(screen.nameEntry, nullptr);
        const struct
        {
            const char* key;
            unsigned character;
        } letters[] = {{"I", 'I'}, {"D", 'd'}, {"A", 'a'}};
        for (const auto& letter : letters)
        {
            KeyDown(held, c.character, true);
            KeyDown(KeyboardCommon::KeyCodeGet(letter.key), letter.character, false);
            KeyUp(KeyboardCommon::KeyCodeGet(letter.key));
            KeyDown(held, c.character, true);
            Frame();
        }
        KeyUp(held);
        Frame();
        KeyDown(held, c.character, false);
        KeyUp(held);
        Frame();
        EXPECT_STREQ(screen.nameEntry->TextGet(), c.name);
        screen.Deinit();
    }
    Screen::instance.osFocusCount = focusCount;
}

TEST_F(HighScoresScreenTest, AQuitDuringNameEntryRemovesBothLayers)
{
    Enter(9500);
    ASSERT_NE(W("NameEnter"), nullptr);
    screen.Deinit();
    EXPECT_EQ(W("NameEnter"), nullptr);
    EXPECT_EQ(W("HighScores"), nullptr);
    EXPECT_EQ(Saved(), "(none)");
}

TEST_F(HighScoresScreenTest, ADamagedFileIsKeptAsBadAndTheDefaultsAreShown)
{
    const char* const damaged[] = {
        "{\"HighScores\": [{\"Score\": 5, \"Name\": \"A\"}",
        "{\"HighScores\": [{\"Score\": \"many\", \"Name\": \"A\"}]}",
        "{\"HighScores\": 7}",
        "[1, 2]",
        // Ill-formed UTF-8 (an overlong NUL) in a name, refused by the engine's reader.
        "{\"HighScores\": [{\"Score\": 5, \"Name\": \"\xC0\x80\"}]}",
    };
    for (const char* text : damaged)
    {
        SavedWrite(text);
        Enter(9500);
        EXPECT_EQ(WarningsTake(), "High score file \"HighScores.json\" is damaged; the default high scores "
                                  "are shown and the file is kept as \"HighScores.json.bad\"\n")
            << text;
        EXPECT_EQ(Saved("HighScores.json.bad"), text);
        EXPECT_EQ(Saved(), "(none)");
        NameGive("New");
        EXPECT_EQ(Shown().substr(0, 30), "1 P1 10000, 2 New 9500, 3 P2 9");
        screen.Deinit();
        EXPECT_NE(Saved().find("\"New\""), std::string::npos);
        EXPECT_EQ(Saved("HighScores.json.bad"), text);
    }
}

// A saved document without "HighScores" is an empty list, not a damaged file: nothing to beat,
// nothing said, and the file kept as it is.
TEST_F(HighScoresScreenTest, ASavedFileWithoutATableIsAnEmptyListKept)
{
    SavedWrite("{}");
    Enter(9500);
    EXPECT_EQ(W("NameEnter"), nullptr);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(WarningsTake(), "");
    screen.Deinit();
    EXPECT_EQ(Saved(), "{}");
    EXPECT_EQ(Saved("HighScores.json.bad"), "(none)");
}

// The saved file is read by the engine's reader's rules: a file it reads is shown and kept as
// it is, whatever the reader skips around the document.
TEST_F(HighScoresScreenTest, ASavedFileTheEngineReadsIsShownAndKept)
{
    const std::string document = Document({{"300", "Ann"}, {"200", "Bob"}});
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" + document},
        {"comments", "/* saved */\n" + document + " // end"},
        {"form feed and vertical tab between tokens", "\f" + document + "\v\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        SavedWrite(c.text);
        Enter(0);
        EXPECT_EQ(Shown(), "1 Ann 300, 2 Bob 200");
        EXPECT_EQ(WarningsTake(), "");
        screen.Deinit();
        EXPECT_EQ(Saved(), c.text);
        EXPECT_EQ(Saved("HighScores.json.bad"), "(none)");
    }
}
} // namespace
