#pragma once
// The program's one Lua 5.1 interpreter: runs Lua text and files, calls Lua functions by name,
// steps the garbage collector, exposes engine functions to Lua through typed trampolines (method
// proxies), and reads and writes fields of global tables.
//
// The interpreter allocates from the engine heap. Only the base (with coroutines), debug, table,
// string and math libraries are open; "dofile", "loadfile" and "print" are the engine's own:
// files are read through the script manager's file manager and "print" writes to the developer
// output. Lua numbers are doubles here; numbers passed between the engine and Lua are floats.
//
// Every operation runs Lua protected: a Lua error becomes a warning and a failure result, and the
// Lua stack is left as it was. Operations on a manager without a state answer failure.
// Main thread only.

#include "Box2.h"
#include "ColorRGBA8.h"
#include "HeapID.h"
#include "Point2.h"
#include "ScriptSignatures.h"

#include <cstdarg>
#include <cstddef>

struct lua_State;

namespace Velmora
{
class FileManager;

class ScriptManager
{
public:
    // Bytes of an Executef command, terminator included.
    static const int COMMAND_SIZE = 512;
    // Bytes of an ExpressionNilCheckf expression, terminator included.
    static const int EXPRESSION_SIZE = 485;

    typedef int (*MethodProxy)(lua_State*);

    ScriptManager() {}
    ScriptManager(const ScriptManager&) = delete;
    ScriptManager& operator=(const ScriptManager&) = delete;

    // Creates the state on the heap, opens the libraries, registers the method proxies, runs
    // the prelude and registers "Random". Nothing when already initialised.
    void Init(HeapID heap, FileManager* fileManager);
    // Closes the state (running pending finalizers); nothing without a state.
    void Deinit();
    bool InitializedCheck() const { return state != nullptr; }
    lua_State* StateGet() const { return state; }
    FileManager* FileManagerGet() const { return fileManager; }
    HeapID HeapGet() const { return heap; }

    // One incremental collection step (step size 2), or a full collection.
    void Update(bool fullCollection);
    // The interpreter's memory in use in kilobytes; 0 without a state.
    int ScriptMemoryGet() const;

    // The interpreter's allocation function; userData is the script manager.
    static void* ReallocStatic(void* userData, void* block, size_t oldSize, size_t newSize);
    // Allocates (block null), frees (size 0, returns null) or moves a block on the heap.
    void* Realloc(void* block, size_t size);

    // Stores a new proxy table (its "__call" the proxy) as the global name. Nothing for a null
    // name or proxy; a Lua error warns.
    void MethodProxyRegister(const char* name, MethodProxy proxy);

    // Stores the function as the Lua global name, replacing any earlier value; one overload per
    // signature of ScriptSignatures.h. Nothing for a null name or function; a Lua error warns.
#define VELMORA_SCRIPT_FUNCTION_ADD(suffix, letters, Signature)                                              \
    void FunctionAdd(const char* name, ScriptFunction<Signature> function);
    VELMORA_SCRIPT_SIGNATURES(VELMORA_SCRIPT_FUNCTION_ADD)
#undef VELMORA_SCRIPT_FUNCTION_ADD

    // The trampolines: the first argument must be a function registered for the signature,
    // otherwise they raise a Lua error.
#define VELMORA_SCRIPT_METHOD_PROXY(suffix, letters, Signature) static int MethodProxy##suffix(lua_State* L);
    VELMORA_SCRIPT_SIGNATURES(VELMORA_SCRIPT_METHOD_PROXY)
#undef VELMORA_SCRIPT_METHOD_PROXY

    // Runs Lua text; false after a warning with Lua's message on a load or run error.
    bool Execute(const char* text);
    // Loads and runs a file through fileManager (null: the script manager's own, which is put
    // back afterwards in every case). False after a warning on a load or run error.
    bool ExecuteFile(const char* fileName, FileManager* fileManager = nullptr);
    // Formats a command into COMMAND_SIZE bytes and runs it; a command that does not fit is not
    // run: false after the warnings.
    bool Executef(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool Vexecutef(const char* format, va_list arguments);

    // Calls the global function with one result: a number truncated toward zero (and limited to
    // the int range), a boolean as 1 or 0, anything else 0. A Lua error warns and gives 0. The
    // integer is passed as a float number; a null text argument is passed as nil.
    int Call(const char* functionName);
    int Call(const char* functionName, int argument);
    int Call(const char* functionName, const char* argument);
    // Calls a function held in a global table (or in a table inside it) without arguments;
    // results and errors as Call.
    int TableCall(const char* tableName, const char* functionName);
    int TableCall(const char* tableName, const char* subTableName, const char* functionName);

    // Global tables. The table is named by a global ("_G": the globals themselves), the field by
    // a key or an index. A global that is missing or not a table reads as an empty table; a write
    // to it fails with Lua's message as a warning. Lua errors (from metamethods, or memory) warn
    // and answer as missing. Strings and userdata addresses returned are owned by Lua and stay
    // valid while the value remains in its table.
    bool NilCheck(const char* table);
    bool NilCheck(const char* table, const char* key);
    bool NilCheck(const char* table, int index);
    bool StringCheck(const char* table, const char* key);
    bool BooleanCheck(const char* table, const char* key);
    // True only for a number (not a string of digits).
    bool NumberCheck(const char* table, const char* key);
    bool FullUserDataCheck(const char* table, const char* key);
    bool LightUserDataCheck(const char* table, const char* key);
    bool FunctionCheck(const char* table, const char* key);

    // The string, or null when the field is not a string (numbers are not converted).
    const char* StringGet(const char* table, const char* key);
    const char* StringGet(const char* table, int index);
    // The field key2 of the table held in the field key.
    const char* StringGet(const char* table, const char* key, const char* key2);
    // The number as a float; 1 or 0 for a boolean; 0 for anything else.
    float NumberGet(const char* table, const char* key);
    float NumberGet(const char* table, int index);
    // The userdata's bytes (their size through size when not null), or null with size untouched.
    void* FullUserDataGet(const char* table, const char* key, size_t* size);
    void* LightUserDataGet(const char* table, const char* key);
    // Lua's length of the value (0 for nil).
    size_t SizeGet(const char* table);
    size_t SizeGet(const char* table, const char* key);
    // The first string key (key null) or the one after key in Lua's "next" order; null at the end
    // or for a key that is not a string. A key that is not in the table warns and gives null.
    const char* StringKeyNextGet(const char* table, const char* key);

    // Writes to field key of the global table; a null key does nothing.
    void StringSet(const char* table, const char* key, const char* value);
    void NumberSet(const char* table, const char* key, float value);
    void BooleanSet(const char* table, const char* key, bool value);
    void FullUserDataSet(const char* table, const char* key, const void* data, size_t size);
    void LightUserDataSet(const char* table, const char* key, void* pointer);
    void NilSet(const char* table, const char* key);
    void NilSet(const char* table, int index);

    // Typed getters: store the value read from Lua and return true; otherwise store the default
    // (points, boxes and colours only when it is not null) and return false. A malformed text
    // warns, or ends the program when required; a missing value (or one of another type) ends
    // the program when required. Messages name the context when contextName and contextItem
    // are both given.
    bool Point2FGet(Point2<float>* output, const char* table, const char* key,
                    const Point2<float>* defaultValue, const char* contextName, const char* contextItem,
                    bool required);
    bool Point2FGet(Point2<float>* output, const char* table, int index, const Point2<float>* defaultValue,
                    const char* contextName, const char* contextItem, bool required);
    bool Box2FGet(Box2<float>* output, const char* table, const char* key, const Box2<float>* defaultValue,
                  const char* contextName, const char* contextItem, bool required);
    bool Box2FGet(Box2<float>* output, const char* table, int index, const Box2<float>* defaultValue,
                  const char* contextName, const char* contextItem, bool required);
    bool ColorRGBA8Get(ColorRGBA8* output, const char* table, const char* key, const ColorRGBA8* defaultValue,
                       const char* contextName, const char* contextItem, bool required);
    bool ColorRGBA8Get(ColorRGBA8* output, const char* table, int index, const ColorRGBA8* defaultValue,
                       const char* contextName, const char* contextItem, bool required);
    bool NumberGet(float* output, const char* table, const char* key, float defaultValue,
                   const char* contextName, const char* contextItem, bool required);
    bool BooleanGet(bool* output, const char* table, const char* key, bool defaultValue,
                    const char* contextName, const char* contextItem, bool required);

    // Makes an empty table at global[keys[0]]...[keys[count - 1]] when that value is nil, without
    // compiling a chunk. False, with nothing changed and nothing reported, when the global or a
    // value on the way is not a table or Lua fails (memory, a metamethod); true otherwise.
    bool TablePathMake(const char* global, const char* const* keys, int count);

    // Whether a Lua expression is nil; an expression that is too long or fails to run counts as
    // nil, with a warning.
    bool ExpressionNilCheckf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool VexpressionNilCheckf(const char* format, va_list arguments);

    // Table stacks over trees of Lua tables. Init takes a Lua expression and returns the new
    // stack's generated global name (valid until GlobalTableStackDeinit), or null when the
    // expression is nil or fails (with a warning). The others return whether their command ran.
    const char* GlobalTableStackInit(const char* startTableExpression);
    bool GlobalTableStackDeinit(const char* name);
    bool GlobalTableStackPush(const char* name, const char* key);
    bool GlobalTableStackPush(const char* name, int index);
    bool GlobalTableStackPop(const char* name);

    // "true" or "false".
    static const char* BoolToString(bool value);
    // A new array (release with delete[]) holding the text as a Lua string literal in double
    // quotes, with backslash, quote and control characters escaped; "nil" for a null text.
    static char* StringOrNil(const char* text, HeapID heap);
    // Writes the Lua stack to the developer output.
    void StackDump();

    static ScriptManager instance;

    // One field access carried into a protected call (internal).
    struct Access;

private:
    typedef void (*FunctionPointer)();

    void FunctionAddHelper(const char* name, const char* proxyName, FunctionPointer function);
    int CallHelper(const char* tableName, const char* subTableName, const char* functionName,
                   int argumentType, int integer, const char* text);
    bool AccessRun(Access& access);
    // Runs a read and gives the Lua type found (LUA_TNIL on failure).
    int AccessTypeGet(Access access);
    // Runs a protected C function with the argument; false after a warning on a Lua error.
    bool ProtectedRun(int (*function)(lua_State*), void* argument);
    // Warns with the Lua error message on top of the stack.
    void ErrorReport();

    lua_State* state = nullptr;
    HeapID heap = HEAP_DEFAULT;
    FileManager* fileManager = nullptr;
};
} // namespace Velmora
