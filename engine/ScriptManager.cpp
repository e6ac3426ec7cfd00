/*
 * Hosts one Lua interpreter for the engine: opens it, exposes native functions to scripts, and
 * runs script text, files and named functions. Native functions are stored as userdata whose
 * metatable is the proxy table of their signature; calling one from Lua passes through that
 * table's "__call" trampoline, which converts the arguments, calls the function and pushes its
 * result. Calls from the engine pack their parameters into a struct and hand it to a protected
 * body through ProtectedRun, which turns a Lua error into a warning. Init has to come first, since
 * the other entry points do nothing without a state, and proxy tables must be registered before
 * functions that use them.
 */
#include "ScriptManager.h"

#include "Debug.h"
#include "File.h"
#include "FileManager.h"
#include "Lua/QuibLuaAdapter.h"
#include "LuaScriptMethods.h"
#include "Memory.h"
#include "NumberSaturation.h"
#include "UTF8.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <lua.hpp>
#include <type_traits>
#include <utility>

// Lua reports errors with longjmp. The functions that Lua calls (the lua_CFunction forms below)
// and everything they call while an error can be raised keep only trivially destructible
// objects, and the engine calls the interpreter only through protected calls.

namespace Velmora
{
ScriptManager ScriptManager::instance;

namespace
{
const size_t FILE_BLOCK_SIZE = 1024;
const size_t CHUNK_NAME_SIZE = 300;

// Numbers pass between the engine and Lua as floats.
float NumberToFloat(lua_Number number)
{
    // Above 2^24 a float no longer holds every whole number: 16777217 arrives as 16777216.
    return static_cast<float>(number);
}

// The message of the error value on top of the stack, without converting it (converting a
// number would allocate outside protection).
const char* ErrorMessageGet(lua_State* L, char* buffer, size_t bufferSize)
{
    // The buffer is used only for values that are not strings. A string is returned as Lua's own
    // pointer, so the caller must finish with it before popping the value.
    switch (lua_type(L, -1))
    {
        case LUA_TSTRING:
            return lua_tostring(L, -1);
        case LUA_TNUMBER:
            snprintf(buffer, bufferSize, LUA_NUMBER_FMT, lua_tonumber(L, -1));
            return buffer;
        default:
            snprintf(buffer, bufferSize, "(error object is a %s value)", lua_typename(L, lua_type(L, -1)));
            return buffer;
    }
}

int Panic(lua_State* L)
{
    char buffer[64];
    ErrorPrintf("ScriptManager -- unprotected Lua error: %s\n", ErrorMessageGet(L, buffer, sizeof(buffer)));
}

// ---- Script files ---------------------------------------------------------------------------

struct FileReader
{
    File* file;
    char buffer[FILE_BLOCK_SIZE];
};

// lua_load calls this repeatedly until it returns null or a size of 0. The returned block has to
// stay valid until the next call, which holds because the buffer lives in the FileReader on
// ScriptFileLoad's stack.
const char* FileReaderRead(lua_State*, void* data, size_t* size)
{
    FileReader* reader = static_cast<FileReader*>(data);
    *size = 0;
    if (QuibLuaFeof(reader->file))
    {
        return nullptr;
    }
    *size = QuibLuaFread(reader->buffer, 1, sizeof(reader->buffer), reader->file);
    return *size ? reader->buffer : nullptr;
}

// Loads the file as a chunk named after it and pushes the function, or pushes Lua's message and
// returns its status. When the file cannot be opened nothing is pushed: the message goes into
// openError and the result is LUA_ERRFILE. Raises nothing.
int ScriptFileLoad(lua_State* L, const char* fileName, char* openError, size_t openErrorSize)
{
    // Cleared so that an old error left by some earlier call is not reported as the reason for
    // this failure.
    errno = 0;
    FileReader reader;
    reader.file = QuibLuaFopen(L, fileName, "r");
    if (!reader.file)
    {
        // Managers that fail without a system error (archive, memory) report a missing file.
        int error = errno ? errno : ENOENT;
        snprintf(openError, openErrorSize, "cannot %s %s: %s", "open", fileName ? fileName : "(null)",
                 strerror(error));
        // lua_load does not return this status itself, so callers can take it to mean that nothing
        // was pushed and the message is in openError.
        return LUA_ERRFILE;
    }
    char chunkName[CHUNK_NAME_SIZE];
    // The leading "@" tells Lua that the name is a file name, so messages read "name:line:". With
    // the "@" and the terminator, 298 bytes of the name fit; a longer one is cut in messages only,
    // as the file is already open.
    snprintf(chunkName, sizeof(chunkName), "@%s", fileName);
    // lua_load catches syntax and memory errors itself and returns them as a status, so the close
    // below is reached on failure too.
    int status = lua_load(L, FileReaderRead, &reader, chunkName);
    QuibLuaFclose(L, reader.file);
    return status;
}

// Like ScriptFileLoad, but raises nothing and always pushes the function or the message; for
// script functions, where pushing may raise.
int ScriptFileLoadPushing(lua_State* L, const char* fileName)
{
    char openError[CHUNK_NAME_SIZE + 64];
    int status = ScriptFileLoad(L, fileName, openError, sizeof(openError));
    // In the other cases lua_load has already pushed the function or its message. Pushing here
    // makes the stack grow by exactly one value whatever happened. No file is open on this path,
    // so an error raised by the push leaves none behind.
    if (status == LUA_ERRFILE)
    {
        lua_pushstring(L, openError);
    }
    return status;
}

// Runs a file and returns all its results to the script; a load failure or an error in the file
// goes on to the caller of dofile.
int LuaDofile(lua_State* L)
{
    // Without a name the stock function reads standard input; here it is an error.
    const char* fileName = luaL_checkstring(L, 1);
    // Taken before the load so that the arguments are not counted as results. With one argument
    // and a file that returns two values, the top goes from 1 to 3 and 3 - 1 = 2 results are
    // returned.
    int top = lua_gettop(L);
    if (ScriptFileLoadPushing(L, fileName) != 0)
    {
        return lua_error(L);
    }
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - top;
}

// Returns the compiled function without running it, or nil and the message; unlike dofile, a load
// failure is not raised.
int LuaLoadfile(lua_State* L)
{
    const char* fileName = luaL_checkstring(L, 1);
    if (ScriptFileLoadPushing(L, fileName) == 0)
    {
        return 1;
    }
    lua_pushnil(L);
    // Moves the nil below the message, giving the script the order (nil, message).
    lua_insert(L, -2);
    return 2;
}

// Converts each argument through the global "tostring", looked up at each print, so a script's
// replacement of that function takes effect here.
int LuaPrint(lua_State* L)
{
    int count = lua_gettop(L);
    lua_getglobal(L, "tostring");
    for (int i = 1; i <= count; ++i)
    {
        // The function stays on top of the stack between rounds. Its copy and the argument are
        // consumed by the call, and the one result is popped after printing.
        lua_pushvalue(L, -1);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        const char* text = lua_tostring(L, -1);
        if (!text)
        {
            return luaL_error(L, LUA_QL("tostring") " must return a string to " LUA_QL("print"));
        }
        QuibLuaPrintF("%s%s", i > 1 ? "\t" : "", text);
        // The text belongs to the value on the stack, so it is popped only after it has been
        // printed.
        lua_pop(L, 1);
    }
    QuibLuaPrintF("\n");
    return 0;
}

// ---- Method proxies -------------------------------------------------------------------------

// The argument at index as a float: a number, a string that reads as one, else 0.
float ArgumentGet(lua_State* L, int index, float*)
{
    // The unnamed pointer parameter of the ArgumentGet overloads only selects the overload by
    // type; ProxyInvoke passes null and it is not read. A missing argument gives 0.
    return NumberToFloat(lua_tonumber(L, index));
}

// The argument at index as text: a string, or a number converted to the text of its float value
// (which then replaces the argument); null for anything else.
const char* ArgumentGet(lua_State* L, int index, const char**)
{
    int type = lua_type(L, index);
    if (type == LUA_TSTRING)
    {
        return lua_tostring(L, index);
    }
    if (type != LUA_TNUMBER)
    {
        return nullptr;
    }
    // Going through float shows in the text: with Lua's stock number format, 0.1 becomes
    // "0.10000000149012".
    char text[32];
    snprintf(text, sizeof(text), LUA_NUMBER_FMT, static_cast<double>(NumberToFloat(lua_tonumber(L, index))));
    lua_pushstring(L, text);
    // Storing the text in the argument's slot keeps it alive until the native function returns,
    // and puts the stack top back where it was, so the other arguments keep their indices.
    lua_replace(L, index);
    return lua_tostring(L, index);
}

bool ArgumentGet(lua_State* L, int index, bool*)
{
    // Follows Lua's rule: nil, false and a missing argument are false, everything else is true,
    // including 0 and the empty string.
    return lua_toboolean(L, index) != 0;
}

void ResultPush(lua_State* L, bool value)
{
    lua_pushboolean(L, value);
}

void ResultPush(lua_State* L, float value)
{
    lua_pushnumber(L, static_cast<lua_Number>(value));
}

void ResultPush(lua_State* L, const char* value)
{
    if (value)
    {
        // Lua makes its own copy, so the native function's text need only last until this call.
        lua_pushstring(L, value);
    }
    else
    {
        lua_pushnil(L);
    }
}

// The proxy's "__call" closure holds the proxy table (upvalue 1) and its name (upvalue 2). The
// first argument must be a full userdata holding a function pointer whose metatable is that
// table; anything else raises a Lua error.
void* ProxyFunctionGet(lua_State* L)
{
    void (*function)() = nullptr;
    // The order of the tests matters. lua_getmetatable comes last and pushes a value only when it
    // succeeds, so the pop below is balanced. The type test excludes light userdata, which has no
    // block to read a function pointer from.
    bool valid =
        lua_type(L, 1) == LUA_TUSERDATA && lua_objlen(L, 1) == sizeof(function) && lua_getmetatable(L, 1);
    if (valid)
    {
        // A raw comparison, so no "__eq" metamethod can run or decide the answer.
        valid = lua_rawequal(L, -1, lua_upvalueindex(1)) != 0;
        lua_pop(L, 1);
    }
    if (!valid)
    {
        const char* name = lua_tostring(L, lua_upvalueindex(2));
        // Does not return: the error unwinds to the nearest protected call, so the line below runs
        // only for a valid userdata.
        luaL_error(L, "%s called without a function of its signature", name ? name : "method proxy");
    }
    return lua_touserdata(L, 1);
}

// Expands the signature into one ArgumentGet per parameter. For float(float, const char*) the
// indices 0 and 1 read stack slots 2 and 3. C++ leaves the order of these reads open, which is
// harmless because each leaves the stack top and the other slots as they were. Missing script
// arguments become 0, null or false, and extra ones are ignored.
template <typename Result, typename... Arguments, size_t... Indices>
int ProxyInvoke(lua_State* L, void* block, std::index_sequence<Indices...>)
{
    Result (*function)(Arguments...);
    // The block holds the bytes of the pointer as FunctionAddProtected copied them. The signature
    // here has to be the one the function was added with, which the metatable test in
    // ProxyFunctionGet establishes.
    memcpy(&function, block, sizeof(function));
    // Script arguments follow the userdata; each reads only its own slot.
    if constexpr (std::is_void<Result>::value)
    {
        function(ArgumentGet(L, static_cast<int>(Indices) + 2, static_cast<Arguments*>(nullptr))...);
        return 0;
    }
    else
    {
        Result result =
            function(ArgumentGet(L, static_cast<int>(Indices) + 2, static_cast<Arguments*>(nullptr))...);
        ResultPush(L, result);
        return 1;
    }
}

// The trampoline of one signature (a function type).
template <typename Signature>
struct Proxy;

// Splits the function type into its result and parameter types, so that one type from the
// signature list is enough to generate a trampoline.
template <typename Result, typename... Arguments>
struct Proxy<Result(Arguments...)>
{
    static int Call(lua_State* L)
    {
        void* block = ProxyFunctionGet(L);
        return ProxyInvoke<Result, Arguments...>(L, block, std::index_sequence_for<Arguments...>{});
    }
};

// The proxy tables in registration order.
struct ProxyEntry
{
    const char* name;
    ScriptManager::MethodProxy proxy;
};

// One entry for each signature in the list. The names are built from the same letters as in the
// FunctionAdd overloads below, and that match is how a function finds its table, so both must
// change together.
const ProxyEntry PROXIES[] = {
#define VELMORA_SCRIPT_PROXY_ENTRY(suffix, letters, Signature)                                               \
    {"__methodproxy" letters, ScriptManager::MethodProxy##suffix},
    VELMORA_SCRIPT_SIGNATURES(VELMORA_SCRIPT_PROXY_ENTRY)
#undef VELMORA_SCRIPT_PROXY_ENTRY
};

// ---- Protected bodies -----------------------------------------------------------------------

int OpenProtected(lua_State* L)
{
    // The io, os and package libraries are not among those opened. A library added here needs its
    // name at the same position in the array below.
    const lua_CFunction libraries[] = {luaopen_base, luaopen_debug, luaopen_table, luaopen_string,
                                       luaopen_math};
    const char* names[] = {"", LUA_DBLIBNAME, LUA_TABLIBNAME, LUA_STRLIBNAME, LUA_MATHLIBNAME};
    for (size_t i = 0; i < sizeof(libraries) / sizeof(libraries[0]); ++i)
    {
        // Each opener runs as a Lua call with its library's name as argument, not as a plain C
        // call, so it gets a stack frame of its own.
        lua_pushcfunction(L, libraries[i]);
        lua_pushstring(L, names[i]);
        lua_call(L, 1, 0);
    }
    // Has to follow the loop: luaopen_base sets globals of these three names and would overwrite
    // the replacements.
    lua_pushcfunction(L, LuaDofile);
    lua_setglobal(L, "dofile");
    lua_pushcfunction(L, LuaLoadfile);
    lua_setglobal(L, "loadfile");
    lua_pushcfunction(L, LuaPrint);
    lua_setglobal(L, "print");
    return 0;
}

// Carries the parameters through lua_cpcall's single pointer. It lives on the caller's stack,
// which is enough because the protected call finishes before the caller returns.
struct ProxyRegistration
{
    const char* name;
    ScriptManager::MethodProxy proxy;
};

// Builds the table that serves as metatable for the functions of one signature.
int ProxyRegisterProtected(lua_State* L)
{
    ProxyRegistration* registration = static_cast<ProxyRegistration*>(lua_touserdata(L, 1));
    lua_newtable(L);
    // This copy of the table and the name become the closure's two upvalues, in the order
    // ProxyFunctionGet reads them. lua_pushcclosure pops both, leaving the closure above the table
    // for the "__call" field.
    lua_pushvalue(L, -1);
    lua_pushstring(L, registration->name);
    lua_pushcclosure(L, registration->proxy, 2);
    lua_setfield(L, -2, "__call");
    // The registry keeps the table for FunctionAdd even when a script replaces the global.
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, registration->name);
    lua_setglobal(L, registration->name);
    return 0;
}

struct FunctionRegistration
{
    const char* name;
    const char* proxyName;
    void (*function)();
};

// Makes a global that scripts call like a function: a userdata holding the native pointer, with
// its signature's proxy table as metatable. Adding the same name again replaces the global.
int FunctionAddProtected(lua_State* L)
{
    FunctionRegistration* registration = static_cast<FunctionRegistration*>(lua_touserdata(L, 1));
    lua_getfield(L, LUA_REGISTRYINDEX, registration->proxyName);
    if (!lua_istable(L, -1))
    {
        // Reached when the proxy was never registered. ProtectedRun reports it as a warning and
        // the global is not set.
        return luaL_error(L, "no method proxy %s", registration->proxyName);
    }
    // The size is exactly that of a function pointer, which ProxyFunctionGet checks. The bytes are
    // copied because a function pointer does not convert portably to an object pointer.
    void* block = lua_newuserdata(L, sizeof(registration->function));
    memcpy(block, &registration->function, sizeof(registration->function));
    lua_pushvalue(L, -2);
    lua_setmetatable(L, -2);
    lua_setglobal(L, registration->name);
    return 0;
}

enum CallArgument
{
    CALL_ARGUMENT_NONE,
    CALL_ARGUMENT_INTEGER,
    CALL_ARGUMENT_STRING
};

// The parameters of one call into Lua and the place for its result. argumentType tells which of
// integer and text is used.
struct CallRequest
{
    const char* tableName;
    const char* subTableName;
    const char* functionName;
    int argumentType;
    int integer;
    const char* text;
    int result;
};

// Finds the function as a global, table.function or table.subTable.function, and calls it. A
// missing table or function raises a Lua error on the way, which ends in a warning and a result of
// 0 from CallHelper.
int CallProtected(lua_State* L)
{
    CallRequest* request = static_cast<CallRequest*>(lua_touserdata(L, 1));
    if (request->tableName)
    {
        lua_getglobal(L, request->tableName);
        if (request->subTableName)
        {
            lua_getfield(L, -1, request->subTableName);
        }
        lua_getfield(L, -1, request->functionName);
    }
    else
    {
        lua_getglobal(L, request->functionName);
    }
    int argumentCount = 0;
    if (request->argumentType == CALL_ARGUMENT_INTEGER)
    {
        // Through float like other numbers, so integers beyond 2^24 may be rounded.
        lua_pushnumber(L, static_cast<lua_Number>(static_cast<float>(request->integer)));
        argumentCount = 1;
    }
    else if (request->argumentType == CALL_ARGUMENT_STRING)
    {
        if (request->text)
        {
            lua_pushstring(L, request->text);
        }
        else
        {
            // A null text is still passed as one argument, nil, so the function's argument count
            // does not change.
            lua_pushnil(L);
        }
        argumentCount = 1;
    }
    // Asks for exactly one result: Lua supplies nil when the function returns nothing and drops
    // any further values, so the switch below always has a value to look at.
    lua_call(L, argumentCount, 1);
    switch (lua_type(L, -1))
    {
        case LUA_TNUMBER:
            request->result = IntegerSaturate(NumberToFloat(lua_tonumber(L, -1)));
            break;
        case LUA_TBOOLEAN:
            request->result = lua_toboolean(L, -1) ? 1 : 0;
            break;
        // Includes strings, even those that read as numbers: a function returning "5" gives 0
        // here.
        default:
            request->result = 0;
            break;
    }
    return 0;
}

// Collection can run "__gc" metamethods, which are able to raise errors, so it takes place inside
// a protected call.
int CollectProtected(lua_State* L)
{
    bool fullCollection = *static_cast<bool*>(lua_touserdata(L, 1));
    if (fullCollection)
    {
        lua_gc(L, LUA_GCCOLLECT, 0);
    }
    else
    {
        // An incremental step, which spreads the cost of a collection over many updates.
        lua_gc(L, LUA_GCSTEP, 2);
    }
    return 0;
}

// The prelude: the scratch table and the table-stack functions.
const char PRELUDE[] = "LuaVar = {}\n"
                       "local TEMP_NAME_MAXIMUM = 65536\n"
                       "local STACK_TABLE_SUFFIX = \"_StackTable\"\n"
                       "function GetTempName(t)\n"
                       "  local name\n"
                       "  repeat\n"
                       "    name = \"TempTable\" .. Random(TEMP_NAME_MAXIMUM)\n"
                       "  until t[name] == nil\n"
                       "  return name\n"
                       "end\n"
                       "function GlobalTableStackGet(stackName)\n"
                       "  return _G[stackName .. STACK_TABLE_SUFFIX]\n"
                       "end\n"
                       "function GlobalTableStackInit(startTable)\n"
                       "  if startTable == nil then\n"
                       "    return nil\n"
                       "  end\n"
                       "  local stackName\n"
                       "  repeat\n"
                       "    stackName = GetTempName(_G)\n"
                       "  until _G[stackName .. STACK_TABLE_SUFFIX] == nil\n"
                       "  local stack = {}\n"
                       "  _G[stackName .. STACK_TABLE_SUFFIX] = stack\n"
                       "  TableStackInit(stack, startTable)\n"
                       "  _G[stackName] = startTable\n"
                       "  return stackName\n"
                       "end\n"
                       "function GlobalTableStackDeinit(stackName)\n"
                       "  _G[stackName] = nil\n"
                       "  _G[stackName .. STACK_TABLE_SUFFIX] = nil\n"
                       "end\n"
                       "function GlobalTableStackPush(stackName, index)\n"
                       "  local stack = GlobalTableStackGet(stackName)\n"
                       "  TableStackPush(stack, index)\n"
                       "  _G[stackName] = TableStackPeek(stack)\n"
                       "end\n"
                       "function GlobalTableStackPop(stackName)\n"
                       "  local stack = GlobalTableStackGet(stackName)\n"
                       "  TableStackPop(stack)\n"
                       "  _G[stackName] = TableStackPeek(stack)\n"
                       "end\n"
                       "function TableStackInit(stack, startTable)\n"
                       "  stack[#stack + 1] = startTable\n"
                       "end\n"
                       "function TableStackPush(stack, index)\n"
                       "  stack[#stack + 1] = stack[#stack][index]\n"
                       "end\n"
                       "function TableStackPop(stack)\n"
                       "  stack[#stack] = nil\n"
                       "end\n"
                       "function TableStackPeek(stack)\n"
                       "  return stack[#stack]\n"
                       "end\n";
} // namespace

// ---- Set-up and upkeep ----------------------------------------------------------------------

void ScriptManager::Init(HeapID _heap, FileManager* _fileManager)
{
    // A second Init without a Deinit changes nothing: the first heap and file manager stay.
    if (state)
    {
        return;
    }
    // Must be set before lua_newstate, which already allocates through Realloc and so from this
    // heap.
    heap = _heap;
    fileManager = _fileManager;
    state = lua_newstate(ReallocStatic, this);
    QUIB_ASSERT(state);
    lua_atpanic(state, Panic);
    ProtectedRun(OpenProtected, nullptr);
    lua_settop(state, 0);
    // Before any FunctionAdd, which looks its table up in the registry.
    for (const ProxyEntry& entry : PROXIES)
    {
        MethodProxyRegister(entry.name, entry.proxy);
    }
    Execute(PRELUDE);
    // May follow the prelude although GetTempName uses Random, because running the prelude only
    // defines the functions and Lua looks the global up when GetTempName is called.
    FunctionAdd("Random", &LuaScriptMethods::Random);
}

void ScriptManager::Deinit()
{
    if (state)
    {
        // Frees the interpreter's memory through Realloc, so the heap must still exist at this
        // point.
        lua_close(state);
        state = nullptr;
    }
}

void ScriptManager::Update(bool fullCollection)
{
    if (state)
    {
        ProtectedRun(CollectProtected, &fullCollection);
    }
}

int ScriptManager::ScriptMemoryGet() const
{
    // In kilobytes, rounded down; 0 without a state.
    return state ? lua_gc(state, LUA_GCCOUNT, 0) : 0;
}

// Lua hands back the pointer given to lua_newstate, here the manager. The old size it also passes
// is not needed.
void* ScriptManager::ReallocStatic(void* userData, void* block, size_t, size_t newSize)
{
    return static_cast<ScriptManager*>(userData)->Realloc(block, newSize);
}

void* ScriptManager::Realloc(void* block, size_t size)
{
    // Lua also allocates with a null block and frees with a size of 0, so both cases arrive here.
    return _QuibReallocEx(block, size, heap, 8);
}

// Runs a body that receives the argument as a light userdata in slot 1. False means that it raised
// an error, which has been reported; the stack is as before in either case.
bool ScriptManager::ProtectedRun(int (*function)(lua_State*), void* argument)
{
    int top = lua_gettop(state);
    int status = lua_cpcall(state, function, argument);
    if (status != 0)
    {
        // Before lua_settop, since the message is read from the top of the stack.
        ErrorReport();
    }
    lua_settop(state, top);
    return status == 0;
}

void ScriptManager::ErrorReport()
{
    char buffer[64];
    WarningPrintf("%s\n", ErrorMessageGet(state, buffer, sizeof(buffer)));
}

void ScriptManager::MethodProxyRegister(const char* name, MethodProxy proxy)
{
    if (!state || !name || !proxy)
    {
        return;
    }
    ProxyRegistration registration = {name, proxy};
    ProtectedRun(ProxyRegisterProtected, &registration);
}

void ScriptManager::FunctionAddHelper(const char* name, const char* proxyName, FunctionPointer function)
{
    if (!state || !name || !function)
    {
        return;
    }
    FunctionRegistration registration = {name, proxyName, function};
    ProtectedRun(FunctionAddProtected, &registration);
}

// Defines one FunctionAdd overload for each signature. The cast drops the function's type, but the
// overload chosen by the compiler also supplies the proxy name, and that proxy's trampoline
// restores the same type before the call.
#define VELMORA_SCRIPT_FUNCTION_ADD(suffix, letters, Signature)                                              \
    void ScriptManager::FunctionAdd(const char* name, ScriptFunction<Signature> function)                    \
    {                                                                                                        \
        FunctionAddHelper(name, "__methodproxy" letters, reinterpret_cast<FunctionPointer>(function));       \
    }
VELMORA_SCRIPT_SIGNATURES(VELMORA_SCRIPT_FUNCTION_ADD)
#undef VELMORA_SCRIPT_FUNCTION_ADD

#define VELMORA_SCRIPT_METHOD_PROXY(suffix, letters, Signature)                                              \
    int ScriptManager::MethodProxy##suffix(lua_State* L)                                                     \
    {                                                                                                        \
        return Proxy<Signature>::Call(L);                                                                    \
    }
VELMORA_SCRIPT_SIGNATURES(VELMORA_SCRIPT_METHOD_PROXY)
#undef VELMORA_SCRIPT_METHOD_PROXY

// ---- Running Lua ----------------------------------------------------------------------------

bool ScriptManager::Execute(const char* text)
{
    if (!state || !text)
    {
        return false;
    }
    int top = lua_gettop(state);
    int status = luaL_loadstring(state, text);
    if (status == 0)
    {
        // Run only when the text compiled. On failure either step leaves one message on the stack,
        // so both share the report below.
        status = lua_pcall(state, 0, 1, 0);
    }
    if (status != 0)
    {
        ErrorReport();
    }
    lua_settop(state, top);
    return status == 0;
}

bool ScriptManager::ExecuteFile(const char* fileName, FileManager* _fileManager)
{
    if (!state || !fileName)
    {
        return false;
    }
    // The member is replaced while the file is loaded and also while it runs. There is no return
    // before it is put back, and a nested ExecuteFile restores its own previous value in the same
    // way.
    FileManager* previous = fileManager;
    if (_fileManager)
    {
        fileManager = _fileManager;
    }
    int top = lua_gettop(state);
    char openError[CHUNK_NAME_SIZE + 64];
    int status = ScriptFileLoad(state, fileName, openError, sizeof(openError));
    bool success = false;
    // Kept apart from the other failures because here the message is in openError and the stack
    // holds none.
    if (status == LUA_ERRFILE)
    {
        WarningPrintf("(%s): %s\n", fileName, openError);
    }
    else if (status != 0)
    {
        char buffer[64];
        WarningPrintf("(%s): %s\n", fileName, ErrorMessageGet(state, buffer, sizeof(buffer)));
    }
    else if (lua_pcall(state, 0, 1, 0) != 0)
    {
        ErrorReport();
    }
    else
    {
        success = true;
    }
    lua_settop(state, top);
    fileManager = previous;
    return success;
}

bool ScriptManager::Executef(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    bool result = Vexecutef(format, arguments);
    va_end(arguments);
    return result;
}

bool ScriptManager::Vexecutef(const char* format, va_list arguments)
{
    char command[COMMAND_SIZE];
    if (!UTF8Vsnprintf(command, sizeof(command), format, arguments))
    {
        WarningPrintf("ScriptManager::Vexecutef -- command was truncated and will not be executed.\n");
        // A cut command could still be valid Lua with another meaning: "x = 100" might lose its
        // last digit and set x to 10.
        return false;
    }
    return Execute(command);
}

int ScriptManager::CallHelper(const char* tableName, const char* subTableName, const char* functionName,
                              int argumentType, int integer, const char* text)
{
    if (!state || !functionName || (subTableName && !tableName))
    {
        return 0;
    }
    CallRequest request = {tableName, subTableName, functionName, argumentType, integer, text, 0};
    // A result of 0 is therefore ambiguous: the function may have returned 0, false or something
    // that is not a number, or the call may have failed with a warning.
    return ProtectedRun(CallProtected, &request) ? request.result : 0;
}

int ScriptManager::Call(const char* functionName)
{
    return CallHelper(nullptr, nullptr, functionName, CALL_ARGUMENT_NONE, 0, nullptr);
}

int ScriptManager::Call(const char* functionName, int argument)
{
    return CallHelper(nullptr, nullptr, functionName, CALL_ARGUMENT_INTEGER, argument, nullptr);
}

int ScriptManager::Call(const char* functionName, const char* argument)
{
    return CallHelper(nullptr, nullptr, functionName, CALL_ARGUMENT_STRING, 0, argument);
}

int ScriptManager::TableCall(const char* tableName, const char* functionName)
{
    // Checked here because CallHelper takes a null table name to mean a global function and would
    // call that instead.
    if (!tableName)
    {
        return 0;
    }
    return CallHelper(tableName, nullptr, functionName, CALL_ARGUMENT_NONE, 0, nullptr);
}

int ScriptManager::TableCall(const char* tableName, const char* subTableName, const char* functionName)
{
    // Without the test, a null subTableName would make CallHelper call the function of that name
    // in the outer table.
    if (!tableName || !subTableName)
    {
        return 0;
    }
    return CallHelper(tableName, subTableName, functionName, CALL_ARGUMENT_NONE, 0, nullptr);
}
} // namespace Velmora
