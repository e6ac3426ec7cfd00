// The constants document: "GraphicsConsts" merged over "Scripts/Consts", and the program stopped
// with an error naming the document when either is missing.
#include "FileManager.h"
#include "GraphicsPathManager.h"
#include "JSONValue.h"
#include "MainUpdate.h"
#include "Memory.h"
#include "TestSupport.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
// Keeps both documents in an in-memory file manager that theFiles points at, so a test can change
// or erase a document just before the load that reads it.
class ConstsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        // The merge asks for "GraphicsConsts" without a folder; path 0 makes that the
        // "Graphics/GraphicsConsts.json" stored below.
        GraphicsPathManager::instance.Set(0, "Graphics");
        files.files["Scripts/Consts.json"] = "{\"WindowTitle\": \"Tavelin\", \"Speed\": 1, \"Keep\": true}";
        files.files["Graphics/GraphicsConsts.json"] = "{\"Speed\": 2, \"Scale\": \"1|1\"}";
        theFiles = &files;
    }
    void TearDown() override
    {
        // The constants go first, while theFiles still points at the fixture's manager, which dies
        // with the fixture.
        MainUpdate::instance.ConstsDeinit();
        theFiles = nullptr;
    }

    TestSupport::MemoryFileManager files;
};

TEST_F(ConstsTest, TheGraphicsConstantsWinOverTheConstants)
{
    MainUpdate::instance.ConstsInit();
    MainUpdate::instance.GraphicsConstsMerge();
    ASSERT_NE(theConsts, nullptr);
    // "Speed" is in both documents, 1 then 2, so 2 shows the merge replacing a value; the other
    // names are each in one document and must survive it.
    EXPECT_EQ(WholeNumber::IntRead(theConsts->Get("Speed"), nullptr), 2);
    EXPECT_STREQ(static_cast<const char*>(*theConsts->Get("Scale")), "1|1");
    EXPECT_STREQ(static_cast<const char*>(*theConsts->Get("WindowTitle")), "Tavelin");
    EXPECT_TRUE(static_cast<bool>(*theConsts->Get("Keep")));
}

using ConstsDeathTest = ConstsTest;

TEST_F(ConstsDeathTest, AMissingDocumentStopsTheProgramNamingIt)
{
    // EXPECT_EXIT runs its statement in a child process, so the exit leaves this process and its
    // constants untouched.
    files.files.erase("Scripts/Consts.json");
    EXPECT_EXIT(MainUpdate::instance.ConstsInit(), ::testing::ExitedWithCode(1),
                "\"Scripts/Consts\" is missing");
    // An array parses, but the constants must be an object.
    files.files["Scripts/Consts.json"] = "[1]";
    EXPECT_EXIT(MainUpdate::instance.ConstsInit(), ::testing::ExitedWithCode(1),
                "\"Scripts/Consts\" is not a JSON");
    files.files["Scripts/Consts.json"] = "{}";
    // Loaded here in the test's own process, so that the merge has a document to merge into and
    // fails only on its own missing file.
    MainUpdate::instance.ConstsInit();
    files.files.erase("Graphics/GraphicsConsts.json");
    EXPECT_EXIT(MainUpdate::instance.GraphicsConstsMerge(), ::testing::ExitedWithCode(1),
                "\"GraphicsConsts\" is missing");
}
} // namespace
