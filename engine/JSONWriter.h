#pragma once
// Writes a JSONValue tree as a JSON document with YAJL's generator, whose output goes straight
// to the file. Members are written in key order; numbers as the shortest text that reads back
// to the same number. Main thread only.

#include "HeapID.h"

#include <cstddef>

struct yajl_gen_t;

namespace Velmora
{
class File;
class FileManager;
class JSONValue;

class JSONWriter
{
public:
    JSONWriter();

    // Writes root to filename + ".json", beautified with indent (compact when indent is null or
    // empty). The document is written to filename + ".json.tmp" and then renamed over the old
    // file, so a failed write or close leaves the old file as it was (and no temporary file);
    // returns success.
    bool Save(const char* filename, FileManager* fileManager, JSONValue* root, const char* indent,
              HeapID heap);
    // Writes root to an open file; path (optional) names it in messages. Returns success.
    bool Save(File* file, JSONValue* root, const char* indent, HeapID heap, const char* path);

    // YAJL's print function: writes to the file; a short write warns and marks the save failed.
    static void YAJLFileWrite(void* context, const char* data, size_t length);
    // YAJL's memory functions; the context points at the heap.
    static void* YAJLMalloc(void* context, size_t size);
    static void* YAJLRealloc(void* context, void* block, size_t size);
    static void YAJLFree(void* context, void* block);

private:
    bool ValueWrite(JSONValue* jsonValue);
    // False (after a warning for a generator error) when the step failed.
    bool StatusCheck(int status);

    HeapID heap;
    File* outputFile;
    const char* path;
    bool failed;
    yajl_gen_t* generator;
};
} // namespace Velmora
