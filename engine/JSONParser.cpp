#include "JSONParser.h"

#include "Debug.h"
#include "File.h"
#include "FileManager.h"
#include "JSONArena.h"
#include "JSONTextFilter.h"
#include "JSONValue.h"
#include "Memory.h"
#include "UTF8.h"

#include <yajl/yajl_parse.h>

#include <cerrno>
#include <cstdarg>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace Velmora
{
namespace
{
const size_t LOAD_PATH_SIZE = 261;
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

// What one pass over a number text found.
enum NumberKind
{
    NUMBER_INTEGER,
    NUMBER_DOUBLE,
    NUMBER_INTEGER_OVERFLOW,
    NUMBER_DOUBLE_OVERFLOW
};

// The digits of a number text as mantissa * 10^exponent. exact: at most 19 significant digits
// (all of them in mantissa) and an exponent written with a sane number of digits.
struct NumberParts
{
    uint64_t mantissa;
    int significant;
    int exponent;
    bool negative;
    bool integer;
    bool exact;
};

// Reads the digits from p on into parts; a fraction's digits also lower the exponent. Returns
// where the digits end.
const char* DigitsRead(const char* p, const char* end, bool fraction, NumberParts* parts)
{
    for (; p < end && DigitCheck(*p); ++p)
    {
        parts->exponent -= fraction ? 1 : 0;
        if (parts->mantissa == 0 && *p == '0')
        {
            continue;
        }
        if (++parts->significant > 19)
        {
            // The digit is lost from the mantissa: count it back into the exponent.
            parts->exponent += 1;
            parts->exact = false;
            continue;
        }
        parts->mantissa = parts->mantissa * 10 + static_cast<uint64_t>(*p - '0');
    }
    return p;
}

// The exponent part from p on ("e" or "E", a sign, digits) added to parts.
void ExponentRead(const char* p, const char* end, NumberParts* parts)
{
    ++p;
    const bool negative = p < end && *p == '-';
    p += p < end && (*p == '-' || *p == '+') ? 1 : 0;
    int written = 0;
    for (; p < end; ++p)
    {
        if (written > 1000)
        {
            parts->exact = false;
            return;
        }
        written = written * 10 + (*p - '0');
    }
    parts->exponent += negative ? -written : written;
}

// One pass over a number text (as YAJL has validated it).
NumberParts NumberSplit(const char* text, size_t length)
{
    NumberParts parts = {0, 0, 0, false, true, true};
    const char* p = text;
    const char* end = text + length;
    parts.negative = p < end && *p == '-';
    p = DigitsRead(p + (parts.negative ? 1 : 0), end, false, &parts);
    if (p < end && *p == '.')
    {
        parts.integer = false;
        p = DigitsRead(p + 1, end, true, &parts);
    }
    if (p < end)
    {
        parts.integer = false;
        ExponentRead(p, end, &parts);
    }
    return parts;
}

// The integer of a number without fraction or exponent; false beyond the signed 64-bit range on
// either side.
bool IntegerGet(const NumberParts& parts, long long* value)
{
    if (!parts.exact || parts.mantissa > static_cast<uint64_t>(LLONG_MAX))
    {
        return false;
    }
    const long long magnitude = static_cast<long long>(parts.mantissa);
    *value = parts.negative ? -magnitude : magnitude;
    return true;
}

// The double of the parts when one multiplication or division by an exact power of ten gives it
// correctly rounded: a mantissa of at most 2^53 and a power of ten from -22 to 22. False
// otherwise.
bool DoubleExactGet(const NumberParts& parts, double* value)
{
    if (!parts.exact)
    {
        return false;
    }
    if (parts.mantissa == 0)
    {
        *value = parts.negative ? -0.0 : 0.0;
        return true;
    }
    const int exponent = parts.exponent;
    if (parts.mantissa > EXACT_MANTISSA_MAX || exponent < -EXACT_POWER_MAX || exponent > EXACT_POWER_MAX)
    {
        return false;
    }
    double result = static_cast<double>(parts.mantissa);
    result = exponent >= 0 ? result * EXACT_POWERS_OF_TEN[exponent] : result / EXACT_POWERS_OF_TEN[-exponent];
    *value = parts.negative ? -result : result;
    return true;
}

// The double of a number text as the C library reads it; false when it overflows.
bool DoubleLibraryRead(const char* text, size_t length, HeapID heap, double* value)
{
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

// A number's value when it is an integer: the integer itself (the nearest double beyond 2^53),
// never another number.
double IntegerValue(long long value)
{
    return static_cast<double>(value);
}

// The common short forms in one tight pass: at most 18 digits without fraction or exponent, or
// at most 19 digits with a fraction and no exponent that make a double exactly. False for
// anything else (nothing read).
inline bool NumberShortRead(const char* text, size_t length, double* number)
{
    const char* p = text;
    const char* end = text + length;
    const bool negative = p < end && *p == '-';
    p += negative ? 1 : 0;
    const char* digits = p;
    uint64_t mantissa = 0;
    for (; p < end && DigitCheck(*p); ++p)
    {
        mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
    }
    if (p == end)
    {
        if (p - digits > 18)
        {
            return false;
        }
        *number =
            IntegerValue(negative ? -static_cast<long long>(mantissa) : static_cast<long long>(mantissa));
        return true;
    }
    if (*p != '.')
    {
        return false;
    }
    const char* fraction = ++p;
    for (; p < end && DigitCheck(*p); ++p)
    {
        mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
    }
    const long fractionDigits = p - fraction;
    if (p != end || p - digits - 1 > 19 || fractionDigits > EXACT_POWER_MAX || mantissa > EXACT_MANTISSA_MAX)
    {
        return false;
    }
    const double result = static_cast<double>(mantissa) / EXACT_POWERS_OF_TEN[fractionDigits];
    *number = negative ? -result : result;
    return true;
}

// Any number text read as YAJL would (an integer without fraction or exponent, else a double),
// kept apart from the common short forms.
__attribute__((noinline)) NumberKind NumberLongRead(const char* text, size_t length, HeapID heap,
                                                    double* number)
{
    const NumberParts parts = NumberSplit(text, length);
    if (parts.integer)
    {
        long long integer = 0;
        if (!IntegerGet(parts, &integer))
        {
            return NUMBER_INTEGER_OVERFLOW;
        }
        *number = IntegerValue(integer);
        return NUMBER_INTEGER;
    }
    if (DoubleExactGet(parts, number) || DoubleLibraryRead(text, length, heap, number))
    {
        return NUMBER_DOUBLE;
    }
    return NUMBER_DOUBLE_OVERFLOW;
}

// The longest message of the text filter, with its terminator.
const size_t FAULT_SIZE = 96;

// Copies the filter's fault into fault (FAULT_SIZE bytes) and ends the parse as a callback's
// refusal would.
yajl_status FilterFault(const char* message, char* fault)
{
    snprintf(fault, FAULT_SIZE, "%s", message);
    return yajl_status_client_canceled;
}

// Whether a byte may continue a number or a literal (or what YAJL will refuse as one).
bool TokenByteCheck(unsigned char c)
{
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '.' || c == '+' ||
           c == '-';
}

// The work heap, whose blocks of WORK_BLOCK_MIN bytes or more (the work lists of a large
// container, the text of a long token) are the arena's work blocks, kept from one load to the
// next. Up to BLOCK_MAX such blocks are out at a time; more come from the heap.
class WorkAllocator final : public Allocator
{
public:
    explicit WorkAllocator(HeapID heap) : heap(heap) {}
    void* Allocate(size_t size) override
    {
        if (size < WORK_BLOCK_MIN || count == BLOCK_MAX)
        {
            return theAllocatorHeaps[heap]->Allocate(size);
        }
        void* block = JSONArena::WorkBlockTake(size, heap);
        blocks[count++] = block;
        return block;
    }
    void Deallocate(void* pointer) override
    {
        for (int i = 0; i < count; ++i)
        {
            if (blocks[i] == pointer)
            {
                JSONArena::WorkBlockGive(pointer);
                blocks[i] = blocks[--count];
                return;
            }
        }
        theAllocatorHeaps[heap]->Deallocate(pointer);
    }

    static const size_t WORK_BLOCK_MIN = 256 << 10;
    static const int BLOCK_MAX = 16;

private:
    HeapID heap;
    void* blocks[BLOCK_MAX];
    int count = 0;
};

// The text read so far and not yet handed to YAJL: the token open at the last piece's end, then
// the next piece. It grows by doubling, so that a token of any length is copied a bounded number
// of times over.
class PendingText
{
public:
    explicit PendingText(Allocator* allocator) : allocator(allocator) {}
    ~PendingText()
    {
        if (bytes)
        {
            allocator->Deallocate(bytes);
        }
    }
    PendingText(const PendingText&) = delete;
    PendingText& operator=(const PendingText&) = delete;

    // Room for count more bytes after the text; where they go.
    unsigned char* RoomMake(size_t count)
    {
        if (size + count > capacity)
        {
            size_t grown = capacity ? capacity * 2 : JSONParser::PIECE_SIZE * 2;
            while (grown < size + count)
            {
                grown *= 2;
            }
            unsigned char* block = static_cast<unsigned char*>(allocator->Allocate(grown));
            if (bytes)
            {
                memcpy(block, bytes, size);
                allocator->Deallocate(bytes);
            }
            bytes = block;
            capacity = grown;
        }
        return bytes + size;
    }
    // Drops the first count bytes (those handed to YAJL).
    void Consume(size_t count)
    {
        memmove(bytes, bytes + count, size - count);
        size -= count;
    }

    unsigned char* bytes = nullptr;
    size_t size = 0;
    size_t capacity = 0;

private:
    Allocator* allocator;
};

// Feeds the file's text to YAJL, each piece through the text filter first (its byte-order mark
// skipped), and each token whole: the status of the last step, cancelled at the filter's fault
// (whose message goes to fault, FAULT_SIZE bytes).
yajl_status PiecesParse(File* file, yajl_handle handle, Allocator* workAllocator, char* fault)
{
    JSONTextFilter filter;
    filter.Init();
    PendingText text(workAllocator);
    for (bool first = true;; first = false)
    {
        unsigned char* piece = text.RoomMake(JSONParser::PIECE_SIZE);
        size_t count = static_cast<size_t>(file->Read(piece, JSONParser::PIECE_SIZE));
        if (count == 0)
        {
            const yajl_status status = text.size ? yajl_parse(handle, text.bytes, text.size) : yajl_status_ok;
            if (status != yajl_status_ok)
            {
                return status;
            }
            const yajl_status end = yajl_complete_parse(handle);
            return end == yajl_status_ok && !filter.EndCheck()
                       ? FilterFault(JSONTextFilter::TRAILING_MESSAGE, fault)
                       : end;
        }
        const size_t skipped = first ? JSONTextFilter::ByteOrderMarkLengthGet(piece, count) : 0;
        memmove(piece, piece + skipped, count - skipped);
        count -= skipped;
        const size_t sound = filter.Scan(piece, count);
        if (sound < count)
        {
            // The byte at fault goes to YAJL too, so that its own refusal of that byte or of one
            // before it is the one reported.
            const yajl_status status = yajl_parse(handle, text.bytes, text.size + sound + 1);
            return status != yajl_status_ok ? status : FilterFault(filter.FaultMessageGet(), fault);
        }
        text.size += count;
        // YAJL takes the text up to the token still open: a string or comment from its first
        // byte (which the filter names when it lies in this piece, else the pending text began
        // with it), a number or literal from its first byte in this piece (else from the
        // pending text's start, which then held only its earlier bytes).
        const unsigned char* held = text.bytes + text.size;
        if (filter.TokenOpenCheck())
        {
            held = filter.TokenStartGet() ? filter.TokenStartGet() : text.bytes;
        }
        else
        {
            while (held > piece && TokenByteCheck(held[-1]))
            {
                --held;
            }
            held = held == piece && held > text.bytes ? text.bytes : held;
        }
        const size_t ready = static_cast<size_t>(held - text.bytes);
        if (ready == 0)
        {
            continue;
        }
        const yajl_status status = yajl_parse(handle, text.bytes, ready);
        if (status != yajl_status_ok)
        {
            return status;
        }
        text.Consume(ready);
    }
}
} // namespace

JSONParser::JSONParser()
    : valueHeap(HEAP_TEMP), workHeap(HEAP_TEMP), key(nullptr), containers(), pending(), root(nullptr),
      arena(nullptr), faultWarning(true)
{
}

void JSONParser::FaultWarn(const char* format, ...)
{
    if (!faultWarning)
    {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    WarningVPrintf(format, arguments);
    va_end(arguments);
}

JSONValue* JSONParser::Load(const char* filename, FileManager* fileManager, HeapID valueHeap, HeapID workHeap)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(fileManager);
    char path[LOAD_PATH_SIZE];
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

void JSONParser::GraphicsPathMissingWordsGet(const char* filename, char* buffer, size_t size)
{
    UTF8Snprintf(buffer, size, "JSONParser::GraphicsPathLoad -- unable to find file: \"%s.json\"", filename);
}

JSONValue* JSONParser::GraphicsPathLoad(const char* filename, FileManager* fileManager, HeapID valueHeap,
                                        HeapID workHeap, char* foundPath, unsigned long foundPathSize)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(fileManager);
    char path[LOAD_PATH_SIZE];
    if (!UTF8Snprintf(path, sizeof(path), "%s.json", filename))
    {
        return nullptr;
    }
    if (!fileManager->GraphicsPathExistsCheck(path))
    {
        char words[LOAD_PATH_SIZE + 64];
        GraphicsPathMissingWordsGet(filename, words, sizeof(words));
        WarningPrintf("%s\n", words);
        return nullptr;
    }
    // The document is named by the file found ("Graphics/Sprites/Hero.json"), as a data set lists it.
    char found[LOAD_PATH_SIZE];
    File* file = fileManager->GraphicsPathOpen(path, FileManager::OPEN_READ, workHeap, found, sizeof(found));
    if (!file)
    {
        return nullptr;
    }
    if (foundPath && !UTF8Strncpy(foundPath, found, foundPathSize))
    {
        fileManager->Close(file);
        return nullptr;
    }
    JSONValue* result = Load(file, valueHeap, workHeap, found);
    fileManager->Close(file);
    return result;
}

bool JSONParser::ExistsCheck(const char* filename, FileManager* fileManager)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(fileManager);
    char path[LOAD_PATH_SIZE];
    return UTF8Snprintf(path, sizeof(path), "%s.json", filename) && fileManager->ExistsCheck(path);
}

bool JSONParser::GraphicsPathExistsCheck(const char* filename, FileManager* fileManager, char* foundPath,
                                         unsigned long foundPathSize)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(fileManager);
    char path[LOAD_PATH_SIZE];
    return UTF8Snprintf(path, sizeof(path), "%s.json", filename) &&
           fileManager->GraphicsPathExistsCheck(path, foundPath, foundPathSize);
}

JSONValue* JSONParser::Load(File* file, HeapID valueHeap, HeapID workHeap, const char* name)
{
    QUIB_ASSERT(file);
    this->valueHeap = valueHeap;
    this->workHeap = workHeap;
    root = nullptr;
    arena = nullptr;
    key = nullptr;
    WorkAllocator workAllocator(workHeap);
    WorkListsInit(&workAllocator);

    yajl_alloc_funcs allocFunctions = {&YAJLMalloc, &YAJLRealloc, &YAJLFree, &workAllocator};
    yajl_handle handle = yajl_alloc(CallbacksGet(), &allocFunctions, this);
    QUIB_ASSERT(handle);
    yajl_config(handle, yajl_allow_comments, 1);

    char filterFault[FAULT_SIZE] = "";
    const yajl_status status = PiecesParse(file, handle, &workAllocator, filterFault);
    if (filterFault[0])
    {
        FaultWarn("JSONParser %s", filterFault);
    }
    if (status == yajl_status_error)
    {
        unsigned char* text = yajl_get_error(handle, 0, nullptr, 0);
        FaultWarn("JSONParser %s", reinterpret_cast<const char*>(text));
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
        result->ArenaGet()->SourceNote(name, result);
        // Edits after the load take their storage from the heap.
        result->ArenaGet()->Seal();
    }
    yajl_free(handle);
    WorkListsDeinit();
    key = nullptr;
    root = nullptr;
    arena = nullptr;
    return result;
}

void* JSONParser::YAJLMalloc(void* context, size_t size)
{
    char* block = static_cast<char*>(static_cast<Allocator*>(context)->Allocate(size + YAJL_BLOCK_HEADER));
    memcpy(block, &size, sizeof(size));
    return block + YAJL_BLOCK_HEADER;
}

void* JSONParser::YAJLRealloc(void* context, void* block, size_t size)
{
    if (!block)
    {
        return YAJLMalloc(context, size);
    }
    size_t oldSize = 0;
    memcpy(&oldSize, static_cast<char*>(block) - YAJL_BLOCK_HEADER, sizeof(oldSize));
    void* grown = YAJLMalloc(context, size);
    memcpy(grown, block, oldSize < size ? oldSize : size);
    YAJLFree(context, block);
    return grown;
}

void JSONParser::YAJLFree(void* context, void* block)
{
    if (block)
    {
        static_cast<Allocator*>(context)->Deallocate(static_cast<char*>(block) - YAJL_BLOCK_HEADER);
    }
}

JSONValue* JSONParser::RootMake(int type)
{
    // The document's values, keys and strings come from the root's arena.
    root = new JSONValue;
    root->ArenaInit(valueHeap);
    root->_valueType = type;
    arena = root->ArenaGet();
    return root;
}

// Inlined into every event: most of a document's work is here.
__attribute__((always_inline)) inline JSONValue* JSONParser::ValueAdd(int type)
{
    if (__builtin_expect(!root, 0))
    {
        return RootMake(type);
    }
    QUIB_ASSERT(!containers.EmptyCheck());
    // A fresh child in the open arena, set up inline as JSONValue::ChildCreate sets one up: a
    // change there goes here too.
    JSONValue* child = new (arena->Allocate(sizeof(JSONValue))) JSONValue;
    child->_valueType = type;
    child->arenaHeld = true;
    child->heap = static_cast<unsigned char>(valueHeap);
    child->contained = true;
    child->arena = arena;
    pending.Add(JSONObject::Member{key, child});
    key = nullptr;
    return child;
}

void JSONParser::ContainerEnd()
{
    const OpenContainer open = *containers.GetBack();
    JSONObject::Member* children = pending.data + open.start;
    const int count = pending.SizeGet() - open.start;
    if (open.object)
    {
        open.value->MembersAdopt(children, orders.SortUnique(children, count, &JSONValue::ChildDelete));
    }
    else
    {
        open.value->ElementsAdopt(children, count);
    }
    pending.SizeSet(open.start);
    containers.SizeSet(containers.SizeGet() - 1);
}

void JSONParser::WorkListsInit(Allocator* allocator)
{
    containers.Deinit();
    pending.Deinit();
    containers.allocator = allocator;
    pending.allocator = allocator;
    keys.Init(allocator);
    orders.Init(allocator);
}

void JSONParser::WorkListsDeinit()
{
    containers.Deinit();
    pending.Deinit();
    keys.Deinit();
    orders.Deinit();
}

bool JSONParser::ContainerStart(bool object)
{
    if (containers.SizeGet() >= DEPTH_MAX)
    {
        FaultWarn("JSON nesting depth is greater than the maximum: %d\n", DEPTH_MAX);
        return false;
    }
    // The storage comes once the container is complete (ContainerEnd).
    JSONValue* value = ValueAdd(object ? JSONValue::TYPE_OBJECT : JSONValue::TYPE_ARRAY);
    containers.Add(OpenContainer{value, pending.SizeGet(), object});
    return true;
}

int JSONParser::YAJLNull(void* context)
{
    static_cast<JSONParser*>(context)->ValueAdd(JSONValue::TYPE_NULL);
    return 1;
}

int JSONParser::YAJLBoolean(void* context, int value)
{
    JSONValue* child = static_cast<JSONParser*>(context)->ValueAdd(JSONValue::TYPE_BOOLEAN);
    child->booleanValue = value != 0;
    return 1;
}

int JSONParser::YAJLNumber(void* context, const char* text, size_t length)
{
    // YAJL's own number events would copy the text and read it with the C library: the same
    // values, but read here mostly without either. Numbers beyond what an integer or a double
    // holds get YAJL's own messages.
    JSONParser* parser = static_cast<JSONParser*>(context);
    double number = 0.0;
    if (!NumberShortRead(text, length, &number))
    {
        const NumberKind kind = NumberLongRead(text, length, parser->workHeap, &number);
        if (kind == NUMBER_INTEGER_OVERFLOW)
        {
            parser->FaultWarn("JSONParser parse error: integer overflow\n");
            return 0;
        }
        if (kind == NUMBER_DOUBLE_OVERFLOW)
        {
            parser->FaultWarn("JSONParser parse error: numeric (floating point) overflow\n");
            return 0;
        }
    }
    JSONValue* value = parser->ValueAdd(JSONValue::TYPE_NUMBER);
    value->numberValue = number;
    // An integer the double rounds keeps its text, for warnings that quote it.
    if (__builtin_expect(std::fabs(number) >= JSONArena::EXACT_INTEGER_LIMIT, 0) &&
        !memchr(text, '.', length) && !memchr(text, 'e', length) && !memchr(text, 'E', length) &&
        value->ArenaGet() && value->ArenaGet()->OpenCheck())
    {
        value->ArenaGet()->NumberTextNote(value, number, text, length);
    }
    return 1;
}

int JSONParser::YAJLString(void* context, const unsigned char* text, size_t length)
{
    JSONParser* parser = static_cast<JSONParser*>(context);
    JSONValue* child = parser->ValueAdd(JSONValue::TYPE_STRING);
    child->stringValue = parser->arena->StringCopy(reinterpret_cast<const char*>(text), length);
    return 1;
}

int JSONParser::YAJLMapStart(void* context)
{
    return static_cast<JSONParser*>(context)->ContainerStart(true) ? 1 : 0;
}

int JSONParser::YAJLMapKey(void* context, const unsigned char* key, size_t length)
{
    JSONParser* parser = static_cast<JSONParser*>(context);
    // YAJL reads keys inside objects only.
    QUIB_ASSERT(!parser->containers.EmptyCheck());
    if (length >= static_cast<size_t>(KEY_SIZE))
    {
        parser->FaultWarn("JSON key length (%d) is greater than the maximum: %d\n", static_cast<int>(length),
                          KEY_SIZE - 1);
        return 0;
    }
    parser->key = parser->keys.KeyGet(parser->arena, reinterpret_cast<const char*>(key), length);
    return 1;
}

int JSONParser::YAJLMapEnd(void* context)
{
    JSONParser* parser = static_cast<JSONParser*>(context);
    QUIB_ASSERT(!parser->containers.EmptyCheck() && parser->containers.GetBack()->object);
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
    QUIB_ASSERT(!parser->containers.EmptyCheck() && !parser->containers.GetBack()->object);
    parser->ContainerEnd();
    return 1;
}

namespace
{
const yajl_callbacks* CallbacksGet()
{
    // With a number callback YAJL calls neither the integer nor the double one.
    static const yajl_callbacks callbacks = {&JSONParser::YAJLNull,
                                             &JSONParser::YAJLBoolean,
                                             nullptr,
                                             nullptr,
                                             &JSONParser::YAJLNumber,
                                             &JSONParser::YAJLString,
                                             &JSONParser::YAJLMapStart,
                                             &JSONParser::YAJLMapKey,
                                             &JSONParser::YAJLMapEnd,
                                             &JSONParser::YAJLArrayStart,
                                             &JSONParser::YAJLArrayEnd};
    return &callbacks;
}
} // namespace
} // namespace Velmora
