// A whole number a data file gives reads as the conversion gives it; one that reads as another
// number is named once, with the file, its path, the number written and the number read, and the
// same line once a run; a wait the game would never see end is named with the time it holds.
#include "WholeNumber.h"

#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// Load puts text into an in-memory file manager and parses it from there, so a test picks the file
// name that a warning must show. The recorder holds the lines logged, and the tests empty it just
// before the reads they check.
class WholeNumberTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        log.Start();
    }
    void TearDown() override
    {
        log.Stop();
        for (JSONValue* document : documents)
        {
            // A document is de-initialised before it is deleted. The list must hold just what the
            // fixture still owns, or a document would be released twice.
            document->Deinit();
            delete document;
        }
    }
    // text read as the document name (".json" is added), released at the end of the test.
    JSONValue* Load(const std::string& name, const std::string& text)
    {
        // A name used again replaces the earlier text, while documents already loaded under it
        // stay alive until TearDown. The loops and the repeated loads below use both.
        files.files[name + ".json"] = text;
        JSONParser parser;
        JSONValue* document = parser.Load(name.c_str(), &files, HEAP_DEFAULT, HEAP_TEMP);
        // An ASSERT macro returns without a value and cannot stand in a function that returns a
        // pointer, so the callers assert the result themselves.
        EXPECT_NE(document, nullptr) << text;
        if (document)
        {
            documents.push_back(document);
        }
        return document;
    }

    TestSupport::MemoryFileManager files;
    TestSupport::LogRecorder log;
    std::vector<JSONValue*> documents;
};

TEST_F(WholeNumberTest, ANumberReadsAsItConvertsAndOneThatReadsAsAnotherIsNamed)
{
    struct Case
    {
        // Raw JSON, put into the document as it stands: a string case needs quotes of its own.
        const char* written;
        bool isUnsigned;
        // Wide enough for the whole range of both int and unsigned, so one field serves both
        // readers.
        long long read;
        const char* warning; // null: silent
    };
    // Out of range, the low 32 bits remain: 4294967297 is 2^32 + 1 and gives 1, and -1 gives 2^32
    // - 1. 9007199254740993 is 2^53 + 1, which a double rounds to 2^53, whose low 32 bits are 0;
    // the warning still shows the number as written. A string or a boolean is converted without a
    // word.
    const Case cases[] = {
        {"4294967297", true, 1, "is 4294967297, not a whole number from 0 to 4294967295: it reads as 1"},
        {"-1", true, 4294967295LL, "is -1, not a whole number from 0 to 4294967295: it reads as 4294967295"},
        {"1e19", true, 0, "is 1e+19, not a whole number from 0 to 4294967295: it reads as 0"},
        {"9007199254740993", true, 0,
         "is 9007199254740993, not a whole number from 0 to 4294967295: it reads as 0"},
        {"0.5", false, 0, "is 0.5, not a whole number from -2147483648 to 2147483647: it reads as 0"},
        {"2147483648", false, -2147483648LL,
         "is 2147483648, not a whole number from -2147483648 to 2147483647: it reads as -2147483648"},
        {"4294967295", true, 4294967295LL, nullptr},
        {"-2147483648", false, -2147483648LL, nullptr},
        {"2147483647", false, 2147483647, nullptr},
        {"\"12\"", false, 0, nullptr},
        {"true", true, 1, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.written);
        // The value sits in the second element, so the path in the warning has to carry an array
        // index, Lane/1/Speed.
        JSONValue* document =
            Load("Levels/Lanes", std::string(R"({"Lane": [{"Speed": 1}, {"Speed": )") + c.written + "}]}");
        ASSERT_NE(document, nullptr);
        JSONValue* speed = document->Get("Lane")->Get(1)->Get("Speed");
        log.Clear();
        // Without the cast, an int and an unsigned would meet as unsigned, and -2147483648 would
        // come out as 2147483648.
        const long long read = c.isUnsigned
                                   ? static_cast<long long>(WholeNumber::UnsignedRead(speed, "Speed"))
                                   : WholeNumber::IntRead(speed, "Speed");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        // The direct conversion is deprecated, so the warning is switched off around this one
        // comparison. It ties the reader to the conversion, and the next check ties both to the
        // table.
        EXPECT_EQ(read, c.isUnsigned ? static_cast<long long>(static_cast<unsigned>(*speed))
                                     : static_cast<long long>(static_cast<int>(*speed)))
            << "the conversion's own number";
#pragma GCC diagnostic pop
        EXPECT_EQ(read, c.read);
        const std::string expected =
            c.warning ? std::string("Levels/Lanes.json: Lane/1/Speed ") + c.warning : "";
        EXPECT_NE(log.Get().find(expected), std::string::npos) << log.Get();
        // Decides the silent cases: with a null warning, any logged line fails.
        EXPECT_EQ(log.Get().empty(), c.warning == nullptr) << log.Get();
    }
}

TEST_F(WholeNumberTest, EachValueIsNamedOnceForEachFaultAndAMergedValueKeepsItsFile)
{
    JSONValue* level = Load("Vorn/Def", R"({"Name": "Def"})");
    JSONValue* child = Load("Vorn/Child", R"({"Moves": [{"Delay": -2}]})");
    ASSERT_TRUE(level && child);
    level->Merge(child);
    // The child was loaded last, so this takes it off the list and leaves the level: once merged,
    // it is no longer the fixture's to release.
    documents.pop_back();
    JSONValue* delay = level->Get("Moves")->Get(0)->Get("Delay");
    log.Clear();
    // Three rounds must give the same results but just two lines, one for each fault. The wait
    // check goes on returning false after its line has been logged.
    for (int i = 0; i < 3; ++i)
    {
        // -2 wraps to 2^32 - 2.
        EXPECT_EQ(WholeNumber::UnsignedRead(delay, "Delay"), 4294967294u);
        EXPECT_FALSE(WholeNumber::WaitEndsCheck(delay, "Delay", 4294967294.0, "the level"));
    }
    EXPECT_EQ(log.Get(),
              "Vorn/Child.json: Moves/0/Delay is -2, not a whole number from 0 to 4294967295: it "
              "reads as 4294967294\n"
              "Vorn/Child.json: Moves/0/Delay lasts 4294967294 ms (49.7 days): the level waits for "
              "it to end\n");
    // A value made in code has no file: the key given names it.
    JSONValue made;
    made.Set(0.25);
    log.Clear();
    EXPECT_EQ(WholeNumber::IntRead(&made, "Count"), 0);
    EXPECT_EQ(log.Get(), "a document built in code: Count is 0.25, not a whole number from -2147483648 to "
                         "2147483647: it reads as 0\n");
}

TEST_F(WholeNumberTest, AWaitIsNamedFromTheLongestATimerCounts)
{
    struct Case
    {
        double milliseconds;
        const char* warning; // null: silent
    };
    // The limit itself, 2147483647, is already named; one millisecond less is silent. Days are cut
    // to one decimal, not rounded: 2147483647 / 86400000 is 24.855, shown as 24.8.
    const Case cases[] = {
        {2147483646.0, nullptr},
        {2147483647.0,
         "Screens/Menu.json: Enter/Duration lasts 2147483647 ms (24.8 days): the screen waits for "
         "it to end\n"},
        {4294967295.0,
         "Screens/Menu.json: Enter/Duration lasts 4294967295 ms (49.7 days): the screen waits for "
         "it to end\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.milliseconds);
        JSONValue* document = Load("Screens/Menu", R"({"Enter": {"Duration": 1}})");
        ASSERT_NE(document, nullptr);
        log.Clear();
        // The time judged is the argument, not the 1 in the document: the value supplies the file
        // and path for the line.
        EXPECT_EQ(WholeNumber::WaitEndsCheck(document->Get("Enter")->Get("Duration"), "Duration",
                                             c.milliseconds, "the screen"),
                  c.warning == nullptr);
        EXPECT_EQ(log.Get(), c.warning ? c.warning : "");
    }
}
} // namespace

TEST_F(WholeNumberTest, ADocumentReadAgainRepeatsNoLineUntilANewLog)
{
    // The next level's copy of a shared file, a menu shown again: the same value gives the same
    // line, which is named once a run; another value of the copy, and a new log, name theirs.
    const std::string text = R"({"Moves": [{"Delay": -2}, {"Delay": 0.5}]})";
    const std::string first = "Vorn/Def.json: Moves/0/Delay is -2, not a whole number from 0 to 4294967295: "
                              "it reads as 4294967294\n";
    const std::string second =
        "Vorn/Def.json: Moves/1/Delay is 0.5, not a whole number from 0 to 4294967295: it reads as 0\n";
    log.Clear();
    JSONValue* level1 = Load("Vorn/Def", text);
    ASSERT_NE(level1, nullptr);
    WholeNumber::UnsignedRead(level1->Get("Moves")->Get(0)->Get("Delay"), "Delay");
    EXPECT_EQ(log.Take(), first);
    JSONValue* level2 = Load("Vorn/Def", text);
    ASSERT_NE(level2, nullptr);
    // The first copy is still loaded, so this is another object with the same file, path and
    // number. Silence here shows that lines are matched by what they say, not by the value's
    // address.
    WholeNumber::UnsignedRead(level2->Get("Moves")->Get(0)->Get("Delay"), "Delay");
    WholeNumber::UnsignedRead(level2->Get("Moves")->Get(1)->Get("Delay"), "Delay");
    EXPECT_EQ(log.Take(), second);
    // Starting the log anew lets a line be named again; taking its text, as above, does not.
    log.Start();
    JSONValue* again = Load("Vorn/Def", text);
    ASSERT_NE(again, nullptr);
    WholeNumber::UnsignedRead(again->Get("Moves")->Get(0)->Get("Delay"), "Delay");
    EXPECT_EQ(log.Take(), first);
}

TEST_F(WholeNumberTest, AReaderOfItsOwnReadsAsItSaysAndNamesWhatItReadsAsAnother)
{
    // The float readers (a widget's, a particle emitter's) and a whole number with a range of its
    // own (a default volume, played from 0 to 100).
    struct Case
    {
        const char* written;
        std::function<long long(const JSONValue*)> read;
        long long expected;
        const char* warning; // null: silent
    };
    // The value goes through a float and is then held to the range instead of wrapping: 4294967297
    // gives 2147483647 here, where the plain conversion gives 1.
    const auto intFloat = [](const JSONValue* v)
    { return WholeNumber::IntSaturatedRead(v, "N", static_cast<float>(*v)); };
    const auto unsignedFloat = [](const JSONValue* v)
    { return static_cast<long long>(WholeNumber::UnsignedSaturatedRead(v, "N", static_cast<float>(*v))); };
    const auto volume = [](const JSONValue* v)
    {
        // The function given supplies the "plays at" number of the warning; the result is the
        // number before it, so 150 comes back as 150 and the caller still has to limit it.
        return WholeNumber::IntRangeRead(
            v, "N", 0, 100, [](int read) { return read < 0 ? 0 : (read > 100 ? 100 : read); }, "plays at");
    };
    // The range is checked on the number written: 4294967297 converts to 1, which lies within 0 to
    // 100, and is named all the same. Unlike the plain readers, the volume reader also names a
    // string. The warned cases differ in text, so the once-a-run rule cannot silence a later one.
    const Case cases[] = {
        {"0.5", intFloat, 0, "is 0.5, not a whole number from -2147483648 to 2147483647: it reads as 0"},
        {"4294967297", intFloat, 2147483647,
         "is 4294967297, not a whole number from -2147483648 to 2147483647: it reads as 2147483647"},
        // Through the float: the next float below, named as read.
        {"16777217", intFloat, 16777216,
         "is 16777217, not a whole number from -2147483648 to 2147483647: it reads as 16777216"},
        {"-1", intFloat, -1, nullptr},
        {"-1", unsignedFloat, 0, "is -1, not a whole number from 0 to 4294967295: it reads as 0"},
        {"1e10", unsignedFloat, 4294967295LL,
         "is 10000000000, not a whole number from 0 to 4294967295: it reads as 4294967295"},
        {"250", unsignedFloat, 250, nullptr},
        {"70", volume, 70, nullptr},
        {"150", volume, 150, "is 150, not a whole number from 0 to 100: it reads as 150 and plays at 100"},
        {"4294967297", volume, 1,
         "is 4294967297, not a whole number from 0 to 100: it reads as 1 and plays at 1"},
        {"0.5", volume, 0, "is 0.5, not a whole number from 0 to 100: it reads as 0 and plays at 0"},
        {"\"loud\"", volume, 0, "is not a number: it reads as 0 and plays at 0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.written);
        JSONValue* document = Load("Menu", std::string(R"({"Box": {"N": )") + c.written + "}}");
        ASSERT_NE(document, nullptr);
        log.Clear();
        EXPECT_EQ(c.read(document->Get("Box")->Get("N")), c.expected);
        // The whole log is compared, so a second line or a missing line end fails too.
        EXPECT_EQ(log.Take(), c.warning ? std::string("Menu.json: Box/N ") + c.warning + "\n" : "");
    }
}
