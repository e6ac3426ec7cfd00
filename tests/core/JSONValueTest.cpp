/*
 * Builds JSONValue trees through their setters, then reads, converts, merges, clones and shrinks
 * them and compares the results. The fixture starts a log recorder, hands out root values, and at
 * the end checks the ownership of each root and releases it; children are released through their
 * parents. Quiet misuse is checked by return values and an empty log, warnings by the exact logged
 * text, and fatal paths in death-test children matched on standard error. The text-form getters
 * share one table of cases, whose function pointers let the same tests run over each getter by key
 * and by index.
 */
#include "JSONValue.h"

#include "Debug.h"
#include "Memory.h"
#include "TestSupport.h"
#include "TextForms.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

// The integer conversions are tested here as themselves; everything else reads through the
// whole-number reader.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

using namespace Velmora;

namespace
{
// Warnings go to a log in memory; alerts are recorded instead of shown.
class JSONValueTest : public ::testing::Test
{
protected:
    // Runs before the test body, so memory and the log recording are ready before the first value
    // is made.
    void SetUp() override
    {
        QuibMemoryInit();
        log.Start();
    }
    // Checks and releases one root at a time, so two roots must not share a child: the first
    // release would leave the second root holding a freed value. The fault text is streamed only
    // when the check fails.
    void TearDown() override
    {
        log.Stop();
        for (JSONValue* value : owned)
        {
            const char* fault = nullptr;
            EXPECT_TRUE(value->OwnershipCheck(&fault)) << fault;
            // Deinit has to come first, while the value still exists to give up what it holds;
            // delete then frees the value itself.
            value->Deinit();
            delete value;
        }
    }
    // The warnings logged since the last LogClear.
    std::string LogGet() { return log.Get(); }
    void LogClear() { log.Clear(); }
    // A new value released at the end of the test.
    JSONValue* ValueNew()
    {
        // The value becomes a root that TearDown deletes. Don't hand it to a parent through Set,
        // Add or Merge, since it would then have two owners; tests make such values with a plain
        // new instead.
        JSONValue* value = new JSONValue;
        owned.push_back(value);
        return value;
    }
    JSONValue* ObjectNew()
    {
        JSONValue* value = ValueNew();
        value->ObjectSet();
        return value;
    }
    JSONValue* ArrayNew()
    {
        JSONValue* value = ValueNew();
        value->ArraySet();
        return value;
    }

    TestSupport::AlertRecorder recorder;
    TestSupport::LogRecorder log;
    // Roots only, in the order they were made. A clone made by a test has to be pushed here by
    // hand, as it does not come from ValueNew.
    std::vector<JSONValue*> owned;
};

// Copies the keys into strings in iteration order, so the list can still be compared after the
// object has changed or gone.
std::vector<std::string> KeysGet(JSONValue* object)
{
    std::vector<std::string> keys;
    for (JSONValue::ObjectIterator iterator = object->ObjectBegin(); iterator.WithinCheck(); iterator.Next())
    {
        keys.push_back(iterator.Key());
    }
    return keys;
}

// A regular expression that matches text literally.
std::string Literal(const std::string& text)
{
    // The expected messages hold characters such as | and ( that a death test would take as
    // operators. Each gets a backslash, so "x|y" becomes "x\|y" and matches only itself.
    std::string pattern;
    for (char c : text)
    {
        if (strchr("\\^$.|?*+()[]{}", c))
        {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern;
}

// Set only inside a death-test child. The child is a separate process, so the parent's copy stays
// false and its own leak check still runs.
bool deathTestChild = false;

// Death-test children report on standard error, and skip the leak check at their exit.
void AlertsToStandardError()
{
    // With no alert handler set, the message goes to standard error, the stream EXPECT_EXIT
    // matches against. Without this call the fixture's recorder would keep the text.
    DebugAlertSet(nullptr);
    deathTestChild = true;
}
} // namespace

// Consulted by the leak checker of sanitizer builds at exit.
extern "C" int __lsan_is_turned_off()
{
    // A child exits in the middle of a test with the fixture's values still allocated. A leak
    // report there could change the exit code, which the tests expect to be 1.
    return deathTestChild ? 1 : 0;
}

namespace
{

// ---- Values ---------------------------------------------------------------------------------
TEST_F(JSONValueTest, ObjectsIterateInByteWiseKeyOrder)
{
    // Byte order puts "B" (0x42) before "a" (0x61) and "b" (0x62), whatever the order of
    // insertion. The second Set of "a" replaces the first, which is why the size is 3 and not 4.
    JSONValue* object = ObjectNew();
    object->Set<int>("b", 1);
    object->Set<int>("B", 2);
    object->Set<int>("a", 3);
    object->Set<int>("a", 4);
    EXPECT_EQ(KeysGet(object), (std::vector<std::string>{"B", "a", "b"}));
    EXPECT_EQ(object->SizeGet(), 3);
    EXPECT_EQ(static_cast<int>(*object->Get("a")), 4);
}

TEST_F(JSONValueTest, MissingDataReadsAsTheSharedNullValue)
{
    JSONValue* object = ObjectNew();
    object->Set<int>("number", 7);
    JSONValue* array = ArrayNew();
    array->Add(new JSONValue);

    // Each entry misses in its own way: an absent key, a chain that goes on from an absent key, a
    // key asked of a number, an index asked of an object, an index one past the end, and a key
    // asked of an array.
    JSONValue* missing[] = {object->Get("absent"),
                            object->Get("absent")->Get("deeper")->Get(3),
                            object->Get("number")->Get("x"),
                            object->Get(0),
                            array->Get(1),
                            array->Get("key")};
    for (JSONValue* value : missing)
    {
        // Compared by address: a missing value is the one shared object, not merely some null
        // value. The array's own null element 0 is a different object.
        ASSERT_EQ(value, &JSONValue::dummyValue);
        EXPECT_EQ(static_cast<int>(*value), 0);
        EXPECT_EQ(static_cast<unsigned int>(*value), 0u);
        EXPECT_FALSE(static_cast<bool>(*value));
        EXPECT_EQ(static_cast<float>(*value), 0.0f);
        EXPECT_EQ(static_cast<double>(*value), 0.0);
        EXPECT_EQ(static_cast<const char*>(*value), nullptr);
        EXPECT_EQ(static_cast<Point2<float>>(*value), Point2<float>(0, 0));
        EXPECT_EQ(static_cast<ColorRGBA8>(*value), COLOR_RGBA8_BLACK);
        EXPECT_EQ(value->SizeGet(), 0);
        EXPECT_EQ(value->ElementGet("x"), nullptr);
        EXPECT_EQ(value->ElementGet(0), nullptr);
    }
    // ElementGet reports a miss as a null pointer where Get gives the shared value. It also
    // accepts a negative index, on which Get aborts.
    EXPECT_EQ(object->ElementGet("absent"), nullptr);
    EXPECT_EQ(array->ElementGet(-1), nullptr);
    EXPECT_TRUE(LogGet().empty());
}

TEST_F(JSONValueTest, APathStepsThroughNamesAndElementNumbers)
{
    // {"LevelData": [{"Time": 5}, {"12": 6}], "7": 8}
    JSONValue* document = ObjectNew();
    JSONValue* levels = document->ArraySet("LevelData");
    // SetHelper(0) on the empty array makes element 0 and returns it, so the following Get(0)
    // finds a real object to write into.
    levels->SetHelper(0)->ObjectSet();
    levels->Get(0)->Set<int>("Time", 5);
    levels->SetHelper(1)->ObjectSet();
    levels->Get(1)->Set<int>("12", 6);
    document->Set<int>("7", 8);
    // The expected nodes are looked up after the tree is complete, and the results are compared by
    // address. A miss gives a null pointer, not the shared null value, and covers an index past
    // the end or negative, a name asked of an array, an empty step as in "LevelData//Time" or
    // after a trailing slash, and an empty or null path.
    const struct
    {
        const char* path;
        JSONValue* found;
    } cases[] = {
        {"LevelData", levels},
        {"LevelData/0/Time", levels->Get(0)->Get("Time")},
        // Digits name an element in an array and a member in an object.
        {"LevelData/1/12", levels->Get(1)->Get("12")},
        {"7", document->Get("7")},
        {"LevelData/2/Time", nullptr},
        {"LevelData/-1/Time", nullptr},
        {"LevelData/x", nullptr},
        {"LevelData/0/Time/", nullptr},
        {"LevelData//Time", nullptr},
        {"Absent/0", nullptr},
        {"", nullptr},
        {nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path ? c.path : "null");
        EXPECT_EQ(document->PathGet(c.path), c.found);
    }
}

TEST_F(JSONValueTest, WritesToTheSharedNullValueAbort)
{
    JSONValue* object = ObjectNew();
    // The text of the failed assertion. Matching it shows that the write was stopped by the guard
    // on the shared value and not by some other crash.
    const std::string message = Literal("this != &dummyValue");
    EXPECT_DEATH(object->Get("absent")->Set<int>("x", 1), message);
    EXPECT_DEATH(object->Get("absent")->Set(1.0), message);
    EXPECT_DEATH(object->Get("absent")->ObjectSet(), message);
    EXPECT_DEATH(JSONValue::dummyValue.Remove("x"), message);
    EXPECT_DEATH(JSONValue::dummyValue.SizeSet(2), message);
    // "a" is a real object, but its member "b" is absent, so ArraySet is called on the shared
    // value. The statement runs in the child process, so the parent's object does not gain "a".
    EXPECT_DEATH(object->ObjectSet("a")->Get("b")->ArraySet(), message);
    // The shared value stays null whatever was asked of it.
    JSONValue::dummyValue.Deinit();
    // Deinit is accepted on the shared value, unlike the setters above, and leaves its type as
    // null.
    EXPECT_EQ(JSONValue::dummyValue._valueType, JSONValue::TYPE_NULL);
}

TEST_F(JSONValueTest, ProgrammingErrorsAbort)
{
    // These are errors of the caller, not gaps in the data: a null key, a negative index and
    // iterating something that is not an object abort, while an absent key or an index past the
    // end reads as null.
    JSONValue* object = ObjectNew();
    JSONValue* array = ArrayNew();
    EXPECT_DEATH(object->Get(static_cast<const char*>(nullptr)), Literal("key"));
    EXPECT_DEATH(array->Get(-1), Literal("index >= 0"));
    EXPECT_DEATH(array->ObjectBegin(), Literal("_valueType == TYPE_OBJECT"));
}

// One value and what each conversion must make of it. make is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct ConversionCase
{
    const char* name;
    void (*make)(JSONValue*);
    int asInt;
    unsigned asUnsigned;
    float asFloat;
    double asDouble;
    bool asBool;
    // IntCheck: a whole number within int's range.
    bool isInt;
};

TEST_F(JSONValueTest, ConversionsFollowTheTypeTable)
{
    // The integer forms keep the low 32 bits of the 64-bit truncation.
    const ConversionCase cases[] = {
        {"2.9", [](JSONValue* v) { v->Set(2.9); }, 2, 2u, 2.9f, 2.9, true, false},
        {"-2.9", [](JSONValue* v) { v->Set(-2.9); }, -2, 0xFFFFFFFEu, -2.9f, -2.9, true, false},
        {"0.5", [](JSONValue* v) { v->Set(0.5); }, 0, 0u, 0.5f, 0.5, true, false},
        {"2^31-1", [](JSONValue* v) { v->Set(2147483647.0); }, 2147483647, 2147483647u, 2147483647.0f,
         2147483647.0, true, true},
        {"-2^31", [](JSONValue* v) { v->Set(-2147483648.0); }, INT_MIN, 2147483648u, -2147483648.0f,
         -2147483648.0, true, true},
        {"2^31", [](JSONValue* v) { v->Set(2147483648.0); }, INT_MIN, 2147483648u, 2147483648.0f,
         2147483648.0, true, false},
        {"-2^31-1", [](JSONValue* v) { v->Set(-2147483649.0); }, INT_MAX, 2147483647u, -2147483649.0f,
         -2147483649.0, true, false},
        {"2^32-1", [](JSONValue* v) { v->Set(4294967295.0); }, -1, 4294967295u, 4294967295.0f, 4294967295.0,
         true, false},
        {"2^32", [](JSONValue* v) { v->Set(4294967296.0); }, 0, 0u, 4294967296.0f, 4294967296.0, true, false},
        {"2^32+5", [](JSONValue* v) { v->Set(4294967301.0); }, 5, 5u, 4294967301.0f, 4294967301.0, true,
         false},
        {"-1", [](JSONValue* v) { v->Set(-1); }, -1, 4294967295u, -1.0f, -1.0, true, true},
        {"zero", [](JSONValue* v) { v->Set(0); }, 0, 0u, 0.0f, 0.0, false, true},
        {"true", [](JSONValue* v) { v->Set(true); }, 1, 1u, 1.0f, 1.0, true, false},
        {"false", [](JSONValue* v) { v->Set(false); }, 0, 0u, 0.0f, 0.0, false, false},
        {"text", [](JSONValue* v) { v->Set("12"); }, 0, 0u, 0.0f, 0.0, false, false},
        {"null", [](JSONValue* v) { v->NullSet(); }, 0, 0u, 0.0f, 0.0, false, false},
        {"object", [](JSONValue* v) { v->ObjectSet(); }, 0, 0u, 0.0f, 0.0, false, false},
        {"array", [](JSONValue* v) { v->ArraySet(); }, 0, 0u, 0.0f, 0.0, false, false},
    };
    for (const ConversionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        JSONValue* value = ValueNew();
        c.make(value);
        // For example 2^32+5 is 0x100000005, whose low 32 bits are 5. -2^31-1 ends in 0x7FFFFFFF,
        // so it reads as INT_MAX, and 2^31 ends in 0x80000000, so it reads as INT_MIN.
        EXPECT_EQ(static_cast<int>(*value), c.asInt);
        // The same bits read without a sign: -2.9 truncates to -2, which is 0xFFFFFFFE.
        EXPECT_EQ(static_cast<unsigned int>(*value), c.asUnsigned);
        // Exact comparison works because both sides round alike: 2147483647 does not fit a float's
        // 24-bit significand and becomes 2147483648 on each side.
        EXPECT_EQ(static_cast<float>(*value), c.asFloat);
        EXPECT_EQ(static_cast<double>(*value), c.asDouble);
        // The number itself is tested, not its integer form, so 0.5 is true although it converts
        // to the integer 0. The text "12" is false, since text is not parsed as a number here.
        EXPECT_EQ(static_cast<bool>(*value), c.asBool);
        // Stricter than the conversion: 2.9 and 2^31 convert to an int but fail the check, and so
        // do booleans although they convert to 1 and 0.
        EXPECT_EQ(value->IntCheck(), c.isInt);
    }
}

TEST_F(JSONValueTest, ANumbersTextIsTheShortestThatReadsBackToIt)
{
    // Covers the forms the text can take: 2^32+1 and 1e9 stay plain digits, 1e300 takes an
    // exponent, 0.1 is not spelled out to its full binary value, and negative zero keeps its sign.
    const std::pair<double, const char*> cases[] = {
        {4294967297.0, "4294967297"},   {0.5, "0.5"}, {1e300, "1e+300"}, {-1e300, "-1e+300"},
        {-2147483648.0, "-2147483648"}, {0.1, "0.1"}, {-0.0, "-0"},      {1e9, "1000000000"},
    };
    char text[JSONValue::NUMBER_TEXT_SIZE];
    for (const auto& c : cases)
    {
        JSONValue* value = ValueNew();
        value->Set(c.first);
        value->NumberTextGet(text);
        EXPECT_STREQ(text, c.second);
    }
    // A string gives empty text, even when it looks like a number. The buffer still holds
    // "1000000000" from the last case, so the comparison also shows that it is overwritten.
    JSONValue* value = ValueNew();
    value->Set("12");
    value->NumberTextGet(text);
    EXPECT_STREQ(text, "");
}

TEST_F(JSONValueTest, IntegerConversionsOfUnrepresentableNumbersAreDefined)
{
    // None of these fits a signed 64-bit integer, whose limits are near 9.22e18 either side of
    // zero, so there is no 64-bit truncation to take low bits from. They must read as 0.
    const double numbers[] = {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), 1e300, -1e19};
    for (double number : numbers)
    {
        JSONValue* value = ValueNew();
        value->Set(number);
        EXPECT_EQ(static_cast<int>(*value), 0) << number;
        EXPECT_EQ(static_cast<unsigned int>(*value), 0u) << number;
    }
    JSONValue* value = ValueNew();
    value->Set(std::numeric_limits<double>::quiet_NaN());
    // NaN compares unequal to zero, so it counts as true although its integer forms are 0.
    EXPECT_TRUE(static_cast<bool>(*value));
}

TEST_F(JSONValueTest, TextFormsConvertOnlyFromWellFormedStrings)
{
    JSONValue* value = ValueNew();
    value->Set("1.5|-2");
    EXPECT_EQ(static_cast<Point2<float>>(*value), Point2<float>(1.5f, -2.0f));
    EXPECT_TRUE(value->Point2FCheck());
    EXPECT_FALSE(value->Point3FCheck());
    // Two parts are too few for a three-part form, and the result is all zeros, not the two
    // numbers that were there.
    EXPECT_EQ(static_cast<Point3<float>>(*value), Point3<float>(0, 0, 0));
    EXPECT_STREQ(static_cast<const char*>(*value), "1.5|-2");

    // The integer form takes the base from the prefix: 0x10 is hexadecimal 16 and 010 is octal 8.
    value->Set("0x10|010");
    EXPECT_EQ(static_cast<Point2<int>>(*value), Point2<int>(16, 8));
    value->Set("1|x");
    // One bad part spoils the whole value: the good 1 is dropped too. The getters differ here, see
    // TextFormGetterOutputs.
    EXPECT_EQ(static_cast<Point2<int>>(*value), Point2<int>(0, 0));
    EXPECT_EQ(static_cast<Point2<float>>(*value), Point2<float>(0, 0));

    value->Set("1|2|3|4|5|6");
    EXPECT_EQ(static_cast<Box3<float>>(*value), Box3<float>(1, 2, 3, 4, 5, 6));
    // Surplus parts do not make the conversion fail: a four-part box takes the first four of the
    // six numbers.
    EXPECT_EQ(static_cast<Box2<float>>(*value), Box2<float>(1, 2, 3, 4));
    EXPECT_TRUE(value->Box3FCheck());

    value->Set("10|20|30|40");
    EXPECT_EQ(static_cast<ColorRGBA8>(*value), ColorRGBA8(10, 20, 30, 40));
    EXPECT_TRUE(value->ColorRGBA8Check());
    // 256 is one above the range of a colour part. The whole colour then falls back to black; the
    // part is neither clamped to 255 nor wrapped to 0.
    value->Set("255|0|0|256");
    EXPECT_EQ(static_cast<ColorRGBA8>(*value), COLOR_RGBA8_BLACK);
    EXPECT_FALSE(value->ColorRGBA8Check());

    // Setting null text still makes the value a string, one that holds no text. The form checks
    // and the conversion to text have to cope with that.
    value->Set(static_cast<const char*>(nullptr));
    EXPECT_EQ(value->_valueType, JSONValue::TYPE_STRING);
    EXPECT_FALSE(value->Point2FCheck());
    EXPECT_EQ(static_cast<const char*>(*value), nullptr);

    // Setters for boxes and colours store the text form, so the value is read back as a string of
    // parts joined by bars.
    value->Set(Box2<float>(0.25f, 1, 2, 3));
    EXPECT_STREQ(static_cast<const char*>(*value), "0.25|1|2|3");
    value->Set(ColorRGBA8(1, 2, 3, 255));
    EXPECT_STREQ(static_cast<const char*>(*value), "1|2|3|255");

    JSONValue* object = ObjectNew();
    object->Set("p", "1|2");
    object->Set("b", "1|2|3|4");
    EXPECT_TRUE(object->Point2FCheck("p"));
    EXPECT_FALSE(object->Point2FCheck("absent"));
    EXPECT_TRUE(object->Box2FCheck("b"));
    EXPECT_FALSE(object->Box3FCheck("b"));
}

TEST_F(JSONValueTest, TextWithLengthKeepsExactlyThoseBytes)
{
    JSONValue* value = ValueNew();
    // The ul suffix selects the form that takes a text and its length. With a plain int, as in
    // Set("Alpha", 1), the first argument is a key and the second the number stored under it.
    value->Set("abcdef", 3ul);
    EXPECT_STREQ(static_cast<const char*>(*value), "abc");
    JSONValue* array = ArrayNew();
    // Setting index 1 of an empty array grows it to two elements. Element 0 is a null, and index 2
    // is outside, so neither passes StringCheck below.
    array->Set(1, "xyz", 2ul);
    EXPECT_STREQ(static_cast<const char*>(*array->Get(1)), "xy");
    EXPECT_TRUE(array->StringCheck(1));
    EXPECT_FALSE(array->StringCheck(0));
    EXPECT_FALSE(array->StringCheck(2));
}

TEST_F(JSONValueTest, NumberAndBooleanGettersAcceptOnlyTheirOwnType)
{
    JSONValue* object = ObjectNew();
    object->Set<bool>("flag", true);
    object->Set<double>("number", 2.5);
    object->Set("text", "1");

    // The starting values differ from what is expected, so a getter that fails to write its output
    // is noticed.
    float f = -1;
    double d = -1;
    bool b = false;
    EXPECT_TRUE(object->NumberGet(&f, "number", 9, "Caller", "file", false));
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(object->NumberGet(&d, "number", 9, nullptr, nullptr, false));
    EXPECT_EQ(d, 2.5);
    // A boolean is not accepted as a number, and the output takes the default, 9. The defaults 9,
    // 8 and 7 differ so that a value left from an earlier call cannot pass.
    EXPECT_FALSE(object->NumberGet(&f, "flag", 9, "Caller", "file", false));
    EXPECT_EQ(f, 9.0f);
    EXPECT_FALSE(object->NumberGet(&d, "text", 8, nullptr, nullptr, false));
    EXPECT_EQ(d, 8.0);
    EXPECT_FALSE(object->NumberGet(&d, "absent", 7, nullptr, nullptr, false));
    EXPECT_EQ(d, 7.0);

    EXPECT_TRUE(object->BooleanGet(&b, "flag", false, nullptr, nullptr, false));
    EXPECT_TRUE(b);
    EXPECT_FALSE(object->BooleanGet(&b, "number", false, nullptr, nullptr, false));
    EXPECT_FALSE(b);
    // The conversions accept either.
    EXPECT_EQ(static_cast<double>(*object->Get("flag")), 1.0);
    EXPECT_TRUE(static_cast<bool>(*object->Get("number")));
    EXPECT_TRUE(LogGet().empty());

    // The comma expression redirects alerts first, inside the child, and then makes the fatal
    // call. An empty subject still counts as given, so the labelled message appears with empty
    // quotes.
    EXPECT_EXIT((AlertsToStandardError(), object->NumberGet(&f, "flag", 0, "Caller", "", true)),
                ::testing::ExitedWithCode(1),
                Literal("Caller -- flag not specified as a number for \"\".\n"));
    // With the subject null, the message names the getter and the key instead, even though a
    // caller is given.
    EXPECT_EXIT((AlertsToStandardError(), object->NumberGet(&d, "flag", 0, "Caller", nullptr, true)),
                ::testing::ExitedWithCode(1),
                Literal("JSONValue::NumberGet -- Item at key \"flag\" not specified as a number.\n"));
    EXPECT_EXIT((AlertsToStandardError(), object->BooleanGet(&b, "number", false, "Caller", "file", true)),
                ::testing::ExitedWithCode(1),
                Literal("Caller -- number not specified as a boolean for \"file\".\n"));
    // A null caller leads to the same unlabelled message, here with the subject given. An absent
    // member and one of the wrong type are reported alike.
    EXPECT_EXIT((AlertsToStandardError(), object->BooleanGet(&b, "absent", false, nullptr, "file", true)),
                ::testing::ExitedWithCode(1),
                Literal("JSONValue::BooleanGet -- Item at key \"absent\" not specified as a boolean.\n"));
}

// One text-form getter called by key or by index on a holder whose member "m" / element 0 holds
// the given text (or nothing).
typedef bool (*GetterCall)(JSONValue* holder, const char* caller, const char* subject, bool required,
                           bool withDefault);

// Turns one keyed getter into a plain function of type GetterCall, so that getters with different
// output types fit in one table. Only the returned bool survives; the output values are checked in
// TextFormGetterOutputs.
template <class T, bool (JSONValue::*Getter)(T*, const char*, const T*, const char*, const char*, bool)>
bool KeyCall(JSONValue* holder, const char* caller, const char* subject, bool required, bool withDefault)
{
    T output;
    T fallback;
    return (holder->*Getter)(&output, "m", withDefault ? &fallback : nullptr, caller, subject, required);
}

// The counterpart for getters that take an index. It has to be a separate template because the
// parameter type, int or const char*, is what picks the overload of the getter.
template <class T, bool (JSONValue::*Getter)(T*, int, const T*, const char*, const char*, bool)>
bool IndexCall(JSONValue* holder, const char* caller, const char* subject, bool required, bool withDefault)
{
    T output;
    T fallback;
    return (holder->*Getter)(&output, 0, withDefault ? &fallback : nullptr, caller, subject, required);
}

// A getter with a text it accepts and its four messages: member missing or text malformed, each
// with and without a label. The labelled wording needs both caller and subject; if either is null
// the plain one is used.
struct GetterCase
{
    const char* name;
    bool byIndex;
    GetterCall call;
    const char* goodText;
    const char* missingLabelled;
    const char* missingPlain;
    const char* formatLabelled;
    const char* formatPlain;
};

// The messages are spelled out in full because their wording differs between getters, for example
// in "0" against "index 0" and in the final full stop. RequiredMalformedMembersAreFatal picks rows
// 0 and 9 by position, so a row inserted before them changes what it tests.
const GetterCase GETTER_CASES[] = {
    {"Point2FGet by key", false, &KeyCall<Point2<float>, &JSONValue::Point2FGet>, "1|2",
     "C -- m not specified as a string for \"S\".\n",
     "JSONValue::Point2FGet -- Required item at key \"m\" not specified as a string\n",
     "C -- Incorrect m format for \"S\".  Correct format is \"x|y\" with no spaces.\n",
     "JSONValue::Point2FGet -- Incorrect format for \"m\".  Correct format is \"x|y\" with no spaces.\n"},
    {"Point2FGet by index", true, &IndexCall<Point2<float>, &JSONValue::Point2FGet>, "1|2",
     "C -- 0 not specified as a string for \"S\".\n",
     "JSONValue::Point2FGet -- Required item at index 0 not specified as a string\n",
     "C -- Incorrect format at index 0 for \"S\".  Correct format is \"x|y\" with no spaces.\n",
     "JSONValue::Point2FGet -- Incorrect format at index 0.  Correct format is \"x|y\" with no spaces.\n"},
    {"Point3FGet by key", false, &KeyCall<Point3<float>, &JSONValue::Point3FGet>, "1|2|3",
     "C -- m not specified as a string for \"S\".\n",
     "JSONValue::Point3FGet -- Required item at key \"m\" not specified as a string\n",
     "C -- Incorrect m format for \"S\".  Correct format is \"x|y|z\" with no spaces.\n",
     "JSONValue::Point3FGet -- Incorrect format for \"m\".  Correct format is \"x|y|z\" with no spaces.\n"},
    {"Point3FGet by index", true, &IndexCall<Point3<float>, &JSONValue::Point3FGet>, "1|2|3",
     "C -- 0 not specified as a string for \"S\".\n",
     "JSONValue::Point3FGet -- Required item at index 0 not specified as a string\n",
     "C -- Incorrect format at index 0 for \"S\".  Correct format is \"x|y|z\" with no spaces.\n",
     "JSONValue::Point3FGet -- Incorrect format at index 0.  Correct format is \"x|y|z\" with no spaces.\n"},
    {"Box2FGet by key", false, &KeyCall<Box2<float>, &JSONValue::Box2FGet>, "1|2|3|4",
     "C -- m not specified as a string for \"S\".\n",
     "JSONValue::Box2FGet -- Required item at key \"m\" not specified as a string.\n",
     "C -- Incorrect m format for \"S\".  Correct format is \"x|y|width|height\" with no spaces.\n",
     "JSONValue::Box2FGet -- Incorrect format at key \"m\".  Correct format is \"x|y|width|height\" with no "
     "spaces.\n"},
    {"Box2FGet by index", true, &IndexCall<Box2<float>, &JSONValue::Box2FGet>, "1|2|3|4",
     "C -- index 0 not specified as a string for \"S\".\n",
     "JSONValue::Box2FGet required item at index 0 not specified as a string\n",
     "C -- Incorrect format at index 0 for \"S\".  Correct format is \"x|y|width|height\" with no spaces.\n",
     "JSONValue::Box2FGet -- Incorrect format at index 0.  Correct format is \"x|y|width|height\" with no "
     "spaces.\n"},
    {"Box3FGet by key", false, &KeyCall<Box3<float>, &JSONValue::Box3FGet>, "1|2|3|4|5|6",
     "C -- m not specified as a string for \"S\".\n",
     "JSONValue::Box3FGet -- Required item at key \"m\" not specified as a string.\n",
     "C -- Incorrect m format for \"S\".  Correct format is \"x|y|z|width|height|depth\" with no spaces.\n",
     "JSONValue::Box3FGet -- Incorrect format at key \"m\".  Correct format is \"x|y|z|width|height|depth\" "
     "with "
     "no spaces.\n"},
    {"Box3FGet by index", true, &IndexCall<Box3<float>, &JSONValue::Box3FGet>, "1|2|3|4|5|6",
     "C -- index 0 not specified as a string for \"S\".\n",
     "JSONValue::Box3FGet required item at index 0 not specified as a string\n",
     "C -- Incorrect format at index 0 for \"S\".  Correct format is \"x|y|z|width|height|depth\" with no "
     "spaces.\n",
     "JSONValue::Box3FGet -- Incorrect format at index 0.  Correct format is \"x|y|z|width|height|depth\" "
     "with "
     "no spaces.\n"},
    {"ColorRGBA8Get by key", false, &KeyCall<ColorRGBA8, &JSONValue::ColorRGBA8Get>, "1|2|3|4",
     "C -- m not specified as a string for \"S\".\n",
     "JSONValue::ColorRGBA8Get -- Required item at key \"m\" not specified as a string\n",
     "C -- Incorrect m format for \"S\".  Correct format is \"red|green|blue|alpha\" with no spaces and each "
     "value between 0 and 255 (inclusive).\n",
     "JSONValue::ColorRGBA8Get -- Incorrect format for item at key \"m\".  Correct format is "
     "\"red|green|blue|alpha\" with no spaces and each value between 0 and 255 (inclusive).\n"},
    {"ColorRGBA8Get by index", true, &IndexCall<ColorRGBA8, &JSONValue::ColorRGBA8Get>, "1|2|3|4",
     "C -- index 0 not specified as a string for \"S\".\n",
     "JSONValue::ColorRGBA8Get -- index 0 not specified as a string.\n",
     "C -- Incorrect format at index 0 for \"S\".  Correct format is \"red|green|blue|alpha\" with no spaces "
     "and "
     "each value from 0 to 255.\n",
     "JSONValue::ColorRGBA8Get -- Incorrect format at index 0.  Correct format is \"red|green|blue|alpha\" "
     "with "
     "no spaces and each value from 0 to 255.\n"},
};

class JSONValueGetterTest : public JSONValueTest
{
protected:
    // A holder whose member or element holds text; null text leaves it absent, "" makes it a
    // number instead of a string.
    JSONValue* HolderNew(const GetterCase& c, const char* text)
    {
        JSONValue* holder = c.byIndex ? ArrayNew() : ObjectNew();
        if (!text)
        {
            return holder;
        }
        // SetHelper creates the member or element and returns it, so the code below can fill it
        // the same way for both kinds of holder.
        JSONValue* member = c.byIndex ? holder->SetHelper(0) : holder->SetHelper("m");
        if (text[0])
        {
            member->Set(text);
        }
        else
        {
            member->Set(5);
        }
        return holder;
    }
};

// ---- Typed getters --------------------------------------------------------------------------
TEST_F(JSONValueGetterTest, WellFormedMembersAreRead)
{
    for (const GetterCase& c : GETTER_CASES)
    {
        SCOPED_TRACE(c.name);
        // Passes required as true and gives no default: a well-formed member must succeed on the
        // strictest path without logging anything.
        EXPECT_TRUE(c.call(HolderNew(c, c.goodText), "C", "S", true, false));
    }
    EXPECT_TRUE(LogGet().empty());
}

TEST_F(JSONValueGetterTest, MalformedTextWarnsUnlessRequired)
{
    for (const GetterCase& c : GETTER_CASES)
    {
        SCOPED_TRACE(c.name);
        // Cleared before each call, so the comparison sees exactly one warning and a doubled one
        // would fail.
        LogClear();
        // "1, 2" uses a comma where the forms need bars, so it is malformed for each getter in the
        // table. Giving a default does not silence the warning.
        EXPECT_FALSE(c.call(HolderNew(c, "1, 2"), "C", "S", false, true));
        EXPECT_EQ(LogGet(), c.formatLabelled);
        LogClear();
        EXPECT_FALSE(c.call(HolderNew(c, "1, 2"), "C", nullptr, false, false));
        EXPECT_EQ(LogGet(), c.formatPlain);
    }
}

TEST_F(JSONValueGetterTest, MissingMembersAreSilentUnlessRequired)
{
    for (const GetterCase& c : GETTER_CASES)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.call(HolderNew(c, nullptr), "C", "S", false, true));
        // The empty text makes the member a number. A member of the wrong type counts as missing,
        // not as malformed, so it is silent too.
        EXPECT_FALSE(c.call(HolderNew(c, ""), nullptr, nullptr, false, true));
    }
    EXPECT_TRUE(LogGet().empty());
}

// Missing members are reported only when required, which is fatal.
TEST_F(JSONValueGetterTest, RequiredMissingMembersAreFatalWithLabel)
{
    for (const GetterCase& c : GETTER_CASES)
    {
        SCOPED_TRACE(c.name);
        // Built outside EXPECT_EXIT, so the parent owns it and releases it in TearDown; the child
        // only reads its copy.
        JSONValue* absent = HolderNew(c, nullptr);
        // A default is supplied and still does not help: required takes precedence over it.
        EXPECT_EXIT((AlertsToStandardError(), c.call(absent, "C", "S", true, true)),
                    ::testing::ExitedWithCode(1), Literal(c.missingLabelled));
    }
}

TEST_F(JSONValueGetterTest, RequiredMissingMembersAreFatalWithoutLabel)
{
    for (const GetterCase& c : GETTER_CASES)
    {
        SCOPED_TRACE(c.name);
        // Here the member is present but a number, so together with the previous test both ways of
        // missing are covered.
        JSONValue* number = HolderNew(c, "");
        EXPECT_EXIT((AlertsToStandardError(), c.call(number, nullptr, "S", true, true)),
                    ::testing::ExitedWithCode(1), Literal(c.missingPlain));
    }
}

TEST_F(JSONValueGetterTest, RequiredMalformedMembersAreFatal)
{
    // One getter by key and one by index stand for the rest. The text is the same as the warning
    // in MalformedTextWarnsUnlessRequired, but here it ends the process.
    for (const GetterCase& c : {GETTER_CASES[0], GETTER_CASES[9]})
    {
        SCOPED_TRACE(c.name);
        JSONValue* malformed = HolderNew(c, "1, 2");
        EXPECT_EXIT((AlertsToStandardError(), c.call(malformed, "C", "S", true, true)),
                    ::testing::ExitedWithCode(1), Literal(c.formatLabelled));
        EXPECT_EXIT((AlertsToStandardError(), c.call(malformed, "C", nullptr, true, true)),
                    ::testing::ExitedWithCode(1), Literal(c.formatPlain));
    }
}

TEST_F(JSONValueTest, TextFormGetterOutputs)
{
    JSONValue* object = ObjectNew();
    object->Set("good", "1|2");
    object->Set("bad", "3|x");
    object->Set("colour", "1|2|3|300");
    const Point2<float> fallback(7, 8);

    Point2<float> point(-1, -1);
    EXPECT_TRUE(object->Point2FGet(&point, "good", &fallback, nullptr, nullptr, false));
    EXPECT_EQ(point, Point2<float>(1, 2));
    EXPECT_FALSE(object->Point2FGet(&point, "bad", &fallback, nullptr, nullptr, false));
    // The default replaces the whole output, including the 3 that was read from "3|x" before the
    // bad part.
    EXPECT_EQ(point, fallback);
    // Without a default the output keeps what the failed read left in it.
    point = Point2<float>(-1, -1);
    EXPECT_FALSE(object->Point2FGet(&point, "bad", nullptr, nullptr, nullptr, false));
    // Parts are stored as they are read: 3 reached the first coordinate, then "x" stopped the
    // reading and the second kept its -1.
    EXPECT_EQ(point, Point2<float>(3, -1));
    point = Point2<float>(-1, -1);
    EXPECT_FALSE(object->Point2FGet(&point, "absent", nullptr, nullptr, nullptr, false));
    // With no text to read, nothing is stored and the output is untouched.
    EXPECT_EQ(point, Point2<float>(-1, -1));

    ColorRGBA8 colour(9, 9, 9, 9);
    EXPECT_FALSE(object->ColorRGBA8Get(&colour, "colour", nullptr, nullptr, nullptr, false));
    // Unlike the point getter, the colour getter leaves no partial result: the 1, 2 and 3 before
    // the bad 300 are not stored.
    EXPECT_EQ(colour, ColorRGBA8(9, 9, 9, 9));
}

TEST_F(JSONValueTest, ArraysGrowWithNullElementsAndShrinkByReleasing)
{
    JSONValue* array = ArrayNew();
    JSONValue* element = new JSONValue;
    element->Set(5);
    // Setting index 3 of an empty array makes its size 4. The array takes the given pointer
    // itself, as the address check below shows, and from then on owns it.
    array->Set(3, element);
    ASSERT_EQ(array->SizeGet(), 4);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(array->Get(i)->_valueType, JSONValue::TYPE_NULL);
        // The filler elements are separate null values, not the shared one, so they can be written
        // to later.
        EXPECT_NE(array->Get(i), &JSONValue::dummyValue);
    }
    EXPECT_EQ(array->Get(3), element);

    array->SizeSet(5);
    // Releases elements 2 to 4, among them the one added above, so element must not be used from
    // here on. A negative size, tried next, is ignored.
    array->SizeSet(2);
    EXPECT_EQ(array->SizeGet(), 2);
    array->SizeSet(-1);
    EXPECT_EQ(array->SizeGet(), 2);

    array->Set<int>(0, 10);
    array->Set<double>(1, 11.5);
    array->Add(new JSONValue);
    array->Set<bool>(2, true);
    // The array holds 10, 11.5 and true at this point. Removing index 0 moves the others down, so
    // 11.5 is then at 0 and true at 1.
    array->Remove(0);
    ASSERT_EQ(array->SizeGet(), 2);
    EXPECT_EQ(static_cast<double>(*array->Get(0)), 11.5);
    EXPECT_TRUE(static_cast<bool>(*array->Get(1)));
    array->Remove(7);
    EXPECT_EQ(array->SizeGet(), 2);

    // The size is 2, so index 4 grows the array to 5, with nulls at 2 and 3.
    array->ObjectSet(4)->Set<int>("x", 1);
    EXPECT_EQ(array->SizeGet(), 5);
    EXPECT_EQ(static_cast<int>(*array->Get(4)->Get("x")), 1);
    array->ArraySet(0)->Add(new JSONValue);
    EXPECT_EQ(array->Get(0)->SizeGet(), 1);
    array->NullSet(0);
    EXPECT_EQ(array->Get(0)->_valueType, JSONValue::TYPE_NULL);

    // Setters on an array by key, and on an object by index, change nothing.
    array->Set<int>("k", 1);
    // The two refusals look different: ObjectSet gives the shared null value, while SetHelper
    // gives a null pointer, which must be checked before use.
    EXPECT_EQ(array->ObjectSet("k"), &JSONValue::dummyValue);
    EXPECT_EQ(array->SetHelper(-1), nullptr);
    JSONValue* orphan = new JSONValue;
    array->Set(-1, orphan);
    EXPECT_EQ(array->SizeGet(), 5);
    JSONValue* object = ObjectNew();
    object->Set(0, orphan);
    object->Set<int>(0, 1);
    EXPECT_EQ(object->SizeGet(), 0);
    // Both the array and the object refused the value, so it still belongs to the test. It is a
    // bare null that holds nothing, so delete alone is enough.
    delete orphan;
}

TEST_F(JSONValueTest, AppendingManyElementsKeepsEveryOne)
{
    JSONValue* array = ArrayNew();
    for (int i = 0; i < 20000; ++i)
    {
        // An index equal to the size appends, growing the array by one element each time.
        array->Set<int>(array->SizeGet(), i);
    }
    ASSERT_EQ(array->SizeGet(), 20000);
    EXPECT_EQ(static_cast<int>(*array->Get(19999)), 19999);
    // Growth is geometric, not one slot at a time.
    EXPECT_GE(array->arrayValue->capacity, 20000);
    // Doubling would stop below 40000, so the bound leaves room for other growth factors but
    // catches gross over-allocation.
    EXPECT_LT(array->arrayValue->capacity, 60000);
}

TEST_F(JSONValueTest, ReplacingAMemberKeepsTheStoredKey)
{
    JSONValue* object = ObjectNew();
    object->Set<int>("key", 1);
    // The address of the stored key, not its text. It is compared after the replacement to show
    // that the object kept its own copy.
    const char* storedKey = object->ObjectBegin().Key();
    JSONValue* replacement = new JSONValue;
    replacement->Set("new");
    // A string with the same text at another address, so an object that took over the caller's key
    // would fail the check below.
    std::string otherKey = "key";
    object->Set(otherKey.c_str(), replacement);
    EXPECT_EQ(object->ObjectBegin().Key(), storedKey);
    EXPECT_EQ(object->Get("key"), replacement);
    EXPECT_EQ(object->SizeGet(), 1);

    // A member that changes type starts from nothing.
    object->ArraySet("key")->Add(new JSONValue);
    object->ObjectSet("key");
    EXPECT_EQ(object->Get("key")->SizeGet(), 0);
    // The length form by key: the first argument is the key, and two bytes of "text" are kept.
    object->Set("key", "text", 2ul);
    EXPECT_STREQ(static_cast<const char*>(*object->Get("key")), "te");
    object->NullSet("key");
    EXPECT_EQ(object->Get("key")->_valueType, JSONValue::TYPE_NULL);

    object->Remove("key");
    object->Remove("absent");
    EXPECT_EQ(object->SizeGet(), 0);
    EXPECT_FALSE(object->ObjectBegin().WithinCheck());
}

TEST_F(JSONValueTest, MergeReplacesMembersOneLevelDeep)
{
    JSONValue* target = ObjectNew();
    target->ObjectSet("b")->Set<int>("y", 1);
    target->Set<int>("c", 3);
    // Made with a plain new because Merge takes it over and releases it; adding it to owned would
    // release it twice.
    JSONValue* other = new JSONValue;
    other->ObjectSet();
    other->Set<int>("a", 1);
    other->ObjectSet("b")->Set<int>("x", 2);
    // Taken before the merge, since other must not be touched afterwards.
    JSONValue* movedB = other->Get("b");

    target->Merge(other);
    EXPECT_EQ(KeysGet(target), (std::vector<std::string>{"a", "b", "c"}));
    // The member is moved, not copied: the target now holds the very same node.
    EXPECT_EQ(target->Get("b"), movedB);
    // The old "b" with its "y" is gone. Members that are objects themselves are replaced whole,
    // not combined.
    EXPECT_EQ(KeysGet(target->Get("b")), (std::vector<std::string>{"x"}));
    EXPECT_EQ(static_cast<int>(*target->Get("a")), 1);

    // Nothing is merged into a non-object; a non-object to merge warns. Both are released.
    JSONValue* number = ValueNew();
    number->Set(1);
    JSONValue* object = new JSONValue;
    object->ObjectSet();
    object->Set<int>("z", 1);
    number->Merge(object);
    EXPECT_EQ(static_cast<int>(*number), 1);
    EXPECT_TRUE(LogGet().empty());
    JSONValue* array = new JSONValue;
    array->ArraySet();
    target->Merge(array);
    EXPECT_EQ(LogGet(), "JSONValue::Merge -- The value to merge is not an object.\n");
    // The failed merge left the target with its three members "a", "b" and "c".
    EXPECT_EQ(target->SizeGet(), 3);
}

TEST_F(JSONValueTest, CloneIsDeepAndOnTheGivenHeap)
{
    JSONValue* source = ObjectNew();
    source->Set("text", "hello");
    source->Set<bool>("flag", true);
    source->NullSet("nothing");
    JSONValue* list = source->ArraySet("list");
    list->Set<double>(0, 0.5);
    list->ObjectSet(1)->Set<int>("deep", 7);

    // The source lies on the temporary heap, where new values start, so asking for another heap
    // shows that the clone and its nested values follow the argument and not the source.
    JSONValue* copy = source->Clone(HEAP_DEFAULT);
    owned.push_back(copy);
    EXPECT_EQ(copy->HeapGet(), HEAP_DEFAULT);
    EXPECT_EQ(copy->Get("list")->Get(1)->HeapGet(), HEAP_DEFAULT);
    EXPECT_EQ(KeysGet(copy), KeysGet(source));
    // The addresses differ, so the text was duplicated. Sharing it would leave the copy with a
    // dangling pointer once the source drops "text" below.
    EXPECT_NE(static_cast<const char*>(*copy->Get("text")), static_cast<const char*>(*source->Get("text")));
    EXPECT_STREQ(static_cast<const char*>(*copy->Get("text")), "hello");
    EXPECT_EQ(static_cast<int>(*copy->Get("list")->Get(1)->Get("deep")), 7);

    // Changes one deep member and removes another from the source; the copy must show neither
    // change.
    source->Get("list")->Get(1)->Set<int>("deep", 8);
    source->Remove("text");
    EXPECT_EQ(static_cast<int>(*copy->Get("list")->Get(1)->Get("deep")), 7);
    EXPECT_STREQ(static_cast<const char*>(*copy->Get("text")), "hello");
}

TEST_F(JSONValueTest, ChildrenTakeTheParentsHeap)
{
    JSONValue* object = ValueNew();
    EXPECT_EQ(object->HeapGet(), HEAP_TEMP);
    // The heap is chosen while the value is still empty, before the first child exists, because
    // children take the parent's heap when they are made.
    object->Init(HEAP_SOUND_THREAD);
    object->ObjectSet();
    JSONValue* array = object->ArraySet("a");
    array->SizeSet(2);
    EXPECT_EQ(array->HeapGet(), HEAP_SOUND_THREAD);
    // Elements made by SizeSet take the heap as well, two levels below the value on which it was
    // set.
    EXPECT_EQ(array->Get(1)->HeapGet(), HEAP_SOUND_THREAD);
}
} // namespace

#pragma GCC diagnostic pop
