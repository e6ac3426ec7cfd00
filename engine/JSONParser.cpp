#include "JSONParser.h"

#include "Debug.h"
#include "File.h"
#include "JSONArena.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "Memory.h"
#include "UTF8.h"

#include <yajl/yajl_parse.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Velmora
{
namespace
{
const size_t PATH_SIZE = 261;
// A number text up to this long is converted by the C library from a copy on the stack.
const size_t NUMBER_TEXT_SIZE = 128;
// The powers of ten that a double holds exactly.
const double EXACT_POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
const int EXACT_POWER_MAX = 22;
const uint64_t EXACT_MANTISSA_MAX = uint64_t(1) << 53;

const yajl_callbacks* CallbacksGet();

bool DigitCheck(char c)
{
    return c >= '0' && c <= '9';
}

// Whether a number text has neither fraction nor exponent.
bool IntegerTextCheck(const char* text, size_t length)
{
    for (size_t i = 0; i < length; ++i)
    {
        if (text[i] == '.' || text[i] == 'e' || text[i] == 'E')
        {
            return false;
        }
    }
    return true;
}

// The integer of a number text without fraction or exponent; false when it is beyond the
// signed 64-bit range on either side.
bool IntegerRead(const char* text, size_t length, long long* value)
{
    const char* end = text + length;
    const bool negative = text < end && *text == '-';
    const char* digits = negative ? text + 1 : text;
    while (end - digits > 1 && *digits == '0')
    {
        ++digits;
    }
    // Up to 19 digits fit an unsigned 64-bit number; more are out of range.
    if (end - digits > 19)
    {
        return false;
    }
    uint64_t magnitude = 0;
    for (const char* p = digits; p < end; ++p)
    {
        magnitude = magnitude * 10 + static_cast<uint64_t>(*p - '0');
    }
    if (magnitude > static_cast<uint64_t>(LLONG_MAX))
    {
        return false;
    }
    *value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    return true;
}

// The double of a number text when one multiplication or division by an exact power of ten gives
// it correctly rounded: at most 19 significant digits making at most 2^53, and a power of ten
// from -22 to 22. False otherwise.
bool DoubleExactRead(const char* text, size_t length, double* value)
{
    const char* p = text;
    const char* end = text + length;
    const bool negative = p < end && *p == '-';
    p += negative ? 1 : 0;
    uint64_t mantissa = 0;
    int significant = 0;
    int exponent = 0;
    bool fraction = false;
    for (; p < end && (DigitCheck(*p) || *p == '.'); ++p)
    {
        if (*p == '.')
        {
            fraction = true;
            continue;
        }
        if (mantissa == 0 && *p == '0')
        {
            exponent -= fraction ? 1 : 0;
            continue;
        }
        if (++significant > 19)
        {
            return false;
        }
        mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
        exponent -= fraction ? 1 : 0;
    }
    if (p < end)
    {
        // The exponent: e or E, a sign and digits.
        ++p;
        const bool exponentNegative = p < end && *p == '-';
        p += p < end && (*p == '-' || *p == '+') ? 1 : 0;
        int written = 0;
        for (; p < end; ++p)
        {
            if (written > 1000)
            {
                return false;
            }
            written = written * 10 + (*p - '0');
        }
        exponent += exponentNegative ? -written : written;
    }
    if (mantissa == 0)
    {
        *value = negative ? -0.0 : 0.0;
        return true;
    }
    if (mantissa > EXACT_MANTISSA_MAX || exponent < -EXACT_POWER_MAX || exponent > EXACT_POWER_MAX)
    {
        return false;
    }
    double result = static_cast<double>(mantissa);
    result = exponent >= 0 ? result * EXACT_POWERS_OF_TEN[exponent] : result / EXACT_POWERS_OF_TEN[-exponent];
    *value = negative ? -result : result;
    return true;
}

// The double of a number text as the C library reads it; false when it overflows.
bool DoubleRead(const char* text, size_t length, HeapID heap, double* value)
{
    if (DoubleExactRead(text, length, value))
    {
        return true;
    }
    char buffer[NUMBER_TEXT_SIZE];
    char* copy = length < sizeof(buffer) ? buffer : static_cast<char*>(_QuibMallocEx(length + 1, heap, 8));
    memcpy(copy, text, length);
    copy[length] = 0;
    errno = 0;
    *value = strtod(copy, nullptr);
    const bool overflow = (*value == HUGE_VAL || *value == -HUGE_VAL) && errno == ERANGE;
    if (copy != buffer)
    {
        QuibFree(copy);
    }
    return !overflow;
}
} // namespace

JSONParser::JSONParser()
    : valueHeap(HEAP_TEMP), workHeap(HEAP_TEMP), key(nullptr), valueStack(), pending(), pendingStarts(),
      root(nullptr)
{
}

JSONValue* JSONParser::Load(const char* filename, FileManager* fileManager, HeapID valueHeap, HeapID workHeap)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(fileManager);
    char path[PATH_SIZE];
    if (!UTF8Snprintf(path, sizeof(path), "%s.json", filename))
    {
        return nullptr;
    }
    if (!fileManager->ExistsCheck(path))
    {
        WarningPrintf("JSONParser::Load -- unable to find file: \"%s\"\n", path);
        return nullptr;
    }
    File* file = fileManager->Open(path, FileManager::OPEN_READ, workHeap);
    if (!file)
    {
        return nullptr;
    }
    JSONValue* result = Load(file, valueHeap, workHeap, path);
    fileManager->Close(file);
    return result;
}

JSONValue* JSONParser::GraphicsPathLoad(const char* filename, FileManager* fileManager, HeapID valueHeap,
                                        HeapID workHeap, char* foundPath, unsigned long foundPathSize)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(fileManager);
    char path[PATH_SIZE];
    if (!UTF8Snprintf(path, sizeof(path), "%s.json", filename))
    {
        return nullptr;
    }
    if (!fileManager->GraphicsPathExistsCheck(path))
    {
        WarningPrintf("JSONParser::GraphicsPathLoad -- unable to find file: \"%s\"\n", path);
        return nullptr;
    }
    File* file =
        fileManager->GraphicsPathOpen(path, FileManager::OPEN_READ, workHeap, foundPath, foundPathSize);
    if (!file)
    {
        return nullptr;
    }
    JSONValue* result = Load(file, valueHeap, workHeap, path);
    fileManager->Close(file);
    return result;
}

bool JSONParser::ExistsCheck(const char* filename, FileManager* fileManager)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(fileManager);
    char path[PATH_SIZE];
    return UTF8Snprintf(path, sizeof(path), "%s.json", filename) && fileManager->ExistsCheck(path);
}

bool JSONParser::GraphicsPathExistsCheck(const char* filename, FileManager* fileManager, char* foundPath,
                                         unsigned long foundPathSize)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(fileManager);
    char path[PATH_SIZE];
    return UTF8Snprintf(path, sizeof(path), "%s.json", filename) &&
           fileManager->GraphicsPathExistsCheck(path, foundPath, foundPathSize);
}

JSONValue* JSONParser::Load(File* file, HeapID valueHeap, HeapID workHeap, const char*)
{
    QUIB_ASSERT(file);
    this->valueHeap = valueHeap;
    this->workHeap = workHeap;
    root = nullptr;
    key = nullptr;
    WorkListsInit();

    yajl_alloc_funcs allocFunctions = {&YALJMalloc, &YALJRealloc, &YALJFree, &this->workHeap};
    yajl_handle handle = yajl_alloc(CallbacksGet(), &allocFunctions, this);
    QUIB_ASSERT(handle);
    yajl_config(handle, yajl_allow_comments, 1);

    unsigned char buffer[PIECE_SIZE];
    yajl_status status = yajl_status_ok;
    for (;;)
    {
        uint64_t count = file->Read(buffer, sizeof(buffer));
        if (count == 0)
        {
            status = yajl_complete_parse(handle);
            break;
        }
        status = yajl_parse(handle, buffer, static_cast<size_t>(count));
        if (status != yajl_status_ok)
        {
            break;
        }
    }
    if (status == yajl_status_error)
    {
        unsigned char* text = yajl_get_error(handle, 0, nullptr, 0);
        WarningPrintf("JSONParser %s", reinterpret_cast<const char*>(text));
        yajl_free_error(handle, text);
    }
    JSONValue* result = root;
    if (status != yajl_status_ok && result)
    {
        result->Deinit();
        delete result;
        result = nullptr;
    }
    if (result)
    {
        // Edits after the load take their storage from the heap.
        result->ArenaGet()->Seal();
    }
    yajl_free(handle);
    WorkListsDeinit();
    key = nullptr;
    root = nullptr;
    return result;
}

void* JSONParser::YALJMalloc(void* context, size_t size)
{
    return _QuibMallocEx(size, *static_cast<HeapID*>(context), 8);
}

void* JSONParser::YALJRealloc(void* context, void* block, size_t size)
{
    return _QuibReallocEx(block, size, *static_cast<HeapID*>(context), 8);
}

void JSONParser::YALJFree(void*, void* block)
{
    QuibFree(block);
}

JSONValue* JSONParser::ValueAdd()
{
    if (!root)
    {
        // The document's values, keys and strings come from the root's arena.
        root = new JSONValue;
        root->ArenaInit(valueHeap);
        return root;
    }
    QUIB_ASSERT(!valueStack.EmptyCheck());
    JSONValue* parent = valueStack.Peek();
    JSONObject::Member child = {nullptr, parent->ChildCreate()};
    if (parent->ObjectCheck())
    {
        QUIB_ASSERT(key);
        child.key = key;
        key = nullptr;
    }
    pending.Add(child);
    return child.value;
}

void JSONParser::ContainerEnd()
{
    JSONValue* container = valueStack.Peek();
    const int start = pendingStarts.Peek();
    JSONObject::Member* children = pending.data + start;
    const int count = pending.SizeGet() - start;
    if (container->ObjectCheck())
    {
        container->MembersAdopt(children, count);
    }
    else
    {
        container->ElementsAdopt(children, count);
    }
    pending.SizeSet(start);
    pendingStarts.RemoveIndex(pendingStarts.SizeGet() - 1);
    valueStack.RemoveIndex(valueStack.SizeGet() - 1);
}

void JSONParser::WorkListsInit()
{
    valueStack.Deinit();
    pending.Deinit();
    pendingStarts.Deinit();
    Allocator* allocator = theAllocatorHeaps[workHeap];
    valueStack.allocator = allocator;
    pending.allocator = allocator;
    pendingStarts.allocator = allocator;
}

void JSONParser::WorkListsDeinit()
{
    valueStack.Deinit();
    pending.Deinit();
    pendingStarts.Deinit();
}

bool JSONParser::ContainerStart(bool object)
{
    if (valueStack.SizeGet() >= DEPTH_MAX)
    {
        WarningPrintf("JSON nesting depth is greater than the maximum: %d\n", DEPTH_MAX);
        return false;
    }
    JSONValue* value = ValueAdd();
    if (object)
    {
        value->ObjectSet();
    }
    else
    {
        value->ArraySet();
    }
    valueStack.Add(value);
    pendingStarts.Add(pending.SizeGet());
    return true;
}

int JSONParser::YAJLNull(void* context)
{
    static_cast<JSONParser*>(context)->ValueAdd()->NullSet();
    return 1;
}

int JSONParser::YAJLBoolean(void* context, int value)
{
    static_cast<JSONParser*>(context)->ValueAdd()->Set(value != 0);
    return 1;
}

int JSONParser::YAJLInteger(void* context, long long value)
{
    // Only the low 32 bits count, as a signed number.
    static_cast<JSONParser*>(context)->ValueAdd()->Set(
        static_cast<int>(static_cast<uint32_t>(static_cast<unsigned long long>(value))));
    return 1;
}

int JSONParser::YAJLDouble(void* context, double value)
{
    static_cast<JSONParser*>(context)->ValueAdd()->Set(value);
    return 1;
}

int JSONParser::YAJLNumber(void* context, const char* text, size_t length)
{
    // YAJL's own number events would copy the text and read it with the C library: the same
    // values, but read here mostly without either. Numbers beyond what an integer or a double
    // holds get YAJL's own messages.
    JSONParser* parser = static_cast<JSONParser*>(context);
    if (IntegerTextCheck(text, length))
    {
        long long integer;
        if (!IntegerRead(text, length, &integer))
        {
            WarningPrintf("JSONParser parse error: integer overflow\n");
            return 0;
        }
        return YAJLInteger(context, integer);
    }
    double number;
    if (!DoubleRead(text, length, parser->workHeap, &number))
    {
        WarningPrintf("JSONParser parse error: numeric (floating point) overflow\n");
        return 0;
    }
    return YAJLDouble(context, number);
}

int JSONParser::YAJLString(void* context, const unsigned char* text, size_t length)
{
    static_cast<JSONParser*>(context)->ValueAdd()->Set(reinterpret_cast<const char*>(text), length);
    return 1;
}

int JSONParser::YAJLMapStart(void* context)
{
    return static_cast<JSONParser*>(context)->ContainerStart(true) ? 1 : 0;
}

int JSONParser::YAJLMapKey(void* context, const unsigned char* key, size_t length)
{
    JSONParser* parser = static_cast<JSONParser*>(context);
    QUIB_ASSERT(!parser->valueStack.EmptyCheck());
    QUIB_ASSERT(parser->valueStack.Peek()->ObjectCheck());
    if (length >= static_cast<size_t>(KEY_SIZE))
    {
        WarningPrintf("JSON key length (%d) is greater than the maximum: %d\n", static_cast<int>(length),
                      KEY_SIZE - 1);
        return 0;
    }
    parser->key = parser->root->TextCopy(reinterpret_cast<const char*>(key), length);
    return 1;
}

int JSONParser::YAJLMapEnd(void* context)
{
    JSONParser* parser = static_cast<JSONParser*>(context);
    QUIB_ASSERT(!parser->valueStack.EmptyCheck());
    QUIB_ASSERT(parser->valueStack.Peek()->ObjectCheck());
    parser->ContainerEnd();
    return 1;
}

int JSONParser::YAJLArrayStart(void* context)
{
    return static_cast<JSONParser*>(context)->ContainerStart(false) ? 1 : 0;
}

int JSONParser::YAJLArrayEnd(void* context)
{
    JSONParser* parser = static_cast<JSONParser*>(context);
    QUIB_ASSERT(!parser->valueStack.EmptyCheck());
    QUIB_ASSERT(parser->valueStack.Peek()->ArrayCheck());
    parser->ContainerEnd();
    return 1;
}

namespace
{
const yajl_callbacks* CallbacksGet()
{
    static const yajl_callbacks callbacks = {
        &JSONParser::YAJLNull,       &JSONParser::YAJLBoolean, &JSONParser::YAJLInteger,
        &JSONParser::YAJLDouble,     &JSONParser::YAJLNumber,  &JSONParser::YAJLString,
        &JSONParser::YAJLMapStart,   &JSONParser::YAJLMapKey,  &JSONParser::YAJLMapEnd,
        &JSONParser::YAJLArrayStart, &JSONParser::YAJLArrayEnd};
    return &callbacks;
}
} // namespace
} // namespace Velmora
