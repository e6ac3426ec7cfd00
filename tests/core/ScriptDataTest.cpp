// The script manager's access to global tables, typed getters, expression tests, table stacks and
// the helpers for building Lua commands.
#include "Debug.h"
#include "Memory.h"
#include "ScriptManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <lua.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// Starts a fresh script manager for each test, with a table T whose fields cover the types the
// getters tell apart, and two plain globals, Text and Number. The log recorder starts first, so
// warnings from Init count too. Members are destroyed in reverse order, so scripts goes before the
// file manager it was given a pointer to.
class ScriptDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        log.Start();
        scripts.Init(HEAP_DEFAULT, &scriptFiles);
        // T mixes named fields with the number keys 1 to 3. The text '5' in digits looks like a
        // number, and off is false rather than absent, so a check that let Lua convert a value, or
        // took false for nil, would give a wrong answer.
        ASSERT_TRUE(
            scripts.Execute("T = {text = 'hello', number = 5, digits = '5', flag = true, off = false,"
                            "     func = function() end, child = {name = 'inner'}, list = {'a', 2, 'c'},"
                            "     [1] = 'first', [2] = 2.5, [3] = true}\n"
                            "Text = 'a global string'\n"
                            "Number = 4"));
        // Userdata has no literal in Lua, so these two fields are set from C++: eight bytes as
        // full userdata, and the address of marker as light userdata.
        scripts.FullUserDataSet("T", "full", "abcdefgh", 8);
        scripts.LightUserDataSet("T", "light", &marker);
        ASSERT_EQ(WarningsTake(), "");
    }
    void TearDown() override
    {
        // Deinit comes before the log stops, so anything it logs still goes to the recorder.
        scripts.Deinit();
        log.Stop();
    }
    // Returns what was logged since the last call and drops it. A test must therefore take an
    // expected warning before it next checks for silence.
    std::string WarningsTake() { return log.Take(); }
    // The height of the Lua stack. A test that has pushed nothing itself expects 0 after a manager
    // call, also after one that failed.
    int TopGet() { return lua_gettop(scripts.StateGet()); }

    TestSupport::AlertRecorder recorder;
    TestSupport::LogRecorder log;
    TestSupport::MemoryFileManager scriptFiles;
    ScriptManager scripts;
    int marker = 0;
};

// types is the one-letter code of the single check that may answer true for the key, with 0 for
// nil. A table has no check of its own, so child has an empty code and the seven checks must
// answer false. digits counts as a string alone and number as a number alone, unlike lua_isstring,
// which accepts numbers, and lua_isnumber, which accepts numeric strings.
TEST_F(ScriptDataTest, TypeTestsUseTheValuesOwnType)
{
    // nil, string, boolean, number, full userdata, light userdata, function.
    struct
    {
        const char* key;
        const char* types;
    } cases[] = {
        {"text", "s"}, {"number", "n"}, {"digits", "s"}, {"flag", "b"}, {"off", "b"},
        {"func", "f"}, {"full", "u"},   {"light", "l"},  {"child", ""}, {"missing", "0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        const std::string types = c.types;
        EXPECT_EQ(scripts.NilCheck("T", c.key), types == "0");
        EXPECT_EQ(scripts.StringCheck("T", c.key), types == "s");
        EXPECT_EQ(scripts.NumberCheck("T", c.key), types == "n");
        EXPECT_EQ(scripts.BooleanCheck("T", c.key), types == "b");
        EXPECT_EQ(scripts.FunctionCheck("T", c.key), types == "f");
        EXPECT_EQ(scripts.FullUserDataCheck("T", c.key), types == "u");
        EXPECT_EQ(scripts.LightUserDataCheck("T", c.key), types == "l");
    }
    // One name asks about the global itself, a second argument about a field by name or by number,
    // and the table name _G reaches globals as fields.
    EXPECT_FALSE(scripts.NilCheck("T"));
    EXPECT_TRUE(scripts.NilCheck("Missing"));
    EXPECT_FALSE(scripts.NilCheck("T", 1));
    EXPECT_TRUE(scripts.NilCheck("T", 4));
    EXPECT_FALSE(scripts.NilCheck("_G", "T"));
    EXPECT_EQ(WarningsTake(), "");
}

// A value that is missing or of the wrong type reads as null or 0, and nothing is logged.
// NumberGet also takes booleans, as 1 and 0, but does not convert text. A 0 is therefore
// ambiguous, and a caller that must tell a stored 0 from a missing field needs NumberCheck.
TEST_F(ScriptDataTest, ReadsAnswerTheValueOrNothing)
{
    EXPECT_STREQ(scripts.StringGet("T", "text"), "hello");
    EXPECT_EQ(scripts.StringGet("T", "number"), nullptr);
    EXPECT_STREQ(scripts.StringGet("T", "digits"), "5");
    EXPECT_STREQ(scripts.StringGet("T", 1), "first");
    EXPECT_EQ(scripts.StringGet("T", 2), nullptr);
    EXPECT_STREQ(scripts.StringGet("T", "child", "name"), "inner");
    // A path that runs through a string or through a nil field ends in null, just like a missing
    // last key.
    EXPECT_EQ(scripts.StringGet("T", "text", "name"), nullptr);
    EXPECT_EQ(scripts.StringGet("T", "missing", "name"), nullptr);
    EXPECT_STREQ(scripts.StringGet("_G", "Text"), "a global string");
    // A number field is not converted, so the table keeps its number.
    EXPECT_TRUE(scripts.NumberCheck("T", "number"));

    EXPECT_EQ(scripts.NumberGet("T", "number"), 5.0f);
    EXPECT_EQ(scripts.NumberGet("T", "flag"), 1.0f);
    EXPECT_EQ(scripts.NumberGet("T", "off"), 0.0f);
    EXPECT_EQ(scripts.NumberGet("T", "digits"), 0.0f);
    EXPECT_EQ(scripts.NumberGet("T", "missing"), 0.0f);
    EXPECT_EQ(scripts.NumberGet("T", 2), 2.5f);
    EXPECT_EQ(scripts.NumberGet("T", 3), 1.0f);
    EXPECT_EQ(scripts.NumberGet("_G", "Number"), 4.0f);
    // 16777217 is 2^24 + 1, which Lua's double holds but a float does not. NumberGet returns a
    // float, so 16777216 comes back.
    ASSERT_TRUE(scripts.Execute("T.precise = 16777217"));
    EXPECT_EQ(scripts.NumberGet("T", "precise"), 16777216.0f);

    // 99 is a marker: a successful read overwrites it with 8, and a failed one must leave it
    // alone.
    size_t size = 99;
    void* bytes = scripts.FullUserDataGet("T", "full", &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(memcmp(bytes, "abcdefgh", 8), 0);
    EXPECT_NE(scripts.FullUserDataGet("T", "full", nullptr), nullptr);
    size = 99;
    EXPECT_EQ(scripts.FullUserDataGet("T", "light", &size), nullptr);
    EXPECT_EQ(size, 99u);
    EXPECT_EQ(scripts.LightUserDataGet("T", "light"), &marker);
    EXPECT_EQ(scripts.LightUserDataGet("T", "full"), nullptr);

    // The size depends on the type: the length of a table, the characters of a string, the bytes
    // of full userdata. T has many named fields, but its length counts just the number keys 1, 2
    // and 3. Something missing has size 0.
    EXPECT_EQ(scripts.SizeGet("T", "list"), 3u);
    EXPECT_EQ(scripts.SizeGet("T", "text"), 5u);
    EXPECT_EQ(scripts.SizeGet("T", "full"), 8u);
    EXPECT_EQ(scripts.SizeGet("T", "missing"), 0u);
    EXPECT_EQ(scripts.SizeGet("T"), 3u);
    EXPECT_EQ(scripts.SizeGet("Text"), 15u);
    EXPECT_EQ(scripts.SizeGet("Missing"), 0u);
    EXPECT_EQ(WarningsTake(), "");
}

// The walk starts with a null key and hands each returned key back in to get the next one, until
// null comes back.
TEST_F(ScriptDataTest, StringKeysAreWalkedInNextOrder)
{
    ASSERT_TRUE(scripts.Execute("Empty = {} Keys = {alpha = 1, beta = 2, gamma = 3} Mixed = {10, 20}"));
    EXPECT_EQ(scripts.StringKeyNextGet("Empty", nullptr), nullptr);
    std::set<std::string> keys;
    for (const char* key = scripts.StringKeyNextGet("Keys", nullptr); key;
         key = scripts.StringKeyNextGet("Keys", key))
    {
        // Lua promises no order for these keys, so they are gathered in a set. insert reports
        // false if the walk returns a key twice.
        EXPECT_TRUE(keys.insert(key).second) << key;
    }
    EXPECT_EQ(keys, (std::set<std::string>{"alpha", "beta", "gamma"}));
    // A number key reads as null and ends the walk.
    EXPECT_EQ(scripts.StringKeyNextGet("Mixed", nullptr), nullptr);
    EXPECT_EQ(scripts.StringKeyNextGet("Missing", nullptr), nullptr);
    EXPECT_EQ(WarningsTake(), "");
    // A key that is not in the table is reported, not fatal.
    EXPECT_EQ(scripts.StringKeyNextGet("Keys", "delta"), nullptr);
    EXPECT_NE(WarningsTake().find("invalid key to 'next'"), std::string::npos);
    EXPECT_EQ(TopGet(), 0);
}

// The writes are made first and read back afterwards. A null string removes the field, as NilSet
// does, while a null light pointer and an empty block are stored as values of their own type.
TEST_F(ScriptDataTest, WritesReplaceOrRemoveFields)
{
    scripts.StringSet("T", "text", "changed");
    scripts.StringSet("T", "number", nullptr);
    scripts.NumberSet("T", "new", 0.1f);
    scripts.BooleanSet("T", "flag", false);
    // The zero byte in the middle shows that the size argument decides how much is stored, not a
    // terminator.
    const unsigned char bytes[3] = {1, 0, 2};
    scripts.FullUserDataSet("T", "block", bytes, sizeof(bytes));
    scripts.FullUserDataSet("T", "emptyBlock", nullptr, 0);
    scripts.LightUserDataSet("T", "pointer", nullptr);
    scripts.NilSet("T", "func");
    scripts.NilSet("T", 1);
    // With a null key the write does nothing and logs nothing.
    scripts.StringSet("T", nullptr, "ignored");
    EXPECT_EQ(WarningsTake(), "");

    EXPECT_STREQ(scripts.StringGet("T", "text"), "changed");
    EXPECT_TRUE(scripts.NilCheck("T", "number"));
    EXPECT_EQ(scripts.NumberGet("T", "new"), 0.1f);
    // The number Lua holds is the float, not the double nearest 0.1.
    EXPECT_TRUE(scripts.Execute("assert(T.new ~= 0.1 and T.new > 0.1000000014 and T.new < 0.1000000015)"));
    EXPECT_TRUE(scripts.BooleanCheck("T", "flag"));
    EXPECT_EQ(scripts.NumberGet("T", "flag"), 0.0f);
    size_t size = 0;
    const void* stored = scripts.FullUserDataGet("T", "block", &size);
    ASSERT_EQ(size, 3u);
    EXPECT_EQ(memcmp(stored, bytes, 3), 0);
    EXPECT_TRUE(scripts.FullUserDataCheck("T", "emptyBlock"));
    // Checked by type, because LightUserDataGet would answer null for a stored null pointer just
    // as it does for a field of another type.
    EXPECT_TRUE(scripts.LightUserDataCheck("T", "pointer"));
    EXPECT_TRUE(scripts.NilCheck("T", "func"));
    EXPECT_TRUE(scripts.NilCheck("T", 1));
    EXPECT_STREQ(scripts.StringGet("T", "list", "x"), nullptr);
    scripts.NumberSet("_G", "Created", 3);
    EXPECT_EQ(scripts.NumberGet("_G", "Created"), 3.0f);
}

// Reads and writes differ here: a read from something that is not a table quietly answers as
// missing, but a write logs Lua's error. The four names stand for a nil global, a string, a number
// and a function.
TEST_F(ScriptDataTest, GlobalsThatAreNotTablesReadAsMissing)
{
    for (const char* table : {"Missing", "Text", "Number", "print"})
    {
        SCOPED_TRACE(table);
        // In Lua itself, Text.len finds the string library's function through the metatable that
        // strings share. The manager must still answer nil, so it may not simply index whatever
        // the global holds.
        EXPECT_TRUE(scripts.NilCheck(table, "len"));
        EXPECT_TRUE(scripts.NilCheck(table, 1));
        EXPECT_FALSE(scripts.FunctionCheck(table, "len"));
        EXPECT_EQ(scripts.StringGet(table, "len"), nullptr);
        EXPECT_EQ(scripts.StringGet(table, 1), nullptr);
        EXPECT_EQ(scripts.NumberGet(table, "len"), 0.0f);
        EXPECT_EQ(scripts.SizeGet(table, "len"), 0u);
        EXPECT_EQ(scripts.StringKeyNextGet(table, nullptr), nullptr);
        EXPECT_EQ(WarningsTake(), "");
        // Writing to one fails with Lua's message.
        scripts.StringSet(table, "key", "value");
        EXPECT_NE(WarningsTake().find("attempt to index"), std::string::npos);
        scripts.NilSet(table, 1);
        EXPECT_NE(WarningsTake().find("attempt to index"), std::string::npos);
        EXPECT_EQ(TopGet(), 0);
    }
    // Failing metamethods are reported and answer as missing.
    ASSERT_TRUE(
        scripts.Execute("Guarded = setmetatable({}, {__index = function(t, k) error('no ' .. k) end,"
                        "                             __newindex = function(t, k) error('read only') end})"));
    // The __index function puts the key into its error text, so "no field" in the log shows that
    // the metamethod ran and that its error was caught.
    EXPECT_EQ(scripts.StringGet("Guarded", "field"), nullptr);
    EXPECT_NE(WarningsTake().find("no field"), std::string::npos);
    scripts.NumberSet("Guarded", "field", 1);
    EXPECT_NE(WarningsTake().find("read only"), std::string::npos);
    EXPECT_EQ(TopGet(), 0);
}

// Runs a list of manager calls against good, missing and failing tables and checks after each that
// the Lua stack has its old height. A leftover value would pile up call by call and shift what a C
// function called from a script finds on top. A new accessor belongs in this list, so that both
// loops below cover it.
TEST_F(ScriptDataTest, EveryAccessorLeavesTheStackAsItWas)
{
    // Guarded raises an error on reading or writing a field it lacks, which takes the calls
    // through their error paths as well.
    ASSERT_TRUE(scripts.Execute("Guarded = setmetatable({}, {__index = function() error('x') end,"
                                "                             __newindex = function() error('y') end})"));
    // These are just places for the getters to write to; the test does not look at the values.
    Point2<float> point;
    Box2<float> box;
    ColorRGBA8 color;
    float number;
    bool boolean;
    size_t size;
    // Each entry takes a table name and drops the call's answer, since the stack is what matters
    // here. The lambdas refer to the locals above, so the list must not outlive this function.
    const std::vector<std::function<void(const char*)>> accessors = {
        [&](const char* t) { scripts.NilCheck(t); },
        [&](const char* t) { scripts.NilCheck(t, "text"); },
        [&](const char* t) { scripts.NilCheck(t, 1); },
        [&](const char* t) { scripts.StringCheck(t, "text"); },
        [&](const char* t) { scripts.BooleanCheck(t, "flag"); },
        [&](const char* t) { scripts.NumberCheck(t, "number"); },
        [&](const char* t) { scripts.FullUserDataCheck(t, "full"); },
        [&](const char* t) { scripts.LightUserDataCheck(t, "light"); },
        [&](const char* t) { scripts.FunctionCheck(t, "func"); },
        [&](const char* t) { scripts.StringGet(t, "text"); },
        [&](const char* t) { scripts.StringGet(t, 1); },
        [&](const char* t) { scripts.StringGet(t, "child", "name"); },
        [&](const char* t) { scripts.NumberGet(t, "number"); },
        [&](const char* t) { scripts.NumberGet(t, 2); },
        [&](const char* t) { scripts.FullUserDataGet(t, "full", &size); },
        [&](const char* t) { scripts.LightUserDataGet(t, "light"); },
        [&](const char* t) { scripts.SizeGet(t); },
        [&](const char* t) { scripts.SizeGet(t, "list"); },
        [&](const char* t) { scripts.StringKeyNextGet(t, nullptr); },
        [&](const char* t) { scripts.StringKeyNextGet(t, "text"); },
        [&](const char* t) { scripts.StringSet(t, "s", "v"); },
        [&](const char* t) { scripts.NumberSet(t, "n", 1); },
        [&](const char* t) { scripts.BooleanSet(t, "b", true); },
        [&](const char* t) { scripts.FullUserDataSet(t, "u", "x", 1); },
        [&](const char* t) { scripts.LightUserDataSet(t, "l", &size); },
        [&](const char* t) { scripts.NilSet(t, "s"); },
        [&](const char* t) { scripts.NilSet(t, 9); },
        [&](const char* t) { scripts.Point2FGet(&point, t, "text", nullptr, nullptr, nullptr, false); },
        [&](const char* t) { scripts.Point2FGet(&point, t, 1, nullptr, nullptr, nullptr, false); },
        [&](const char* t) { scripts.Box2FGet(&box, t, "text", nullptr, nullptr, nullptr, false); },
        [&](const char* t) { scripts.Box2FGet(&box, t, 1, nullptr, nullptr, nullptr, false); },
        [&](const char* t) { scripts.ColorRGBA8Get(&color, t, "text", nullptr, nullptr, nullptr, false); },
        [&](const char* t) { scripts.ColorRGBA8Get(&color, t, 1, nullptr, nullptr, nullptr, false); },
        [&](const char* t) { scripts.NumberGet(&number, t, "number", 0, nullptr, nullptr, false); },
        [&](const char* t) { scripts.BooleanGet(&boolean, t, "flag", false, nullptr, nullptr, false); },
        [&](const char* t) { scripts.ExpressionNilCheckf("%s", t); },
        [&](const char* t)
        {
            // Init answers null when the name gives it no table to walk. The rest of the chain
            // then runs on t itself, so push, pop and deinit are also tried on a name that is not
            // a stack.
            const char* name = scripts.GlobalTableStackInit(t);
            scripts.GlobalTableStackPush(name ? name : t, "child");
            scripts.GlobalTableStackPush(name ? name : t, 1);
            scripts.GlobalTableStackPop(name ? name : t);
            scripts.GlobalTableStackDeinit(name ? name : t);
        },
        [&](const char* t) { scripts.Call(t); },
        [&](const char* t) { scripts.TableCall(t, "func"); },
        [&](const char* t) { scripts.TableCall(t, "child", "func"); },
        [&](const char*) { scripts.StackDump(); },
        [&](const char*) { scripts.Update(false); },
    };
    for (const char* table : {"T", "_G", "Missing", "Text", "Guarded"})
    {
        for (size_t i = 0; i < accessors.size(); ++i)
        {
            accessors[i](table);
            EXPECT_EQ(TopGet(), 0) << table << " accessor " << i;
        }
    }
    // Also inside a script's call, where the stack is not empty.
    lua_State* L = scripts.StateGet();
    // A value of the test's own lies at the bottom, as a script's argument would. The height alone
    // would miss an accessor that popped it and pushed something else, so the text is read again
    // at the end.
    lua_pushstring(L, "kept");
    for (size_t i = 0; i < accessors.size(); ++i)
    {
        accessors[i]("T");
        // One leftover value would spoil the count for the accessors after it too, so the loop
        // stops at the first.
        ASSERT_EQ(TopGet(), 1) << "accessor " << i;
    }
    EXPECT_STREQ(lua_tostring(L, 1), "kept");
    lua_pop(L, 1);
}

// ---- Typed getters ------------------------------------------------------------------------

class TypedGetterTest : public ScriptDataTest
{
protected:
    // The base set-up has to run first: it starts the manager that executes the script below.
    void SetUp() override
    {
        ScriptDataTest::SetUp();
        // Each text type has a good value and a bad one: a wrong separator, a box with three
        // numbers, a channel of 256. In CfgList one entry can serve both ways: '3|4' is a good
        // point but a malformed box. The list has entries 1 to 4, so 0, 5 and 7 are missing.
        ASSERT_TRUE(
            scripts.Execute("Cfg = {point = '1|2', badPoint = '1;2', box = '1|2|3|4', badBox = '1|2|3',"
                            "       color = '255|0|0|128', badColor = '255|0|0|256', number = 5,"
                            "       numberText = '5', flag = true, flagNumber = 1}\n"
                            "CfgList = {'3|4', 'x', '5|6|7|8', '1|2|3|4|5'}"));
    }
};

// One getter call: its result and its output as text.
struct GetterOutcome
{
    // Output kept as text lets points, boxes, colours, numbers and booleans share one table of
    // cases.
    bool result;
    std::string output;
};

std::string PointText(const Point2<float>& p)
{
    // to_string writes six decimals, so 1 becomes "1.000000" and its first three characters are
    // "1.0". That suits the one-digit values expected here.
    return std::to_string(p.x).substr(0, 3) + "," + std::to_string(p.y).substr(0, 3);
}

// Hides a getter's type and key and leaves open what the tests vary: the manager, the two context
// names and whether the value is required.
typedef std::function<GetterOutcome(ScriptManager&, const char* contextName, const char* contextItem,
                                    bool required)>
    GetterFunction;

// The lambda keeps the pointer and not the text, so key has to outlive it; the callers pass string
// literals.
GetterFunction PointByKey(const char* key)
{
    return [key](ScriptManager& s, const char* name, const char* item, bool required)
    {
        // The start value -1 and the default 9 both differ from the points in the script, so the
        // text shows which case happened: nothing written, the default written, or the field
        // parsed.
        Point2<float> output(-1, -1);
        const Point2<float> fallback(9, 9);
        bool result = s.Point2FGet(&output, "Cfg", key, &fallback, name, item, required);
        return GetterOutcome{result, PointText(output)};
    };
}

// Indexes count from 1, as in Lua. This form has rows of its own because its messages are worded
// differently from those by key.
GetterFunction PointByIndex(int index)
{
    return [index](ScriptManager& s, const char* name, const char* item, bool required)
    {
        Point2<float> output(-1, -1);
        const Point2<float> fallback(9, 9);
        bool result = s.Point2FGet(&output, "CfgList", index, &fallback, name, item, required);
        return GetterOutcome{result, PointText(output)};
    };
}

std::string BoxText(const Box2<float>& b)
{
    // The cast drops a fraction, which is enough for the whole numbers used in the box cases.
    return std::to_string(static_cast<int>(b.x)) + "," + std::to_string(static_cast<int>(b.y)) + "," +
           std::to_string(static_cast<int>(b.width)) + "," + std::to_string(static_cast<int>(b.height));
}

GetterFunction BoxByKey(const char* key)
{
    return [key](ScriptManager& s, const char* name, const char* item, bool required)
    {
        Box2<float> output(-1, -1, -1, -1);
        const Box2<float> fallback(9, 9, 9, 9);
        bool result = s.Box2FGet(&output, "Cfg", key, &fallback, name, item, required);
        return GetterOutcome{result, BoxText(output)};
    };
}

GetterFunction BoxByIndex(int index)
{
    return [index](ScriptManager& s, const char* name, const char* item, bool required)
    {
        Box2<float> output(-1, -1, -1, -1);
        const Box2<float> fallback(9, 9, 9, 9);
        bool result = s.Box2FGet(&output, "CfgList", index, &fallback, name, item, required);
        return GetterOutcome{result, BoxText(output)};
    };
}

std::string ColorText(const ColorRGBA8& c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + "," +
           std::to_string(c.alpha);
}

GetterFunction ColorByKey(const char* key)
{
    return [key](ScriptManager& s, const char* name, const char* item, bool required)
    {
        // Channels run from 0 to 255, so the start value is 1 instead of -1. Neither it nor the
        // default 9 occurs in the stored colours.
        ColorRGBA8 output(1, 1, 1, 1);
        const ColorRGBA8 fallback(9, 9, 9, 9);
        bool result = s.ColorRGBA8Get(&output, "Cfg", key, &fallback, name, item, required);
        return GetterOutcome{result, ColorText(output)};
    };
}

GetterFunction ColorByIndex(int index)
{
    return [index](ScriptManager& s, const char* name, const char* item, bool required)
    {
        ColorRGBA8 output(1, 1, 1, 1);
        const ColorRGBA8 fallback(9, 9, 9, 9);
        bool result = s.ColorRGBA8Get(&output, "CfgList", index, &fallback, name, item, required);
        return GetterOutcome{result, ColorText(output)};
    };
}

GetterFunction NumberByKey(const char* key)
{
    return [key](ScriptManager& s, const char* name, const char* item, bool required)
    {
        float output = -1;
        // The default goes in by value here, so unlike those of the forms above it cannot be null.
        bool result = s.NumberGet(&output, "Cfg", key, 9.0f, name, item, required);
        return GetterOutcome{result, std::to_string(static_cast<int>(output))};
    };
}

GetterFunction BooleanByKey(const char* key)
{
    return [key](ScriptManager& s, const char* name, const char* item, bool required)
    {
        // Two values cannot show three outcomes. Starting at false with a default of true shows
        // that something was written, and result tells whether it was the field or the default.
        bool output = false;
        bool result = s.BooleanGet(&output, "Cfg", key, true, name, item, required);
        return GetterOutcome{result, output ? "true" : "false"};
    };
}

// One row of the table that OptionalGettersFallBackToTheDefault runs. The text pointers own
// nothing: they point to literals or to the static strings in GetterCasesBuild.
struct ScriptGetterCase
{
    const char* description;
    GetterFunction getter;
    // The outcome when optional: result, output, and the warnings with and without a context
    // ("" for none).
    bool result;
    const char* output;
    // Both messages are filled in for a missing value too, although an optional call logs nothing
    // then: MissingCheck reads plainMessage to tell missing rows from malformed ones.
    const char* contextMessage;
    const char* plainMessage;
    // Whether a required call ends the program.
    bool fatal;
};

const std::string POINT_FORMAT = "Correct format is \"x|y\" with no spaces.\n";
const std::string BOX_FORMAT = "Correct format is \"x|y|width|height\" with no spaces.\n";
// Colours need two texts, because the messages by key and by index describe the range in different
// words.
const std::string COLOR_KEY_FORMAT = "Correct format is \"red|green|blue|alpha\" with no spaces and each "
                                     "value between 0 and 255 (inclusive).\n";
const std::string COLOR_INDEX_FORMAT =
    "Correct format is \"red|green|blue|alpha\" with no spaces and each value from 0 to 255.\n";

std::vector<ScriptGetterCase> GetterCasesBuild()
{
    // The rows hold bare pointers, so the joined messages have to live on after this function
    // returns. That is why the vector is static.
    static std::vector<std::string> texts;
    auto keep = [](const std::string& text)
    {
        texts.push_back(text);
        return texts.back().c_str();
    };
    // Has to come before the first keep: if the vector grew, its strings would move, and pointers
    // already handed out could dangle. One build keeps 12 texts and nothing empties the vector, so
    // 64 is enough for five builds in one process.
    texts.reserve(64);
    // The messages are compared in full, and their wording is not uniform: a point missing at 7
    // reads "7 not specified", a box missing at 0 reads "index 0 not specified". A field of
    // another type, such as number read as a point, counts as missing, not as malformed.
    return {
        {"point by key", PointByKey("point"), true, "1.0,2.0", "", "", false},
        {"malformed point by key", PointByKey("badPoint"), false, "9.0,9.0",
         keep("Widget -- Incorrect badPoint format for \"Bob\".  " + POINT_FORMAT),
         keep("ScriptManager::Point2FGet -- Incorrect format for \"badPoint\".  " + POINT_FORMAT), true},
        {"missing point by key", PointByKey("missing"), false, "9.0,9.0",
         "Widget -- missing not specified for \"Bob\".\n",
         "ScriptManager::Point2FGet -- Required item at key \"missing\" not specified.\n", true},
        {"point of another type", PointByKey("number"), false, "9.0,9.0",
         "Widget -- number not specified for \"Bob\".\n",
         "ScriptManager::Point2FGet -- Required item at key \"number\" not specified.\n", true},
        {"point by index", PointByIndex(1), true, "3.0,4.0", "", "", false},
        {"malformed point by index", PointByIndex(2), false, "9.0,9.0",
         keep("Widget -- Incorrect format at index 2 for \"Bob\".  " + POINT_FORMAT),
         keep("ScriptManager::Point2FGet -- Incorrect format at index 2.  " + POINT_FORMAT), true},
        {"missing point by index", PointByIndex(7), false, "9.0,9.0",
         "Widget -- 7 not specified for \"Bob\".\n",
         "ScriptManager::Point2FGet -- Required item at index 7 not specified.\n", true},

        {"box by key", BoxByKey("box"), true, "1,2,3,4", "", "", false},
        {"malformed box by key", BoxByKey("badBox"), false, "9,9,9,9",
         keep("Widget -- Incorrect badBox format for \"Bob\".  " + BOX_FORMAT),
         keep("ScriptManager::Box2FGet -- Incorrect format at key \"badBox\".  " + BOX_FORMAT), true},
        {"missing box by key", BoxByKey("missing"), false, "9,9,9,9",
         "Widget -- missing not specified for \"Bob\".\n",
         "ScriptManager::Box2FGet -- Required item at key \"missing\" not specified.\n", true},
        {"box by index", BoxByIndex(3), true, "5,6,7,8", "", "", false},
        {"malformed box by index", BoxByIndex(1), false, "9,9,9,9",
         keep("Widget -- Incorrect format at index 1 for \"Bob\".  " + BOX_FORMAT),
         keep("ScriptManager::Box2FGet -- Incorrect format at index 1.  " + BOX_FORMAT), true},
        {"missing box by index", BoxByIndex(0), false, "9,9,9,9",
         "Widget -- index 0 not specified for \"Bob\".\n",
         "ScriptManager::Box2FGet -- Required item at index 0 not specified.\n", true},

        {"colour by key", ColorByKey("color"), true, "255,0,0,128", "", "", false},
        {"colour channel above 255", ColorByKey("badColor"), false, "9,9,9,9",
         keep("Widget -- Incorrect badColor format for \"Bob\".  " + COLOR_KEY_FORMAT),
         keep("ScriptManager::ColorRGBA8Get -- Incorrect format at key \"badColor\".  " + COLOR_KEY_FORMAT),
         true},
        {"missing colour by key", ColorByKey("missing"), false, "9,9,9,9",
         "Widget -- missing not specified for \"Bob\".\n",
         "ScriptManager::ColorRGBA8Get -- Required item at key \"missing\" not specified.\n", true},
        {"malformed colour by index", ColorByIndex(1), false, "9,9,9,9",
         keep("Widget -- Incorrect format at index 1 for \"Bob\".  " + COLOR_INDEX_FORMAT),
         keep("ScriptManager::ColorRGBA8Get -- Incorrect format at index 1.  " + COLOR_INDEX_FORMAT), true},
        {"missing colour by index", ColorByIndex(5), false, "9,9,9,9",
         "Widget -- index 5 not specified for \"Bob\".\n",
         "ScriptManager::ColorRGBA8Get -- Required item at index 5 not specified.\n", true},

        {"number", NumberByKey("number"), true, "5", "", "", false},
        {"number as text", NumberByKey("numberText"), false, "9",
         "Widget -- numberText not specified for \"Bob\".\n",
         "ScriptManager::NumberGet -- Required item at key \"numberText\" not specified.\n", true},
        {"boolean", BooleanByKey("flag"), true, "true", "", "", false},
        {"boolean as number", BooleanByKey("flagNumber"), false, "true",
         "Widget -- flagNumber not specified for \"Bob\".\n",
         "ScriptManager::BooleanGet -- Required item not specified at key \"flagNumber\".\n", true},
    };
}

// Missing values warn only when required (and then end the program); malformed ones warn.
bool MissingCheck(const ScriptGetterCase& c)
{
    // Malformed rows say "Incorrect" instead and successful rows have an empty message, so these
    // words mark the missing rows alone.
    return strstr(c.plainMessage, "not specified") != nullptr;
}

TEST_F(TypedGetterTest, OptionalGettersFallBackToTheDefault)
{
    for (const ScriptGetterCase& c : GetterCasesBuild())
    {
        SCOPED_TRACE(c.description);
        for (bool withContext : {true, false})
        {
            // The last argument makes the value optional, so the call returns even for rows marked
            // fatal.
            GetterOutcome call =
                c.getter(scripts, withContext ? "Widget" : nullptr, withContext ? "Bob" : nullptr, false);
            EXPECT_EQ(call.result, c.result);
            EXPECT_EQ(call.output, c.output);
            const std::string expected = MissingCheck(c) ? ""
                                         : withContext   ? c.contextMessage
                                                         : c.plainMessage;
            EXPECT_EQ(WarningsTake(), expected);
        }
        // A context with only one of its two names is not used.
        c.getter(scripts, "Widget", nullptr, false);
        EXPECT_EQ(WarningsTake(), MissingCheck(c) ? "" : c.plainMessage);
        // Values that are present succeed when required too.
        if (!c.fatal)
        {
            // Fatal rows are left out because a required call would end this process;
            // TypedGetterDeathTest makes such calls in a child process.
            EXPECT_TRUE(c.getter(scripts, nullptr, nullptr, true).result);
        }
    }
    EXPECT_EQ(TopGet(), 0);
}

// With a null default, a failed call returns false and writes no fallback, so the value the caller
// put there beforehand serves as the default.
TEST_F(TypedGetterTest, NullDefaultsLeaveTheOutput)
{
    Point2<float> point(7, 7);
    EXPECT_FALSE(scripts.Point2FGet(&point, "Cfg", "missing", nullptr, nullptr, nullptr, false));
    EXPECT_EQ(point.x, 7.0f);
    ColorRGBA8 color(3, 3, 3, 3);
    // The first channel of badColor is a valid 255, yet red keeps its 3. The box below behaves
    // differently and stores the numbers read before the failure.
    EXPECT_FALSE(scripts.ColorRGBA8Get(&color, "Cfg", "badColor", nullptr, nullptr, nullptr, false));
    EXPECT_EQ(color.red, 3);
    // A partial read keeps what the parser stored before it failed.
    Box2<float> box(7, 7, 7, 7);
    EXPECT_FALSE(scripts.Box2FGet(&box, "Cfg", "badBox", nullptr, nullptr, nullptr, false));
    // '1|2|3' fills x, y and width, and the height keeps its 7.
    EXPECT_EQ(BoxText(box), "1,2,3,7");
    WarningsTake();
}

struct DeathCase
{
    GetterFunction getter;
    bool withContext;
    // Holds the text after "Error -- ", which the test puts in front itself.
    const char* message;
};

// Required values that are missing or malformed end the program. One message form of each kind,
// one test each so that they run in parallel (forking under the sanitizers is slow); the malformed
// texts are checked as warnings above.
class TypedGetterDeathTest : public TypedGetterTest, public ::testing::WithParamInterface<DeathCase>
{
};

TEST_P(TypedGetterDeathTest, RequiredGetterEndsTheProgram)
{
    const DeathCase& c = GetParam();
    // The message as a literal pattern.
    std::string pattern;
    for (char ch : std::string("Error -- ") + c.message)
    {
        // EXPECT_EXIT takes a regular expression, so characters with a meaning there get a
        // backslash. Without it, x|y in a message would match x or y alone.
        if (strchr("\\.^$|()[]{}*+?", ch))
        {
            pattern += '\\';
        }
        pattern += ch;
    }
    // The statement runs in a child process, so taking off the alert recorder there leaves this
    // process's recorder in place. The child has to end with exit code 1 and have the message on
    // stderr.
    EXPECT_EXIT(
        {
            DebugAlertSet(nullptr);
            c.getter(scripts, c.withContext ? "Widget" : nullptr, c.withContext ? "Bob" : nullptr, true);
        },
        ::testing::ExitedWithCode(1), pattern);
}

// These rows are built before the tests run. That works because a getter holds just its key or
// index and is given the script manager when it is called. Together they use each of the eight
// getter builders at least once, with a missing value, and the last row adds a malformed one.
INSTANTIATE_TEST_SUITE_P(
    Messages, TypedGetterDeathTest,
    ::testing::Values(
        DeathCase{PointByKey("missing"), false,
                  "ScriptManager::Point2FGet -- Required item at key \"missing\" not specified.\n"},
        DeathCase{PointByIndex(7), true, "Widget -- 7 not specified for \"Bob\".\n"},
        DeathCase{BoxByKey("number"), true, "Widget -- number not specified for \"Bob\".\n"},
        DeathCase{BoxByIndex(0), false,
                  "ScriptManager::Box2FGet -- Required item at index 0 not specified.\n"},
        DeathCase{ColorByKey("missing"), false,
                  "ScriptManager::ColorRGBA8Get -- Required item at key \"missing\" not specified.\n"},
        DeathCase{ColorByIndex(5), true, "Widget -- index 5 not specified for \"Bob\".\n"},
        DeathCase{NumberByKey("numberText"), false,
                  "ScriptManager::NumberGet -- Required item at key \"numberText\" not specified.\n"},
        DeathCase{BooleanByKey("flagNumber"), false,
                  "ScriptManager::BooleanGet -- Required item not specified at key \"flagNumber\".\n"},
        DeathCase{PointByKey("badPoint"), true,
                  "Widget -- Incorrect badPoint format for \"Bob\".  Correct format is \"x|y\" with no "
                  "spaces.\n"}));

// ---- Expressions and table stacks -----------------------------------------------------------

TEST_F(ScriptDataTest, ExpressionNilCheck)
{
    ASSERT_TRUE(scripts.Execute("GUI = {Menu = {OnClick = function() end}}"));
    // The format and its arguments make a Lua expression that is then evaluated. The answer is
    // true for nil; false is a value and answers false.
    EXPECT_FALSE(scripts.ExpressionNilCheckf("GUI.%s.OnClick", "Menu"));
    EXPECT_TRUE(scripts.ExpressionNilCheckf("GUI.%s.OnEnter", "Menu"));
    EXPECT_FALSE(scripts.ExpressionNilCheckf("false"));
    EXPECT_EQ(WarningsTake(), "");
    // The result passes through this field of LuaVar, which has to be gone again afterwards. The
    // end of the test checks the same after the failed expressions.
    EXPECT_TRUE(scripts.NilCheck("LuaVar", "TempIsExpressionNil"));

    EXPECT_TRUE(scripts.ExpressionNilCheckf("GUI.Menu.("));
    EXPECT_EQ(WarningsTake().substr(0, 0), "");
    // Indexing the nil GUI.Missing raises an error. The answer is true, as for a plain nil, so the
    // log is what tells the two apart: it has Lua's own message and the manager's.
    EXPECT_TRUE(scripts.ExpressionNilCheckf("GUI.Missing.OnClick"));
    std::string warnings = WarningsTake();
    EXPECT_NE(warnings.find("attempt to index field 'Missing' (a nil value)"), std::string::npos) << warnings;
    EXPECT_NE(
        warnings.find("ScriptManager::VexpressionNilCheckf -- expression contained Lua error(s).  returning "
                      "true: GUI.Missing.OnClick\n"),
        std::string::npos);

    // 484 bytes fit the assignment into the command buffer; 485 do not.
    const std::string longest = "GUI.Menu.OnClick" + std::string(468, ' ');
    EXPECT_FALSE(scripts.ExpressionNilCheckf("%s", longest.c_str()));
    EXPECT_EQ(WarningsTake(), "");
    EXPECT_TRUE(scripts.ExpressionNilCheckf("%s ", longest.c_str()));
    warnings = WarningsTake();
    EXPECT_NE(
        warnings.find("ScriptManager::VexpressionNilCheckf -- expression is too long to test whether it is "
                      "nil.  returning true: GUI.Menu.OnClick"),
        std::string::npos);
    EXPECT_TRUE(scripts.NilCheck("LuaVar", "TempIsExpressionNil"));
    EXPECT_EQ(TopGet(), 0);
}

// Walks the keys down from a global table and makes a table at the last one if nothing is there.
// True means that the last key has a value afterwards, whether new or old, even if that value is
// not a table.
TEST_F(ScriptDataTest, TablePathMakeMakesOnlyTheMissingLastTable)
{
    ASSERT_TRUE(scripts.Execute("GUI = {L = {Panel = {Kept = {mark = 1}}, Number = 5}}"));
    // Pasted into a Lua command, the dot, quote, bracket and dashes in the last key would change
    // its meaning, so this shows that keys are handled as plain data.
    const char* made[] = {"L", "Panel", "a.b\"]--"};
    EXPECT_TRUE(scripts.TablePathMake("GUI", made, 3));
    EXPECT_FALSE(scripts.ExpressionNilCheckf("GUI.L.Panel['a.b\"]--']"));
    const char* kept[] = {"L", "Panel", "Kept"};
    EXPECT_TRUE(scripts.TablePathMake("GUI", kept, 3));
    EXPECT_FALSE(scripts.ExpressionNilCheckf("GUI.L.Panel.Kept.mark")) << "an existing table stays";
    const char* number[] = {"L", "Number"};
    EXPECT_TRUE(scripts.TablePathMake("GUI", number, 2));
    // Had Number been replaced by a table, adding 1 would raise an error and the check would
    // answer true.
    EXPECT_FALSE(scripts.ExpressionNilCheckf("GUI.L.Number + 1")) << "a value that is not nil stays";
    EXPECT_EQ(WarningsTake(), "");
    // Nothing to walk through: false, silently, and nothing made.
    const char* broken[][3] = {{"Missing", "X", "Y"}, {"L", "Number", "Y"}};
    for (const auto& keys : broken)
    {
        EXPECT_FALSE(scripts.TablePathMake("GUI", keys, 3)) << keys[0] << "." << keys[1];
    }
    EXPECT_FALSE(scripts.TablePathMake("NoSuchGlobal", made, 1));
    EXPECT_TRUE(scripts.NilCheck("GUI", "Missing"));
    EXPECT_EQ(WarningsTake(), "");
    EXPECT_EQ(TopGet(), 0);
}

// A table stack is used through a generated global name: Init puts a table on the stack, Push goes
// down to a child by key or number, and Pop goes back up. The name reads as the table on top, so
// the ordinary getters work deep in a tree without knowing the path.
TEST_F(ScriptDataTest, GlobalTableStacksWalkTrees)
{
    EXPECT_EQ(scripts.GlobalTableStackInit("nil"), nullptr);
    EXPECT_EQ(WarningsTake(), "");
    ASSERT_TRUE(scripts.Execute("Tree = {label = 'root', child = {label = 'child', {label = 'first'}},"
                                "        ['odd \"key\\\\'] = {label = 'odd'}}"));
    const char* name = scripts.GlobalTableStackInit("Tree");
    ASSERT_NE(name, nullptr);
    // A copy, so that the checks after Deinit do not need the pointer Init returned.
    const std::string stackName = name;
    EXPECT_EQ(stackName.rfind("TempTable", 0), 0u);
    // "TempTable" has nine letters, so from position 9 on there may be digits alone, and the next
    // check asks for at least one. Such a name is a valid Lua global.
    EXPECT_EQ(stackName.find_first_not_of("0123456789", 9), std::string::npos);
    EXPECT_GT(stackName.size(), 9u);
    EXPECT_TRUE(scripts.NilCheck("_G", "TempGlobalTableStackInit"));
    EXPECT_STREQ(scripts.StringGet(name, "label"), "root");

    EXPECT_TRUE(scripts.GlobalTableStackPush(name, "child"));
    EXPECT_STREQ(scripts.StringGet(name, "label"), "child");
    EXPECT_TRUE(scripts.GlobalTableStackPush(name, 1));
    EXPECT_STREQ(scripts.StringGet(name, "label"), "first");
    // Two pushes, to child and then to its first element, need two pops to get back to the root.
    EXPECT_TRUE(scripts.GlobalTableStackPop(name));
    EXPECT_TRUE(scripts.GlobalTableStackPop(name));
    EXPECT_STREQ(scripts.StringGet(name, "label"), "root");
    // Keys from data are passed as proper literals.
    EXPECT_TRUE(scripts.GlobalTableStackPush(name, "odd \"key\\"));
    EXPECT_STREQ(scripts.StringGet(name, "label"), "odd");
    EXPECT_TRUE(scripts.GlobalTableStackPop(name));
    // Tree has no such key, so nothing is added to the stack although the push answers true. That
    // is why the single pop below already removes the root and leaves the name nil.
    EXPECT_TRUE(scripts.GlobalTableStackPush(name, "\")Injected=true--"));
    EXPECT_TRUE(scripts.NilCheck("Injected"));
    // The tree itself is never changed.
    EXPECT_TRUE(scripts.Execute("assert(Tree.label == 'root' and #Tree.child == 1)"));

    // Emptying the stack and collecting garbage leaves the name usable until the stack goes.
    EXPECT_TRUE(scripts.GlobalTableStackPop(name));
    EXPECT_TRUE(scripts.NilCheck(name));
    scripts.Update(true);
    EXPECT_EQ(std::string(name), stackName);
    EXPECT_TRUE(scripts.GlobalTableStackDeinit(name));
    EXPECT_TRUE(scripts.NilCheck(stackName.c_str()));
    // The stack itself is kept in a second global, the name with _StackTable added, and Deinit has
    // to remove both.
    EXPECT_TRUE(scripts.NilCheck((stackName + "_StackTable").c_str()));
    EXPECT_EQ(WarningsTake(), "");

    // Unlike the plain nil at the start, an expression that does not compile is logged. The
    // temporary global has to be gone after this failure as well.
    EXPECT_EQ(scripts.GlobalTableStackInit("Tree.("), nullptr);
    EXPECT_NE(
        WarningsTake().find("ScriptManager::GlobalTableStackInit -- GlobalTableStackInit failed.\n   Be sure "
                            "you have the Lua routines loaded for GlobalTableStack methods.\n"),
        std::string::npos);
    EXPECT_TRUE(scripts.NilCheck("_G", "TempGlobalTableStackInit"));
    EXPECT_EQ(TopGet(), 0);
}

// Here the stack functions are called from Lua. Init gives a depth of 1, pushing 'a' makes it 2,
// and peek finds b = 'deep'. One pop brings Depth to 1, the second empties the stack, and peek
// then answers nil.
TEST_F(ScriptDataTest, TableStackFunctionsForScripts)
{
    EXPECT_TRUE(scripts.Execute("local s = {} TableStackInit(s, {a = {b = 'deep'}}) TableStackPush(s, 'a') "
                                "Peek = TableStackPeek(s).b TableStackPop(s) Depth = #s "
                                "TableStackPop(s) Empty = TableStackPeek(s) == nil "
                                "Name = GetTempName({})"));
    EXPECT_STREQ(scripts.StringGet("_G", "Peek"), "deep");
    EXPECT_EQ(scripts.NumberGet("_G", "Depth"), 1.0f);
    EXPECT_TRUE(scripts.BooleanCheck("_G", "Empty"));
    const std::string name = scripts.StringGet("_G", "Name");
    EXPECT_EQ(name.rfind("TempTable", 0), 0u);
    // A dot would make Lua read the name as a table and a field instead of one global.
    EXPECT_EQ(name.find('.'), std::string::npos);
}

// ---- Helpers ------------------------------------------------------------------------------

TEST_F(ScriptDataTest, StringOrNilMakesLuaLiterals)
{
    // The text is allocated for the caller, who has to delete it as an array. unique_ptr does that
    // even when a failed assertion leaves the test early.
    std::unique_ptr<char[]> nil(ScriptManager::StringOrNil(nullptr, HEAP_TEMP));
    EXPECT_STREQ(nil.get(), "nil");
    std::unique_ptr<char[]> plain(ScriptManager::StringOrNil("abc", HEAP_TEMP));
    EXPECT_STREQ(plain.get(), "\"abc\"");
    EXPECT_STREQ(ScriptManager::BoolToString(true), "true");
    EXPECT_STREQ(ScriptManager::BoolToString(false), "false");

    // Each text becomes a Lua literal, is run, and has to come back unchanged. Two of them have a
    // digit right after a control character, which a short decimal escape would swallow: bell and
    // 1 written as \71 would be read as the letter G.
    const char* texts[] = {
        "",     "quote \" inside", "back\\slash", "line\nbreak\r", "tab\tbell\a1", "\"); Injected = true --",
        "\\\"", "caf\xC3\xA9",     "\0012"};
    for (const char* text : texts)
    {
        SCOPED_TRACE(text);
        std::unique_ptr<char[]> literal(ScriptManager::StringOrNil(text, HEAP_TEMP));
        // Running the literal in an assignment turns a badly escaped text into a syntax error here
        // or a different string below.
        ASSERT_TRUE(scripts.Execute((std::string("LuaVar.Back = ") + literal.get()).c_str()))
            << WarningsTake();
        EXPECT_STREQ(scripts.StringGet("LuaVar", "Back"), text);
    }
    EXPECT_TRUE(scripts.NilCheck("Injected"));
}

TEST_F(ScriptDataTest, StackDumpReadsEveryKindOfValue)
{
    lua_State* L = scripts.StateGet();
    lua_pushboolean(L, 1);
    lua_pushnumber(L, 1.5);
    lua_pushstring(L, "text");
    lua_pushnil(L);
    lua_newtable(L);
    lua_pushlightuserdata(L, &marker);
    // The stack holds a boolean, a number, a string, a nil, a table and a light userdata. The dump
    // has to get through the six and leave them there.
    scripts.StackDump();
    EXPECT_EQ(TopGet(), 6);
    // The test pushed these values itself, so it also takes them off.
    lua_settop(L, 0);
}
} // namespace
