/*
 * Follows messages to their two outlets, Log.txt in the save folder and the alert box, with a
 * memory folder and a recorder in their place. DebugInit starts a run and empties the log if a
 * save folder is set; otherwise the first warning that finds a folder opens it. DebugDeinit ends
 * the run, after which nothing is logged until the next DebugInit. This state and
 * theFilesPersistence are global, so the fixture resets them around each test.
 */
#include "Debug.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace Velmora;

namespace
{
class DebugTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears the state a previous test left: no log open, and one may be opened again.
        DebugDeinit();
        theFilesPersistence = nullptr;
        // No folder is set yet, so this opens no log. Tests that want one open from the start call
        // DebugInit again.
        DebugInit();
        theFilesPersistence = &saveFolder;
    }
    void TearDown() override
    {
        // The log is closed while its folder still exists and is still set; the fixture's members
        // are destroyed only after TearDown.
        DebugDeinit();
        theFilesPersistence = nullptr;
    }
    TestSupport::MemoryFileManager saveFolder;
};

TEST_F(DebugTest, DeveloperOutputIsNeitherShownNorLogged)
{
    TestSupport::AlertRecorder recorder;
    DebugInit();
    DebugPrintf("hello %d\n", 1);
    DebugPrintLinef("x");
    DebugPutChar('c');
    EXPECT_EQ(saveFolder.files["Log.txt"], "");
    EXPECT_TRUE(recorder.alerts.empty());
}

// The alert carries the "Warning -- " lead, while the log holds the bare text.
TEST_F(DebugTest, OnlyTheFirstWarningIsAlertedAndAllAreLogged)
{
    TestSupport::AlertRecorder recorder;
    saveFolder.files["Log.txt"] = "previous run\n";
    DebugInit();
    EXPECT_EQ(saveFolder.files["Log.txt"], "");
    WarningPrintf("first %d\n", 1);
    WarningPrintf("second\n");
    EXPECT_EQ(saveFolder.files["Log.txt"], "first 1\nsecond\n");
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(recorder.alerts[0], "Warning -- first 1\n");
}

// WarningAlertPrintf is shown even though "first" has already used up the one alert of plain
// warnings; "third" is only logged.
TEST_F(DebugTest, AnAlertWarningIsShownAfterOthersAndCountsAsTheFirst)
{
    {
        TestSupport::AlertRecorder recorder;
        DebugInit();
        WarningPrintf("first\n");
        WarningAlertPrintf("save %d\n", 2);
        WarningPrintf("third\n");
        EXPECT_EQ(saveFolder.files["Log.txt"], "first\nsave 2\nthird\n");
        EXPECT_EQ(recorder.alerts, (std::vector<std::string>{"Warning -- first\n", "Warning -- save 2\n"}));
    }
    TestSupport::AlertRecorder recorder;
    WarningAlertPrintf("save\n");
    WarningPrintf("later\n");
    EXPECT_EQ(recorder.alerts, std::vector<std::string>{"Warning -- save\n"});
}

// The formatted words are compared, not the formats: "a %d\n" with 1 equals "a 1\n", so the second
// call is dropped. WarningPrintf is not held back by this memory, which gives the second line in
// the log.
TEST_F(DebugTest, OnceWarningsAreGivenOnceARunByTheirWords)
{
    TestSupport::AlertRecorder recorder;
    DebugInit();
    WarningOncePrintf("a %d\n", 1);
    WarningOncePrintf("a 1\n");
    WarningPrintf("a 1\n");
    EXPECT_EQ(saveFolder.files["Log.txt"], "a 1\na 1\n");
    // A new run gives them again.
    DebugDeinit();
    DebugInit();
    WarningOncePrintf("a 1\n");
    EXPECT_EQ(saveFolder.files["Log.txt"], "a 1\n");
}

// A warning is remembered by subject and words together. That is why "truncated file" is dropped
// on the second load of Pics/A but given again for Pics/B.
TEST_F(DebugTest, AScopesWarningsAreGivenOnceARunForItsSubject)
{
    // A file loaded again warns of nothing new, its lines that name no file included; another
    // file's, and warnings outside a scope, are given each time; a new run gives them again.
    TestSupport::AlertRecorder recorder;
    DebugInit();
    auto load = [](const char* subject)
    {
        WarningOnceScope once(subject);
        WarningPrintf("truncated file\n");
        WarningPrintf("unable to load \"%s\"\n", subject ? subject : "?");
        // A scope without a subject keeps the one around it.
        WarningOnceScope none(nullptr);
        // Were the outer subject lost here, this line would be logged again on the second load of
        // Pics/A.
        WarningPrintf("unreadable\n");
    };
    load("Pics/A");
    load("Pics/A");
    load("Pics/B");
    WarningPrintf("outside\n");
    WarningPrintf("outside\n");
    {
        // Alert warnings pass through a scope unfiltered, so both saves are logged although
        // subject and words are the same.
        WarningOnceScope once("Pics/A");
        WarningAlertPrintf("save\n");
        WarningAlertPrintf("save\n");
    }
    EXPECT_EQ(saveFolder.files["Log.txt"], "truncated file\nunable to load \"Pics/A\"\nunreadable\n"
                                           "truncated file\nunable to load \"Pics/B\"\nunreadable\n"
                                           "outside\noutside\nsave\nsave\n");
    DebugDeinit();
    DebugInit();
    load("Pics/A");
    EXPECT_EQ(saveFolder.files["Log.txt"], "truncated file\nunable to load \"Pics/A\"\nunreadable\n");
}

TEST_F(DebugTest, WarningBeforeTheSaveFolderIsAlertedButNotLogged)
{
    TestSupport::AlertRecorder recorder;
    theFilesPersistence = nullptr;
    WarningPrintf("early\n");
    theFilesPersistence = &saveFolder;
    EXPECT_EQ(recorder.alerts.size(), 1u);
    // The entry is counted, not read with [], which would create it.
    EXPECT_EQ(saveFolder.files.count("Log.txt"), 0u);
    WarningPrintf("later\n");
    EXPECT_EQ(saveFolder.files["Log.txt"], "later\n");
}

// DebugInit is not called here, since it would open the log before the failure is switched on. The
// message that met the failure is not written later.
TEST_F(DebugTest, FailedOpeningIsRetried)
{
    TestSupport::AlertRecorder recorder;
    saveFolder.failOpen = true;
    WarningPrintf("lost\n");
    saveFolder.failOpen = false;
    WarningPrintf("kept\n");
    EXPECT_EQ(saveFolder.files["Log.txt"], "kept\n");
}

// The buffer of 2048 bytes holds 2047 characters and the terminator. The truncation warning arises
// while the text is being formatted, so it is logged before the text and takes the single alert.
TEST_F(DebugTest, LongMessageIsCutAfterTheTruncationWarning)
{
    TestSupport::AlertRecorder recorder;
    DebugInit();
    std::string text(3000, 'a');
    WarningPrintf("%s", text.c_str());
    const std::string log = saveFolder.files["Log.txt"];
    const std::string warning =
        "QuibVsnprintf -- truncation or error occurred\n   bufferSize: 2048\n   format: %s\n";
    ASSERT_EQ(log.substr(0, warning.size()), warning);
    EXPECT_TRUE(log.substr(warning.size()) == std::string(2047, 'a'));
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(recorder.alerts[0], "Warning -- " + warning);
}

// The truncation warning quotes the format, which is itself too long here, so warning about that
// warning could go on without end. Two messages of at most 2047 bytes make 4094 and stay under the
// limit; a third full one would not.
TEST_F(DebugTest, LongFormatDoesNotRecurse)
{
    TestSupport::AlertRecorder recorder;
    DebugInit();
    std::string format(3000, 'f');
    WarningPrintf(format.c_str(), 0);
    const std::string log = saveFolder.files["Log.txt"];
    EXPECT_NE(log.find("QuibVsnprintf -- truncation"), std::string::npos);
    EXPECT_LT(log.size(), 5000u);
}

// Opening a log empties it, so a late message that reopened it would wipe out "kept". Only
// DebugInit allows a new opening.
TEST_F(DebugTest, MessageAfterDeinitDoesNotEmptyTheLog)
{
    TestSupport::AlertRecorder recorder;
    DebugInit();
    WarningPrintf("kept\n");
    DebugDeinit();
    WarningPrintf("late\n");
    EXPECT_EQ(saveFolder.files["Log.txt"], "kept\n");
    DebugInit();
    EXPECT_EQ(saveFolder.files["Log.txt"], "");
}

TEST_F(DebugTest, MessageIsCutOnAWholeCharacter)
{
    TestSupport::AlertRecorder recorder;
    DebugInit();
    // 2046 ASCII bytes then a two-byte character that no longer fits.
    std::string text(2046, 'b');
    text += "\xC3\xA9";
    WarningPrintf("%s", text.c_str());
    const std::string log = saveFolder.files["Log.txt"];
    // The newline that ends the truncation warning comes first, so exactly 2046 letters must
    // follow it. A cut by bytes would leave a lone \xC3 as byte 2047.
    const std::string expected = "\n" + std::string(2046, 'b');
    EXPECT_TRUE(log.size() > expected.size() && log.substr(log.size() - expected.size()) == expected);
}

TEST(DebugDeathTest, ErrorLogsAlertsAndExitsWithOne)
{
    // The statement runs in a child process, so neither the exit nor the pointer to the local
    // folder reaches the other tests. The text is matched against the child's standard error.
    EXPECT_EXIT(
        {
            TestSupport::MemoryFileManager saveFolder;
            theFilesPersistence = &saveFolder;
            DebugInit();
            ErrorPrintf("fatal %s\n", "thing");
        },
        ::testing::ExitedWithCode(1), "Error -- fatal thing");
}

TEST(DebugDeathTest, AssertionNamesTheExpression)
{
    int value = 3;
    // The pattern is a regular expression, hence the escaped parentheses. TestBody is the method
    // GoogleTest puts a test's code in, and the file is named without its folders.
    EXPECT_DEATH(QUIB_ASSERT(value == 4),
                 "Assertion failed: \\(value == 4\\), function TestBody, file DebugTest.cpp");
}
} // namespace
