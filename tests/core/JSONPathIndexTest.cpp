// Where a value lies in its document: the path from the root, as the document stands when it is
// asked, after a member was added, replaced or removed since the walk; none for a value outside
// the document or a path that does not fit.
#include "JSONPathIndex.h"

#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Velmora;

namespace
{
class JSONPathIndexTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        files.files["Level.json"] =
            R"({"Lanes": [{"Speed": 1}, {"Speed": 2, "Cars": [5, 6]}], "Name": "L", "Deep": {"A": {"B": 7}}})";
    }
    // The document, released at the end of the test.
    JSONValue* Load()
    {
        JSONParser parser;
        JSONValue* document = parser.Load("Level", &files, HEAP_DEFAULT, HEAP_TEMP);
        EXPECT_NE(document, nullptr);
        loaded.reset(document);
        return document;
    }

    struct Release
    {
        void operator()(JSONValue* document) const
        {
            document->Deinit();
            delete document;
        }
    };
    TestSupport::MemoryFileManager files;
    std::unique_ptr<JSONValue, Release> loaded;
};

TEST_F(JSONPathIndexTest, AValueIsFoundWhereTheDocumentHoldsItWhenAsked)
{
    struct Case
    {
        const char* what;
        // Changes the document (or not), then gives the value asked for.
        std::function<JSONValue*(JSONValue*)> change;
        const char* path; // null: not found
        size_t size;
    };
    const Case cases[] = {
        {"the root", [](JSONValue* d) { return d; }, "", 64},
        {"an element's member", [](JSONValue* d) { return d->Get("Lanes")->Get(1)->Get("Speed"); },
         "Lanes/1/Speed", 64},
        {"an element of an element's member",
         [](JSONValue* d) { return d->Get("Lanes")->Get(1)->Get("Cars")->Get(1); }, "Lanes/1/Cars/1", 64},
        {"a member added after the walk",
         [](JSONValue* d)
         {
             d->Get("Deep")->Get("A")->Set("C", 8);
             return d->Get("Deep")->Get("A")->Get("C");
         },
         "Deep/A/C", 64},
        {"a member moved by one added before it",
         [](JSONValue* d)
         {
             d->Set("Alpha", 1);
             d->Get("Lanes")->Add(3);
             return d->Get("Name");
         },
         "Name", 64},
        {"an element that took a removed one's place",
         [](JSONValue* d)
         {
             JSONValue* second = d->Get("Lanes")->Get(1);
             d->Get("Lanes")->Remove(0);
             return second->Get("Cars");
         },
         "Lanes/0/Cars", 64},
        {"a value of no document",
         [](JSONValue*)
         {
             static JSONValue outside;
             return &outside;
         },
         nullptr, 64},
        {"a path longer than the room for it",
         [](JSONValue* d) { return d->Get("Deep")->Get("A")->Get("B"); }, nullptr, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        JSONValue* document = Load();
        ASSERT_NE(document, nullptr);
        JSONPathIndex index;
        // Walked before the change.
        char path[64] = "x";
        ASSERT_TRUE(index.PathGet(document, document->Get("Lanes")->Get(0), path, sizeof(path)));
        EXPECT_STREQ(path, "Lanes/0");
        JSONValue* value = c.change(document);
        EXPECT_EQ(index.PathGet(document, value, path, c.size), c.path != nullptr);
        EXPECT_STREQ(path, c.path ? c.path : "");
    }
}
} // namespace
