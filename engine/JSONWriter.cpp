/*
 * Turns a JSONValue tree into text and puts it on disk so that a reader meets either the old
 * document or the complete new one. The Save that takes a filename opens a temporary file, hands
 * it to the Save that takes an open File, then closes and renames it. The latter creates a YAJL
 * generator for the length of the call, and ValueWrite walks the tree recursively, feeding it one
 * step at a time. Output comes back through YAJLFileWrite, which can only report trouble through
 * the shared failed flag, so StatusCheck looks at that flag as well as at YAJL's status after each
 * step.
 */
#include "JSONWriter.h"

#include "Debug.h"
#include "File.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "Memory.h"
#include "UTF8.h"

#include <yajl/yajl_gen.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Velmora
{
namespace
{
const size_t SAVE_PATH_SIZE = 261;
const size_t NUMBER_BUFFER_SIZE = 64;
// YAJL's own indent: four spaces.
const char* const INDENT_DEFAULT = "    ";

// The shortest text that reads back to the same number. Whole numbers outside the 32-bit range
// get a fraction: our reader keeps any integer whole, and a reader that keeps only an integer's
// low 32 bits reads the number too. Negative zero is written as -0.0, since an integer 0 has no
// sign. Returns the length.
size_t NumberFormat(double value, char* buffer)
{
    // Zero compares equal to negative zero, so only the sign bit tells them apart.
    if (value == 0.0 && std::signbit(value))
    {
        memcpy(buffer, "-0.0", 4);
        return 4;
    }
    // The value must be finite, which ValueWrite checks first. The 3 bytes held back leave room
    // for the ".0" added below. No terminating zero is written; the caller has to use the returned
    // length.
    std::to_chars_result result = std::to_chars(buffer, buffer + NUMBER_BUFFER_SIZE - 3, value);
    size_t length = static_cast<size_t>(result.ptr - buffer);
    // to_chars picks the shorter of plain and exponent form. 4294967295 comes out as plain digits
    // and becomes "4294967295.0", while 3000000000 comes out as "3e+09", which already reads as a
    // non-integer and stays as it is. 2147483647 is still in range and gets no fraction.
    bool integerForm = !memchr(buffer, '.', length) && !memchr(buffer, 'e', length);
    if (integerForm && (value < INT32_MIN || value > INT32_MAX))
    {
        buffer[length++] = '.';
        buffer[length++] = '0';
    }
    return length;
}
} // namespace

JSONWriter::JSONWriter()
    : heap(HEAP_TEMP), outputFile(nullptr), path(nullptr), failed(false), generator(nullptr)
{
}

bool JSONWriter::Save(const char* filename, FileManager* fileManager, JSONValue* root, const char* indent,
                      HeapID heap)
{
    QUIB_ASSERT(filename);
    QUIB_ASSERT(fileManager);
    QUIB_ASSERT(root);
    char finalPath[SAVE_PATH_SIZE];
    char temporaryPath[SAVE_PATH_SIZE];
    // Both paths are built before anything is opened, so a name that cannot be formatted leaves
    // the disk untouched.
    if (!UTF8Snprintf(finalPath, sizeof(finalPath), "%s.json", filename) ||
        !UTF8Snprintf(temporaryPath, sizeof(temporaryPath), "%s.json.tmp", filename))
    {
        return false;
    }
    File* file = fileManager->Open(temporaryPath, FileManager::OPEN_WRITE, heap);
    if (!file)
    {
        return false;
    }
    // The final path is passed although the temporary file is being written, so that warnings name
    // the document the caller asked for.
    bool written = Save(file, root, indent, heap, finalPath);
    // Buffered data reach the disk at the latest when the file is closed, so closing can fail too.
    bool closed = fileManager->Close(file);
    // A failed write has already warned, so a close failure is reported only when it is the first
    // problem.
    if (written && !closed)
    {
        WarningPrintf("JSONWriter::Save -- Failed to close file: %s\n", finalPath);
    }
    if (!written || !closed)
    {
        fileManager->FileRemove(temporaryPath);
        return false;
    }
    // This is the step that replaces the old document, so it may run only once the whole text is
    // written and the file closed. The destination is the first argument.
    if (!fileManager->FileRename(finalPath, temporaryPath))
    {
        WarningPrintf("JSONWriter::Save -- Failed to replace file: %s\n", finalPath);
        fileManager->FileRemove(temporaryPath);
        return false;
    }
    return true;
}

bool JSONWriter::Save(File* file, JSONValue* root, const char* indent, HeapID heap, const char* path)
{
    QUIB_ASSERT(file);
    QUIB_ASSERT(root);
    this->heap = heap;
    outputFile = file;
    this->path = path;
    failed = false;
    // The context is the address of the heap member, which must therefore be set before the
    // generator is allocated and stay unchanged until yajl_gen_free has returned its memory.
    yajl_alloc_funcs allocFunctions = {&YAJLMalloc, &YAJLRealloc, &YAJLFree, &this->heap};
    generator = yajl_gen_alloc(&allocFunctions);
    QUIB_ASSERT(generator);
    // The callback has to be in place before the first value is generated; without it YAJL
    // collects the text in a buffer of its own.
    yajl_gen_config(generator, yajl_gen_print_callback, &YAJLFileWrite, this);
    if (indent && indent[0])
    {
        // YAJL accepts only white space as indent; anything else keeps its default indent.
        if (!yajl_gen_config(generator, yajl_gen_indent_string, indent))
        {
            // A refused indent leaves the generator without one: give it its default back.
            yajl_gen_config(generator, yajl_gen_indent_string, INDENT_DEFAULT);
            WarningPrintf("JSONWriter::Save -- indent \"%s\" is not white space, the default indent is used "
                          "for \"%s\"\n",
                          indent, path ? path : "");
        }
        yajl_gen_config(generator, yajl_gen_beautify, 1);
    }
    // ValueWrite checks the failed flag after its last generator call too, so a short write of the
    // closing bracket still makes the result false.
    bool result = ValueWrite(root);
    yajl_gen_free(generator);
    // The generator, file and path belong to this one call. Clearing them keeps the writer from
    // holding stale pointers, and it can be used for another Save.
    generator = nullptr;
    outputFile = nullptr;
    this->path = nullptr;
    return result;
}

// YAJL's print function returns nothing, so a short write cannot stop the generator directly. The
// flag set here makes the next StatusCheck return false, which ends the walk.
void JSONWriter::YAJLFileWrite(void* context, const char* data, size_t length)
{
    QUIB_ASSERT(context);
    JSONWriter* writer = static_cast<JSONWriter*>(context);
    QUIB_ASSERT(writer->outputFile);
    if (writer->outputFile->Write(data, length) < length)
    {
        if (writer->path)
        {
            WarningPrintf("JSONWriter::YAJLFileWrite -- Failed to write %d bytes to file: %s.\n",
                          static_cast<int>(length), writer->path);
        }
        else
        {
            WarningPrintf("JSONWriter::YAJLFileWrite -- Failed to write %d bytes to file.\n",
                          static_cast<int>(length));
        }
        writer->failed = true;
    }
}

void* JSONWriter::YAJLMalloc(void* context, size_t size)
{
    return _QuibMallocEx(size, *static_cast<HeapID*>(context), 8);
}

void* JSONWriter::YAJLRealloc(void* context, void* block, size_t size)
{
    return _QuibReallocEx(block, size, *static_cast<HeapID*>(context), 8);
}

void JSONWriter::YAJLFree(void*, void* block)
{
    QuibFree(block);
}

bool JSONWriter::StatusCheck(int status)
{
    // YAJLFileWrite has already warned about this failure, so no second message is printed.
    if (failed)
    {
        return false;
    }
    if (status != yajl_gen_status_ok)
    {
        if (path)
        {
            WarningPrintf("JSONWriter::ValueWrite -- YAJL status (%d) while writing to file: %s\n", status,
                          path);
        }
        else
        {
            WarningPrintf("JSONWriter::ValueWrite -- YAJL status (%d)\n", status);
        }
        return false;
    }
    return true;
}

// Writes one value with everything below it and returns false at the first failed step. Callers
// pass that false straight up without another StatusCheck, so a generator error warns once and not
// once per nesting level.
bool JSONWriter::ValueWrite(JSONValue* jsonValue)
{
    QUIB_ASSERT(jsonValue);
    yajl_gen_status status = yajl_gen_status_ok;
    switch (jsonValue->_valueType)
    {
        case JSONValue::TYPE_NULL:
            status = yajl_gen_null(generator);
            break;
        case JSONValue::TYPE_BOOLEAN:
            status = yajl_gen_bool(generator, jsonValue->booleanValue ? 1 : 0);
            break;
        case JSONValue::TYPE_NUMBER:
            if (std::isfinite(jsonValue->NumberRawGet()))
            {
                char text[NUMBER_BUFFER_SIZE];
                size_t length = NumberFormat(jsonValue->NumberRawGet(), text);
                // yajl_gen_number copies the text as it stands, which keeps the form NumberFormat
                // chose.
                status = yajl_gen_number(generator, text, length);
            }
            else
            {
                // JSON has no form for NaN and infinities.
                status = yajl_gen_invalid_number;
            }
            break;
        case JSONValue::TYPE_STRING:
            if (jsonValue->stringValue)
            {
                const char* text = jsonValue->stringValue;
                status =
                    yajl_gen_string(generator, reinterpret_cast<const unsigned char*>(text), strlen(text));
            }
            else
            {
                // A string value without text has nothing to write but null.
                status = yajl_gen_null(generator);
            }
            break;
        case JSONValue::TYPE_OBJECT:
            if (!StatusCheck(yajl_gen_map_open(generator)))
            {
                return false;
            }
            // An object without a member table still gets its opening and closing brace, and so is
            // written as an empty object.
            if (jsonValue->objectValue)
            {
                for (JSONValue::ObjectIterator iterator = jsonValue->objectValue->Begin();
                     iterator.WithinCheck(); iterator.Next())
                {
                    const char* key = iterator.Key();
                    QUIB_ASSERT(key);
                    // Inside a map YAJL expects key and value in turn and takes only strings as
                    // keys, so each key must be followed by exactly one value.
                    if (!StatusCheck(yajl_gen_string(generator, reinterpret_cast<const unsigned char*>(key),
                                                     strlen(key))))
                    {
                        return false;
                    }
                    JSONValue* value = iterator.Value();
                    QUIB_ASSERT(value);
                    if (!ValueWrite(value))
                    {
                        return false;
                    }
                }
            }
            status = yajl_gen_map_close(generator);
            break;
        case JSONValue::TYPE_ARRAY:
            if (!StatusCheck(yajl_gen_array_open(generator)))
            {
                return false;
            }
            for (int i = 0; i < jsonValue->SizeGet(); ++i)
            {
                if (!ValueWrite((*jsonValue->arrayValue)[i]))
                {
                    return false;
                }
            }
            status = yajl_gen_array_close(generator);
            break;
        default:
            QUIB_ASSERT(false);
    }
    return StatusCheck(status);
}
} // namespace Velmora
