// The script manager's access to global tables, typed getters, expression tests, table stacks
// and the helpers for building Lua commands.
#include "ScriptManager.h"

#include "Debug.h"
#include "TextForms.h"
#include "UTF8.h"

#include <cstring>
#include <lua.hpp>
#include <memory>

namespace Velmora
{
// One read or write of a global table's field, carried into a protected call. Only trivially
// destructible members: a Lua error may unwind past it.
struct ScriptManager::Access
{
    enum Operation
    {
        READ,
        SIZE,
        // For this operation key is the previous key of the walk rather than a field to read, and
        // a null key asks for the first one.
        NEXT,
        WRITE
    };
    enum Value
    {
        VALUE_NIL,
        VALUE_STRING,
        VALUE_NUMBER,
        VALUE_BOOLEAN,
        VALUE_FULL_USERDATA,
        VALUE_LIGHT_USERDATA
    };

    // Holds an Operation; every operation other than WRITE ends by filling the result members
    // below, unless it stops early because something on the way is absent.
    int operation;
    const char* table;
    // The field: key, or index when byIndex; the global itself when whole.
    const char* key;
    // Used as a Lua number key, so 3 reaches t[3] and not t["3"].
    int index;
    bool byIndex;
    bool whole;
    // A field of the table held in the field (reads only).
    const char* key2;

    // The value written.
    int value;
    // Null is allowed and writes nil instead of a string.
    const char* text;
    float number;
    bool boolean;
    const void* data;
    // Byte count of the full userdata block to create; with null data the block is still created,
    // filled with zeros.
    size_t size;
    void* pointer;

    // The value read: its Lua type (LUA_TNIL when missing) and what it holds.
    int type;
    // Points into memory that Lua owns and is not a copy, so it lasts only while Lua still holds
    // that string.
    const char* string;
    // Carries booleans as well, as 1 or 0, which is how BooleanGet gets its value through
    // NumberGet.
    float numberResult;
    void* address;
    // Filled for a full userdata, and for whatever value a SIZE request reaches.
    size_t length;
};

namespace
{
// Lets the free functions of this namespace use the short name that the member functions already
// see.
typedef ScriptManager::Access Access;

void FieldKeyPush(lua_State* L, const Access* access)
{
    if (access->byIndex)
    {
        lua_pushnumber(L, static_cast<lua_Number>(access->index));
    }
    else
    {
        lua_pushstring(L, access->key);
    }
}

// Pushes exactly one value on every path, because lua_settable expects the key and then one value
// on top of the stack.
void ValuePush(lua_State* L, const Access* access)
{
    switch (access->value)
    {
        case Access::VALUE_STRING:
            // Assigning nil to a table field removes it, so StringSet with a null value deletes
            // the field.
            if (access->text)
            {
                lua_pushstring(L, access->text);
            }
            else
            {
                lua_pushnil(L);
            }
            break;
        case Access::VALUE_NUMBER:
            lua_pushnumber(L, static_cast<lua_Number>(access->number));
            break;
        case Access::VALUE_BOOLEAN:
            lua_pushboolean(L, access->boolean);
            break;
        case Access::VALUE_FULL_USERDATA:
        {
            void* block = lua_newuserdata(L, access->size);
            // An empty block is a valid userdata value, but it has no bytes to copy or clear.
            if (access->size)
            {
                if (access->data)
                {
                    memcpy(block, access->data, access->size);
                }
                else
                {
                    // Lua does not initialise a new userdata block, so without this a script or a
                    // later reader would see leftover memory.
                    memset(block, 0, access->size);
                }
            }
            break;
        }
        case Access::VALUE_LIGHT_USERDATA:
            lua_pushlightuserdata(L, access->pointer);
            break;
        default:
            lua_pushnil(L);
            break;
    }
}

// Runs inside the protected call, since any of these Lua calls may raise an error, for example
// from a metamethod or from lack of memory. The request comes in as a light userdata and the
// results go back through the same struct, so nothing is returned on the Lua stack.
int AccessProtected(lua_State* L)
{
    Access* access = static_cast<Access*>(lua_touserdata(L, 1));
    lua_getglobal(L, access->table);
    // Slot 1 holds the request pointer, so the global just fetched is in slot 2. The absolute
    // index stays right while keys and values are pushed above it.
    const int table = 2;
    if (access->operation == Access::WRITE)
    {
        // A global that is not a table fails here with Lua's own message.
        FieldKeyPush(L, access);
        ValuePush(L, access);
        lua_settable(L, table);
        return 0;
    }
    if (!access->whole)
    {
        // Reads are lenient where writes are not: a global that is missing or not a table leaves
        // type at the LUA_TNIL set before the call, so callers see an absent field and no error.
        if (!lua_istable(L, table))
        {
            return 0;
        }
        if (access->operation == Access::NEXT)
        {
            if (access->key)
            {
                lua_pushstring(L, access->key);
            }
            else
            {
                lua_pushnil(L);
            }
            // lua_next pops the given key, then pushes the next key and its value, or nothing at
            // the end of the table. It raises an error for a key that is not in the table, which
            // the protected call turns into a failed run.
            if (lua_next(L, table) == 0)
            {
                return 0;
            }
            // Dropping the value leaves the key on top, so the code below reports the key as the
            // result.
            lua_pop(L, 1);
        }
        else
        {
            FieldKeyPush(L, access);
            lua_gettable(L, table);
            // With table "A", key "B" and key2 "C" this reads A.B.C. If A.B is not a table the
            // result stays nil instead of raising an error.
            if (access->key2)
            {
                if (!lua_istable(L, -1))
                {
                    return 0;
                }
                lua_getfield(L, -1, access->key2);
            }
        }
    }
    int type = lua_type(L, -1);
    // Each value is read according to its real type, with no conversion. Calling lua_tostring on a
    // number would turn the stack slot into a string, and a field holding 5 would then pass for
    // the text "5".
    switch (type)
    {
        case LUA_TSTRING:
            access->string = lua_tostring(L, -1);
            break;
        case LUA_TNUMBER:
            // Narrowing to float keeps whole numbers exact only up to 16777216; 16777217 comes
            // back as 16777216.
            access->numberResult = static_cast<float>(lua_tonumber(L, -1));
            break;
        case LUA_TBOOLEAN:
            access->numberResult = lua_toboolean(L, -1) ? 1.0f : 0.0f;
            break;
        case LUA_TUSERDATA:
            access->address = lua_touserdata(L, -1);
            access->length = lua_objlen(L, -1);
            break;
        case LUA_TLIGHTUSERDATA:
            access->address = lua_touserdata(L, -1);
            break;
        default:
            break;
    }
    if (access->operation == Access::SIZE)
    {
        // For a table this is the length of its sequence part: {10, 20, 30} gives 3, while {x = 1}
        // gives 0 because named fields are not counted. For a string it is the number of bytes.
        access->length = lua_objlen(L, -1);
    }
    // Stored last, so a type other than nil means that the members belonging to it have already
    // been filled.
    access->type = type;
    return 0;
}

Access FieldRead(const char* table, const char* key)
{
    // Zeroing everything matters: key2 must be null and whole and byIndex false, or
    // AccessProtected would take another branch.
    Access access = {};
    access.operation = Access::READ;
    access.table = table;
    access.key = key;
    return access;
}

Access IndexRead(const char* table, int index)
{
    Access access = {};
    access.operation = Access::READ;
    access.table = table;
    access.index = index;
    access.byIndex = true;
    return access;
}

// The caller still has to set the member that matches value (text, number, boolean, data and size,
// or pointer) before AccessRun; VALUE_NIL needs none.
Access FieldWrite(const char* table, const char* key, int value)
{
    Access access = {};
    access.operation = Access::WRITE;
    access.table = table;
    access.key = key;
    access.value = value;
    return access;
}

// Anchors (or releases) a table-stack name in the registry so that the text handed out stays
// valid until the stack is de-initialised.
struct NameAnchor
{
    // Must stay readable during the protected call, because Lua copies or looks up the name from
    // these bytes.
    const char* name;
    // True stores the name in the anchor table, false removes it.
    bool anchored;
};

// Registry key of the table whose keys are the anchored names. Scripts do not normally see the
// registry, so ordinary script code does not disturb it.
const char NAME_ANCHORS[] = "ScriptManager.TableStackNames";

int NameAnchorProtected(lua_State* L)
{
    NameAnchor* anchor = static_cast<NameAnchor*>(lua_touserdata(L, 1));
    lua_getfield(L, LUA_REGISTRYINDEX, NAME_ANCHORS);
    // The anchor table is made on first use. The duplicate pushed below is needed because
    // lua_setfield pops what it stores, and the table itself must remain on the stack for the
    // final assignment.
    if (!lua_istable(L, -1))
    {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setfield(L, LUA_REGISTRYINDEX, NAME_ANCHORS);
    }
    if (anchor->anchored)
    {
        lua_pushboolean(L, 1);
    }
    else
    {
        lua_pushnil(L);
    }
    // The name serves as the key and the value only marks it as present. Lua interns strings, so
    // the key is the same string object whose text the caller already holds, and a strong
    // reference to it keeps that text from being collected.
    lua_setfield(L, -2, anchor->name);
    return 0;
}

// Reports a getter's message: with the context when both names are given, else the plain one.
// Fatal reports end the program.
template <typename Key>
void GetterReport(bool fatal, const char* contextFormat, const char* plainFormat, const char* contextName,
                  Key key, const char* contextItem)
{
    // The context format takes name, key and item in that order, and the plain one takes the key
    // alone. Key passes through variable arguments unchecked, so a const char* key needs %s in the
    // format and an int key needs %d.
    if (contextName && contextItem)
    {
        if (fatal)
        {
            ErrorPrintf(contextFormat, contextName, key, contextItem);
        }
        WarningPrintf(contextFormat, contextName, key, contextItem);
    }
    else
    {
        if (fatal)
        {
            ErrorPrintf(plainFormat, key);
        }
        WarningPrintf(plainFormat, key);
    }
}

// One set of formats for each result type and key kind. The _KEY sets print the key with %s and
// the _INDEX sets with %d; mixing them up would make the report read the wrong argument type.
struct GetterMessages
{
    const char* missingContext;
    const char* missingPlain;
    const char* malformedContext;
    const char* malformedPlain;
};

const GetterMessages SCRIPT_POINT2F_KEY = {
    "%s -- %s not specified for \"%s\".\n",
    "ScriptManager::Point2FGet -- Required item at key \"%s\" not specified.\n",
    "%s -- Incorrect %s format for \"%s\".  Correct format is \"x|y\" with no spaces.\n",
    "ScriptManager::Point2FGet -- Incorrect format for \"%s\".  Correct format is \"x|y\" with no spaces.\n",
};
const GetterMessages SCRIPT_POINT2F_INDEX = {
    "%s -- %d not specified for \"%s\".\n",
    "ScriptManager::Point2FGet -- Required item at index %d not specified.\n",
    "%s -- Incorrect format at index %d for \"%s\".  Correct format is \"x|y\" with no spaces.\n",
    "ScriptManager::Point2FGet -- Incorrect format at index %d.  Correct format is \"x|y\" with no spaces.\n",
};
const GetterMessages SCRIPT_BOX2F_KEY = {
    "%s -- %s not specified for \"%s\".\n",
    "ScriptManager::Box2FGet -- Required item at key \"%s\" not specified.\n",
    "%s -- Incorrect %s format for \"%s\".  Correct format is \"x|y|width|height\" with no spaces.\n",
    "ScriptManager::Box2FGet -- Incorrect format at key \"%s\".  Correct format is \"x|y|width|height\" with "
    "no "
    "spaces.\n",
};
const GetterMessages SCRIPT_BOX2F_INDEX = {
    "%s -- index %d not specified for \"%s\".\n",
    "ScriptManager::Box2FGet -- Required item at index %d not specified.\n",
    "%s -- Incorrect format at index %d for \"%s\".  Correct format is \"x|y|width|height\" with no "
    "spaces.\n",
    "ScriptManager::Box2FGet -- Incorrect format at index %d.  Correct format is \"x|y|width|height\" with "
    "no "
    "spaces.\n",
};
const GetterMessages SCRIPT_COLOR_KEY = {
    "%s -- %s not specified for \"%s\".\n",
    "ScriptManager::ColorRGBA8Get -- Required item at key \"%s\" not specified.\n",
    "%s -- Incorrect %s format for \"%s\".  Correct format is \"red|green|blue|alpha\" with no spaces and "
    "each "
    "value between 0 and 255 (inclusive).\n",
    "ScriptManager::ColorRGBA8Get -- Incorrect format at key \"%s\".  Correct format is "
    "\"red|green|blue|alpha\" "
    "with no spaces and each value between 0 and 255 (inclusive).\n",
};
const GetterMessages SCRIPT_COLOR_INDEX = {
    "%s -- index %d not specified for \"%s\".\n",
    "ScriptManager::ColorRGBA8Get -- Required item at index %d not specified.\n",
    "%s -- Incorrect format at index %d for \"%s\".  Correct format is \"red|green|blue|alpha\" with no "
    "spaces "
    "and each value from 0 to 255.\n",
    "ScriptManager::ColorRGBA8Get -- Incorrect format at index %d.  Correct format is "
    "\"red|green|blue|alpha\" "
    "with no spaces and each value from 0 to 255.\n",
};
const char* const NUMBER_MISSING_CONTEXT = "%s -- %s not specified for \"%s\".\n";
const char* const NUMBER_MISSING_PLAIN =
    "ScriptManager::NumberGet -- Required item at key \"%s\" not specified.\n";
const char* const BOOLEAN_MISSING_CONTEXT = "%s -- %s not specified for \"%s\".\n";
const char* const BOOLEAN_MISSING_PLAIN =
    "ScriptManager::BooleanGet -- Required item not specified at key \"%s\".\n";

// A text-form getter: the string field parsed by extract.
template <typename T, typename Key>
bool ScriptTextFormGet(ScriptManager& scripts, T* output, const char* table, Key key, const T* defaultValue,
                       const char* contextName, const char* contextItem, bool required,
                       bool (*extract)(const char*, T*), const GetterMessages& messages)
{
    QUIB_ASSERT(output);
    // Resolves to the key or the index overload of StringGet by the type of Key. Only a real Lua
    // string is accepted, so a number stored in the field counts as missing.
    const char* text = scripts.StringGet(table, key);
    if (text)
    {
        if (extract(text, output))
        {
            return true;
        }
        // Text that is present but malformed is reported even when the item is optional, then as a
        // warning; a missing item is reported only when required.
        GetterReport(required, messages.malformedContext, messages.malformedPlain, contextName, key,
                     contextItem);
    }
    else if (required)
    {
        GetterReport(true, messages.missingContext, messages.missingPlain, contextName, key, contextItem);
    }
    // Without a default the output is not set here, so callers must check the return value before
    // using it. A default that was applied also returns false, which tells it apart from a value
    // the script supplied.
    if (defaultValue)
    {
        *output = *defaultValue;
    }
    return false;
}

// The length of text as a Lua string literal without its quotes.
size_t LiteralLengthGet(const char* text)
{
    size_t length = 0;
    // The bytes are read as unsigned so that those of 0x80 and above, such as UTF-8 sequences,
    // count as one each; as signed values they would be negative and fall under the control
    // character test.
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c)
    {
        // These tests must match LiteralWrite case by case, or the buffer sized from this result
        // would not fit. For the text a"b the count is 1 + 2 + 1 = 4, and with two quotes and the
        // terminator the buffer is 7 bytes.
        if (*c == '\\' || *c == '"' || *c == '\n' || *c == '\r')
        {
            length += 2;
        }
        else if (*c < 0x20 || *c == 0x7F)
        {
            // A backslash and three decimal digits.
            length += 4;
        }
        else
        {
            length += 1;
        }
    }
    return length;
}

// Writes text as a Lua string literal in double quotes, terminated; the destination holds
// LiteralLengthGet(text) + 3 bytes.
void LiteralWrite(char* destination, const char* text)
{
    // Every step writes through this cursor, and each byte of the source advances it by the 1, 2
    // or 4 that LiteralLengthGet counted for it.
    char* out = destination;
    *out++ = '"';
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c)
    {
        switch (*c)
        {
            case '\\':
            case '"':
                *out++ = '\\';
                *out++ = static_cast<char>(*c);
                break;
            case '\n':
                *out++ = '\\';
                *out++ = 'n';
                break;
            case '\r':
                *out++ = '\\';
                *out++ = 'r';
                break;
            default:
                // The escape is decimal, as Lua reads it: byte 0x1F is 31 and becomes \031, and
                // 0x7F is 127 and becomes \127.
                if (*c < 0x20 || *c == 0x7F)
                {
                    // Three digits, so that a digit after it is not taken in.
                    *out++ = '\\';
                    *out++ = static_cast<char>('0' + *c / 100);
                    *out++ = static_cast<char>('0' + *c / 10 % 10);
                    *out++ = static_cast<char>('0' + *c % 10);
                }
                else
                {
                    *out++ = static_cast<char>(*c);
                }
                break;
        }
    }
    *out++ = '"';
    *out = 0;
}
} // namespace

// Runs one request under protection and makes sure the result members can be read afterwards,
// whatever happened. True means only that no Lua error occurred; a field that does not exist also
// gives true, with type LUA_TNIL.
bool ScriptManager::AccessRun(Access& access)
{
    // A request must name its target in one of three ways: a key, an index or the whole global. A
    // null key would otherwise reach lua_pushstring as a field name.
    if (!state || !access.table || (!access.key && !access.byIndex && !access.whole))
    {
        access.type = LUA_TNIL;
        return false;
    }
    // AccessProtected returns early without touching type when something is absent, so the answer
    // for that case has to be in place beforehand.
    access.type = LUA_TNIL;
    if (!ProtectedRun(AccessProtected, &access))
    {
        // An error may strike after some results were written, so they are all cleared; callers
        // such as SizeGet read length without looking at the return value.
        access.type = LUA_TNIL;
        access.string = nullptr;
        access.numberResult = 0.0f;
        access.address = nullptr;
        access.length = 0;
        return false;
    }
    return true;
}

// Takes the request by value so that the tests can pass the temporary made by FieldRead or
// IndexRead, while AccessRun writes its results into this copy.
int ScriptManager::AccessTypeGet(Access access)
{
    AccessRun(access);
    return access.type;
}

// ---- Tests ----------------------------------------------------------------------------------

bool ScriptManager::NilCheck(const char* table)
{
    // Looks at the global itself, so any kind of value counts, not just a table. With no Lua state
    // the answer is true, as for a global that does not exist.
    Access access = {};
    access.operation = Access::READ;
    access.table = table;
    access.whole = true;
    AccessRun(access);
    return access.type == LUA_TNIL;
}

bool ScriptManager::NilCheck(const char* table, const char* key)
{
    return AccessTypeGet(FieldRead(table, key)) == LUA_TNIL;
}

bool ScriptManager::NilCheck(const char* table, int index)
{
    return AccessTypeGet(IndexRead(table, index)) == LUA_TNIL;
}

bool ScriptManager::StringCheck(const char* table, const char* key)
{
    return AccessTypeGet(FieldRead(table, key)) == LUA_TSTRING;
}

bool ScriptManager::BooleanCheck(const char* table, const char* key)
{
    return AccessTypeGet(FieldRead(table, key)) == LUA_TBOOLEAN;
}

bool ScriptManager::NumberCheck(const char* table, const char* key)
{
    return AccessTypeGet(FieldRead(table, key)) == LUA_TNUMBER;
}

bool ScriptManager::FullUserDataCheck(const char* table, const char* key)
{
    return AccessTypeGet(FieldRead(table, key)) == LUA_TUSERDATA;
}

bool ScriptManager::LightUserDataCheck(const char* table, const char* key)
{
    return AccessTypeGet(FieldRead(table, key)) == LUA_TLIGHTUSERDATA;
}

bool ScriptManager::FunctionCheck(const char* table, const char* key)
{
    return AccessTypeGet(FieldRead(table, key)) == LUA_TFUNCTION;
}

// ---- Reads ----------------------------------------------------------------------------------

const char* ScriptManager::StringGet(const char* table, const char* key)
{
    Access access = FieldRead(table, key);
    AccessRun(access);
    // The text belongs to Lua. Once the script overwrites or clears the field, the string may be
    // collected and the pointer with it, so copy the text if it has to outlive the field.
    return access.type == LUA_TSTRING ? access.string : nullptr;
}

const char* ScriptManager::StringGet(const char* table, int index)
{
    Access access = IndexRead(table, index);
    AccessRun(access);
    return access.type == LUA_TSTRING ? access.string : nullptr;
}

const char* ScriptManager::StringGet(const char* table, const char* key, const char* key2)
{
    // In the request a null key2 means that there is no second step, so without this check the
    // call would return the text of table[key] itself.
    if (!key2)
    {
        return nullptr;
    }
    Access access = FieldRead(table, key);
    access.key2 = key2;
    AccessRun(access);
    return access.type == LUA_TSTRING ? access.string : nullptr;
}

float ScriptManager::NumberGet(const char* table, const char* key)
{
    Access access = FieldRead(table, key);
    AccessRun(access);
    // Booleans are accepted as 1 or 0. Anything else gives 0, numeric strings included, so a
    // result of 0 does not show whether the field exists.
    return access.type == LUA_TNUMBER || access.type == LUA_TBOOLEAN ? access.numberResult : 0.0f;
}

float ScriptManager::NumberGet(const char* table, int index)
{
    Access access = IndexRead(table, index);
    AccessRun(access);
    return access.type == LUA_TNUMBER || access.type == LUA_TBOOLEAN ? access.numberResult : 0.0f;
}

// Returns the block inside Lua, not a copy: writes through it change the script's value, and it is
// freed when Lua collects the userdata. The size is left untouched when null is returned.
void* ScriptManager::FullUserDataGet(const char* table, const char* key, size_t* size)
{
    Access access = FieldRead(table, key);
    AccessRun(access);
    if (access.type != LUA_TUSERDATA)
    {
        return nullptr;
    }
    if (size)
    {
        *size = access.length;
    }
    return access.address;
}

void* ScriptManager::LightUserDataGet(const char* table, const char* key)
{
    Access access = FieldRead(table, key);
    AccessRun(access);
    return access.type == LUA_TLIGHTUSERDATA ? access.address : nullptr;
}

size_t ScriptManager::SizeGet(const char* table)
{
    Access access = {};
    access.operation = Access::SIZE;
    access.table = table;
    access.whole = true;
    AccessRun(access);
    // Zero when the global is nil or the run fails, because length starts at zero and is cleared
    // on error.
    return access.length;
}

size_t ScriptManager::SizeGet(const char* table, const char* key)
{
    Access access = FieldRead(table, key);
    access.operation = Access::SIZE;
    AccessRun(access);
    return access.type == LUA_TNIL ? 0 : access.length;
}

// Steps through the keys of a global table: start with a null key, then pass each returned key
// back in until null comes. A key that is not a string also gives null, so the walk ends there.
// Lua leaves the order undefined, and adding new fields during a walk is not allowed.
const char* ScriptManager::StringKeyNextGet(const char* table, const char* key)
{
    Access access = {};
    access.operation = Access::NEXT;
    access.table = table;
    access.key = key;
    // The walk starts without a key.
    access.whole = false;
    access.byIndex = false;
    // AccessRun would refuse the null key that begins a walk, so this method makes its own checks
    // and calls ProtectedRun directly.
    if (!state || !table)
    {
        return nullptr;
    }
    access.type = LUA_TNIL;
    if (!ProtectedRun(AccessProtected, &access))
    {
        return nullptr;
    }
    return access.type == LUA_TSTRING ? access.string : nullptr;
}

// ---- Writes ---------------------------------------------------------------------------------

void ScriptManager::StringSet(const char* table, const char* key, const char* value)
{
    Access access = FieldWrite(table, key, Access::VALUE_STRING);
    access.text = value;
    AccessRun(access);
}

void ScriptManager::NumberSet(const char* table, const char* key, float value)
{
    Access access = FieldWrite(table, key, Access::VALUE_NUMBER);
    access.number = value;
    AccessRun(access);
}

void ScriptManager::BooleanSet(const char* table, const char* key, bool value)
{
    Access access = FieldWrite(table, key, Access::VALUE_BOOLEAN);
    access.boolean = value;
    AccessRun(access);
}

// Lua gets its own copy of the bytes, so data may be released after the call. The copy is byte by
// byte: no constructor or destructor runs for what it holds.
void ScriptManager::FullUserDataSet(const char* table, const char* key, const void* data, size_t size)
{
    Access access = FieldWrite(table, key, Access::VALUE_FULL_USERDATA);
    access.data = data;
    access.size = size;
    AccessRun(access);
}

// Stores only the address. Lua neither owns nor frees what it points to, so the object must
// outlive every use of the field.
void ScriptManager::LightUserDataSet(const char* table, const char* key, void* pointer)
{
    Access access = FieldWrite(table, key, Access::VALUE_LIGHT_USERDATA);
    access.pointer = pointer;
    AccessRun(access);
}

void ScriptManager::NilSet(const char* table, const char* key)
{
    Access access = FieldWrite(table, key, Access::VALUE_NIL);
    AccessRun(access);
}

void ScriptManager::NilSet(const char* table, int index)
{
    // Only the one element is cleared. Later ones do not move down, so clearing index 2 of {10,
    // 20, 30} leaves 30 at index 3 and a hole before it.
    Access access = FieldWrite(table, nullptr, Access::VALUE_NIL);
    access.index = index;
    access.byIndex = true;
    AccessRun(access);
}

// ---- Typed getters --------------------------------------------------------------------------

bool ScriptManager::Point2FGet(Point2<float>* output, const char* table, const char* key,
                               const Point2<float>* defaultValue, const char* contextName,
                               const char* contextItem, bool required)
{
    return ScriptTextFormGet(*this, output, table, key, defaultValue, contextName, contextItem, required,
                             Point2FExtract, SCRIPT_POINT2F_KEY);
}

bool ScriptManager::Point2FGet(Point2<float>* output, const char* table, int index,
                               const Point2<float>* defaultValue, const char* contextName,
                               const char* contextItem, bool required)
{
    // An int key picks the StringGet overload for indexes, and the message set has to be the one
    // that prints %d.
    return ScriptTextFormGet(*this, output, table, index, defaultValue, contextName, contextItem, required,
                             Point2FExtract, SCRIPT_POINT2F_INDEX);
}

bool ScriptManager::Box2FGet(Box2<float>* output, const char* table, const char* key,
                             const Box2<float>* defaultValue, const char* contextName,
                             const char* contextItem, bool required)
{
    return ScriptTextFormGet(*this, output, table, key, defaultValue, contextName, contextItem, required,
                             Box2FExtract, SCRIPT_BOX2F_KEY);
}

bool ScriptManager::Box2FGet(Box2<float>* output, const char* table, int index,
                             const Box2<float>* defaultValue, const char* contextName,
                             const char* contextItem, bool required)
{
    return ScriptTextFormGet(*this, output, table, index, defaultValue, contextName, contextItem, required,
                             Box2FExtract, SCRIPT_BOX2F_INDEX);
}

bool ScriptManager::ColorRGBA8Get(ColorRGBA8* output, const char* table, const char* key,
                                  const ColorRGBA8* defaultValue, const char* contextName,
                                  const char* contextItem, bool required)
{
    return ScriptTextFormGet(*this, output, table, key, defaultValue, contextName, contextItem, required,
                             ColorRGBA8Extract, SCRIPT_COLOR_KEY);
}

bool ScriptManager::ColorRGBA8Get(ColorRGBA8* output, const char* table, int index,
                                  const ColorRGBA8* defaultValue, const char* contextName,
                                  const char* contextItem, bool required)
{
    return ScriptTextFormGet(*this, output, table, index, defaultValue, contextName, contextItem, required,
                             ColorRGBA8Extract, SCRIPT_COLOR_INDEX);
}

bool ScriptManager::NumberGet(float* output, const char* table, const char* key, float defaultValue,
                              const char* contextName, const char* contextItem, bool required)
{
    QUIB_ASSERT(output);
    // Stricter than the plain NumberGet, which would turn true into 1: here a boolean field counts
    // as missing and the default is used.
    if (NumberCheck(table, key))
    {
        *output = NumberGet(table, key);
        return true;
    }
    if (required)
    {
        GetterReport(true, NUMBER_MISSING_CONTEXT, NUMBER_MISSING_PLAIN, contextName, key, contextItem);
    }
    *output = defaultValue;
    return false;
}

bool ScriptManager::BooleanGet(bool* output, const char* table, const char* key, bool defaultValue,
                               const char* contextName, const char* contextItem, bool required)
{
    QUIB_ASSERT(output);
    if (BooleanCheck(table, key))
    {
        *output = NumberGet(table, key) != 0.0f;
        return true;
    }
    if (required)
    {
        GetterReport(true, BOOLEAN_MISSING_CONTEXT, BOOLEAN_MISSING_PLAIN, contextName, key, contextItem);
    }
    *output = defaultValue;
    return false;
}

// ---- Expressions and table stacks -----------------------------------------------------------

namespace
{
struct TablePath
{
    const char* global;
    // The field names below the global, outermost first; the last one names the table to make.
    const char* const* keys;
    int count;
    // Set only when the walk reaches its end, which tells a path that stopped early from one that
    // succeeded, as neither raises a Lua error.
    bool made;
};

// Walks the path through plain tables; the last value is made an empty table when nil.
int TablePathMakeProtected(lua_State* L)
{
    TablePath* path = static_cast<TablePath*>(lua_touserdata(L, 1));
    lua_getglobal(L, path->global);
    // Stops one key short of the end. With the keys a, b and c it steps into a and then b, and c
    // is left for the code below, so only the last level is ever created.
    for (int i = 0; i + 1 < path->count; ++i)
    {
        if (!lua_istable(L, -1))
        {
            return 0;
        }
        lua_getfield(L, -1, path->keys[i]);
        // Dropping the parent keeps a single value on the stack, so its depth does not grow with
        // the length of the path.
        lua_remove(L, -2);
    }
    if (!lua_istable(L, -1))
    {
        return 0;
    }
    const char* last = path->keys[path->count - 1];
    lua_getfield(L, -1, last);
    // A value that is already there is kept, whatever its type, and still counts as success, so
    // repeating the call does not empty a table that has been filled.
    if (lua_isnil(L, -1))
    {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_setfield(L, -2, last);
    }
    path->made = true;
    return 0;
}
} // namespace

// The global and every level before the last must already be tables, otherwise this returns false.
// The count must be at least 1, since the last key is read as keys[count - 1].
bool ScriptManager::TablePathMake(const char* global, const char* const* keys, int count)
{
    if (!state || !global || count <= 0)
    {
        return false;
    }
    TablePath path = {global, keys, count, false};
    const int top = lua_gettop(state);
    const int status = lua_cpcall(state, TablePathMakeProtected, &path);
    // After an error lua_cpcall leaves the message on the stack. Restoring the top discards it, so
    // a failure shows only in the return value.
    lua_settop(state, top);
    return status == 0 && path.made;
}

bool ScriptManager::ExpressionNilCheckf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    bool result = VexpressionNilCheckf(format, arguments);
    va_end(arguments);
    return result;
}

// Evaluates the expression by assigning it to a field of the global table LuaVar and testing that
// field. An expression giving false or 0 is not nil. Every failure (no Lua state, text too long,
// Lua error) returns true, so true does not prove that the expression was evaluated.
bool ScriptManager::VexpressionNilCheckf(const char* format, va_list arguments)
{
    if (!state)
    {
        return true;
    }
    char expression[EXPRESSION_SIZE];
    if (!UTF8Vsnprintf(expression, sizeof(expression), format, arguments))
    {
        WarningPrintf(
            "ScriptManager::VexpressionNilCheckf -- expression is too long to test whether it is nil.  "
            "returning true: %s\n",
            expression);
        return true;
    }
    bool result = true;
    if (Executef("LuaVar.TempIsExpressionNil=%s", expression))
    {
        result = NilCheck("LuaVar", "TempIsExpressionNil");
    }
    else
    {
        WarningPrintf(
            "ScriptManager::VexpressionNilCheckf -- expression contained Lua error(s).  returning true: "
            "%s\n",
            expression);
    }
    // Clears the temporary field so that the value is not kept alive by it.
    NilSet("LuaVar", "TempIsExpressionNil");
    return result;
}

// Asks the Lua routine of the same name for a new stack over the given expression and returns the
// name it produces. The expression is inserted as Lua code, not as a quoted string. The name is
// the handle for push, pop and de-init.
const char* ScriptManager::GlobalTableStackInit(const char* startTableExpression)
{
    if (!state || !startTableExpression)
    {
        return nullptr;
    }
    const char* name = nullptr;
    if (Executef("TempGlobalTableStackInit=GlobalTableStackInit(%s)", startTableExpression))
    {
        name = StringGet("_G", "TempGlobalTableStackInit");
        if (name)
        {
            // Anchoring has to come before the temporary global is cleared below; otherwise
            // nothing might refer to the string any more and the returned pointer could dangle
            // after a collection.
            NameAnchor anchor = {name, true};
            ProtectedRun(NameAnchorProtected, &anchor);
        }
    }
    else
    {
        WarningPrintf(
            "ScriptManager::GlobalTableStackInit -- GlobalTableStackInit failed.\n   Be sure you have the "
            "Lua routines loaded for GlobalTableStack methods.\n");
    }
    Execute("TempGlobalTableStackInit=nil");
    return name;
}

// The name's text may be released by this call, so a pointer from GlobalTableStackInit must not be
// used afterwards.
bool ScriptManager::GlobalTableStackDeinit(const char* name)
{
    if (!state || !name)
    {
        return false;
    }
    std::unique_ptr<char[]> nameLiteral(StringOrNil(name, HEAP_TEMP));
    bool result = Executef("GlobalTableStackDeinit(%s)", nameLiteral.get());
    // The anchor is removed last, because name may point at the very string it keeps alive and
    // both the command and the removal read it. It is removed even when the Lua command fails.
    NameAnchor anchor = {name, false};
    ProtectedRun(NameAnchorProtected, &anchor);
    return result;
}

bool ScriptManager::GlobalTableStackPush(const char* name, const char* key)
{
    if (!state || !name)
    {
        return false;
    }
    std::unique_ptr<char[]> nameLiteral(StringOrNil(name, HEAP_TEMP));
    // A null key becomes the bare word nil, so the Lua routine receives nil and not the text
    // "nil".
    std::unique_ptr<char[]> keyLiteral(StringOrNil(key, HEAP_TEMP));
    return Executef("GlobalTableStackPush(%s,%s)", nameLiteral.get(), keyLiteral.get());
}

bool ScriptManager::GlobalTableStackPush(const char* name, int index)
{
    if (!state || !name)
    {
        return false;
    }
    std::unique_ptr<char[]> nameLiteral(StringOrNil(name, HEAP_TEMP));
    // The index goes in without quotes and arrives as a Lua number, so it selects a different
    // entry from the same digits given as a string key.
    return Executef("GlobalTableStackPush(%s,%d)", nameLiteral.get(), index);
}

bool ScriptManager::GlobalTableStackPop(const char* name)
{
    if (!state || !name)
    {
        return false;
    }
    std::unique_ptr<char[]> nameLiteral(StringOrNil(name, HEAP_TEMP));
    return Executef("GlobalTableStackPop(%s)", nameLiteral.get());
}

// ---- Helpers for Lua commands ---------------------------------------------------------------

const char* ScriptManager::BoolToString(bool value)
{
    return value ? "true" : "false";
}

// Gives text in a form that can be put into a Lua command: a quoted and escaped literal, or nil
// for null. Without the escapes a quote or line break in the text would end the literal early. The
// caller owns the result and must free it with delete[].
char* ScriptManager::StringOrNil(const char* text, HeapID)
{
    if (!text)
    {
        char* nil = new char[4];
        memcpy(nil, "nil", 4);
        return nil;
    }
    // The three extra bytes are the two quotes and the terminator; an empty text gives "" and
    // takes exactly 3 bytes.
    char* literal = new char[LiteralLengthGet(text) + 3];
    LiteralWrite(literal, text);
    return literal;
}

void ScriptManager::StackDump()
{
    if (!state)
    {
        return;
    }
    int top = lua_gettop(state);
    DebugPrintf("------------------\n");
    DebugPrintf("Dumping Stack (%d)\n\n", top);
    for (int i = 1; i <= top; ++i)
    {
        int type = lua_type(state, i);
        // Branching on the type first keeps the dump from changing the stack, since lua_tostring
        // would convert a number in place.
        switch (type)
        {
            case LUA_TBOOLEAN:
                DebugPrintf("%d: %s\n", i, lua_toboolean(state, i) ? "true" : "false");
                break;
            case LUA_TNUMBER:
                DebugPrintf("%d: %f\n", i, lua_tonumber(state, i));
                break;
            case LUA_TSTRING:
                DebugPrintf("%d: \"%s\"\n", i, lua_tostring(state, i));
                break;
            default:
            {
                const void* address = lua_topointer(state, i);
                // Values without an address, such as nil, give null here. A light userdata may
                // hold a null pointer as its real value, so its address is printed even then.
                if (address || type == LUA_TLIGHTUSERDATA)
                {
                    DebugPrintf("%d: type %s (%p)\n", i, lua_typename(state, type), address);
                }
                else
                {
                    DebugPrintf("%d: type %s\n", i, lua_typename(state, type));
                }
                break;
            }
        }
    }
    DebugPrintf("------------------\n\n");
}
} // namespace Velmora
