#include "Debug.h"
#include "File.h"
#include "FileManager.h"
#include "GraphicsPathManager.h"
#include "JSONArena.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "JSONWriter.h"
#include "Memory.h"
#include "TestSupport.h"
#include "UTF8.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// A file over a string; writes stop after a byte budget (negative: no limit).
class StringFile : public File
{
public:
    StringFile(std::string* contents, long writeBudget) : contents(contents), writeBudget(writeBudget) {}
    uint64_t Read(void* buffer, unsigned long size) override
    {
        size_t count = std::min<size_t>(size, contents->size() - position);
        memcpy(buffer, contents->data() + position, count);
        position += count;
        return count;
    }
    uint64_t Write(const void* buffer, unsigned long size) override
    {
        size_t count = size;
        if (writeBudget >= 0)
        {
            count = std::min<size_t>(size, static_cast<size_t>(writeBudget));
            writeBudget -= static_cast<long>(count);
        }
        contents->append(static_cast<const char*>(buffer), count);
        position += count;
        return count;
    }
    uint64_t SizeGet() override { return contents->size(); }
    int64_t Tell() override { return static_cast<int64_t>(position); }
    bool Seek(long long, FILE_ORIGIN) override { return false; }
    bool EndCheck() override { return position >= contents->size(); }

private:
    std::string* contents;
    size_t position = 0;
    long writeBudget;
};

// A save folder in memory that can be told to fail writes, closes or renames.
class StringFileManager : public FileManager
{
public:
    File* Open(const char* name, int options, HeapID) override
    {
        if (failOpen)
        {
            return nullptr;
        }
        if (options == OPEN_WRITE)
        {
            files[name].clear();
        }
        else if (!files.count(name))
        {
            return nullptr;
        }
        return new StringFile(&files[name], options == OPEN_READ ? 0 : writeBudget);
    }
    bool Close(File* file) override
    {
        delete file;
        return !failClose;
    }
    bool ExistsCheck(const char* name) override { return files.count(name) != 0; }
    bool FileRemove(const char* name) override { return files.erase(name) != 0; }
    bool FileRename(const char* newName, const char* oldName) override
    {
        if (failRename || !files.count(oldName))
        {
            return false;
        }
        files[newName] = files[oldName];
        files.erase(oldName);
        return true;
    }

    std::map<std::string, std::string> files;
    long writeBudget = -1;
    bool failOpen = false;
    bool failClose = false;
    bool failRename = false;
};

class JSONDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        log.Start();
    }
    void TearDown() override { log.Stop(); }
    // The warnings logged since the last LogClear.
    std::string LogGet() { return log.Get(); }
    void LogClear() { log.Clear(); }

    // Parses text as the document "doc"; the result is released at the end of the test.
    JSONValue* Parse(const std::string& text)
    {
        folder.files["doc.json"] = text;
        JSONParser parser;
        JSONValue* root = parser.Load("doc", &folder, HEAP_DEFAULT, HEAP_TEMP);
        if (root)
        {
            trees.emplace_back(root);
        }
        return root;
    }
    // Parses text, then checks the outcome: the compact text written back, or (written empty) a
    // refused load with the reader's message.
    void LoadCheck(const std::string& text, const std::string& written, const std::string& message)
    {
        LogClear();
        JSONValue* root = Parse(text);
        if (written.empty())
        {
            EXPECT_EQ(root, nullptr);
            EXPECT_EQ(LogGet(), "JSONParser " + message);
            return;
        }
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(Write(root, nullptr), written);
        EXPECT_EQ(LogGet(), "");
        trees.clear();
    }
    // Writes root as "out" and returns the bytes (empty when the save failed).
    std::string Write(JSONValue* root, const char* indent)
    {
        JSONWriter writer;
        if (!writer.Save("out", &folder, root, indent, HEAP_TEMP))
        {
            return std::string();
        }
        return folder.files["out.json"];
    }

    // Checks the tree's ownership, then releases it.
    struct TreeDeleter
    {
        void operator()(JSONValue* value)
        {
            const char* fault = nullptr;
            EXPECT_TRUE(value->OwnershipCheck(&fault)) << fault;
            value->Deinit();
            delete value;
        }
    };

    TestSupport::AlertRecorder recorder;
    TestSupport::LogRecorder log;
    StringFileManager folder;
    std::vector<std::unique_ptr<JSONValue, TreeDeleter>> trees;
};

std::string Nested(int depth, const char* open, const char* close)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
    {
        text += open;
    }
    text += "1";
    for (int i = 0; i < depth; ++i)
    {
        text += close;
    }
    return text;
}

// ---- Reading --------------------------------------------------------------------------------
TEST_F(JSONDocumentTest, MissingDocumentWarnsOnceAndLoadsAsNull)
{
    JSONParser parser;
    EXPECT_FALSE(JSONParser::ExistsCheck("absent", &folder));
    EXPECT_EQ(parser.Load("absent", &folder, HEAP_DEFAULT, HEAP_TEMP), nullptr);
    EXPECT_EQ(LogGet(), "JSONParser::Load -- unable to find file: \"absent.json\"\n");
    folder.files["present.json"] = "{}";
    EXPECT_TRUE(JSONParser::ExistsCheck("present", &folder));
    // A file that exists but cannot be opened loads as null too.
    folder.failOpen = true;
    EXPECT_EQ(parser.Load("present", &folder, HEAP_DEFAULT, HEAP_TEMP), nullptr);
}

TEST_F(JSONDocumentTest, DocumentsAreFoundBehindTheGraphicsPaths)
{
    folder.files["Graphics/Sprites/Hero.json"] = "{\"Speed\": 3}";
    folder.files["Sprites/Bare.json"] = "{}";
    char found[260] = "";
    GraphicsPathManager::instance.Set(0, "Graphics");
    EXPECT_TRUE(JSONParser::GraphicsPathExistsCheck("Sprites/Hero", &folder, found, sizeof(found)));
    EXPECT_STREQ(found, "Graphics/Sprites/Hero.json");
    EXPECT_FALSE(JSONParser::GraphicsPathExistsCheck("Sprites/Bare", &folder, nullptr, 0));

    JSONParser parser;
    found[0] = 0;
    JSONValue* root =
        parser.GraphicsPathLoad("Sprites/Hero", &folder, HEAP_DEFAULT, HEAP_TEMP, found, sizeof(found));
    ASSERT_NE(root, nullptr);
    trees.emplace_back(root);
    EXPECT_EQ(WholeNumber::IntRead(root->Get("Speed"), nullptr), 3);
    EXPECT_STREQ(found, "Graphics/Sprites/Hero.json");
    EXPECT_TRUE(LogGet().empty());

    EXPECT_EQ(parser.GraphicsPathLoad("Sprites/Bare", &folder, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0), nullptr);
    EXPECT_EQ(LogGet(), "JSONParser::GraphicsPathLoad -- unable to find file: \"Sprites/Bare.json\"\n");
}

TEST_F(JSONDocumentTest, MalformedDocumentsLoadAsNullWithYAJLsMessage)
{
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "parse error: premature EOF\n"},
        {"  \n\t ", "parse error: premature EOF\n"},
        {"{\"a\":}", "parse error: unallowed token at this point in JSON text\n"},
        {"[1,]", "parse error: unallowed token at this point in JSON text\n"},
        {"{\"a\" 1}", "parse error: object key and value must be separated by a colon (':')\n"},
        {"[1 2]", "parse error: after array element, I expect ',' or ']'\n"},
        {"{\"a\":1,}", "parse error: invalid object key (must be a string)\n"},
        {"{1:2}", "parse error: invalid object key (must be a string)\n"},
        {"[1] x", "parse error: trailing garbage\n"},
        {"\"abc", "parse error: premature EOF\n"},
        {"tru", "lexical error: invalid string in json text.\n"},
        {"['a']", "lexical error: invalid char in json text.\n"},
        {"[NaN]", "lexical error: invalid char in json text.\n"},
        {"[-]", "lexical error: malformed number, a digit is required after the minus sign.\n"},
        {"[1.]", "lexical error: malformed number, a digit is required after the decimal point.\n"},
        {"[\"a\x01\"]", "lexical error: invalid character inside string.\n"},
        {"[\"\xff\"]", "lexical error: invalid bytes in UTF8 string.\n"},
        {"[99999999999999999999]", "parse error: integer overflow\n"},
        {"[-9223372036854775808]", "parse error: integer overflow\n"},
        {"[-1.8e308]", "parse error: numeric (floating point) overflow\n"},
        {"[1e400]", "parse error: numeric (floating point) overflow\n"},
        {"{\"a\":[1,2,{\"b\":3}]", "parse error: premature EOF\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        LogClear();
        EXPECT_EQ(Parse(c.text), nullptr);
        EXPECT_EQ(LogGet(), std::string("JSONParser ") + c.message);
    }
}

TEST_F(JSONDocumentTest, CommentsAndScalarRootsLoad)
{
    JSONValue* root = Parse("/* block\n comment */ {\"a\": // line comment\n [1, /* inner */ 2]}\n// end");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Get("a")->SizeGet(), 2);

    root = Parse(" 42 ");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->_valueType, JSONValue::TYPE_NUMBER);
    EXPECT_EQ(WholeNumber::IntRead(root, nullptr), 42);
    EXPECT_EQ(root->HeapGet(), HEAP_DEFAULT);

    root = Parse("\"caf\\u00e9 \\ud83d\\ude00\"");
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(static_cast<const char*>(*root), "caf\xc3\xa9 \xf0\x9f\x98\x80");

    root = Parse("null");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->_valueType, JSONValue::TYPE_NULL);
    root = Parse("false");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->_valueType, JSONValue::TYPE_BOOLEAN);
    EXPECT_TRUE(LogGet().empty());
}

// Text YAJL alone would let pass or read wrongly. Each case loads (and writes back as given) or
// is refused as a whole with the message; each is read again with its bytes moved across the
// end of the first 1024-byte piece, at every split.
TEST_F(JSONDocumentTest, TextEdgesLoadOrRefuseTheWholeDocument)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string trailing = "parse error: trailing garbage\n";
    const std::string blank = "lexical error: invalid char in json text.\n";
    const std::string utf8 = "lexical error: invalid bytes in UTF8 string.\n";
    const std::string nul = "lexical error: NUL character (\\u0000) inside string.\n";
    auto lone = [](const char* escape)
    { return std::string("lexical error: unpaired surrogate escape (") + escape + ") inside string.\n"; };
    const struct
    {
        const char* name;
        std::string text;
        // The compact text written back, or empty when the load is refused with message.
        std::string written;
        std::string message;
        // A byte-order mark goes before the text (and before any padding).
        bool marked;
    } cases[] = {
        {"unfinished string after the root", R"({"a":1} "oops)", "", trailing, false},
        {"unfinished comment after the root", R"({"a":1} /* open)", "", trailing, false},
        {"unfinished escape after the root", R"({"a":1} "oops\)", "", trailing, false},
        {"unfinished string after a scalar root", R"("text" "more)", "", trailing, false},
        {"comments and blanks after the root", "{\"a\":1} /* closed */ \r\n\t // end", R"({"a":1})", "",
         false},
        {"vertical tab between tokens", "{\"a\":\v1}", R"({"a":1})", "", false},
        {"form feed between tokens", "[1,\f2]", "[1,2]", "", false},
        {"form feed after the root", "[1] \f", "[1]", "", false},
        {"other control character between tokens", "[1,\x01 2]", "", blank, false},
        {"vertical tab and form feed inside a comment", "[1, /* \v\f */ 2]", "[1,2]", "", false},
        {"vertical tab inside a string", "[\"\v\"]", "", "lexical error: invalid character inside string.\n",
         false},
        {"line comment ended by CR", "{\"a\":1, //note\r\"b\":2,\n\"c\":3}", R"({"a":1,"b":2,"c":3})", "",
         false},
        {"line comment ended by CR LF", "[1, // one\r\n2, // two\r3]", "[1,2,3]", "", false},
        {"line comment at the end of the text", "\"s\" // no line end", "\"s\"", "", false},
        {"overlong NUL", "[\"\xC0\x80\"]", "", utf8, false},
        {"overlong three-byte form", "[\"\xE0\x80\x80\"]", "", utf8, false},
        {"surrogate in UTF-8", "[\"a\xED\xA0\x80\"]", "", utf8, false},
        {"surrogate in UTF-8 in a key", "{\"\xED\xBF\xBF\":1}", "", utf8, false},
        {"above U+10FFFF", "[\"\xF4\x90\x80\x80\"]", "", utf8, false},
        {"lead byte past F4", "[\"\xF5\x80\x80\x80\"]", "", utf8, false},
        {"lone continuation byte", "[\"\x80\"]", "", utf8, false},
        {"sequence cut short", "[\"\xE2\x82 \"]", "", utf8, false},
        {"every first and last well-formed form",
         "[\"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"
         "\"]",
         "[\"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"
         "\"]",
         "", false},
        {"lone high surrogate escape", R"(["\ud800"])", "", lone("\\ud800"), false},
        {"lone low surrogate escape", R"(["x\udc00y"])", "", lone("\\udc00"), false},
        {"high surrogate escape before another escape", R"(["\ud800\u0041"])", "", lone("\\ud800"), false},
        {"two high surrogate escapes", R"(["\uDBFF\uDBFF"])", "", lone("\\udbff"), false},
        {"high surrogate escape before a plain escape", R"(["\ud800\n"])", "", lone("\\ud800"), false},
        {"surrogate escape pairs", R"(["\ud83d\ude00 \uD83D\uDE00", "\uffff\u0001"])",
         "[\"\xF0\x9F\x98\x80 \xF0\x9F\x98\x80\",\"\xEF\xBF\xBF\\u0001\"]", "", false},
        {"NUL escapes in keys and a string", R"({"a\u0000x":1,"a\u0000y":2,"s":"before\u0000after"})", "",
         nul, false},
        {"NUL escape in a string", R"(["before\u0000after"])", "", nul, false},
        {"byte-order mark", R"({"a":1})", R"({"a":1})", "", true},
        {"byte-order mark before blanks only", "  \n", "", "parse error: premature EOF\n", true},
    };
    for (const auto& c : cases)
    {
        // Unpadded, then at every split of the text across the first piece's end.
        std::vector<size_t> paddings = {0};
        for (size_t split = 1; split < c.text.size(); ++split)
        {
            paddings.push_back(JSONParser::PIECE_SIZE - (c.marked ? bom.size() : 0) - split);
        }
        for (size_t padding : paddings)
        {
            SCOPED_TRACE(std::string(c.name) + ", padding " + std::to_string(padding));
            LoadCheck((c.marked ? bom : "") + std::string(padding, ' ') + c.text, c.written, c.message);
        }
    }
}

// Tokens longer than the reader's pieces (strings, comments, numbers) load whole wherever the
// pieces cut them, and a fault deep inside one is found at its byte.
TEST_F(JSONDocumentTest, TokensLongerThanAPieceLoadWholeWhereverThePiecesEnd)
{
    const std::string run(2500, 'x');
    const std::string utf8 = "lexical error: invalid bytes in UTF8 string.\n";
    const struct
    {
        const char* name;
        std::string text;
        // The compact text written back, or empty when the load is refused with message.
        std::string written;
        std::string message;
    } cases[] = {
        {"string with escapes and UTF-8", "[\"" + run + "\\n\\u00e9\xC3\xA9\\ud83d\\ude00" + run + "\"]",
         "[\"" + run + "\\n\xC3\xA9\xC3\xA9\xF0\x9F\x98\x80" + run + "\"]", ""},
        {"key", "{\"" + std::string(255, 'k') + "\":\"" + run + "\"}",
         "{\"" + std::string(255, 'k') + "\":\"" + run + "\"}", ""},
        {"block comment", "[1, /* " + run + " */ 2]", "[1,2]", ""},
        {"line comment ended by CR", "[1, // " + run + "\r2]", "[1,2]", ""},
        {"number of many digits", "[0." + std::string(2500, '0') + "5e2501, 1]", "[5,1]", ""},
        {"ill-formed UTF-8 deep in a string", "[\"" + run + "\xC0\x80" + run + "\"]", "", utf8},
        {"NUL escape deep in a string", "[\"" + run + "\\u0000\"]", "",
         "lexical error: NUL character (\\u0000) inside string.\n"},
        {"string left open", "[\"" + run, "", "parse error: premature EOF\n"},
        {"comment left open after the root", "[1] /* " + run, "", "parse error: trailing garbage\n"},
    };
    for (const auto& c : cases)
    {
        for (size_t padding = 0; padding < 2 * JSONParser::PIECE_SIZE; padding += 61)
        {
            SCOPED_TRACE(std::string(c.name) + ", padding " + std::to_string(padding));
            LoadCheck(std::string(padding, ' ') + c.text, c.written, c.message);
        }
    }
}

TEST_F(JSONDocumentTest, RepeatedKeysKeepTheLaterValue)
{
    JSONValue* root =
        Parse("{\"a\": 1, \"b\": [1, 2, 3], \"a\": 2, \"b\": [4], \"c\": {\"x\": 1}, \"c\": {}}");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->SizeGet(), 3);
    EXPECT_EQ(WholeNumber::IntRead(root->Get("a"), nullptr), 2);
    EXPECT_EQ(root->Get("b")->SizeGet(), 1);
    EXPECT_EQ(WholeNumber::IntRead(root->Get("b")->Get(0), nullptr), 4);
    EXPECT_EQ(root->Get("c")->SizeGet(), 0);
}

// Objects are built once their last member is read: at every size (small ones and ones far
// past a few dozen members), in shuffled order with keys repeated three times, they iterate in
// byte-wise key order with the last value of each key, and keep finding and adding members.
TEST_F(JSONDocumentTest, LoadedObjectsOfEverySizeKeepKeyOrderAndTheLastOfRepeatedKeys)
{
    for (int count : {1, 2, 7, 24, 25, 60, 1000})
    {
        SCOPED_TRACE(count);
        std::vector<std::string> keys;
        for (int i = 0; i < count; ++i)
        {
            // Byte-wise order differs from numeric order and puts capitals first.
            keys.push_back((i % 3 ? "k" : "K") + std::to_string(i * 7919 % 1009));
        }
        std::string text = "{";
        std::map<std::string, int> expected;
        for (int round = 0; round < 3; ++round)
        {
            for (int i = 0; i < count; ++i)
            {
                const std::string& key = keys[(i * 31 + round * 17) % count];
                const int value = round * 100000 + i;
                text += (text.size() > 1 ? ",\"" : "\"") + key + "\":" + std::to_string(value);
                expected[key] = value;
            }
        }
        JSONValue* root = Parse(text + "}");
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->SizeGet(), static_cast<int>(expected.size()));
        auto wanted = expected.begin();
        for (JSONValue::ObjectIterator member = root->ObjectBegin(); member.WithinCheck(); member.Next())
        {
            ASSERT_EQ(member.Key(), wanted->first);
            EXPECT_EQ(WholeNumber::IntRead(member.Value(), nullptr), wanted->second);
            EXPECT_EQ(root->Get(wanted->first.c_str()), member.Value());
            ++wanted;
        }
        EXPECT_EQ(root->ElementGet("absent"), nullptr);
        root->Set("\x7f last", 1);
        root->Set("0 first", 2);
        EXPECT_STREQ(root->ObjectBegin().Key(), "0 first");
        EXPECT_EQ(root->SizeGet(), static_cast<int>(expected.size()) + 2);
    }
    EXPECT_EQ(LogGet(), "");
}

// Members of a document share one copy of an equal key, and an object whose keys come in an
// order read before takes that order again. Objects in the same order, in other orders, with
// repeated keys, with keys alike but for one byte or their length, and with far more distinct
// keys than are shared, each read back as written; edits of one object leave the others alone.
TEST_F(JSONDocumentTest, ObjectsSharingKeysReadBackAndStayIndependent)
{
    const std::string longA = "abcdefghXijklmnopq";
    const std::string longB = "abcdefghYijklmnopq";
    // The same keys in the same order, in another order with the same first and last key, with
    // a repeat; keys alike but for one byte or their length.
    const std::vector<std::vector<std::string>> orders = {
        {"b", "a", "c", "d"},      {"b", "a", "c", "d"},          {"a", "b", "c", "d"},
        {"b", "c", "a", "d"},      {"b", "a", "c", "d", "b"},     {"c", "b", "a", "b"},
        {"abc", "axc", "ab", "a"}, {"abcde", "abXde", "ba", "b"}, {longA, longB, "", "z"},
        {longB, longA, "", "z"},   {"", longA, longB, ""},        {"b", "a", "c", "d"},
    };
    std::string text = "[";
    std::vector<std::map<std::string, int>> expected;
    for (int i = 0; i < 400; ++i)
    {
        const std::vector<std::string>& keys = orders[i % orders.size()];
        std::map<std::string, int> members;
        text += i ? ",{" : "{";
        for (size_t k = 0; k < keys.size(); ++k)
        {
            text += (k ? ",\"" : "\"") + keys[k] + "\":" + std::to_string(i * 10 + static_cast<int>(k));
            members[keys[k]] = i * 10 + static_cast<int>(k);
        }
        text += "}";
        expected.push_back(members);
    }
    std::map<std::string, int> distinct;
    text += ",{";
    for (int i = 0; i < 3000; ++i)
    {
        const std::string key = "key" + std::to_string(i * 7919 % 3001);
        text += (i ? ",\"" : "\"") + key + "\":" + std::to_string(i);
        distinct[key] = i;
    }
    expected.push_back(distinct);
    JSONValue* root = Parse(text + "}]");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->SizeGet(), static_cast<int>(expected.size()));
    // The members in iteration order, each also found by its key.
    auto readBack = [&](int index)
    {
        JSONValue* object = root->Get(index);
        std::vector<std::pair<std::string, int>> members;
        for (JSONValue::ObjectIterator member = object->ObjectBegin(); member.WithinCheck(); member.Next())
        {
            members.emplace_back(member.Key(), WholeNumber::IntRead(member.Value(), nullptr));
            EXPECT_EQ(object->Get(member.Key()), member.Value()) << index << " " << member.Key();
        }
        return members;
    };
    auto inOrder = [&](int index)
    { return std::vector<std::pair<std::string, int>>(expected[index].begin(), expected[index].end()); };
    for (int i = 0; i < root->SizeGet(); ++i)
    {
        ASSERT_EQ(readBack(i), inOrder(i)) << i;
    }
    EXPECT_EQ(root->Get(0)->ObjectBegin().Key(), root->Get(1)->ObjectBegin().Key());

    JSONValue* first = root->Get(0);
    first->Remove("b");
    first->Set("a", "replaced");
    first->Set("d", 4);
    first->Set("b", 5);
    folder.files["more.json"] = R"({"a": 6, "c": 7, "e": 8})";
    JSONParser parser;
    root->Get(2)->Merge(parser.Load("more", &folder, HEAP_DEFAULT, HEAP_TEMP));
    EXPECT_EQ(Write(first, nullptr), R"({"a":"replaced","b":5,"c":2,"d":4})");
    EXPECT_EQ(Write(root->Get(2), nullptr), R"({"a":6,"b":21,"c":7,"d":23,"e":8})");
    for (int i : {1, 3, 4, 10, 11})
    {
        EXPECT_EQ(readBack(i), inOrder(i)) << i;
    }
    EXPECT_EQ(LogGet(), "");
}

// Every edit after the load mixes heap storage into the document's arena storage; releasing
// the whole must give every engine block back (and the sanitizers see no double release).
TEST_F(JSONDocumentTest, LoadedDocumentsKeepWorkingWhenEditedAndReleaseEverything)
{
    const uint64_t blocksBefore = theMemory->AllocationCountGet(HEAP_DEFAULT);
    {
        JSONValue* root =
            Parse(R"({"Name": "Hero", "Frames": [1, 2, 3], "Anim": {"Loop": true, "Tag": "idle"},
                                    "Gone": "soon", "Deep": {"A": {"B": ["x", {"C": "y"}]}}})");
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->ArenaGet(), nullptr);
        root->Set("Name", "A longer name than the one loaded");
        root->Get("Frames")->Set(1, "two");
        root->Get("Frames")->SizeSet(40);
        root->Get("Frames")->Set(39, 39);
        root->Get("Frames")->SizeSet(2);
        root->Get("Anim")->Set("Speed", 2.5);
        root->Get("Anim")->Remove("Tag");
        root->Remove("Gone");
        root->ObjectSet("New")->Set("Key", "value");
        root->Get("Deep")->Get("A")->Get("B")->Get(1)->Set("C", static_cast<const char*>(nullptr));
        JSONValue* adopted = new JSONValue;
        adopted->Set("from the heap");
        root->Set("Adopted", adopted);
        root->Set("Name", root->Get("Anim")->Clone(HEAP_DEFAULT));
        // A second loaded document merged in hands its storage over.
        folder.files["more.json"] = R"({"Frames": "replaced", "Extra": {"List": [1, "two", null]}})";
        JSONParser parser;
        JSONValue* more = parser.Load("more", &folder, HEAP_DEFAULT, HEAP_TEMP);
        ASSERT_NE(more, nullptr);
        root->Merge(more);
        // Merged into a value built in code, a loaded document's members are copied.
        JSONValue* built = new JSONValue;
        built->ObjectSet();
        built->Set("Kept", 1);
        folder.files["third.json"] = R"({"Third": ["a", {"b": "c"}], "Kept": 2})";
        built->Merge(parser.Load("third", &folder, HEAP_DEFAULT, HEAP_TEMP));

        EXPECT_EQ(
            Write(root, nullptr),
            R"({"Adopted":"from the heap","Anim":{"Loop":true,"Speed":2.5},"Deep":{"A":{"B":["x",{"C":null}]}},)"
            R"("Extra":{"List":[1,"two",null]},"Frames":"replaced","Name":{"Loop":true,"Speed":2.5},)"
            R"("New":{"Key":"value"}})");
        EXPECT_EQ(Write(built, nullptr), R"({"Kept":2,"Third":["a",{"b":"c"}]})");
        const char* fault = nullptr;
        EXPECT_TRUE(built->OwnershipCheck(&fault)) << fault;
        built->Deinit();
        delete built;
        trees.clear();
    }
    EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), blocksBefore);
    EXPECT_EQ(LogGet(), "");
}

// A loaded document keeps what it is given after the load outside its arena: values built in
// code, other documents, values of a merged document edited afterwards. Releasing the document
// still releases each of them (the engine count comes back; the sanitizers see no leak and no
// double release), also when the storage came in through a document it adopted.
TEST_F(JSONDocumentTest, ValuesFromOutsideTheArenaAreReleasedWithTheDocument)
{
    // A value built in code whose members are an engine block.
    auto built = []
    {
        JSONValue* value = new JSONValue;
        value->Init(HEAP_DEFAULT);
        value->ObjectSet();
        value->Set("B", 2);
        value->Set("A", "text");
        return value;
    };
    auto load = [this](const char* name, const char* text)
    {
        folder.files[std::string(name) + ".json"] = text;
        JSONParser parser;
        JSONValue* root = parser.Load(name, &folder, HEAP_DEFAULT, HEAP_TEMP);
        EXPECT_NE(root, nullptr) << name;
        return root;
    };
    struct Case
    {
        const char* what;
        std::function<void(JSONValue* root)> edit;
        const char* expected;
    };
    const Case cases[] = {
        {"member replaced by a built value", [&](JSONValue* root) { root->Set("X", built()); },
         R"({"L":[1,2],"X":{"A":"text","B":2}})"},
        {"element replaced by a built value", [&](JSONValue* root) { root->Get("L")->Set(1, built()); },
         R"({"L":[1,{"A":"text","B":2}],"X":{"Y":1}})"},
        {"built value appended", [&](JSONValue* root) { root->Get("L")->Add(built()); },
         R"({"L":[1,2,{"A":"text","B":2}],"X":{"Y":1}})"},
        {"built object merged", [&](JSONValue* root) { root->Get("X")->Merge(built()); },
         R"({"L":[1,2],"X":{"A":"text","B":2,"Y":1}})"},
        {"another document given as a member",
         [&](JSONValue* root) { root->Set("X", load("other", "[true]")); }, R"({"L":[1,2],"X":[true]})"},
        {"built value inside a member that is then removed",
         [&](JSONValue* root)
         {
             root->Get("X")->Set("Y", built());
             root->Remove("X");
         },
         R"({"L":[1,2]})"},
        // The merged document's member replaces one of the same key, so the merge itself adds no
        // storage: only the edit of the merged value afterwards does.
        {"merged document edited afterwards",
         [&](JSONValue* root)
         {
             root->Merge(load("other", R"({"X": {"Z": 3}})"));
             root->Get("X")->Set("Z", built());
         },
         R"({"L":[1,2],"X":{"Z":{"A":"text","B":2}}})"},
        {"document edited before it is merged",
         [&](JSONValue* root)
         {
             JSONValue* other = load("other", R"({"X": {"Z": 3}})");
             other->Get("X")->Set("Z", built());
             root->Merge(other);
         },
         R"({"L":[1,2],"X":{"Z":{"A":"text","B":2}}})"},
        {"merged into a merged document, then edited",
         [&](JSONValue* root)
         {
             root->Merge(load("other", R"({"X": {"Z": 3}})"));
             root->Get("X")->Merge(load("third", R"({"Z": {"W": 4}})"));
             root->Get("X")->Get("Z")->Set("W", built());
         },
         R"({"L":[1,2],"X":{"Z":{"W":{"A":"text","B":2}}}})"},
    };
    const uint64_t blocksBefore = theMemory->AllocationCountGet(HEAP_DEFAULT);
    for (const Case& c : cases)
    {
        JSONValue* root = load("doc", R"({"X": {"Y": 1}, "L": [1, 2]})");
        ASSERT_NE(root, nullptr);
        c.edit(root);
        EXPECT_EQ(Write(root, nullptr), c.expected) << c.what;
        const char* fault = nullptr;
        EXPECT_TRUE(root->OwnershipCheck(&fault)) << c.what << ": " << fault;
        root->Deinit();
        delete root;
        EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), blocksBefore) << c.what;
    }
    EXPECT_EQ(LogGet(), "");
}

// What a refused hand-over dies of where refusals are fatal.
const char* const REFUSAL_DEATH =
    "Assertion failed: \\(a value handed over that has an owner or holds its new owner\\)";

// Sets whether refused hand-overs are fatal for the life of the object.
class RefusalFatalSet
{
public:
    explicit RefusalFatalSet(bool fatal) : before(JSONValue::refusalFatal)
    {
        JSONValue::refusalFatal = fatal;
    }
    ~RefusalFatalSet() { JSONValue::refusalFatal = before; }
    RefusalFatalSet(const RefusalFatalSet&) = delete;
    RefusalFatalSet& operator=(const RefusalFatalSet&) = delete;

private:
    bool before;
};

// A value that lies in a loaded document belongs to it: handed to another owner it would be
// released twice (with its document and with the new owner). Each way of handing a value over
// refuses it (fatal in a debug build; in a release build a warning, and nothing changes); a copy
// is taken instead, and both documents release cleanly in either order.
TEST_F(JSONDocumentTest, ValuesOfALoadedDocumentAreNotHandedOver)
{
    const struct
    {
        const char* what;
        // Hands value over to target, a document's root.
        std::function<void(JSONValue* target, JSONValue* value)> handOver;
        const char* message;
    } cases[] = {
        {"member set by key", [](JSONValue* target, JSONValue* value) { target->Set("x", value); },
         "JSONValue::Set -- The value for key \"x\" already has an owner; it is not moved (set a Clone).\n"},
        {"element set by index",
         [](JSONValue* target, JSONValue* value) { target->Get("list")->Set(0, value); },
         "JSONValue::Set -- The value for index 0 already has an owner; it is not moved (set a Clone).\n"},
        {"element added", [](JSONValue* target, JSONValue* value) { target->Get("list")->Add(value); },
         "JSONValue::Add -- The value to append already has an owner; it is not moved (add a Clone).\n"},
        {"object merged", [](JSONValue* target, JSONValue* value) { target->Merge(value); },
         "JSONValue::Merge -- The value to merge already has an owner; it is not merged (merge a Clone).\n"},
    };
    for (const auto& c : cases)
    {
        for (bool sameDocument : {false, true})
        {
            SCOPED_TRACE(std::string(c.what) + (sameDocument ? ", within one document" : ""));
            JSONValue* target = Parse(R"({"k": {"n": 1}, "list": [true]})");
            JSONValue* source = Parse(R"({"x": {"y": "a string long enough to need its own block"}})");
            ASSERT_NE(target, nullptr);
            ASSERT_NE(source, nullptr);
            JSONValue* value = sameDocument ? target->Get("k") : source->Get("x");
            {
                RefusalFatalSet fatal(true);
                EXPECT_DEATH(c.handOver(target, value), REFUSAL_DEATH);
            }
            RefusalFatalSet fatal(false);
            LogClear();
            c.handOver(target, value);
            EXPECT_EQ(LogGet(), c.message);
            LogClear();
            EXPECT_EQ(Write(target, nullptr), R"({"k":{"n":1},"list":[true]})");
            EXPECT_EQ(Write(source, nullptr), R"({"x":{"y":"a string long enough to need its own block"}})");
            // A copy may go anywhere; the source is released first.
            target->Set("copy", source->Get("x")->Clone(HEAP_DEFAULT));
            trees.erase(trees.end() - 1);
            EXPECT_STREQ(*target->Get("copy")->Get("y"), "a string long enough to need its own block");
            trees.clear();
        }
    }
    EXPECT_EQ(LogGet(), "");
}

// Every value has one owner, whatever made it: a value built in code once it is a member, a
// document's root once it was given to another document, the shared null value, and a tree
// given into itself are all refused by every call that hands a value over (a warning naming the
// call, and nothing changes; fatal where refusals are). Accepted, each would be released twice.
TEST_F(JSONDocumentTest, ValuesThatHaveAnOwnerAreNotHandedOverWhateverMadeThem)
{
    // A loaded document, a tree built in code and a second loaded document already given to the
    // built tree as its member "adopted".
    struct Trees
    {
        JSONValue* loaded;
        JSONValue* built;
        JSONValue* adopted;
    };
    const struct
    {
        const char* what;
        std::function<void(const Trees&)> handOver;
        const char* message;
    } cases[] = {
        {"a built tree's member, by key", [](const Trees& t) { t.loaded->Set("x", t.built->Get("b")); },
         "JSONValue::Set -- The value for key \"x\" already has an owner; it is not moved (set a Clone).\n"},
        {"a document root given before, by key", [](const Trees& t) { t.loaded->Set("x", t.adopted); },
         "JSONValue::Set -- The value for key \"x\" already has an owner; it is not moved (set a Clone).\n"},
        {"a built tree's member, into an array",
         [](const Trees& t) { t.loaded->Get("list")->Add(t.built->Get("b")); },
         "JSONValue::Add -- The value to append already has an owner; it is not moved (add a Clone).\n"},
        {"a document root given before, into an array",
         [](const Trees& t) { t.built->Get("arr")->Add(t.adopted); },
         "JSONValue::Add -- The value to append already has an owner; it is not moved (add a Clone).\n"},
        {"a built tree's member, by Merge", [](const Trees& t) { t.loaded->Merge(t.built->Get("b")); },
         "JSONValue::Merge -- The value to merge already has an owner; it is not merged (merge a Clone).\n"},
        {"a document root given before, by Merge",
         [](const Trees& t) { t.loaded->Get("k")->Merge(t.adopted); },
         "JSONValue::Merge -- The value to merge already has an owner; it is not merged (merge a Clone).\n"},
        {"within one built tree", [](const Trees& t) { t.built->Set("again", t.built->Get("b")->Get("c")); },
         "JSONValue::Set -- The value for key \"again\" already has an owner; it is not moved (set a "
         "Clone).\n"},
        {"a built tree's member, by index",
         [](const Trees& t) { t.loaded->Get("list")->Set(0, t.built->Get("b")); },
         "JSONValue::Set -- The value for index 0 already has an owner; it is not moved (set a Clone).\n"},
        {"the shared null value (a missing member)",
         [](const Trees& t) { t.built->Set("x", t.loaded->Get("missing")); },
         "JSONValue::Set -- The value for key \"x\" already has an owner; it is not moved (set a Clone).\n"},
        {"a built tree into its own member", [](const Trees& t) { t.built->Get("b")->Set("loop", t.built); },
         "JSONValue::Set -- The value for key \"loop\" holds the value it is given to; it is not moved (set "
         "a "
         "Clone).\n"},
        {"a document into its own array", [](const Trees& t) { t.loaded->Get("list")->Add(t.loaded); },
         "JSONValue::Add -- The value to append holds the value it is given to; it is not moved (add a "
         "Clone).\n"},
        {"a document merged into its own member", [](const Trees& t) { t.loaded->Get("k")->Merge(t.loaded); },
         "JSONValue::Merge -- The value to merge holds the value it is given to; it is not merged (merge a "
         "Clone).\n"},
    };
    const std::string loadedText = R"({"k":{"n":1},"list":[true]})";
    const std::string builtText = R"({"adopted":{"d":[2,"two"]},"arr":[1],"b":{"c":2}})";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Trees t;
        t.loaded = Parse(loadedText);
        t.adopted = Parse(R"({"d": [2, "two"]})");
        ASSERT_NE(t.loaded, nullptr);
        ASSERT_NE(t.adopted, nullptr);
        trees.back().release();
        trees.pop_back();
        t.built = new JSONValue;
        trees.emplace_back(t.built);
        t.built->Init(HEAP_DEFAULT);
        t.built->ObjectSet();
        t.built->ObjectSet("b")->Set("c", 2);
        t.built->ArraySet("arr")->Add(1);
        t.built->Set("adopted", t.adopted);
        ASSERT_EQ(Write(t.built, nullptr), builtText);
        {
            RefusalFatalSet fatal(true);
            EXPECT_DEATH(c.handOver(t), REFUSAL_DEATH);
        }
        RefusalFatalSet fatal(false);
        LogClear();
        c.handOver(t);
        EXPECT_EQ(LogGet(), c.message);
        LogClear();
        EXPECT_EQ(Write(t.loaded, nullptr), loadedText);
        EXPECT_EQ(Write(t.built, nullptr), builtText);
        // Each tree is walked (no value reached twice) and released, the loaded one first.
        trees.clear();
    }
    EXPECT_EQ(LogGet(), "");
}

// The ownership walk finds a document that holds what it does not own: trees broken by hand
// through the public payload, one fault each, put right again before they are released.
TEST_F(JSONDocumentTest, OwnershipWalkFindsValuesHeldWhereTheirFlagsDoNotSay)
{
    JSONValue* document = Parse(R"({"a": {"b": 1}, "s": "text", "l": [1, 2]})");
    JSONValue* other = Parse(R"({"o": [3]})");
    ASSERT_NE(document, nullptr);
    ASSERT_NE(other, nullptr);
    JSONValue built;
    built.Init(HEAP_DEFAULT);
    built.ObjectSet();
    built.Set("n", 1);
    char* heapText = StringClone("from the heap", HEAP_DEFAULT);
    struct Swap
    {
        const char* what;
        // The two pointers exchanged to break the tree (and again to mend it).
        void** first;
        void** second;
        JSONValue* broken;
        const char* fault;
    };
    JSONValue** documentMember = &document->objectValue->MemberGet(0).value;
    JSONValue** otherMember = &other->objectValue->MemberGet(0).value;
    JSONValue** builtMember = &built.objectValue->MemberGet(0).value;
    JSONValue** listMember = &document->objectValue->MemberGet(1).value;
    // Pointers that make a tree reach one of its values twice: a member's, and the root.
    JSONValue* alias = document->Get("a");
    JSONValue* root = document;
    const Swap swaps[] = {
        {"a member of another document", reinterpret_cast<void**>(documentMember),
         reinterpret_cast<void**>(otherMember), document, "a value of another document"},
        {"a loaded document's member in a tree built in code", reinterpret_cast<void**>(builtMember),
         reinterpret_cast<void**>(documentMember), &built, "a value of another document"},
        {"a heap string in a document not marked", reinterpret_cast<void**>(&document->Get("s")->stringValue),
         reinterpret_cast<void**>(&heapText), document,
         "a container, string or key outside the arena of a document not marked as holding any"},
        {"a value built in code in a document not marked", reinterpret_cast<void**>(documentMember),
         reinterpret_cast<void**>(builtMember), document,
         "a value outside the arena of a document not marked as holding any"},
        {"one value held by two members", reinterpret_cast<void**>(listMember),
         reinterpret_cast<void**>(&alias), document, "a value reached twice"},
        {"a document that holds its own root", reinterpret_cast<void**>(listMember),
         reinterpret_cast<void**>(&root), document, "a value reached twice"},
        {"a member not marked as owned (another document's root)", reinterpret_cast<void**>(otherMember),
         reinterpret_cast<void**>(&root), other, "a member or element not marked as owned"},
    };
    for (const Swap& swap : swaps)
    {
        SCOPED_TRACE(swap.what);
        const char* fault = nullptr;
        ASSERT_TRUE(swap.broken->OwnershipCheck(&fault)) << fault;
        std::swap(*swap.first, *swap.second);
        EXPECT_FALSE(swap.broken->OwnershipCheck(&fault));
        EXPECT_STREQ(fault, swap.fault);
        std::swap(*swap.first, *swap.second);
        EXPECT_TRUE(swap.broken->OwnershipCheck());
    }
    // Once the document holds storage from outside, a value built in code may lie in it.
    document->Set("built", built.Clone(HEAP_DEFAULT));
    EXPECT_TRUE(document->OwnershipCheck());
    StringDelete(heapText);
    built.Deinit();
}

// One walk over several trees finds a value held by two of them, which each tree walked alone
// cannot see: trees built in code and loaded ones, sharing a value by hand (put right again
// before they are released), and a tree given with one of its own values as another root.
TEST_F(JSONDocumentTest, OneWalkOverSeveralTreesFindsAValueTwoOfThemHold)
{
    JSONValue* document = Parse(R"({"a": {"b": 1}, "l": [1, 2]})");
    JSONValue* other = Parse(R"({"o": [3]})");
    ASSERT_NE(document, nullptr);
    ASSERT_NE(other, nullptr);
    JSONValue first, second;
    for (JSONValue* built : {&first, &second})
    {
        built->Init(HEAP_DEFAULT);
        built->ObjectSet();
        built->ObjectSet("n")->Set("m", 1);
    }
    other->Set("built", first.Clone(HEAP_DEFAULT));
    JSONValue** firstMember = &first.objectValue->MemberGet(0).value;
    JSONValue** secondMember = &second.objectValue->MemberGet(0).value;
    JSONValue** otherBuilt = &other->objectValue->MemberGet(0).value;
    struct Case
    {
        const char* what;
        std::vector<const JSONValue*> roots;
        // Made to point at the value shared points at, and put back after; null: the trees as they are.
        JSONValue** held;
        JSONValue** shared;
        const char* fault;
    } const cases[] = {
        {"separate trees", {&first, &second, document, other}, nullptr, nullptr, nullptr},
        {"two trees built in code", {&first, &second}, secondMember, firstMember, "a value reached twice"},
        {"a loaded document and a tree built in code",
         {document, other, &second},
         secondMember,
         otherBuilt,
         "a value reached twice"},
        {"a tree and one of its own values",
         {document, document->Get("a")},
         nullptr,
         nullptr,
         "a value reached twice"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        JSONValue* const before = c.held ? *c.held : nullptr;
        if (c.held)
        {
            *c.held = *c.shared;
        }
        for (const JSONValue* root : c.roots)
        {
            const char* fault = nullptr;
            EXPECT_TRUE(root->OwnershipCheck(&fault)) << fault;
        }
        const char* fault = nullptr;
        EXPECT_EQ(JSONValue::OwnershipCheck(c.roots.data(), static_cast<int>(c.roots.size()), &fault),
                  !c.fault);
        EXPECT_STREQ(fault, c.fault);
        if (c.held)
        {
            *c.held = before;
        }
    }
    first.Deinit();
    second.Deinit();
}

// A document far larger than one arena chunk: every value reads back, and releasing it gives
// every block back.
TEST_F(JSONDocumentTest, HugeDocumentsLoadWholeAndReleaseEverything)
{
    const uint64_t blocksBefore = theMemory->AllocationCountGet(HEAP_DEFAULT);
    const int count = 60000;
    std::string text = "{\"Items\": [";
    for (int i = 0; i < count; ++i)
    {
        text += (i ? ",{\"Id\":" : "{\"Id\":") + std::to_string(i) + ",\"Name\":\"item" + std::to_string(i) +
                "\",\"Tags\":[\"a\",\"b\"]}";
    }
    text += "], \"Long\": \"" + std::string(3 << 20, 'x') + "\"}";
    JSONValue* root = Parse(text);
    ASSERT_NE(root, nullptr);
    JSONValue* items = root->Get("Items");
    ASSERT_EQ(items->SizeGet(), count);
    for (int i = 0; i < count; i += 997)
    {
        EXPECT_EQ(WholeNumber::IntRead(items->Get(i)->Get("Id"), nullptr), i);
        EXPECT_STREQ(*items->Get(i)->Get("Name"), ("item" + std::to_string(i)).c_str());
    }
    EXPECT_STREQ(*items->Get(count - 1)->Get("Tags")->Get(1), "b");
    EXPECT_EQ(strlen(*root->Get("Long")), size_t(3) << 20);
    // Values edited deep inside still release cleanly.
    items->Get(count / 2)->Set("Name", "edited");
    items->Remove(0);
    EXPECT_EQ(items->SizeGet(), count - 1);
    trees.clear();
    EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), blocksBefore);
}

// A released document leaves its chunks for the next one, which loads into the same memory
// (instead of giving it back to the system and faulting it in again); a value read after its
// document was released is still reported in a sanitized build.
TEST_F(JSONDocumentTest, ReleasedDocumentsLeaveTheirMemoryToTheNextLoad)
{
    std::string text = "[";
    for (int i = 0; i < 100000; ++i)
    {
        text += (i ? ",{\"Id\":" : "{\"Id\":") + std::to_string(i) + ",\"Tags\":[\"a\",\"b\"]}";
    }
    text += "]";
    JSONArena::SpareRelease();
    ASSERT_EQ(JSONArena::SpareBytesGet(), 0u);
    JSONValue* first = Parse(text);
    ASSERT_NE(first, nullptr);
    const size_t used = first->ArenaGet()->UsedBytesGet();
    JSONValue* firstItem = first->Get(0);
    trees.clear();
    EXPECT_GE(JSONArena::SpareBytesGet(), used);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_DEATH(static_cast<void>(WholeNumber::IntRead(firstItem->ElementGet("Id"), nullptr)),
                 "use-after-poison");
#endif
    JSONValue* second = Parse(text);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Get(0), firstItem);
    EXPECT_EQ(WholeNumber::IntRead(second->Get(99999)->Get("Id"), nullptr), 99999);
    trees.clear();
    JSONArena::SpareRelease();
    EXPECT_EQ(JSONArena::SpareBytesGet(), 0u);
}

TEST_F(JSONDocumentTest, KeysOf256BytesOrMoreCancelTheLoad)
{
    std::string key255(255, 'k');
    JSONValue* root = Parse("{\"" + key255 + "\": 1}");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(WholeNumber::IntRead(root->Get(key255.c_str()), nullptr), 1);

    EXPECT_EQ(Parse("{\"a\": {\"" + std::string(256, 'k') + "\": 1}}"), nullptr);
    EXPECT_EQ(LogGet(), "JSON key length (256) is greater than the maximum: 255\n");
    LogClear();
    // A key that spans several pieces of input.
    EXPECT_EQ(Parse("{\"" + std::string(3000, 'k') + "\": 1}"), nullptr);
    EXPECT_EQ(LogGet(), "JSON key length (3000) is greater than the maximum: 255\n");
}

TEST_F(JSONDocumentTest, IntegersKeepTheirValueAsDoublesDo)
{
    // An integer outside int's range is never read as another number (once its low 32 bits).
    JSONValue* root = Parse(
        "[4294967297, 4294967297.0, 2147483648, -2147483649, 1e2, -0, 0.1, 2147483647, 9007199254740993]");
    ASSERT_NE(root, nullptr);
    const double expected[] = {4294967297.0, 4294967297.0, 2147483648.0, -2147483649.0, 100, 0,
                               0.1,          2147483647.0};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(static_cast<double>(*root->Get(i)), expected[i]) << i;
    }
    // 2^53 + 1 as an integer: the nearest double.
    EXPECT_EQ(static_cast<double>(*root->Get(8)), 9007199254740992.0);
}

// Every number with a fraction or an exponent reads as the C library reads its text, whether it
// is short enough to be read exactly in one step or not; integers keep their value (the nearest
// double) up to the ends of the 64-bit range.
TEST_F(JSONDocumentTest, NumbersReadAsTheCLibraryReadsThem)
{
    const char* const doubles[] = {
        "0.5",
        "-0.0",
        "0e0",
        "-0.0e-999",
        "0.000001",
        "123456.789",
        "-3.25e-7",
        "1e22",
        "1e23",
        "1e-22",
        "1e-23",
        "9007199254740992.0",
        "9007199254740993.0",
        "1234567890123456789.0",
        "12345678901234567890.0",
        "0.1e1",
        "100e-2",
        "2.2250738585072014e-308",
        "4.9e-324",
        "1e-400",
        "1.7976931348623157e308",
        "17976931348623157e292",
        "3.14159265358979323846264338327950288",
        "1E5",
        "1e+5",
        "-0.30000000000000004",
        // At the edges of one division by a power of ten: 22 and 23 decimals, a mantissa of 2^53
        // and one more, 19 and 20 digits.
        "0.0000000000000000000001",
        "0.00000000000000000000001",
        "900719925474099.2",
        "900719925474099.3",
        "-1234567890.123456789",
        "1234567890.1234567891",
        // Longer than the reader's buffer on the stack.
        ("0."
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000001e10"),
    };
    std::string text = "[";
    for (const char* number : doubles)
    {
        text += std::string(text.size() > 1 ? "," : "") + number;
    }
    // Integers of 18 and 19 digits on both sides.
    text +=
        ", 9223372036854775807, -9223372036854775807, -4294967295, 999999999999999999, -999999999999999999, "
        "1000000000000000001, -1000000000000000001]";
    JSONValue* root = Parse(text);
    ASSERT_NE(root, nullptr);
    const int count = static_cast<int>(sizeof(doubles) / sizeof(doubles[0]));
    ASSERT_EQ(root->SizeGet(), count + 7);
    for (int i = 0; i < count; ++i)
    {
        const double expected = strtod(doubles[i], nullptr);
        const double read = static_cast<double>(*root->Get(i));
        EXPECT_EQ(memcmp(&read, &expected, sizeof(read)), 0) << doubles[i] << " read as " << read;
    }
    const double integers[] = {9223372036854775807.0, -9223372036854775807.0, -4294967295.0,
                               999999999999999999.0,  -999999999999999999.0,  1000000000000000001.0,
                               -1000000000000000001.0};
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(static_cast<double>(*root->Get(count + i)), integers[i]) << i;
    }
    EXPECT_EQ(LogGet(), "");
}

TEST_F(JSONDocumentTest, AnIntegerTheDoubleRoundsIsQuotedAsTheFileWroteIt)
{
    // From 2^53 on, the file's text; a fraction or an exponent is a double, quoted as read; a
    // number set afresh is quoted as it is.
    JSONValue* root = Parse("[9007199254740993, -9007199254740993, 9007199254740992, 9223372036854775807, "
                            "9007199254740993.0, 9007199254740993e0, 4294967297]");
    ASSERT_NE(root, nullptr);
    const char* const expected[] = {"9007199254740993",    "-9007199254740993", "9007199254740992",
                                    "9223372036854775807", "9007199254740992",  "9007199254740992",
                                    "4294967297"};
    char text[JSONValue::NUMBER_TEXT_SIZE];
    for (int i = 0; i < root->SizeGet(); ++i)
    {
        root->Get(i)->NumberTextGet(text);
        EXPECT_STREQ(text, expected[i]) << i;
    }
    root->Get(0)->Set(5.0);
    root->Get(0)->NumberTextGet(text);
    EXPECT_STREQ(text, "5");
}

TEST_F(JSONDocumentTest, NestingDeeperThan512LevelsIsRefused)
{
    JSONValue* root = Parse(Nested(512, "[", "]"));
    ASSERT_NE(root, nullptr);
    JSONValue* value = root;
    for (int i = 0; i < 512; ++i)
    {
        ASSERT_EQ(value->SizeGet(), 1);
        value = value->Get(0);
    }
    EXPECT_EQ(WholeNumber::IntRead(value, nullptr), 1);
    EXPECT_TRUE(LogGet().empty());

    const std::string deep[] = {Nested(513, "[", "]"), Nested(513, "{\"k\":", "}"), Nested(200000, "[", "]"),
                                Nested(100000, "[{\"a\":", "}]")};
    for (const std::string& text : deep)
    {
        LogClear();
        EXPECT_EQ(Parse(text), nullptr);
        EXPECT_EQ(LogGet(), "JSON nesting depth is greater than the maximum: 512\n");
    }
}

// ---- Writing and saving ---------------------------------------------------------------------
TEST_F(JSONDocumentTest, WriterOutputCompactAndIndented)
{
    JSONValue* root =
        Parse("{\"b\": [1, 1.5, \"x\\u0001\\\"\\\\/\\u00e9\", true, null, {}, []], \"a\": {\"k\": 0.1},"
              " \"B\": -7}");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Write(root, nullptr),
              "{\"B\":-7,\"a\":{\"k\":0.1},\"b\":[1,1.5,\"x\\u0001\\\"\\\\/\xc3\xa9\",true,null,{},"
              "[]]}");
    EXPECT_EQ(Write(root, ""), Write(root, nullptr));
    EXPECT_EQ(Write(root, "   "), "{\n"
                                  "   \"B\": -7,\n"
                                  "   \"a\": {\n"
                                  "      \"k\": 0.1\n"
                                  "   },\n"
                                  "   \"b\": [\n"
                                  "      1,\n"
                                  "      1.5,\n"
                                  "      \"x\\u0001\\\"\\\\/\xc3\xa9\",\n"
                                  "      true,\n"
                                  "      null,\n"
                                  "      {\n"
                                  "\n"
                                  "      },\n"
                                  "      [\n"
                                  "\n"
                                  "      ]\n"
                                  "   ]\n"
                                  "}\n");
    JSONValue scalar;
    scalar.Set("text");
    EXPECT_EQ(Write(&scalar, "   "), "\"text\"\n");
    scalar.Deinit();
    EXPECT_TRUE(LogGet().empty());

    // An indent that is not white space: the default indent of four spaces, and a warning.
    EXPECT_EQ(Write(Parse("{\"k\": [1]}"), "\t-"), "{\n    \"k\": [\n        1\n    ]\n}\n");
    EXPECT_NE(LogGet().find("indent \"\t-\" is not white space"), std::string::npos) << LogGet();
    LogClear();
    EXPECT_EQ(folder.files.count("out.json.tmp"), 0u);
}

TEST_F(JSONDocumentTest, NumbersAreWrittenShortestAndReadBackExactly)
{
    const struct
    {
        double number;
        const char* text;
    } cases[] = {
        {1, "1"},
        {1.5, "1.5"},
        {0.1, "0.1"},
        {0.30000000000000004, "0.30000000000000004"},
        {-0.0, "-0.0"},
        {1e300, "1e+300"},
        {1e21, "1e+21"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {2147483647, "2147483647"},
        {-2147483648.0, "-2147483648"},
        {2147483648.0, "2147483648.0"},
        {-2147483649.0, "-2147483649.0"},
        {4294967297.0, "4294967297.0"},
        {123456789012345680000.0, "123456789012345683968.0"},
    };
    JSONValue array;
    array.ArraySet();
    std::string expected = "[";
    for (const auto& c : cases)
    {
        array.Add(new JSONValue);
        array.Get(array.SizeGet() - 1)->Set(c.number);
        expected += std::string(array.SizeGet() > 1 ? "," : "") + c.text;
    }
    expected += "]";
    std::string written = Write(&array, nullptr);
    EXPECT_EQ(written, expected);
    array.Deinit();

    JSONValue* root = Parse(written);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->SizeGet(), static_cast<int>(sizeof(cases) / sizeof(cases[0])));
    for (int i = 0; i < root->SizeGet(); ++i)
    {
        double number = static_cast<double>(*root->Get(i));
        EXPECT_EQ(number, cases[i].number) << cases[i].text;
        EXPECT_EQ(std::signbit(number), std::signbit(cases[i].number)) << cases[i].text;
    }
}

TEST_F(JSONDocumentTest, SaveWritesMembersInKeyOrder)
{
    JSONValue root;
    root.ObjectSet();
    root.Set<int>("b", 1);
    root.Set<double>("a", 1.5);
    root.Set("text", static_cast<const char*>(nullptr));
    EXPECT_EQ(Write(&root, nullptr), "{\"a\":1.5,\"b\":1,\"text\":null}");
    root.Deinit();
}

TEST_F(JSONDocumentTest, SaveReplacesTheOldFileOnlyWhenEverythingWasWritten)
{
    JSONValue root;
    root.ObjectSet();
    root.Set("name", "a fairly long value that needs more than a few bytes");
    const std::string old = "{\"old\":true}";

    // Success: the new document replaces the old one and no temporary file stays.
    folder.files["out.json"] = old;
    EXPECT_EQ(Write(&root, "   "),
              "{\n   \"name\": \"a fairly long value that needs more than a few bytes\"\n}\n");
    EXPECT_EQ(folder.files.count("out.json.tmp"), 0u);

    const struct
    {
        const char* name;
        long writeBudget;
        bool failClose;
        bool failRename;
        double number;
        const char* message;
    } failures[] = {
        {"short write", 10, false, false, 1, "JSONWriter::YAJLFileWrite -- Failed to write "},
        {"failed close", -1, true, false, 1, "JSONWriter::Save -- Failed to close file: out.json\n"},
        {"failed rename", -1, false, true, 1, "JSONWriter::Save -- Failed to replace file: out.json\n"},
        {"not a number", -1, false, false, std::nan(""),
         "JSONWriter::ValueWrite -- YAJL status (5) while writing to file: out.json\n"},
        {"infinity", -1, false, false, -std::numeric_limits<double>::infinity(),
         "JSONWriter::ValueWrite -- YAJL status (5) while writing to file: out.json\n"},
    };
    for (const auto& failure : failures)
    {
        SCOPED_TRACE(failure.name);
        LogClear();
        folder.files["out.json"] = old;
        folder.writeBudget = failure.writeBudget;
        folder.failClose = failure.failClose;
        folder.failRename = failure.failRename;
        root.Set<double>("number", failure.number);
        JSONWriter writer;
        EXPECT_FALSE(writer.Save("out", &folder, &root, "   ", HEAP_TEMP));
        EXPECT_EQ(folder.files["out.json"], old);
        EXPECT_EQ(folder.files.count("out.json.tmp"), 0u);
        EXPECT_EQ(LogGet().compare(0, strlen(failure.message), failure.message), 0) << LogGet();
    }
    folder.writeBudget = -1;
    folder.failClose = false;
    folder.failRename = false;

    LogClear();
    folder.failOpen = true;
    JSONWriter writer;
    EXPECT_FALSE(writer.Save("out", &folder, &root, nullptr, HEAP_TEMP));
    EXPECT_EQ(folder.files["out.json"], old);
    root.Deinit();
}

TEST_F(JSONDocumentTest, WriteFailuresToAnUnnamedFile)
{
    JSONValue root;
    root.ArraySet();
    root.Add(new JSONValue);
    root.Get(0)->Set(std::numeric_limits<double>::infinity());
    std::string contents;
    StringFile file(&contents, -1);
    JSONWriter writer;
    EXPECT_FALSE(writer.Save(&file, &root, nullptr, HEAP_TEMP, nullptr));
    EXPECT_EQ(LogGet(), "JSONWriter::ValueWrite -- YAJL status (5)\n");

    LogClear();
    root.Get(0)->Set(1);
    StringFile shortFile(&contents, 0);
    EXPECT_FALSE(writer.Save(&shortFile, &root, nullptr, HEAP_TEMP, nullptr));
    EXPECT_EQ(LogGet(), "JSONWriter::YAJLFileWrite -- Failed to write 1 bytes to file.\n");
    root.Deinit();
}

TEST_F(JSONDocumentTest, TreesDeeperThanTheGeneratorAllowsAreNotSaved)
{
    JSONValue* root = Parse(Nested(200, "[", "]"));
    ASSERT_NE(root, nullptr);
    folder.files["out.json"] = "old";
    JSONWriter writer;
    EXPECT_FALSE(writer.Save("out", &folder, root, nullptr, HEAP_TEMP));
    EXPECT_EQ(LogGet(), "JSONWriter::ValueWrite -- YAJL status (2) while writing to file: out.json\n");
    EXPECT_EQ(folder.files["out.json"], "old");
}

// Documents made and checked by python3's json module.
const char* const ROUND_TRIP_SCRIPT = R"PY(
import json, math, os, random, struct, sys

def text(r):
    alphabet = ['a', 'b', 'Z', ' ', '"', '\\', '/', '\n', '\t', '\x01', '\x1f', '\x7f',
                '\u00e9', '\u20ac', '\U0001f600', '\u2028', '\ufeff']
    return ''.join(r.choice(alphabet) for _ in range(r.randint(0, 12)))

def number(r):
    k = r.random()
    if k < 0.3:
        return r.randint(-2**31, 2**31 - 1)
    if k < 0.5:
        return r.uniform(-1e6, 1e6)
    if k < 0.6:
        return r.choice([0.1, 1e300, -1e-300, 5e-324, 1.7976931348623157e308, 2.0**53, 2.0**53 + 2,
                         4294967297.0, -0.0, 0.5, 1e21, 123456789012345680000.0, -2147483649.0])
    if k < 0.8:
        while True:
            value = struct.unpack('<d', r.getrandbits(64).to_bytes(8, 'little'))[0]
            if math.isfinite(value):
                return value
    return float(r.randint(-10**6, 10**6))

def value(r, depth):
    k = r.random()
    if depth > 6 or k < 0.45:
        s = r.random()
        if s < 0.1:
            return None
        if s < 0.2:
            return r.random() < 0.5
        if s < 0.6:
            return number(r)
        return text(r)
    if k < 0.75:
        return {text(r): value(r, depth + 1) for _ in range(r.randint(0, 6))}
    return [value(r, depth + 1) for _ in range(r.randint(0, 6))]

def same(a, b):
    if isinstance(a, bool) or isinstance(b, bool) or a is None or b is None:
        return type(a) is type(b) and a == b
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return repr(float(a)) == repr(float(b))
    if isinstance(a, str) and isinstance(b, str):
        return a == b
    if isinstance(a, list) and isinstance(b, list):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    if isinstance(a, dict) and isinstance(b, dict):
        return a.keys() == b.keys() and all(same(a[key], b[key]) for key in a)
    return False

def refuse(name):
    raise ValueError(name)

folder, mode, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
for i in range(count):
    path = os.path.join(folder, 'doc%d.json' % i)
    if mode == 'make':
        r = random.Random(i)
        if i == 0:
            document = [value(r, 2) for _ in range(300)]
        elif i % 10 == 1:
            document = value(r, 7)
        else:
            document = {text(r): value(r, 1) for _ in range(r.randint(1, 20))}
        with open(path, 'w', encoding='utf-8') as f:
            json.dump(document, f, ensure_ascii=(i % 2 == 0), indent=(2 if i % 3 == 0 else None))
    else:
        with open(path, encoding='utf-8') as f:
            original = json.load(f)
        for suffix in ('compact', 'indented'):
            with open(path + '.' + suffix, encoding='utf-8') as f:
                ours = json.loads(f.read(), parse_constant=refuse)
            if not same(original, ours):
                print('different:', path, suffix)
print('OK')
)PY";

// What the command writes to standard output.
std::string CommandOutputGet(const std::string& command)
{
    std::string output;
    TestSupport::CommandRun(command, &output);
    return output;
}

// ---- Against another implementation ---------------------------------------------------------
TEST_F(JSONDocumentTest, RoundTripThroughPythonsJSONModule)
{
    TestSupport::TemporaryFolder temporary;
    const std::string script = temporary.PathGet() + "roundtrip.py";
    TestSupport::FileWrite(script, ROUND_TRIP_SCRIPT);
    const int count = 60;
    const std::string arguments = " " + temporary.PathGet() + " ";
    ASSERT_EQ(CommandOutputGet("python3 " + script + arguments + "make " + std::to_string(count)), "OK\n");

    for (int i = 0; i < count; ++i)
    {
        const std::string name = "doc" + std::to_string(i) + ".json";
        SCOPED_TRACE(name);
        JSONValue* root = Parse(TestSupport::FileRead(temporary.PathGet() + name));
        ASSERT_NE(root, nullptr);
        std::string compact = Write(root, nullptr);
        std::string indented = Write(root, "   ");
        ASSERT_FALSE(compact.empty());
        ASSERT_FALSE(indented.empty());
        TestSupport::FileWrite(temporary.PathGet() + name + ".compact", compact);
        TestSupport::FileWrite(temporary.PathGet() + name + ".indented", indented);
        // Our own output reads back to the same bytes.
        JSONValue* again = Parse(compact);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(Write(again, nullptr) == compact);
        trees.clear();
    }
    EXPECT_EQ(CommandOutputGet("python3 " + script + arguments + "check " + std::to_string(count)), "OK\n");
    EXPECT_TRUE(LogGet().empty());
}
} // namespace
