/*
 * Exercises ScriptManager, the engine's wrapper around a Lua state, by running Lua text and files
 * through it and comparing return values, recorded C++ arguments, logged warnings and the depth of
 * the Lua stack. The fixture gives a test a new state that reads scripts from memory, and a log
 * whose text is cleared when taken, so a check sees what was logged since the previous one.
 * Functions bound to Lua mostly come from one recording template that writes into variables shared
 * by the tests, which is why call counts are compared as differences. The last test instead starts
 * the built programs as child processes and judges exit status and standard error.
 */
#include "Debug.h"
#include "FileManagerDat.h"
#include "FileManagerStdio.h"
#include "Memory.h"
#include "QuibMath.h"
#include "ScriptManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <lua.hpp>
#include <string>
#include <type_traits>
#include <vector>

using namespace Velmora;

namespace
{
// Logs every warning into an in-memory save folder; scripts are read from an in-memory folder.
class ScriptManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The engine heap must exist before Init, which takes the memory of the Lua state from
        // HEAP_DEFAULT.
        QuibMemoryInit();
        log.Start();
        scripts.Init(HEAP_DEFAULT, &scriptFiles);
    }
    void TearDown() override
    {
        // The state is closed while the log still records, so a warning raised by a finalizer
        // during closing ends up in the recorder too.
        scripts.Deinit();
        log.Stop();
    }
    // The warnings logged since the last call.
    std::string WarningsTake() { return log.Take(); }
    // Zero between engine calls means that each value pushed was popped again. Tests check it
    // after failures as well, because an error path is where a leftover value is easily missed.
    int TopGet() { return lua_gettop(scripts.StateGet()); }
    // The Lua value of an expression as tostring gives it, or "<error>".
    std::string Evaluate(const std::string& expression)
    {
        // Execute only tells success, so the value travels through a field of LuaVar: "A .. B"
        // runs as "LuaVar.Result = tostring(A .. B)". A syntax error in the expression and an
        // error while it runs both give "<error>", and the warning stays in the log for the caller
        // to take.
        if (!scripts.Execute(("LuaVar.Result = tostring(" + expression + ")").c_str()))
        {
            return "<error>";
        }
        // The text is copied before the field is cleared, so the result does not depend on how
        // long the pointer stays valid once Lua drops its reference to the string.
        const char* text = scripts.StringGet("LuaVar", "Result");
        std::string result = text ? text : "<null>";
        scripts.NilSet("LuaVar", "Result");
        return result;
    }

    TestSupport::AlertRecorder recorder;
    TestSupport::LogRecorder log;
    TestSupport::MemoryFileManager scriptFiles;
    // Declared after scriptFiles and therefore destroyed before it, since the manager keeps the
    // address of that file manager.
    ScriptManager scripts;
};

// ---- Signatures -----------------------------------------------------------------------------

std::vector<std::string> received;
// Only grows, while received holds the arguments of the latest call alone. A test notes the count
// beforehand and compares the difference.
int receivedCalls = 0;
const char* stringResult = "out";

// The overload is picked by the C++ type of the argument, so the prefix proves which type arrived
// and not just which value: the text 12 gives "s:12", the number 12 gives "n:12".
std::string Describe(const char* text)
{
    return text ? std::string("s:") + text : "s:null";
}
std::string Describe(float number)
{
    char buffer[32];
    // Nine significant digits tell any two floats apart. The plain %g would print 16777216 as
    // 1.67772e+07 and hide the rounding that the argument cases look for.
    snprintf(buffer, sizeof(buffer), "n:%.9g", number);
    return buffer;
}
std::string Describe(bool value)
{
    return value ? "b:true" : "b:false";
}

template <typename Result>
Result ResultGet()
{
    // The tests of the type have to be made at compile time: a branch returning text would not
    // compile in the instantiation for float. The three values differ from false, 0 and nil, so a
    // result that got lost cannot pass for a correct one.
    if constexpr (std::is_same<Result, bool>::value)
    {
        return true;
    }
    else if constexpr (std::is_same<Result, float>::value)
    {
        return 2.5f;
    }
    else if constexpr (std::is_same<Result, const char*>::value)
    {
        return stringResult;
    }
}

// Records its arguments and returns a fixed value of its result type.
template <typename Result, typename... Arguments>
struct RecorderOf
{
    // Each combination of template arguments yields a separate function with its own pointer type,
    // which lets one template stand for all the signatures below.
    static Result Call(Arguments... arguments)
    {
        ++receivedCalls;
        // Clearing first means that a call without arguments leaves the list empty instead of
        // showing those of an earlier call. The comma fold below runs from left to right, so the
        // list has the order of the parameters.
        received.clear();
        (received.push_back(Describe(arguments)), ...);
        if constexpr (!std::is_void<Result>::value)
        {
            return ResultGet<Result>();
        }
    }
};

struct Signature
{
    // The first letter is the result (v for none), the others are the parameters in order: "vsn"
    // is a function without a result that takes a text and a number.
    const char* letters;
    // Hides that each row registers a different function pointer type, so that one loop can go
    // through all rows.
    std::function<void(ScriptManager&, const char*)> add;
};

// The types are variadic because their commas would otherwise split them into separate macro
// arguments. SIGNATURE("vsn", void, const char*, float) registers RecorderOf<void, const char*,
// float>::Call, and the type of that pointer alone tells FunctionAdd the signature.
#define SIGNATURE(letters, ...)                                                                              \
    {                                                                                                        \
        letters, [](ScriptManager& scripts, const char* name)                                                \
        { scripts.FunctionAdd(name, &RecorderOf<__VA_ARGS__>::Call); }                                       \
    }

// The letters of a row must match its types. The test derives from them both the expected
// conversions and the name of the proxy table, so a mismatch fails there.
const Signature SIGNATURES[] = {
    SIGNATURE("b", bool),
    SIGNATURE("bs", bool, const char*),
    SIGNATURE("n", float),
    SIGNATURE("nn", float, float),
    SIGNATURE("ns", float, const char*),
    SIGNATURE("nss", float, const char*, const char*),
    SIGNATURE("nsss", float, const char*, const char*, const char*),
    SIGNATURE("nssn", float, const char*, const char*, float),
    SIGNATURE("nsnn", float, const char*, float, float),
    SIGNATURE("v", void),
    SIGNATURE("vn", void, float),
    SIGNATURE("vnn", void, float, float),
    SIGNATURE("vnnn", void, float, float, float),
    SIGNATURE("vnnnn", void, float, float, float, float),
    SIGNATURE("vnb", void, float, bool),
    SIGNATURE("vs", void, const char*),
    SIGNATURE("vss", void, const char*, const char*),
    SIGNATURE("vsss", void, const char*, const char*, const char*),
    SIGNATURE("vsn", void, const char*, float),
    SIGNATURE("vsnn", void, const char*, float, float),
    SIGNATURE("vsnnn", void, const char*, float, float, float),
    SIGNATURE("vssn", void, const char*, const char*, float),
    SIGNATURE("vsnnnn", void, const char*, float, float, float, float),
    SIGNATURE("vsb", void, const char*, bool),
    SIGNATURE("vb", void, bool),
    SIGNATURE("vnns", void, float, float, const char*),
    SIGNATURE("nnns", float, float, float, const char*),
    SIGNATURE("s", const char*),
    SIGNATURE("sn", const char*, float),
    SIGNATURE("ss", const char*, const char*),
};
#undef SIGNATURE

// Lua arguments and what the function receives for them, per argument letter.
struct ArgumentCase
{
    const char* name;
    const char* lua[3]; // s, n, b
    const char* expected[3];
};

// Lua numbers are single precision here, which explains two rows: 0.1 turns into the text
// 0.10000000149012, and 16777217, which is 2^24 + 1, becomes 16777216. The others follow Lua's
// conversions: numbers and numeric texts change into each other, with leading blanks and
// hexadecimal accepted, and just nil and false count as false, so 0, '' and {} are true. A value
// that cannot be converted arrives as a null text or as 0, without an error.
const ArgumentCase ARGUMENT_CASES[] = {
    {"full", {"'text'", "1.5", "true"}, {"s:text", "n:1.5", "b:true"}},
    {"converted", {"12", "' 7.25'", "0"}, {"s:12", "n:7.25", "b:true"}},
    {"float text", {"0.1", "'0x10'", "''"}, {"s:0.10000000149012", "n:16", "b:true"}},
    {"wrong type", {"{}", "{}", "{}"}, {"s:null", "n:0", "b:true"}},
    {"other wrong type", {"true", "true", "nil"}, {"s:null", "n:0", "b:false"}},
    {"float rounding", {"nil", "16777217", "false"}, {"s:null", "n:16777216", "b:false"}},
};

int LetterIndex(char letter)
{
    // Anything but s and n lands on index 2, so the function is meant for parameter letters. The
    // result letter, which may be v, is cut off before it gets here.
    return letter == 's' ? 0 : letter == 'n' ? 1 : 2;
}

TEST_F(ScriptManagerTest, EverySignatureConvertsArgumentsAndResults)
{
    for (const Signature& signature : SIGNATURES)
    {
        SCOPED_TRACE(signature.letters);
        const std::string letters = signature.letters;
        const std::string name = "F_" + letters;
        signature.add(scripts, name.c_str());
        // The global is a userdata whose metatable is the signature's proxy table.
        EXPECT_EQ(Evaluate("type(" + name + ")"), "userdata");
        // Comparing the tables themselves shows that the proxy is shared by signature and not made
        // anew for each function.
        EXPECT_EQ(Evaluate("getmetatable(" + name + ") == __methodproxy" + letters), "true");
        EXPECT_EQ(Evaluate("type(__methodproxy" + letters + ".__call)"), "function");

        const char resultLetter = letters[0];
        // For "v" the start position equals the length, which substr allows and answers with an
        // empty string.
        const std::string argumentLetters = letters.substr(1);
        for (const ArgumentCase& argumentCase : ARGUMENT_CASES)
        {
            SCOPED_TRACE(argumentCase.name);
            std::string call = name + "(";
            std::vector<std::string> expected;
            for (size_t i = 0; i < argumentLetters.size(); ++i)
            {
                // For "vsn" and the case "full" the text grows to F_vsn('text',1.5 and is closed
                // below as F_vsn('text',1.5,'extra').
                call += (i ? "," : "") + std::string(argumentCase.lua[LetterIndex(argumentLetters[i])]);
                expected.push_back(argumentCase.expected[LetterIndex(argumentLetters[i])]);
            }
            // Arguments beyond the signature's are ignored.
            call += std::string(argumentLetters.empty() ? "" : ",") + "'extra')";
            received.clear();
            int calls = receivedCalls;
            // select('#', ...) counts the values returned, which tells a function without a result
            // (0) from one that returns nil (1). Reading the value itself would give nil for both.
            ASSERT_TRUE(scripts.Execute(("LuaVar.Count = select('#', " + call + ")").c_str()))
                << WarningsTake();
            EXPECT_EQ(receivedCalls, calls + 1);
            EXPECT_EQ(received, expected);
            EXPECT_EQ(scripts.NumberGet("LuaVar", "Count"), resultLetter == 'v' ? 0.0f : 1.0f);
        }

        // Missing arguments: null texts, 0 and false.
        std::vector<std::string> expected;
        for (char letter : argumentLetters)
        {
            expected.push_back(letter == 's' ? "s:null" : letter == 'n' ? "n:0" : "b:false");
        }
        received.clear();
        const char* results[] = {"boolean:true", "number:2.5", "string:out", "nil:nil"};
        // The inner parentheses cut the result list to exactly one value. Without them a function
        // with no result would pass nothing to type, which is an error, instead of nil. The
        // function runs twice here, and received shows the second run.
        const std::string result = Evaluate("type((" + name + "())) .. ':' .. tostring((" + name + "()))");
        // The position in "bnsv" selects the expected text: n is at 1 and gives "number:2.5", v is
        // at 3 and gives "nil:nil".
        EXPECT_EQ(result, results[std::string("bnsv").find(resultLetter)]);
        EXPECT_EQ(received, expected);
        EXPECT_EQ(WarningsTake(), "");
        EXPECT_EQ(TopGet(), 0);
    }
}

TEST_F(ScriptManagerTest, ProxyRefusesAFirstArgumentThatIsNotItsFunction)
{
    scripts.FunctionAdd("Say", &RecorderOf<void, const char*>::Call);
    scripts.FunctionAdd("Count", &RecorderOf<float>::Call);
    // A userdata that is no function at all. Its eight bytes are as many as a function pointer
    // takes on a 64-bit platform, so calling through it would jump to an address made of text
    // characters.
    scripts.FullUserDataSet("_G", "Bytes", "12345678", 8);
    // Lua passes the called object as the first argument of __call, but a script can fetch __call
    // and pass whatever it likes. The rows go from nothing at all through wrong types and foreign
    // userdata to real functions whose signature differs, where the call would use the wrong
    // parameter types.
    const char* calls[] = {
        "__methodproxyvs.__call()",
        "__methodproxyvs.__call(nil, 'x')",
        "__methodproxyvs.__call({}, 'x')",
        "__methodproxyvs.__call('Say', 'x')",
        "__methodproxyvs.__call(newproxy(), 'x')",
        "__methodproxyvs.__call(Bytes, 'x')",
        // A function of another signature.
        "__methodproxyvs.__call(Count, 'x')",
        "__methodproxyv.__call(Say)",
        "getmetatable(Say).__call(Count)",
    };
    for (const char* call : calls)
    {
        SCOPED_TRACE(call);
        int before = receivedCalls;
        EXPECT_FALSE(scripts.Execute(call));
        // The script failing is not enough: the unchanged count shows that the refusal came before
        // any C++ function was entered.
        EXPECT_EQ(receivedCalls, before);
        EXPECT_NE(WarningsTake().find("called without a function of its signature"), std::string::npos);
        EXPECT_EQ(TopGet(), 0);
    }
    // The functions themselves still work, also through their proxy table directly.
    EXPECT_TRUE(scripts.Execute("Say('a') __methodproxyvs.__call(Say, 'b')"));
    // Both calls run, but each clears the list, so only the argument of the second remains.
    EXPECT_EQ(received, std::vector<std::string>{"s:b"});
}

const char* nullString()
{
    return nullptr;
}

TEST_F(ScriptManagerTest, NullStringResultIsNil)
{
    scripts.FunctionAdd("Nothing", &nullString);
    // The first part is "1" because a null text comes back as one nil value and not as no value,
    // and the second is its type, hence "1nil".
    EXPECT_EQ(Evaluate("select('#', Nothing()) .. type(Nothing())"), "1nil");
}

TEST_F(ScriptManagerTest, FunctionAddReplacesAndSurvivesAReplacedProxyGlobal)
{
    scripts.FunctionAdd("F", &RecorderOf<float>::Call);
    // The script removes the global that names the proxy table for text arguments and overwrites F
    // with a number. The next FunctionAdd needs that very signature, so it must not depend on the
    // global still being there.
    EXPECT_TRUE(scripts.Execute("__methodproxyvs = nil F = 3"));
    scripts.FunctionAdd("F", &RecorderOf<void, const char*>::Call);
    EXPECT_TRUE(scripts.Execute("F('again')"));
    EXPECT_EQ(received, std::vector<std::string>{"s:again"});
    EXPECT_EQ(WarningsTake(), "");
}

// ---- Set-up -------------------------------------------------------------------------------

TEST_F(ScriptManagerTest, OnlyTheChosenLibrariesAreOpen)
{
    EXPECT_EQ(TopGet(), 0);
    for (const char* present :
         {"coroutine", "debug", "table", "string", "math", "LuaVar", "GetTempName", "GlobalTableStackInit",
          "TableStackPeek", "Random", "print", "dofile", "loadfile"})
    {
        EXPECT_FALSE(scripts.NilCheck(present)) << present;
    }
    for (const char* absent : {"io", "os", "package", "require", "module"})
    {
        EXPECT_TRUE(scripts.NilCheck(absent)) << absent;
    }
    // next of an empty table gives nil, so "tablenil" means that LuaVar exists and starts without
    // entries.
    EXPECT_EQ(Evaluate("type(LuaVar) .. tostring(next(LuaVar))"), "tablenil");
}

TEST_F(ScriptManagerTest, InterpreterMemoryComesFromTheEngineHeap)
{
    ScriptManager other;
    uint64_t before = theMemory->AllocationCountGet(HEAP_DEFAULT);
    other.Init(HEAP_DEFAULT, &scriptFiles);
    // Opening the libraries creates many strings, tables and closures, so 100 blocks is a loose
    // lower bound that shows the interpreter really uses this heap.
    EXPECT_GT(theMemory->AllocationCountGet(HEAP_DEFAULT), before + 100);
    EXPECT_GT(other.ScriptMemoryGet(), 0);
    other.Deinit();
    // Exact equality: a single block left behind by Deinit would show.
    EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), before);
    EXPECT_EQ(other.ScriptMemoryGet(), 0);
}

TEST_F(ScriptManagerTest, RandomDrawsFromTheEngineGenerator)
{
    // The seeds are saved so that the Lua calls further down can repeat the very same draws.
    const unsigned seed1 = QuibMath::Seed1;
    const unsigned seed2 = QuibMath::Seed2;
    std::string expected;
    for (float n : {6.0f, 6.9f, 0.0f, 0.5f, 65536.0f, -1.0f})
    {
        // The two casts give the conversion expected of the Lua function: 6.9 and 0.5 are cut to 6
        // and 0, and -1 wraps to the largest unsigned value. Converting a negative float to
        // unsigned directly would be undefined. Adding 1 moves the draw to a range that starts at
        // 1.
        expected += std::to_string(QuibMath::Random(static_cast<unsigned>(static_cast<int>(n))) + 1) + ",";
    }
    // Lua evaluates the calls in the next expression from left to right, in the order of the loop
    // above, so with the seeds put back the sequences must agree.
    QuibMath::Seed1 = seed1;
    QuibMath::Seed2 = seed2;
    EXPECT_EQ(Evaluate("Random(6) .. ',' .. Random(6.9) .. ',' .. Random(0) .. ',' .. Random(0.5) .. ',' .. "
                       "Random(65536) .. ',' .. Random(-1) .. ','"),
              expected);
    // A range of 0, one that is cut to 0 and a missing argument each give 1, hence the sum 3.
    EXPECT_EQ(Evaluate("Random(0) + Random(0.5) + Random()"), "3");
    // Every face of a die turns up, and nothing else.
    EXPECT_EQ(Evaluate("(function() local seen = {} for i = 1, 600 do local r = Random(6) "
                       "if r < 1 or r > 6 or r ~= math.floor(r) then return 'bad' end seen[r] = true end "
                       "return #seen end)()"),
              "6");
    // Neither 1e30 nor 0/0 fits an int, and converting them in C++ would be undefined. The huge
    // range only has to give some value from 1 up, while not-a-number behaves like 0.
    EXPECT_EQ(Evaluate("Random(1e30) >= 1 and Random(0/0) == 1"), "true");
}

// ---- Running Lua --------------------------------------------------------------------------

TEST_F(ScriptManagerTest, ExecuteReportsLoadAndRunErrors)
{
    EXPECT_FALSE(scripts.Execute("x = "));
    // The text itself serves as the chunk name, so a message quotes the command that failed.
    EXPECT_EQ(WarningsTake(), "[string \"x = \"]:1: unexpected symbol near '<eof>'\n");
    EXPECT_TRUE(scripts.Execute(""));
    EXPECT_FALSE(scripts.Execute("error('boom')"));
    EXPECT_EQ(WarningsTake(), "[string \"error('boom')\"]:1: boom\n");
    // Values returned by the text are dropped, as the empty stack below confirms.
    EXPECT_TRUE(scripts.Execute("return 1, 2, 3"));
    EXPECT_EQ(TopGet(), 0);
    EXPECT_EQ(WarningsTake(), "");
}

TEST_F(ScriptManagerTest, ExecutefRunsAtMost511Bytes)
{
    // "X=" + quoted text: 2 + 2 + length bytes.
    const std::string fits(507, 'a');
    EXPECT_TRUE(scripts.Executef("X='%s'", fits.c_str()));
    EXPECT_EQ(scripts.SizeGet("_G", "X"), 507u);
    // 508 + 4 = 512 bytes, one more than fits.
    const std::string tooLong(508, 'b');
    // A cut command is refused and not run, because the part that is left could still be valid Lua
    // with another meaning, as x=100 cut to x=10 would be.
    EXPECT_FALSE(scripts.Executef("X='%s'", tooLong.c_str()));
    const std::string warnings = WarningsTake();
    EXPECT_NE(warnings.find("truncat"), std::string::npos);
    EXPECT_NE(warnings.find("ScriptManager::Vexecutef -- command was truncated and will not be executed.\n"),
              std::string::npos);
    // X still has the earlier length, so no part of the second command took effect.
    EXPECT_EQ(scripts.SizeGet("_G", "X"), 507u);
    EXPECT_TRUE(scripts.Executef("Y=%d+%d", 2, 3));
    EXPECT_EQ(scripts.NumberGet("_G", "Y"), 5.0f);
}

TEST_F(ScriptManagerTest, CallConvertsTheResult)
{
    ASSERT_TRUE(scripts.Execute("function True() return true end function False() return false end "
                                "function Float() return 2.9 end function Negative() return -2.9 end "
                                "function Text() return '3' end function Nothing() end "
                                "function Huge() return 1e20 end function Tiny() return -1e20 end "
                                "function NaN() return 0/0 end "
                                "function Echo(x) Got = x return x end"));
    // Booleans give 1 and 0, and numbers are cut toward zero, so -2.9 becomes -2 and not -3.
    // Values beyond int stop at its limits, and not-a-number gives 0. Text gives 0 even when it
    // looks like a number, although Lua itself would convert '3'.
    struct
    {
        const char* name;
        int result;
    } cases[] = {{"True", 1},    {"False", 0},      {"Float", 2},      {"Negative", -2}, {"Text", 0},
                 {"Nothing", 0}, {"Huge", INT_MAX}, {"Tiny", INT_MIN}, {"NaN", 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(scripts.Call(c.name), c.result) << c.name;
    }
    EXPECT_EQ(WarningsTake(), "");

    // Integers arrive as float numbers.
    EXPECT_EQ(scripts.Call("Echo", 16777217), 16777216);
    EXPECT_EQ(Evaluate("Got == 16777216"), "true");
    EXPECT_EQ(scripts.Call("Echo", -7), -7);
    // The text reaches Lua unchanged, as Got shows, but a text result counts as 0.
    EXPECT_EQ(scripts.Call("Echo", "41"), 0);
    EXPECT_EQ(Evaluate("Got"), "41");
    // The cast selects the overload for text; a null text arrives in Lua as nil.
    EXPECT_EQ(scripts.Call("Echo", static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(Evaluate("Got"), "nil");

    EXPECT_EQ(scripts.Call("Missing"), 0);
    // The message has no position because the call comes from C++ and not from a line of Lua.
    EXPECT_EQ(WarningsTake(), "attempt to call a nil value\n");
    EXPECT_EQ(scripts.Call("Echo", 1), 1);
    EXPECT_EQ(scripts.Execute("function Fail() error('failed') end"), true);
    EXPECT_EQ(scripts.Call("Fail"), 0);
    EXPECT_EQ(WarningsTake(), "[string \"function Fail() error('failed') end\"]:1: failed\n");
    EXPECT_EQ(TopGet(), 0);
}

TEST_F(ScriptManagerTest, TableCallFindsFunctionsInTables)
{
    ASSERT_TRUE(scripts.Execute("GUI = {Menu = {Play = {OnClick = function(self) Self = self return 7 end}},"
                                "         OnInit = function() return true end}"));
    EXPECT_EQ(scripts.TableCall("GUI", "OnInit"), 1);
    EXPECT_EQ(scripts.TableCall("GUI.Menu", "Play"), 0);
    // Throws away the warning of the call above, so that the next check sees only its own.
    WarningsTake();
    // Play is a table without a __call, so the lookup succeeds and the call itself fails.
    EXPECT_EQ(scripts.TableCall("GUI", "Menu", "Play"), 0);
    EXPECT_EQ(WarningsTake(), "attempt to call a table value\n");
    ASSERT_TRUE(scripts.Execute("GUI.Menu.OnClick = GUI.Menu.Play.OnClick"));
    EXPECT_EQ(scripts.TableCall("GUI", "Menu", "OnClick"), 7);
    // The table is not passed as self.
    EXPECT_TRUE(scripts.NilCheck("_G", "Self"));

    // The message tells which step failed: a missing table fails at indexing, a missing function
    // in an existing table fails at calling.
    EXPECT_EQ(scripts.TableCall("Missing", "OnInit"), 0);
    EXPECT_EQ(WarningsTake(), "attempt to index a nil value\n");
    EXPECT_EQ(scripts.TableCall("GUI", "Missing", "OnInit"), 0);
    EXPECT_EQ(WarningsTake(), "attempt to index a nil value\n");
    EXPECT_EQ(scripts.TableCall("GUI", "Missing"), 0);
    EXPECT_EQ(WarningsTake(), "attempt to call a nil value\n");
    EXPECT_EQ(TopGet(), 0);
}

// ---- Files --------------------------------------------------------------------------------

TEST_F(ScriptManagerTest, ExecuteFileReadsThroughTheGivenManagerAndRestoresItsOwn)
{
    TestSupport::MemoryFileManager other;
    other.files["Other.lua"] = "Source = 'other' return 1";
    scriptFiles.files["Own.lua"] = "Source = 'own'";
    EXPECT_TRUE(scripts.ExecuteFile("Other.lua", &other));
    EXPECT_STREQ(scripts.StringGet("_G", "Source"), "other");
    EXPECT_EQ(scripts.FileManagerGet(), &scriptFiles);

    // Own.lua exists only in the manager's own files. The manager passed in replaces those for the
    // call, with no second look elsewhere.
    EXPECT_FALSE(scripts.ExecuteFile("Own.lua", &other));
    EXPECT_EQ(WarningsTake(), "(Own.lua): cannot open Own.lua: No such file or directory\n");
    EXPECT_EQ(scripts.FileManagerGet(), &scriptFiles);
    EXPECT_TRUE(scripts.ExecuteFile("Own.lua"));
    EXPECT_STREQ(scripts.StringGet("_G", "Source"), "own");

    other.files["Bad.lua"] = "x = = 1";
    EXPECT_FALSE(scripts.ExecuteFile("Bad.lua", &other));
    // Errors from opening or parsing carry the file name in parentheses in front, while the
    // run-time error further down has just Lua's own position.
    EXPECT_EQ(WarningsTake(), "(Bad.lua): Bad.lua:1: unexpected symbol near '='\n");
    EXPECT_EQ(scripts.FileManagerGet(), &scriptFiles);

    other.files["Fails.lua"] = "\nerror('at run time')";
    EXPECT_FALSE(scripts.ExecuteFile("Fails.lua", &other));
    EXPECT_EQ(WarningsTake(), "Fails.lua:2: at run time\n");
    EXPECT_EQ(scripts.FileManagerGet(), &scriptFiles);
    EXPECT_EQ(TopGet(), 0);
}

TEST_F(ScriptManagerTest, ScriptFilesAreReadWholeInBlocks)
{
    // Far more than one block, and a first line starting with "#" is Lua text like any other.
    std::string big = "Sum = 0\n";
    for (int i = 1; i <= 400; ++i)
    {
        big += "Sum = Sum + " + std::to_string(i) + "\n";
    }
    ASSERT_GT(big.size(), 4000u);
    scriptFiles.files["Big.lua"] = big;
    scriptFiles.files["Hash.lua"] = "#!/usr/bin/lua\nreturn 1";
    scriptFiles.files["Empty.lua"] = "";
    EXPECT_TRUE(scripts.ExecuteFile("Big.lua"));
    // 1 + 2 + ... + 400 = 400 * 401 / 2 = 80200, small enough to be exact in single precision. A
    // block that was lost, repeated or swapped would change the sum or break the syntax.
    EXPECT_EQ(scripts.NumberGet("_G", "Sum"), 80200.0f);
    // Lua's own file loader skips a first line that starts with "#"; here it reaches the parser
    // and fails.
    EXPECT_FALSE(scripts.ExecuteFile("Hash.lua"));
    EXPECT_EQ(WarningsTake(), "(Hash.lua): Hash.lua:1: unexpected symbol near '#'\n");
    EXPECT_TRUE(scripts.ExecuteFile("Empty.lua"));
}

TEST_F(ScriptManagerTest, DofileAndLoadfileReadThroughTheFileManager)
{
    scriptFiles.files["Scripts/Helper.lua"] = "local a, b = ... return 40 + 2, 'two'";
    scriptFiles.files["Scripts/Bad.lua"] = "return +";
    scriptFiles.files["Scripts/Main.lua"] = "A, B = dofile('Scripts/Helper.lua')\n"
                                            "F = loadfile('Scripts/Helper.lua')\n"
                                            "G, Message = loadfile('Scripts/Missing.lua')\n"
                                            "H, Syntax = loadfile('Scripts/Bad.lua')\n";
    // The whole script must succeed although two of its loads fail, because loadfile reports
    // failure as nil plus a message and does not raise an error.
    ASSERT_TRUE(scripts.ExecuteFile("Scripts/Main.lua")) << WarningsTake();
    EXPECT_EQ(Evaluate("A .. B"), "42two");
    // F is the compiled but not yet run file. Calling it returns both of its values, so the text
    // is "function2".
    EXPECT_EQ(Evaluate("type(F) .. select('#', F())"), "function2");
    EXPECT_EQ(Evaluate("tostring(G) .. ' ' .. Message"),
              "nil cannot open Scripts/Missing.lua: No such file or directory");
    EXPECT_EQ(Evaluate("tostring(H) .. ' ' .. Syntax"), "nil Scripts/Bad.lua:1: unexpected symbol near '+'");

    // A failing dofile is a Lua error; without a name it does not read standard input.
    EXPECT_FALSE(scripts.Execute("dofile('Scripts/Missing.lua')"));
    EXPECT_EQ(WarningsTake(), "cannot open Scripts/Missing.lua: No such file or directory\n");
    EXPECT_FALSE(scripts.Execute("dofile()"));
    EXPECT_EQ(WarningsTake(),
              "[string \"dofile()\"]:1: bad argument #1 to 'dofile' (string expected, got no value)\n");
    EXPECT_FALSE(scripts.Execute("loadfile(nil)"));
    EXPECT_NE(WarningsTake().find("bad argument #1 to 'loadfile'"), std::string::npos);
    // The syntax error now travels as a Lua error out of dofile, so the message lacks the file
    // name in parentheses that ExecuteFile puts before its own load errors.
    EXPECT_FALSE(scripts.Execute("dofile('Scripts/Bad.lua')"));
    EXPECT_EQ(WarningsTake(), "Scripts/Bad.lua:1: unexpected symbol near '+'\n");

    // A file that runs itself ends in a Lua error, with every file closed again.
    scriptFiles.files["Self.lua"] = "Depth = (Depth or 0) + 1 dofile('Self.lua')";
    // Files were opened earlier in this test, so the depth of the recursion is read from the
    // difference.
    int opened = scriptFiles.openCount;
    EXPECT_FALSE(scripts.ExecuteFile("Self.lua"));
    EXPECT_NE(WarningsTake().find("Self.lua:1: "), std::string::npos);
    EXPECT_GT(scriptFiles.openCount - opened, 100);
    EXPECT_EQ(TopGet(), 0);
}

TEST_F(ScriptManagerTest, DofileReadsFromTheArchive)
{
    namespace fs = std::filesystem;
    TestSupport::TemporaryFolder folder;
    fs::create_directories(folder.PathGet() + "data/Scripts");
    // Stored as Scripts/Helper.lua but asked for as scripts/HELPER.lua by the script below, so the
    // run succeeds only if the archive ignores case in names.
    TestSupport::FileWrite(folder.PathGet() + "data/Scripts/Helper.lua", "return 'from the archive'");
    TestSupport::FileWrite(folder.PathGet() + "data/Scripts/Main.lua",
                           "Answer = dofile('scripts/HELPER.lua')\n"
                           "Loaded = loadfile('Scripts/Helper.lua') ~= nil\n");
    const std::string command = std::string(VELMORA_BIN_DIR) + "/datpack " + folder.PathGet() + "data " +
                                folder.PathGet() + "resource.dat >/dev/null 2>&1";
    ASSERT_EQ(system(command.c_str()), 0);

    // The archive is opened through this manager, so it is declared first and outlives the
    // archive.
    FileManagerStdio loose;
    ASSERT_TRUE(loose.Init(folder.PathGet().c_str()));
    FileManagerDat archive;
    ASSERT_TRUE(archive.Init(&loose, "resource.dat", HEAP_DEFAULT));
    EXPECT_TRUE(scripts.ExecuteFile("Scripts/Main.lua", &archive)) << WarningsTake();
    EXPECT_EQ(Evaluate("Answer"), "from the archive");
    EXPECT_EQ(Evaluate("Loaded"), "true");
    // The archive is a local object while the script manager lives on in the fixture. A pointer
    // left set to it would dangle after the test.
    EXPECT_EQ(scripts.FileManagerGet(), &scriptFiles);
    archive.Deinit();
}

TEST_F(ScriptManagerTest, PrintGoesToDeveloperOutput)
{
    EXPECT_TRUE(scripts.Execute("print('a', 1, nil, true, {}, print)"));
    EXPECT_TRUE(scripts.Execute("print()"));
    EXPECT_EQ(WarningsTake(), "");
    // print looks up the global tostring at each call, so a script can replace it. pcall catches
    // the error, and the original is put back because Evaluate below needs tostring itself.
    EXPECT_TRUE(scripts.Execute("local t = tostring tostring = function() return nil end "
                                "Ok = pcall(print, 1) tostring = t"));
    EXPECT_EQ(Evaluate("Ok"), "false");
    EXPECT_FALSE(scripts.Execute("tostring = function() return {} end print('x')"));
    EXPECT_EQ(WarningsTake(),
              "[string \"tostring = function() return {} end print('...\"]:1: 'tostring' must "
              "return a string to 'print'\n");
}

// ---- Collection ---------------------------------------------------------------------------

TEST_F(ScriptManagerTest, FullCollectionReleasesGarbage)
{
    // With the collector stopped, the 20000 small tables are still counted in the first
    // measurement, although nothing refers to them any more.
    ASSERT_TRUE(
        scripts.Execute("collectgarbage('stop') local t = {} for i = 1, 20000 do t[i] = {i} end t = nil"));
    int before = scripts.ScriptMemoryGet();
    scripts.Update(true);
    EXPECT_LT(scripts.ScriptMemoryGet(), before - 500);
}

TEST_F(ScriptManagerTest, MemoryStaysBoundedOverManyFrames)
{
    ASSERT_TRUE(
        scripts.Execute("GUI = {Layer = {Label = 'score', OnClick = function() end}}\n"
                        "function MakeGarbage(n) local t = {} for i = 1, 10 do t[i] = {i, tostring(i + n)} "
                        "end return #t end"));
    // Makes the kinds of garbage a frame can leave: small tables and strings, a command compiled
    // anew because its number differs each time, and a temporary table. The name from
    // GlobalTableStackInit identifies that table and has to go back to GlobalTableStackDeinit.
    // Update(false) then gives the collector its regular turn instead of a full collection.
    auto frame = [this](int n)
    {
        scripts.Call("MakeGarbage", n);
        scripts.Executef("LuaVar.LabelWidgetTempString=GUI.Layer.Label .. %d", n);
        scripts.StringGet("LuaVar", "LabelWidgetTempString");
        scripts.NilSet("LuaVar", "LabelWidgetTempString");
        scripts.ExpressionNilCheckf("GUI.Layer.OnClick");
        const char* name = scripts.GlobalTableStackInit("GUI");
        scripts.GlobalTableStackPush(name, "Layer");
        scripts.GlobalTableStackDeinit(name);
        scripts.Update(false);
    };
    int peakEarly = 0;
    uint64_t blocksEarly = 0;
    for (int n = 0; n < 250; ++n)
    {
        frame(n);
        // The first 100 frames are left out as a warm-up in which memory may still be climbing;
        // frames 100 to 249 set the reference.
        if (n >= 100)
        {
            peakEarly = std::max(peakEarly, scripts.ScriptMemoryGet());
            blocksEarly = std::max(blocksEarly, theMemory->AllocationCountGet(HEAP_DEFAULT));
        }
    }
    int peakLate = 0;
    uint64_t blocksLate = 0;
    for (int n = 250; n < 800; ++n)
    {
        frame(n);
        peakLate = std::max(peakLate, scripts.ScriptMemoryGet());
        blocksLate = std::max(blocksLate, theMemory->AllocationCountGet(HEAP_DEFAULT));
    }
    // Memory rises and falls with the collector's cycle, so peaks are compared and not single
    // readings. A quarter is allowed on top: an early peak of 400 permits 500. Something kept on
    // every frame would add up over the 550 later frames and go past that.
    EXPECT_LE(peakLate, peakEarly + peakEarly / 4);
    EXPECT_LE(blocksLate, blocksEarly + blocksEarly / 4);
    EXPECT_EQ(WarningsTake(), "");
}

// ---- Misuse -------------------------------------------------------------------------------

TEST_F(ScriptManagerTest, WithoutAStateEverythingAnswersFailure)
{
    // Never initialised, so there is no Lua state. Every call must still return with its failure
    // value: false, 0 or null.
    ScriptManager idle;
    EXPECT_FALSE(idle.InitializedCheck());
    idle.Update(false);
    idle.Update(true);
    idle.Deinit();
    EXPECT_EQ(idle.ScriptMemoryGet(), 0);
    EXPECT_FALSE(idle.Execute("x = 1"));
    EXPECT_FALSE(idle.Executef("x = %d", 1));
    EXPECT_FALSE(idle.ExecuteFile("Own.lua"));
    EXPECT_EQ(idle.Call("f"), 0);
    EXPECT_EQ(idle.Call("f", 1), 0);
    EXPECT_EQ(idle.TableCall("t", "f"), 0);
    idle.FunctionAdd("F", &RecorderOf<void>::Call);
    idle.MethodProxyRegister("P", &ScriptManager::MethodProxyV);
    // Without a state everything counts as nil, which makes callers skip a function they would
    // otherwise try to call.
    EXPECT_TRUE(idle.NilCheck("t", "k"));
    EXPECT_EQ(idle.StringGet("t", "k"), nullptr);
    idle.StringSet("t", "k", "v");
    EXPECT_TRUE(idle.ExpressionNilCheckf("x"));
    EXPECT_EQ(idle.GlobalTableStackInit("{}"), nullptr);
    EXPECT_FALSE(idle.GlobalTableStackPop("TempTable1"));
    idle.StackDump();

    scripts.Deinit();
    scripts.Deinit();
    EXPECT_FALSE(scripts.Execute("x = 1"));
    scripts.Init(HEAP_DEFAULT, &scriptFiles);
    // A second Init on a running manager changes nothing: the null passed here does not replace
    // the file manager, as the next check shows.
    scripts.Init(HEAP_DEFAULT, nullptr);
    EXPECT_EQ(scripts.FileManagerGet(), &scriptFiles);
    EXPECT_TRUE(scripts.Execute("x = 1"));
    EXPECT_EQ(WarningsTake(), "");
}

TEST_F(ScriptManagerTest, NullNamesAreRefused)
{
    EXPECT_FALSE(scripts.Execute(nullptr));
    EXPECT_FALSE(scripts.ExecuteFile(nullptr));
    EXPECT_EQ(scripts.Call(nullptr), 0);
    EXPECT_EQ(scripts.TableCall(nullptr, "f"), 0);
    EXPECT_EQ(scripts.TableCall("t", nullptr, "f"), 0);
    scripts.FunctionAdd(nullptr, &RecorderOf<void>::Call);
    // The cast gives the null pointer a signature so that the call compiles. Nothing is
    // registered, and F stays nil.
    scripts.FunctionAdd("F", static_cast<void (*)()>(nullptr));
    EXPECT_TRUE(scripts.NilCheck("F"));
    scripts.MethodProxyRegister(nullptr, &ScriptManager::MethodProxyV);
    EXPECT_EQ(TopGet(), 0);
    EXPECT_EQ(WarningsTake(), "");

    // Without a file manager no file opens.
    ScriptManager noFiles;
    // Init accepts a null file manager. Running text still works; only opening files fails, from
    // C++ as well as from dofile.
    noFiles.Init(HEAP_DEFAULT, nullptr);
    EXPECT_FALSE(noFiles.ExecuteFile("Own.lua"));
    EXPECT_FALSE(noFiles.Execute("dofile('Own.lua')"));
    noFiles.Deinit();
    EXPECT_NE(WarningsTake().find("cannot open Own.lua"), std::string::npos);
}

TEST_F(ScriptManagerTest, OddErrorsAreReportedNotFatal)
{
    // Error values need not be text: tables and nil are described by their type, and a number is
    // converted. The recursion adds 1 to its result because a plain "return f()" is a tail call,
    // which uses no stack and would loop forever. The last row makes reading a missing global an
    // error, and its level 2 places the blame on the reader.
    struct
    {
        const char* text;
        const char* warning;
    } cases[] = {
        {"error({})", "(error object is a table value)\n"},
        {"error(42)", "42\n"},
        {"error(nil)", "(error object is a nil value)\n"},
        {"coroutine.yield(1)", "attempt to yield across metamethod/C-call boundary\n"},
        {"local function f() return 1 + f() end f()", "stack overflow"},
        {"setmetatable(_G, {__index = function(t, k) error('strict ' .. k, 2) end}) return Undefined",
         "strict Undefined"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        scripts.Execute(c.text);
        const std::string warnings = WarningsTake();
        if (c.warning)
        {
            EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
        }
        EXPECT_EQ(TopGet(), 0);
    }
    // With the strict globals table still in place, engine reads of missing globals fail softly.
    EXPECT_EQ(scripts.Call("Missing"), 0);
    EXPECT_NE(WarningsTake().find("strict Missing"), std::string::npos);
    EXPECT_EQ(scripts.StringGet("Missing", "x"), nullptr);
    EXPECT_TRUE(scripts.NilCheck("Missing", "x"));
    EXPECT_NE(WarningsTake().find("strict Missing"), std::string::npos);
    EXPECT_EQ(TopGet(), 0);

    // A coroutine that fails is only a failed resume.
    EXPECT_TRUE(scripts.Execute("setmetatable(_G, nil) Co = coroutine.create(function() error('inside') end) "
                                "Ok, Message = coroutine.resume(Co)"));
    EXPECT_EQ(Evaluate("tostring(Ok) .. ' ' .. Message"), "false [string \"setmetatable(_G, nil) Co = "
                                                          "coroutine.create...\"]:1: inside");
}

TEST_F(ScriptManagerTest, FinalizerErrorsDuringCollectionAreReported)
{
    ASSERT_TRUE(
        scripts.Execute("local p = newproxy(true) getmetatable(p).__gc = function() error('in gc') end"));
    // Nothing refers to the userdata once its text has run, so the full collection calls its
    // finalizer. The error has no script call around it and must end in the log.
    scripts.Update(true);
    EXPECT_NE(WarningsTake().find("in gc"), std::string::npos);
    EXPECT_EQ(TopGet(), 0);
    EXPECT_TRUE(scripts.Execute("x = 1"));
}

// Runs Lua text from Lua through the engine, which keeps an object with a destructor alive while
// the nested call fails.
ScriptManager* nestedScripts = nullptr;
// Raised on entry and not lowered on return, so it is the number of calls made and not the current
// depth.
int nestedDepth = 0;
int nestedFailures = 0;
void Nested(const char* text)
{
    std::string copy = std::string("-- nested call holding an owned string\n") + (text ? text : "");
    ++nestedDepth;
    if (!nestedScripts->Execute(copy.c_str()))
    {
        ++nestedFailures;
    }
}

TEST_F(ScriptManagerTest, ErrorsInNestedCallsStopAtTheEngine)
{
    // Nested is registered as a plain function pointer and cannot carry the manager with it, so
    // this must be set before any script runs.
    nestedScripts = &scripts;
    scripts.FunctionAdd("Nested", &Nested);
    ASSERT_TRUE(scripts.Execute("function Recurse() Nested('Recurse()') end"));
    EXPECT_TRUE(scripts.Execute("Recurse()"));
    EXPECT_GT(nestedDepth, 10);
    // Each level runs Nested, Execute and Recurse again until Lua's limit on nested C calls is
    // reached. The innermost Execute then returns false and counts one failure, and its caller
    // returns normally. So the outer levels all succeed, and the outermost Execute is true.
    EXPECT_EQ(nestedFailures, 1);
    EXPECT_NE(WarningsTake().find("C stack overflow"), std::string::npos);
    EXPECT_TRUE(scripts.Execute("Nested('error(\"deep\")')"));
    EXPECT_NE(WarningsTake().find("deep"), std::string::npos);
    // From inside a coroutine too.
    EXPECT_TRUE(
        scripts.Execute("coroutine.wrap(function() Nested('FromCoroutine = 1') coroutine.yield() end)()"));
    // The text ran while a coroutine was active, yet its global is visible from the main state,
    // and the coroutine could still yield afterwards.
    EXPECT_EQ(scripts.NumberGet("_G", "FromCoroutine"), 1.0f);
    EXPECT_EQ(TopGet(), 0);
    // The manager goes away with the fixture, so the pointer is not left set to it.
    nestedScripts = nullptr;
}

TEST_F(ScriptManagerTest, AnUnprotectedErrorEndsTheProgramWithAMessage)
{
    lua_State* L = scripts.StateGet();
    // The body runs in a child process, so ending the program there does not end the tests or
    // damage this state. lua_error is called outside any protected call, where Lua has nowhere to
    // return to and turns to its panic handler.
    EXPECT_EXIT(
        {
            DebugAlertSet(nullptr);
            lua_pushstring(L, "raw failure");
            lua_error(L);
        },
        ::testing::ExitedWithCode(1), "Error -- ScriptManager -- unprotected Lua error: raw failure");
}

// ---- luarun -------------------------------------------------------------------------------

// Runs a program of the build; returns its exit status and what it wrote to standard error.
int ToolErrorsRun(const std::string& arguments, std::string* errors)
{
    // The order of the redirections matters: standard error is first sent to where the output is
    // captured, then standard output alone is thrown away. The other way round, both would be
    // lost.
    return TestSupport::CommandRun(std::string(VELMORA_BIN_DIR) + "/" + arguments + " 2>&1 >/dev/null",
                                   errors);
}

TEST(LuarunTest, RunsScriptsFromLooseFilesAndArchives)
{
    namespace fs = std::filesystem;
    TestSupport::TemporaryFolder folder;
    const std::string loose = folder.PathGet() + "loose/";
    const std::string packed = folder.PathGet() + "packed/";
    fs::create_directories(loose + "Scripts");
    fs::create_directories(packed);
    TestSupport::FileWrite(loose + "Scripts/Helper.lua", "return 3");
    TestSupport::FileWrite(loose + "Scripts/Good.lua", "assert(dofile('Scripts/Helper.lua') == 3)");
    TestSupport::FileWrite(loose + "Scripts/Fails.lua",
                           "\nlocal x = dofile('Scripts/Helper.lua')\nerror('x is ' .. x)");
    std::string errors;
    // The packed folder holds nothing but the archive, so a script that runs from there can only
    // have come out of it.
    ASSERT_EQ(ToolErrorsRun("datpack " + loose + " " + packed + "resource.dat", &errors), 0) << errors;

    // Loose files: the script runs to its end.
    EXPECT_EQ(ToolErrorsRun("luarun " + loose + " Scripts/Good.lua", &errors), 0);
    EXPECT_EQ(errors, "");
    // The archive: the script reads another file and then fails.
    EXPECT_EQ(ToolErrorsRun("luarun " + packed + " Scripts/Fails.lua", &errors), 1);
    EXPECT_NE(errors.find("Scripts/Fails.lua:3: x is 3"), std::string::npos) << errors;
    // A file that cannot be opened ends the program with the same status 1 as a script that fails,
    // so only the text tells the two apart.
    EXPECT_EQ(ToolErrorsRun("luarun " + loose + " Scripts/Missing.lua", &errors), 1);
    EXPECT_NE(
        errors.find("(Scripts/Missing.lua): cannot open Scripts/Missing.lua: No such file or directory"),
        std::string::npos)
        << errors;
}
} // namespace
