#include "JSONParser.h"

#include "Debug.h"
#include "File.h"
#include "JSONArena.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "Memory.h"
#include "UTF8.h"

#include <yajl/yajl_parse.h>

#include <cstring>

namespace Velmora
{
namespace
{
const size_t PATH_SIZE = 261;

const yajl_callbacks* CallbacksGet();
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
    static const yajl_callbacks callbacks = {&JSONParser::YAJLNull,
                                             &JSONParser::YAJLBoolean,
                                             &JSONParser::YAJLInteger,
                                             &JSONParser::YAJLDouble,
                                             nullptr,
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
