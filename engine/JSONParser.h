#pragma once
// Reads a JSON document into a JSONValue tree with YAJL's event parser (comments are allowed).
// The text is read in 1024-byte pieces; YAJL is handed only whole tokens, the string, comment,
// number or literal open at a piece's end waiting for the next pieces, so that a token costs
// time in proportion to its length (YAJL would read an unfinished token again from its start at
// every piece). Document names are given without extension; ".json" is added. A parser is
// short-lived: make one per load. The document's values, keys and strings are held
// in an arena owned by its root (JSONValue, JSONArena), equal keys in one copy (JSONKeyCache).
// The children of each open container wait in a work list until the container ends, which then
// takes exactly them (objects sorted once, or put in the order of an earlier object with the
// same keys: JSONMemberOrderCache). Main thread only.
//
// The text is UTF-8, optionally after a byte-order mark (skipped). Besides what YAJL refuses,
// the reader refuses (JSONTextFilter) ill-formed UTF-8 and unpaired surrogate escapes in
// strings, the escape \u0000, and a text that ends inside a string or a comment; a "//" comment
// ends at CR or LF.

#include "HeapID.h"
#include "JSONKeyCache.h"
#include "JSONMemberOrderCache.h"
#include "JSONObject.h"
#include "Table.h"

#include <cstddef>

namespace Velmora
{
class Allocator;
class File;
class FileManager;
class JSONArena;
class JSONValue;

class JSONParser
{
public:
    // Object keys of this many bytes or more cancel the load.
    static const int KEY_SIZE = 256;
    // Containers nested deeper than this cancel the load.
    static const int DEPTH_MAX = 512;
    static const int PIECE_SIZE = 1024;
    static const size_t YAJL_BLOCK_HEADER = 16;

    JSONParser();

    // Whether a load warns of a text that does not read (YAJL's message and the reader's own):
    // on by default. Off, the caller says what it does with such a file. A missing file warns
    // either way.
    void FaultWarningSet(bool warn) { faultWarning = warn; }

    // The tree of filename + ".json" (owned by the caller: Deinit, then delete), or null when the
    // file is missing (with a warning), cannot be opened, or does not parse (with YAJL's message).
    JSONValue* Load(const char* filename, FileManager* fileManager, HeapID valueHeap, HeapID workHeap);
    // The same for the document found behind the first graphics path that has it; foundPath
    // (optional) receives the full path found.
    JSONValue* GraphicsPathLoad(const char* filename, FileManager* fileManager, HeapID valueHeap,
                                HeapID workHeap, char* foundPath, unsigned long foundPathSize);
    // Parses an open file from its position to its end; name is noted as the document's file
    // (JSONArena::NameGet). Null on failure.
    JSONValue* Load(File* file, HeapID valueHeap, HeapID workHeap, const char* name);

    // Whether the manager has filename + ".json".
    static bool ExistsCheck(const char* filename, FileManager* fileManager);
    // Whether filename + ".json" is behind a graphics path; foundPath (optional) receives it.
    // The words GraphicsPathLoad warns with, without a line end, of a document it does not find
    // (filename without ".json"): JSONParser::GraphicsPathLoad -- unable to find file: "Vorn/Level1.json"
    static void GraphicsPathMissingWordsGet(const char* filename, char* buffer, size_t size);
    static bool GraphicsPathExistsCheck(const char* filename, FileManager* fileManager, char* foundPath,
                                        unsigned long foundPathSize);

    // YAJL's memory functions; the context is the load's work allocator (the work heap, with
    // large blocks kept from one load to the next: YAJL's copy of a long token among them). Each
    // block keeps its size in the YAJL_BLOCK_HEADER bytes before it.
    static void* YAJLMalloc(void* context, size_t size);
    static void* YAJLRealloc(void* context, void* block, size_t size);
    static void YAJLFree(void* context, void* block);

    // YAJL's callbacks (the context is the parser); each returns 1 to go on, 0 to cancel.
    static int YAJLNull(void* context);
    static int YAJLBoolean(void* context, int value);
    // Every number's text (YAJL then calls no integer or double callback): an integer without
    // fraction or exponent is kept whole (the nearest double from 2^53 on: a number outside int's
    // range is never read as another), any other is a double. An integer whose magnitude is above
    // 2^63 - 1 (-2^63 too) cancels the load with "integer overflow", a double beyond the doubles'
    // range with "numeric (floating point) overflow", as YAJL's messages say.
    static int YAJLNumber(void* context, const char* text, size_t length);
    static int YAJLString(void* context, const unsigned char* text, size_t length);
    static int YAJLMapStart(void* context);
    static int YAJLMapKey(void* context, const unsigned char* key, size_t length);
    static int YAJLMapEnd(void* context);
    static int YAJLArrayStart(void* context);
    static int YAJLArrayEnd(void* context);

private:
    // The value of type (its payload zero) that a new event fills: the root, or a new child of
    // the innermost container (under the last key when that is an object) in the open arena,
    // added to the work list. The child is set up inline the way JSONValue::ChildCreate sets one
    // up (the two change together).
    JSONValue* ValueAdd(int type);
    // The root of type with its new arena.
    JSONValue* RootMake(int type);
    // Adds an empty object or array and makes it the innermost open container; false (after a
    // warning) when that would nest too deep.
    bool ContainerStart(bool object);
    // Hands the innermost container its children from the work list and closes it.
    void ContainerEnd();
    // The work lists and the key and order caches, empty with storage from allocator; released
    // again.
    void WorkListsInit(Allocator* allocator);
    void WorkListsDeinit();

    HeapID valueHeap;
    HeapID workHeap;
    // The last key read, copied into the document's arena (one copy for equal keys).
    const char* key;
    JSONKeyCache keys;
    // An open container: its value, its kind and where its children start in the work list.
    struct OpenContainer
    {
        JSONValue* value;
        int start;
        bool object;
    };
    // The open containers, innermost last, and their children in document order.
    Table<OpenContainer> containers;
    Table<JSONObject::Member> pending;
    // The key orders of completed objects.
    JSONMemberOrderCache orders;
    JSONValue* root;
    // The root's arena, open while the document is read.
    JSONArena* arena;
    bool faultWarning;

    // A warning of the text's fault, unless FaultWarningSet turned them off.
    void FaultWarn(const char* format, ...) __attribute__((format(printf, 2, 3)));
};
} // namespace Velmora
