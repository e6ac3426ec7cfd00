#include "JSONValue.h"

#include "Debug.h"
#include "DebugChecks.h"
#include "JSONArena.h"
#include "TextForms.h"
#include "UTF8.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unordered_set>

namespace Velmora
{
// Type, flags and heap share the first word: a document's values cost 24 bytes each.
static_assert(sizeof(JSONValue) == 24, "JSONValue keeps its 24-byte layout");

JSONValue JSONValue::dummyValue;
JSONValue* theConsts = nullptr;
JSONValue* theSettings = nullptr;

bool JSONValue::refusalFatal = CoreDebugChecksCheck();

// The values an ownership walk has reached.
struct JSONValue::OwnershipWalk
{
    std::unordered_set<const JSONValue*> reached;
};

namespace
{
const size_t PRINT_BUFFER_SIZE = 256;

// Truncation toward zero to 64 bits; NaN and numbers outside the 64-bit range give the lowest
// 64-bit number, as the processor's conversion does (its low 32 bits are 0).
int64_t DoubleTruncate(double value)
{
    if (!(value > -9223372036854775808.0 && value < 9223372036854775808.0))
    {
        return INT64_MIN;
    }
    return static_cast<int64_t>(value);
}

void Report(bool fatal, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    if (fatal)
    {
        ErrorVPrintf(format, arguments);
    }
    WarningVPrintf(format, arguments);
    va_end(arguments);
}

// The messages of one text-form getter; labelled forms take (caller, key or index, subject),
// plain forms the key or index alone.
struct TextFormMessages
{
    const char* missingLabelled;
    const char* missingPlain;
    const char* formatLabelled;
    const char* formatPlain;
};

bool LabelledCheck(const char* caller, const char* subject)
{
    return caller && subject;
}

// Steps shared by the text-form getters. text: the member's text, or null when the member is
// absent, not a string or a null string.
template <class T>
bool TextFormGet(T* output, const char* text, const T* defaultValue, bool (*extract)(const char*, T*),
                 bool required, const TextFormMessages& messages, const char* key, int index,
                 const char* caller, const char* subject)
{
    bool labelled = LabelledCheck(caller, subject);
    if (text)
    {
        if (extract(text, output))
        {
            return true;
        }
        const char* format = labelled ? messages.formatLabelled : messages.formatPlain;
        if (key)
        {
            labelled ? Report(required, format, caller, key, subject) : Report(required, format, key);
        }
        else
        {
            labelled ? Report(required, format, caller, index, subject) : Report(required, format, index);
        }
    }
    else if (required)
    {
        const char* format = labelled ? messages.missingLabelled : messages.missingPlain;
        if (key)
        {
            labelled ? Report(true, format, caller, key, subject) : Report(true, format, key);
        }
        else
        {
            labelled ? Report(true, format, caller, index, subject) : Report(true, format, index);
        }
    }
    if (defaultValue)
    {
        *output = *defaultValue;
    }
    return false;
}

const char* TextGet(const JSONValue* value)
{
    return value && value->_valueType == JSONValue::TYPE_STRING ? value->stringValue : nullptr;
}

const TextFormMessages POINT2F_KEY = {
    "%s -- %s not specified as a string for \"%s\".\n",
    "JSONValue::Point2FGet -- Required item at key \"%s\" not specified as a string\n",
    "%s -- Incorrect %s format for \"%s\".  Correct format is \"x|y\" with no spaces.\n",
    "JSONValue::Point2FGet -- Incorrect format for \"%s\".  Correct format is \"x|y\" with no spaces.\n"};
const TextFormMessages POINT2F_INDEX = {
    "%s -- %d not specified as a string for \"%s\".\n",
    "JSONValue::Point2FGet -- Required item at index %d not specified as a string\n",
    "%s -- Incorrect format at index %d for \"%s\".  Correct format is \"x|y\" with no spaces.\n",
    "JSONValue::Point2FGet -- Incorrect format at index %d.  Correct format is \"x|y\" with no spaces.\n"};
const TextFormMessages POINT3F_KEY = {
    "%s -- %s not specified as a string for \"%s\".\n",
    "JSONValue::Point3FGet -- Required item at key \"%s\" not specified as a string\n",
    "%s -- Incorrect %s format for \"%s\".  Correct format is \"x|y|z\" with no spaces.\n",
    "JSONValue::Point3FGet -- Incorrect format for \"%s\".  Correct format is \"x|y|z\" with no spaces.\n"};
const TextFormMessages POINT3F_INDEX = {
    "%s -- %d not specified as a string for \"%s\".\n",
    "JSONValue::Point3FGet -- Required item at index %d not specified as a string\n",
    "%s -- Incorrect format at index %d for \"%s\".  Correct format is \"x|y|z\" with no spaces.\n",
    "JSONValue::Point3FGet -- Incorrect format at index %d.  Correct format is \"x|y|z\" with no spaces.\n"};
const TextFormMessages BOX2F_KEY = {
    "%s -- %s not specified as a string for \"%s\".\n",
    "JSONValue::Box2FGet -- Required item at key \"%s\" not specified as a string.\n",
    "%s -- Incorrect %s format for \"%s\".  Correct format is \"x|y|width|height\" with no spaces.\n",
    "JSONValue::Box2FGet -- Incorrect format at key \"%s\".  Correct format is \"x|y|width|height\" with no "
    "spaces.\n"};
const TextFormMessages BOX2F_INDEX = {
    "%s -- index %d not specified as a string for \"%s\".\n",
    "JSONValue::Box2FGet required item at index %d not specified as a string\n",
    "%s -- Incorrect format at index %d for \"%s\".  Correct format is \"x|y|width|height\" with no "
    "spaces.\n",
    "JSONValue::Box2FGet -- Incorrect format at index %d.  Correct format is \"x|y|width|height\" with no "
    "spaces.\n"};
const TextFormMessages BOX3F_KEY = {
    "%s -- %s not specified as a string for \"%s\".\n",
    "JSONValue::Box3FGet -- Required item at key \"%s\" not specified as a string.\n",
    "%s -- Incorrect %s format for \"%s\".  Correct format is \"x|y|z|width|height|depth\" with no spaces.\n",
    "JSONValue::Box3FGet -- Incorrect format at key \"%s\".  Correct format is \"x|y|z|width|height|depth\" "
    "with "
    "no spaces.\n"};
const TextFormMessages BOX3F_INDEX = {
    "%s -- index %d not specified as a string for \"%s\".\n",
    "JSONValue::Box3FGet required item at index %d not specified as a string\n",
    "%s -- Incorrect format at index %d for \"%s\".  Correct format is \"x|y|z|width|height|depth\" with no "
    "spaces.\n",
    "JSONValue::Box3FGet -- Incorrect format at index %d.  Correct format is \"x|y|z|width|height|depth\" "
    "with "
    "no spaces.\n"};
const TextFormMessages COLOR_KEY = {
    "%s -- %s not specified as a string for \"%s\".\n",
    "JSONValue::ColorRGBA8Get -- Required item at key \"%s\" not specified as a string\n",
    "%s -- Incorrect %s format for \"%s\".  Correct format is \"red|green|blue|alpha\" with no spaces and "
    "each "
    "value between 0 and 255 (inclusive).\n",
    "JSONValue::ColorRGBA8Get -- Incorrect format for item at key \"%s\".  Correct format is "
    "\"red|green|blue|alpha\" with no spaces and each value between 0 and 255 (inclusive).\n"};
const TextFormMessages COLOR_INDEX = {"%s -- index %d not specified as a string for \"%s\".\n",
                                      "JSONValue::ColorRGBA8Get -- index %d not specified as a string.\n",
                                      "%s -- Incorrect format at index %d for \"%s\".  Correct format is "
                                      "\"red|green|blue|alpha\" with no spaces "
                                      "and each value from 0 to 255.\n",
                                      "JSONValue::ColorRGBA8Get -- Incorrect format at index %d.  Correct "
                                      "format is \"red|green|blue|alpha\" with "
                                      "no spaces and each value from 0 to 255.\n"};
} // namespace

// ---- Lifecycle ------------------------------------------------------------------------------

void JSONValue::Deinit()
{
    PayloadRelease();
    if (arenaOwner)
    {
        delete arena;
        arena = nullptr;
        arenaOwner = false;
    }
}

void JSONValue::PayloadRelease()
{
    // Below a value of a document that holds nothing outside its arena, every block is the
    // arena's and goes with it.
    if (_valueType >= TYPE_STRING && (!arena || arena->OutsideCheck()))
    {
        PayloadVisitRelease();
    }
    _valueType = TYPE_NULL;
    numberValue = 0.0;
}

void JSONValue::PayloadVisitRelease()
{
    switch (_valueType)
    {
        case TYPE_STRING:
        {
            const char* text = stringValue;
            TextRelease(text);
            stringValue = nullptr;
            break;
        }
        case TYPE_OBJECT:
            if (objectValue)
            {
                for (int i = 0; i < objectValue->SizeGet(); ++i)
                {
                    JSONObject::Member& member = objectValue->MemberGet(i);
                    ChildDelete(member.value);
                    TextRelease(member.key);
                }
                objectValue->Deinit();
                if (!ArenaHoldsCheck(objectValue))
                {
                    delete objectValue;
                }
            }
            break;
        case TYPE_ARRAY:
            if (arrayValue)
            {
                for (int i = 0; i < arrayValue->SizeGet(); ++i)
                {
                    ChildDelete((*arrayValue)[i]);
                }
                arrayValue->Deinit();
                if (!ArenaHoldsCheck(arrayValue))
                {
                    delete arrayValue;
                }
            }
            break;
        default:
            break;
    }
}

template <class T>
T* JSONValue::Make() const
{
    if (arena && arena->OpenCheck())
    {
        return new (arena->Allocate(sizeof(T))) T;
    }
    OutsideMark();
    return new T;
}

void JSONValue::OutsideMark() const
{
    if (arena)
    {
        arena->OutsideMark();
    }
}

void JSONValue::ArenaInit(HeapID heapID)
{
    QUIB_ASSERT(this != &dummyValue);
    QUIB_ASSERT(!arena);
    Deinit();
    heap = static_cast<unsigned char>(heapID);
    arena = new JSONArena(heapID);
    arenaOwner = true;
}

void JSONValue::ChildDelete(JSONValue* value)
{
    if (value)
    {
        const bool held = value->arenaHeld;
        value->Deinit();
        if (!held)
        {
            delete value;
        }
    }
}

// JSONParser::ValueAdd sets up the reader's children inline the same way.
JSONValue* JSONValue::ChildCreate() const
{
    const bool held = arena && arena->OpenCheck();
    JSONValue* child = Make<JSONValue>();
    child->arenaHeld = held;
    child->heap = heap;
    child->contained = true;
    child->arena = arena;
    return child;
}

char* JSONValue::TextCopy(const char* text, size_t length) const
{
    if (!text)
    {
        return nullptr;
    }
    if (arena && arena->OpenCheck())
    {
        return arena->StringCopy(text, length);
    }
    OutsideMark();
    return StringClone(text, length, HeapGet());
}

void JSONValue::TextRelease(const char*& text) const
{
    if (ArenaHoldsCheck(text))
    {
        text = nullptr;
        return;
    }
    StringDelete(text);
}

bool JSONValue::ArenaHoldsCheck(const void* block) const
{
    return arena && block && arena->HoldsCheck(block);
}

const char* JSONValue::KindNameGet() const
{
    switch (_valueType)
    {
        case TYPE_BOOLEAN:
            return "a boolean";
        case TYPE_NUMBER:
            return "a number";
        case TYPE_STRING:
            return "a text";
        case TYPE_OBJECT:
            return "an object";
        case TYPE_ARRAY:
            return "a list";
        default:
            return "null";
    }
}

int JSONValue::SizeGet() const
{
    if (_valueType == TYPE_OBJECT)
    {
        return objectValue ? objectValue->SizeGet() : 0;
    }
    if (_valueType == TYPE_ARRAY)
    {
        return arrayValue ? arrayValue->SizeGet() : 0;
    }
    return 0;
}

// ---- Own content ----------------------------------------------------------------------------

void JSONValue::NullSet()
{
    QUIB_ASSERT(this != &dummyValue);
    PayloadRelease();
}

void JSONValue::Set(bool value)
{
    QUIB_ASSERT(this != &dummyValue);
    PayloadRelease();
    _valueType = TYPE_BOOLEAN;
    booleanValue = value;
}

void JSONValue::Set(int value)
{
    Set(static_cast<double>(value));
}

void JSONValue::Set(float value)
{
    Set(static_cast<double>(value));
}

void JSONValue::Set(double value)
{
    QUIB_ASSERT(this != &dummyValue);
    PayloadRelease();
    _valueType = TYPE_NUMBER;
    numberValue = value;
}

void JSONValue::Set(const char* text)
{
    QUIB_ASSERT(this != &dummyValue);
    PayloadRelease();
    _valueType = TYPE_STRING;
    stringValue = text ? TextCopy(text, strlen(text)) : nullptr;
}

void JSONValue::Set(const char* text, unsigned long length)
{
    QUIB_ASSERT(this != &dummyValue);
    PayloadRelease();
    _valueType = TYPE_STRING;
    stringValue = TextCopy(text, length);
}

void JSONValue::Set(const Point2<float>& value)
{
    char buffer[PRINT_BUFFER_SIZE];
    bool printSuccess = Point2FPrint(buffer, sizeof(buffer), value);
    QUIB_ASSERT(printSuccess);
    Set(static_cast<const char*>(buffer));
}

void JSONValue::Set(const Point3<float>& value)
{
    char buffer[PRINT_BUFFER_SIZE];
    bool printSuccess = Point3FPrint(buffer, sizeof(buffer), value);
    QUIB_ASSERT(printSuccess);
    Set(static_cast<const char*>(buffer));
}

void JSONValue::Set(const Box2<float>& value)
{
    char buffer[PRINT_BUFFER_SIZE];
    bool printSuccess = Box2FPrint(buffer, sizeof(buffer), value);
    QUIB_ASSERT(printSuccess);
    Set(static_cast<const char*>(buffer));
}

void JSONValue::Set(const Box3<float>& value)
{
    char buffer[PRINT_BUFFER_SIZE];
    bool printSuccess = Box3FPrint(buffer, sizeof(buffer), value);
    QUIB_ASSERT(printSuccess);
    Set(static_cast<const char*>(buffer));
}

void JSONValue::Set(const ColorRGBA8& value)
{
    char buffer[PRINT_BUFFER_SIZE];
    bool printSuccess = ColorRGBA8Print(buffer, sizeof(buffer), value);
    QUIB_ASSERT(printSuccess);
    Set(static_cast<const char*>(buffer));
}

void JSONValue::ObjectSet()
{
    QUIB_ASSERT(this != &dummyValue);
    PayloadRelease();
    JSONObject* object = Make<JSONObject>();
    object->Init(StorageAllocatorGet());
    _valueType = TYPE_OBJECT;
    objectValue = object;
}

Allocator* JSONValue::StorageAllocatorGet() const
{
    return arena ? static_cast<Allocator*>(arena) : theAllocatorHeaps[heap];
}

void JSONValue::ArraySet()
{
    QUIB_ASSERT(this != &dummyValue);
    PayloadRelease();
    ArrayTable* table = Make<ArrayTable>();
    table->allocator = StorageAllocatorGet();
    _valueType = TYPE_ARRAY;
    arrayValue = table;
}

// ---- Object members -------------------------------------------------------------------------

JSONValue* JSONValue::Get(const char* key)
{
    QUIB_ASSERT(key);
    if (_valueType != TYPE_OBJECT || !objectValue)
    {
        return &dummyValue;
    }
    JSONValue* member = objectValue->ValueGet(key);
    return member ? member : &dummyValue;
}

JSONValue* JSONValue::ElementGet(const char* key)
{
    if (_valueType != TYPE_OBJECT || !objectValue || !key)
    {
        return nullptr;
    }
    return objectValue->ValueGet(key);
}

JSONValue* JSONValue::PathGet(const char* path)
{
    JSONValue* at = path ? this : nullptr;
    for (const char* step = path; at && step;)
    {
        const char* slash = strchr(step, '/');
        const std::string name = slash ? std::string(step, slash) : std::string(step);
        const bool numbered =
            !name.empty() && name.size() < 10 && name.find_first_not_of("0123456789") == std::string::npos;
        at = numbered && at->ArrayCheck() ? at->ElementGet(atoi(name.c_str())) : at->ElementGet(name.c_str());
        step = slash ? slash + 1 : nullptr;
    }
    return at;
}

JSONValue* JSONValue::SetHelper(const char* key)
{
    QUIB_ASSERT(this != &dummyValue);
    if (_valueType != TYPE_OBJECT || !objectValue)
    {
        return nullptr;
    }
    QUIB_ASSERT(key);
    JSONValue* existing = objectValue->ValueGet(key);
    if (existing)
    {
        return existing;
    }
    JSONValue* member = ChildCreate();
    objectValue->Add(TextCopy(key, strlen(key)), member);
    return member;
}

JSONValue* JSONValue::ObjectSet(const char* key)
{
    JSONValue* member = SetHelper(key);
    if (!member)
    {
        return &dummyValue;
    }
    member->ObjectSet();
    return member;
}

JSONValue* JSONValue::ArraySet(const char* key)
{
    JSONValue* member = SetHelper(key);
    if (!member)
    {
        return &dummyValue;
    }
    member->ArraySet();
    return member;
}

void JSONValue::NullSet(const char* key)
{
    JSONValue* member = SetHelper(key);
    if (member)
    {
        member->NullSet();
    }
}

void JSONValue::Set(const char* key, const char* text, unsigned long length)
{
    JSONValue* member = SetHelper(key);
    if (member)
    {
        member->Set(text, length);
    }
}

void JSONValue::Set(const char* key, JSONValue* value)
{
    QUIB_ASSERT(this != &dummyValue);
    if (_valueType != TYPE_OBJECT || !objectValue)
    {
        return;
    }
    QUIB_ASSERT(key);
    if (const char* fault = HandOverFaultGet(value))
    {
        WarningPrintf("JSONValue::Set -- The value for key \"%s\" %s; it is not moved (set a Clone).\n", key,
                      fault);
        RefusalEnd();
        return;
    }
    MemberPut(key, value);
}

void JSONValue::MemberPut(const char* key, JSONValue* value)
{
    OutsideMark();
    if (value)
    {
        value->contained = true;
    }
    int index = objectValue->IndexFind(key);
    if (index >= 0)
    {
        JSONValue*& slot = objectValue->MemberGet(index).value;
        ChildDelete(slot);
        slot = value;
        return;
    }
    objectValue->Add(TextCopy(key, strlen(key)), value);
}

const char* JSONValue::HandOverFaultGet(const JSONValue* value) const
{
    if (!value)
    {
        return nullptr;
    }
    if (!value->FreeStandingCheck())
    {
        return "already has an owner";
    }
    // Only a value that has an owner itself can lie below value.
    if (value == this || (contained && value->ReachesCheck(this)))
    {
        return "holds the value it is given to";
    }
    return nullptr;
}

bool JSONValue::ReachesCheck(const JSONValue* target) const
{
    if (this == target)
    {
        return true;
    }
    if (_valueType == TYPE_OBJECT && objectValue)
    {
        for (int i = 0; i < objectValue->SizeGet(); ++i)
        {
            const JSONValue* member = objectValue->MemberGet(i).value;
            if (member && member->ReachesCheck(target))
            {
                return true;
            }
        }
    }
    else if (_valueType == TYPE_ARRAY && arrayValue)
    {
        for (int i = 0; i < arrayValue->SizeGet(); ++i)
        {
            const JSONValue* element = (*arrayValue)[i];
            if (element && element->ReachesCheck(target))
            {
                return true;
            }
        }
    }
    return false;
}

void JSONValue::RefusalEnd()
{
    if (refusalFatal)
    {
        DebugAssertFail("a value handed over that has an owner or holds its new owner", __func__, __FILE__,
                        __LINE__);
    }
}

void JSONValue::Remove(const char* key)
{
    QUIB_ASSERT(this != &dummyValue);
    if (_valueType != TYPE_OBJECT || !objectValue || !key)
    {
        return;
    }
    int index = objectValue->IndexFind(key);
    if (index < 0)
    {
        return;
    }
    JSONObject::Member member = objectValue->MemberGet(index);
    objectValue->RemoveIndex(index);
    ChildDelete(member.value);
    TextRelease(member.key);
}

JSONValue::ObjectIterator JSONValue::ObjectBegin()
{
    QUIB_ASSERT(this != &dummyValue);
    QUIB_ASSERT(_valueType == TYPE_OBJECT);
    QUIB_ASSERT(objectValue);
    return objectValue->Begin();
}

const char* JSONValue::FileNameGet() const
{
    const char* name = arena ? arena->NameGet() : nullptr;
    return name ? name : "a document built in code";
}

void JSONValue::Merge(JSONValue* otherObject)
{
    QUIB_ASSERT(otherObject);
    QUIB_ASSERT(this != &dummyValue);
    QUIB_ASSERT(otherObject != &dummyValue);
    if (const char* fault = HandOverFaultGet(otherObject))
    {
        WarningPrintf("JSONValue::Merge -- The value to merge %s; it is not merged (merge a Clone).\n",
                      fault);
        RefusalEnd();
        return;
    }
    if (_valueType == TYPE_OBJECT && objectValue)
    {
        if (otherObject->_valueType == TYPE_OBJECT && otherObject->objectValue)
        {
            MembersTake(otherObject);
        }
        else
        {
            WarningPrintf("JSONValue::Merge -- The value to merge is not an object.\n");
        }
    }
    ChildDelete(otherObject);
}

void JSONValue::MembersTake(JSONValue* otherObject)
{
    bool move = !otherObject->arena || otherObject->arena == arena;
    if (!move && otherObject->arenaOwner && arena)
    {
        // The other document's storage now lives as long as this one's.
        arena->Adopt(otherObject->arena);
        otherObject->arenaOwner = false;
        move = true;
    }
    if (!otherObject->arena || !move)
    {
        // Values built in code, or copies, join this document from the heap.
        OutsideMark();
    }
    JSONObject* otherMembers = otherObject->objectValue;
    if (!move)
    {
        for (int i = 0; i < otherMembers->SizeGet(); ++i)
        {
            const JSONObject::Member& member = otherMembers->MemberGet(i);
            MemberPut(member.key, member.value->Clone(HeapGet()));
        }
        return;
    }
    // Keys and values change hands uncopied; the other object is left empty.
    for (int i = 0; i < otherMembers->SizeGet(); ++i)
    {
        const JSONObject::Member& member = otherMembers->MemberGet(i);
        Remove(member.key);
        objectValue->Add(member.key, member.value);
    }
    otherMembers->Deinit();
}

void JSONValue::MembersAdopt(const JSONObject::Member* sorted, int count)
{
    QUIB_ASSERT(_valueType == TYPE_OBJECT && !objectValue && arena);
    objectValue = JSONObject::Make(arena, sorted, count);
}

void JSONValue::ElementsAdopt(const JSONObject::Member* elements, int count)
{
    QUIB_ASSERT(_valueType == TYPE_ARRAY && !arrayValue && arena);
    // The table's fields and its elements in one block; growing later moves the elements out.
    static_assert(sizeof(ArrayTable) % alignof(JSONValue*) == 0, "the elements follow the table's fields");
    char* block = static_cast<char*>(arena->Allocate(sizeof(ArrayTable) + sizeof(JSONValue*) * count));
    ArrayTable* table = new (block) ArrayTable;
    table->allocator = arena;
    if (count > 0)
    {
        JSONValue** data = reinterpret_cast<JSONValue**>(block + sizeof(ArrayTable));
        for (int i = 0; i < count; ++i)
        {
            data[i] = elements[i].value;
        }
        table->data = data;
        table->size = count;
        table->capacity = count;
    }
    arrayValue = table;
}

// ---- Array elements -------------------------------------------------------------------------

JSONValue* JSONValue::Get(int index)
{
    if (_valueType != TYPE_ARRAY || !arrayValue)
    {
        return &dummyValue;
    }
    QUIB_ASSERT(index >= 0);
    return index < arrayValue->SizeGet() ? (*arrayValue)[index] : &dummyValue;
}

JSONValue* JSONValue::ElementGet(int index)
{
    if (_valueType != TYPE_ARRAY || !arrayValue || index < 0 || index >= arrayValue->SizeGet())
    {
        return nullptr;
    }
    return (*arrayValue)[index];
}

bool JSONValue::StringCheck(int index)
{
    JSONValue* element = ElementGet(index);
    return element && element->_valueType == TYPE_STRING;
}

JSONValue* JSONValue::SetHelper(int index)
{
    QUIB_ASSERT(this != &dummyValue);
    if (_valueType != TYPE_ARRAY || !arrayValue || index < 0)
    {
        return nullptr;
    }
    if (index >= arrayValue->SizeGet())
    {
        SizeSet(index + 1);
    }
    return (*arrayValue)[index];
}

JSONValue* JSONValue::ObjectSet(int index)
{
    JSONValue* element = SetHelper(index);
    if (!element)
    {
        return &dummyValue;
    }
    element->ObjectSet();
    return element;
}

JSONValue* JSONValue::ArraySet(int index)
{
    JSONValue* element = SetHelper(index);
    if (!element)
    {
        return &dummyValue;
    }
    element->ArraySet();
    return element;
}

void JSONValue::NullSet(int index)
{
    JSONValue* element = SetHelper(index);
    if (element)
    {
        element->NullSet();
    }
}

void JSONValue::Set(int index, const char* text, unsigned long length)
{
    JSONValue* element = SetHelper(index);
    if (element)
    {
        element->Set(text, length);
    }
}

void JSONValue::Set(int index, JSONValue* value)
{
    QUIB_ASSERT(this != &dummyValue);
    if (_valueType != TYPE_ARRAY || !arrayValue || index < 0)
    {
        return;
    }
    if (const char* fault = HandOverFaultGet(value))
    {
        WarningPrintf("JSONValue::Set -- The value for index %d %s; it is not moved (set a Clone).\n", index,
                      fault);
        RefusalEnd();
        return;
    }
    ElementPut(index, value);
}

void JSONValue::Add(JSONValue* value)
{
    QUIB_ASSERT(this != &dummyValue);
    if (_valueType != TYPE_ARRAY || !arrayValue)
    {
        return;
    }
    if (const char* fault = HandOverFaultGet(value))
    {
        WarningPrintf("JSONValue::Add -- The value to append %s; it is not moved (add a Clone).\n", fault);
        RefusalEnd();
        return;
    }
    ElementPut(arrayValue->SizeGet(), value);
}

void JSONValue::ElementPut(int index, JSONValue* value)
{
    OutsideMark();
    if (value)
    {
        value->contained = true;
    }
    ArrayTable& table = *arrayValue;
    if (index == table.SizeGet())
    {
        ArrayCapacityEnsure(index + 1);
        table.Add(value);
        return;
    }
    if (index > table.SizeGet())
    {
        SizeSet(index + 1);
    }
    ChildDelete(table[index]);
    table[index] = value;
}

void JSONValue::ArrayCapacityEnsure(int capacity)
{
    // Growth is geometric, so that appending one element at a time stays linear.
    ArrayTable& table = *arrayValue;
    if (table.capacity < capacity)
    {
        int grown = table.capacity <= (INT32_MAX - 8) / 2 ? table.capacity * 2 + 8 : INT32_MAX;
        table.Reserve(grown > capacity ? grown : capacity);
    }
}

void JSONValue::SizeSet(int size)
{
    QUIB_ASSERT(this != &dummyValue);
    if (_valueType != TYPE_ARRAY || !arrayValue || size < 0)
    {
        return;
    }
    ArrayTable& table = *arrayValue;
    int oldSize = table.SizeGet();
    if (size > oldSize)
    {
        ArrayCapacityEnsure(size);
        for (int i = oldSize; i < size; ++i)
        {
            table.Add(ChildCreate());
        }
    }
    else
    {
        for (int i = size; i < oldSize; ++i)
        {
            ChildDelete(table[i]);
        }
        table.SizeSet(size);
    }
}

void JSONValue::Reserve(int capacity)
{
    QUIB_ASSERT(this != &dummyValue);
    if (_valueType != TYPE_ARRAY || !arrayValue)
    {
        return;
    }
    arrayValue->Reserve(capacity);
}

void JSONValue::Remove(int index)
{
    QUIB_ASSERT(this != &dummyValue);
    if (_valueType != TYPE_ARRAY || !arrayValue || index < 0 || index >= arrayValue->SizeGet())
    {
        return;
    }
    ChildDelete((*arrayValue)[index]);
    arrayValue->RemoveIndex(index);
}

JSONValue* JSONValue::Clone(HeapID heap)
{
    JSONValue* copy = new JSONValue;
    copy->Init(heap);
    switch (_valueType)
    {
        case TYPE_NULL:
            break;
        case TYPE_BOOLEAN:
            copy->Set(booleanValue);
            break;
        case TYPE_NUMBER:
            copy->Set(numberValue);
            break;
        case TYPE_STRING:
            copy->Set(static_cast<const char*>(stringValue));
            break;
        case TYPE_OBJECT:
            copy->ObjectSet();
            if (objectValue)
            {
                for (ObjectIterator iterator = objectValue->Begin(); iterator.WithinCheck(); iterator.Next())
                {
                    copy->MemberPut(iterator.Key(), iterator.Value()->Clone(heap));
                }
            }
            break;
        case TYPE_ARRAY:
            copy->ArraySet();
            if (arrayValue)
            {
                copy->Reserve(arrayValue->SizeGet());
                for (int i = 0; i < arrayValue->SizeGet(); ++i)
                {
                    copy->ElementPut(i, (*arrayValue)[i]->Clone(heap));
                }
            }
            break;
        default:
            QUIB_ASSERT(false);
    }
    return copy;
}

// ---- Ownership walk -------------------------------------------------------------------------

bool JSONValue::OwnershipCheck(const char** fault) const
{
    const JSONValue* root = this;
    return OwnershipCheck(&root, 1, fault);
}

bool JSONValue::OwnershipCheck(const JSONValue* const* roots, int count, const char** fault)
{
    OwnershipWalk walk;
    const char* found = nullptr;
    for (int i = 0; !found && i < count; ++i)
    {
        found = roots[i] ? OwnershipFaultGet(walk, roots[i], roots[i]->arena, true)
                         : "a null pointer in place of a value";
    }
    if (fault)
    {
        *fault = found;
    }
    return !found;
}

const char* JSONValue::BlockFaultGet(const JSONValue* value, const JSONArena* document, const void* block)
{
    if (!block)
    {
        return nullptr;
    }
    const bool held = document && document->HoldsCheck(block);
    if (held && !value->arena)
    {
        return "a value without arena points into a document's arena";
    }
    if (!held && document && !document->OutsideCheck())
    {
        return "a container, string or key outside the arena of a document not marked as holding any";
    }
    return nullptr;
}

const char* JSONValue::OwnershipFaultGet(OwnershipWalk& walk, const JSONValue* value,
                                         const JSONArena* document, bool root)
{
    if (!value)
    {
        return "a null pointer in place of a value";
    }
    if (value == &dummyValue)
    {
        return "the shared null value in a tree";
    }
    if (!walk.reached.insert(value).second)
    {
        return "a value reached twice";
    }
    if (!root && !value->contained)
    {
        return "a member or element not marked as owned";
    }
    if (value->arenaOwner)
    {
        if (!value->arena)
        {
            return "a document root without arena";
        }
        if (!root && document && !document->OutsideCheck())
        {
            return "a document inside another whose arena is not marked as holding storage outside it";
        }
        // Its own values are checked against its own arena.
        document = value->arena;
    }
    else if (value->arena && !(document && document->AdoptsCheck(value->arena)))
    {
        return "a value of another document";
    }
    if (value->arenaHeld != (value->arena && value->arena->HoldsCheck(value)))
    {
        return "a value whose arenaHeld does not say where it lies";
    }
    if (!value->arenaHeld && !value->arenaOwner && document && !document->OutsideCheck())
    {
        return "a value outside the arena of a document not marked as holding any";
    }
    const char* fault = nullptr;
    switch (value->_valueType)
    {
        case TYPE_STRING:
            return BlockFaultGet(value, document, value->stringValue);
        case TYPE_OBJECT:
            fault = BlockFaultGet(value, document, value->objectValue);
            for (int i = 0; !fault && value->objectValue && i < value->objectValue->SizeGet(); ++i)
            {
                const JSONObject::Member& member = value->objectValue->MemberGet(i);
                fault = i == 0 ? BlockFaultGet(value, document, &member) : nullptr;
                fault = fault ? fault : BlockFaultGet(value, document, member.key);
                fault = fault ? fault : OwnershipFaultGet(walk, member.value, document, false);
            }
            return fault;
        case TYPE_ARRAY:
            fault = BlockFaultGet(value, document, value->arrayValue);
            if (!fault && value->arrayValue)
            {
                fault = BlockFaultGet(value, document, value->arrayValue->data);
            }
            for (int i = 0; !fault && value->arrayValue && i < value->arrayValue->SizeGet(); ++i)
            {
                fault = OwnershipFaultGet(walk, (*value->arrayValue)[i], document, false);
            }
            return fault;
        default:
            return nullptr;
    }
}

// ---- Conversions ----------------------------------------------------------------------------

JSONValue::operator bool() const
{
    if (_valueType == TYPE_NUMBER)
    {
        return numberValue != 0.0;
    }
    return _valueType == TYPE_BOOLEAN && booleanValue;
}

JSONValue::operator int() const
{
    if (_valueType == TYPE_NUMBER)
    {
        return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(DoubleTruncate(numberValue))));
    }
    return _valueType == TYPE_BOOLEAN && booleanValue ? 1 : 0;
}

JSONValue::operator unsigned int() const
{
    if (_valueType == TYPE_NUMBER)
    {
        return static_cast<uint32_t>(static_cast<uint64_t>(DoubleTruncate(numberValue)));
    }
    return _valueType == TYPE_BOOLEAN && booleanValue ? 1u : 0u;
}

JSONValue::operator float() const
{
    if (_valueType == TYPE_NUMBER)
    {
        return static_cast<float>(numberValue);
    }
    return _valueType == TYPE_BOOLEAN && booleanValue ? 1.0f : 0.0f;
}

JSONValue::operator double() const
{
    if (_valueType == TYPE_NUMBER)
    {
        return numberValue;
    }
    return _valueType == TYPE_BOOLEAN && booleanValue ? 1.0 : 0.0;
}

JSONValue::operator const char*() const
{
    return TextGet(this);
}

JSONValue::operator Point2<int>() const
{
    Point2<int> value(0, 0);
    const char* text = TextGet(this);
    if (!text || !Point2IExtract(text, &value))
    {
        return Point2<int>(0, 0);
    }
    return value;
}

JSONValue::operator Point2<float>() const
{
    Point2<float> value(0.0f, 0.0f);
    const char* text = TextGet(this);
    if (!text || !Point2FExtract(text, &value))
    {
        return Point2<float>(0.0f, 0.0f);
    }
    return value;
}

JSONValue::operator Point3<float>() const
{
    Point3<float> value(0.0f, 0.0f, 0.0f);
    const char* text = TextGet(this);
    if (!text || !Point3FExtract(text, &value))
    {
        return Point3<float>(0.0f, 0.0f, 0.0f);
    }
    return value;
}

JSONValue::operator Box2<float>() const
{
    Box2<float> value(0.0f, 0.0f, 0.0f, 0.0f);
    const char* text = TextGet(this);
    if (!text || !Box2FExtract(text, &value))
    {
        return Box2<float>(0.0f, 0.0f, 0.0f, 0.0f);
    }
    return value;
}

JSONValue::operator Box3<float>() const
{
    Box3<float> value(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    const char* text = TextGet(this);
    if (!text || !Box3FExtract(text, &value))
    {
        return Box3<float>(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    return value;
}

JSONValue::operator ColorRGBA8() const
{
    ColorRGBA8 value = COLOR_RGBA8_BLACK;
    const char* text = TextGet(this);
    if (!text || !ColorRGBA8Extract(text, &value))
    {
        return COLOR_RGBA8_BLACK;
    }
    return value;
}

bool JSONValue::IntCheck() const
{
    return _valueType == TYPE_NUMBER && numberValue == std::trunc(numberValue) && numberValue >= INT32_MIN &&
           numberValue <= INT32_MAX;
}

void JSONValue::NumberTextGet(char (&text)[NUMBER_TEXT_SIZE]) const
{
    text[0] = 0;
    // An integer the file wrote past what the double holds, as the file wrote it.
    const char* written =
        _valueType == TYPE_NUMBER && arena && std::fabs(numberValue) >= JSONArena::EXACT_INTEGER_LIMIT
            ? arena->NumberTextFind(this, numberValue)
            : nullptr;
    if (written)
    {
        snprintf(text, NUMBER_TEXT_SIZE, "%s", written);
    }
    else if (_valueType == TYPE_NUMBER)
    {
        // A whole number of up to 16 digits in full, as a file writes a count; any other in the
        // shortest form, at most 24 characters.
        const bool whole = numberValue == std::trunc(numberValue) && std::fabs(numberValue) < 1e16;
        const std::to_chars_result written =
            whole ? std::to_chars(text, text + NUMBER_TEXT_SIZE - 1, numberValue, std::chars_format::fixed)
                  : std::to_chars(text, text + NUMBER_TEXT_SIZE - 1, numberValue);
        *written.ptr = 0;
    }
}

// ---- Format checks --------------------------------------------------------------------------

bool JSONValue::Point2FCheck() const
{
    Point2<float> value;
    const char* text = TextGet(this);
    return text && Point2FExtract(text, &value);
}

bool JSONValue::Point3FCheck() const
{
    Point3<float> value;
    const char* text = TextGet(this);
    return text && Point3FExtract(text, &value);
}

bool JSONValue::Box2FCheck() const
{
    Box2<float> value;
    const char* text = TextGet(this);
    return text && Box2FExtract(text, &value);
}

bool JSONValue::Box3FCheck() const
{
    Box3<float> value;
    const char* text = TextGet(this);
    return text && Box3FExtract(text, &value);
}

bool JSONValue::ColorRGBA8Check() const
{
    ColorRGBA8 value;
    const char* text = TextGet(this);
    return text && ColorRGBA8Extract(text, &value);
}

bool JSONValue::Point2FCheck(const char* key)
{
    JSONValue* member = ElementGet(key);
    return member && member->Point2FCheck();
}

bool JSONValue::Point3FCheck(const char* key)
{
    JSONValue* member = ElementGet(key);
    return member && member->Point3FCheck();
}

bool JSONValue::Box2FCheck(const char* key)
{
    JSONValue* member = ElementGet(key);
    return member && member->Box2FCheck();
}

bool JSONValue::Box3FCheck(const char* key)
{
    JSONValue* member = ElementGet(key);
    return member && member->Box3FCheck();
}

// Getters with defaults

bool JSONValue::Point2FGet(Point2<float>* output, const char* key, const Point2<float>* defaultValue,
                           const char* caller, const char* subject, bool required)
{
    return TextFormGet(output, TextGet(ElementGet(key)), defaultValue, &Point2FExtract, required, POINT2F_KEY,
                       key, 0, caller, subject);
}

bool JSONValue::Point2FGet(Point2<float>* output, int index, const Point2<float>* defaultValue,
                           const char* caller, const char* subject, bool required)
{
    return TextFormGet(output, TextGet(ElementGet(index)), defaultValue, &Point2FExtract, required,
                       POINT2F_INDEX, nullptr, index, caller, subject);
}

bool JSONValue::Point3FGet(Point3<float>* output, const char* key, const Point3<float>* defaultValue,
                           const char* caller, const char* subject, bool required)
{
    return TextFormGet(output, TextGet(ElementGet(key)), defaultValue, &Point3FExtract, required, POINT3F_KEY,
                       key, 0, caller, subject);
}

bool JSONValue::Point3FGet(Point3<float>* output, int index, const Point3<float>* defaultValue,
                           const char* caller, const char* subject, bool required)
{
    return TextFormGet(output, TextGet(ElementGet(index)), defaultValue, &Point3FExtract, required,
                       POINT3F_INDEX, nullptr, index, caller, subject);
}

bool JSONValue::Box2FGet(Box2<float>* output, const char* key, const Box2<float>* defaultValue,
                         const char* caller, const char* subject, bool required)
{
    return TextFormGet(output, TextGet(ElementGet(key)), defaultValue, &Box2FExtract, required, BOX2F_KEY,
                       key, 0, caller, subject);
}

bool JSONValue::Box2FGet(Box2<float>* output, int index, const Box2<float>* defaultValue, const char* caller,
                         const char* subject, bool required)
{
    return TextFormGet(output, TextGet(ElementGet(index)), defaultValue, &Box2FExtract, required, BOX2F_INDEX,
                       nullptr, index, caller, subject);
}

bool JSONValue::Box3FGet(Box3<float>* output, const char* key, const Box3<float>* defaultValue,
                         const char* caller, const char* subject, bool required)
{
    return TextFormGet(output, TextGet(ElementGet(key)), defaultValue, &Box3FExtract, required, BOX3F_KEY,
                       key, 0, caller, subject);
}

bool JSONValue::Box3FGet(Box3<float>* output, int index, const Box3<float>* defaultValue, const char* caller,
                         const char* subject, bool required)
{
    return TextFormGet(output, TextGet(ElementGet(index)), defaultValue, &Box3FExtract, required, BOX3F_INDEX,
                       nullptr, index, caller, subject);
}

bool JSONValue::ColorRGBA8Get(ColorRGBA8* output, const char* key, const ColorRGBA8* defaultValue,
                              const char* caller, const char* subject, bool required)
{
    return TextFormGet(output, TextGet(ElementGet(key)), defaultValue, &ColorRGBA8Extract, required,
                       COLOR_KEY, key, 0, caller, subject);
}

bool JSONValue::ColorRGBA8Get(ColorRGBA8* output, int index, const ColorRGBA8* defaultValue,
                              const char* caller, const char* subject, bool required)
{
    return TextFormGet(output, TextGet(ElementGet(index)), defaultValue, &ColorRGBA8Extract, required,
                       COLOR_INDEX, nullptr, index, caller, subject);
}

bool JSONValue::NumberGet(float* output, const char* key, float defaultValue, const char* caller,
                          const char* subject, bool required)
{
    double value = 0.0;
    bool found = NumberGet(&value, key, defaultValue, caller, subject, required);
    *output = found ? static_cast<float>(value) : defaultValue;
    return found;
}

bool JSONValue::NumberGet(double* output, const char* key, double defaultValue, const char* caller,
                          const char* subject, bool required)
{
    JSONValue* member = ElementGet(key);
    if (member && member->_valueType == TYPE_NUMBER)
    {
        *output = member->numberValue;
        return true;
    }
    if (required)
    {
        if (LabelledCheck(caller, subject))
        {
            ErrorPrintf("%s -- %s not specified as a number for \"%s\".\n", caller, key, subject);
        }
        ErrorPrintf("JSONValue::NumberGet -- Item at key \"%s\" not specified as a number.\n", key);
    }
    *output = defaultValue;
    return false;
}

bool JSONValue::BooleanGet(bool* output, const char* key, bool defaultValue, const char* caller,
                           const char* subject, bool required)
{
    JSONValue* member = ElementGet(key);
    if (member && member->_valueType == TYPE_BOOLEAN)
    {
        *output = member->booleanValue;
        return true;
    }
    if (required)
    {
        if (LabelledCheck(caller, subject))
        {
            ErrorPrintf("%s -- %s not specified as a boolean for \"%s\".\n", caller, key, subject);
        }
        ErrorPrintf("JSONValue::BooleanGet -- Item at key \"%s\" not specified as a boolean.\n", key);
    }
    *output = defaultValue;
    return false;
}
} // namespace Velmora
