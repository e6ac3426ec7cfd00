// The text of an alert box: the developer's prefix taken off the message, the lead kept, lines
// wrapped at blanks to the columns and rows given, cut with a mark when too long.
#include "AlertText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;

namespace
{
std::string Formatted(const std::string& text, int columns, int rows = 40, size_t bufferSize = 4096)
{
    std::vector<char> buffer(bufferSize, '#');
    AlertText::Format(text.c_str(), columns, rows, buffer.data(), buffer.size());
    return buffer.data();
}

// Characters of UTF-8 text (bytes that do not continue a character).
size_t CharacterCount(const std::string& text)
{
    size_t count = 0;
    for (unsigned char c : text)
    {
        count += (c & 0xC0) != 0x80;
    }
    return count;
}

TEST(AlertTextTest, TheReportersPrefixIsTakenOff)
{
    const struct
    {
        const char* message;
        const char* sentence;
    } cases[] = {
        {"FileManagerStdio::PersistenceFileManagerInit -- Failed to create", "Failed to create"},
        {"FileManagerStdio -- Nothing is saved\n", "Nothing is saved\n"},
        {"Class_2::Op -- a -- b", "a -- b"},
        // Not a prefix: words with blanks, a leading digit or blank, no blank before or after "--".
        {"High score list is missing data -- 3", "High score list is missing data -- 3"},
        {"SliderWidget Music -- Value 7", "SliderWidget Music -- Value 7"},
        {"9Lives -- x", "9Lives -- x"},
        {" Screen -- x", " Screen -- x"},
        {"Screen --x", "Screen --x"},
        {"Screen-- x", "Screen-- x"},
        {" -- x", " -- x"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_STREQ(AlertText::SentenceGet(c.message), c.sentence) << c.message;
    }
    EXPECT_EQ(AlertText::SentenceGet(nullptr), nullptr);
}

TEST(AlertTextTest, TextIsWrappedAtBlanksKeepingTheLeadAndTheLines)
{
    const struct
    {
        const char* text;
        int columns;
        const char* shown;
    } cases[] = {
        {"Warning -- Screen -- one two three four five", 20, "Warning -- one two\nthree four five"},
        {"Error -- QuibVsnprintf -- truncation\n   bufferSize: 2048\n\n", 20,
         "Error -- truncation\n   bufferSize: 2048"},
        // Blanks between words become one; a blank line stays.
        {"A::B -- wide    apart\n\nnext", 20, "wide apart\n\nnext"},
        // A word longer than a line is cut; the next word goes on after it.
        {"Warning -- /a/very/long/path/without/any/blank end", 20,
         "Warning --\n/a/very/long/path/wi\nthout/any/blank end"},
        // Columns below the minimum count as the minimum.
        {"aaaa bbbb cccc dddd eeee", 3, "aaaa bbbb cccc dddd\neeee"},
        // Characters, not bytes, fill a line; none is split.
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         " \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9",
         20,
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         " \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"", 20, ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Formatted(c.text, c.columns), c.shown) << c.text;
    }
    char untouched = '#';
    AlertText::Format("text", 20, 10, &untouched, 0);
    EXPECT_EQ(untouched, '#');
    EXPECT_EQ(Formatted(std::string(), 20), "");
    char buffer[8] = "xxxxxxx";
    AlertText::Format(nullptr, 20, 10, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "");
}

TEST(AlertTextTest, ALongReportFitsTheBoxAndEndsInTheCutMark)
{
    // A report of 2,047 bytes with a long path, as the save folder's.
    std::string message = "Warning -- FileManagerStdio::PersistenceFileManagerInit -- Failed to create the "
                          "grandparent of the game's persistence folder: \"/home/player";
    while (message.size() < 2047 + 11)
    {
        message += "/folder" + std::to_string(message.size());
    }
    message += "\"";
    for (int rows : {6, 40})
    {
        const std::string shown = Formatted(message, 60, rows);
        const std::vector<std::string> lines = TestSupport::LinesGet(shown);
        EXPECT_EQ(shown.rfind("Warning -- Failed to create the grandparent of the game's\n", 0), 0u) << shown;
        EXPECT_LE(lines.size(), static_cast<size_t>(rows));
        for (const std::string& line : lines)
        {
            EXPECT_LE(CharacterCount(line), 60u) << line;
        }
        // Nothing is lost but what the rows cannot take.
        const bool cut = rows == 6;
        EXPECT_EQ(shown.size() > 3 && shown.compare(shown.size() - 3, 3, AlertText::CUT_MARK) == 0, cut);
        if (!cut)
        {
            std::string joined;
            for (const std::string& line : lines)
            {
                joined += line;
            }
            EXPECT_EQ(joined.substr(joined.find("/home")), message.substr(message.find("/home")));
        }
    }
    // A buffer too small for the text ends in the mark within it.
    const std::string small = Formatted(message, 60, 40, 16);
    EXPECT_EQ(small, "Warning -- F...");
}
} // namespace
