// JSON documents through the engine's reader; what it accepts has its ownership checked, is cloned
// and written back.
#include "File.h"
#include "FileRAM.h"
#include "FuzzSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "JSONWriter.h"

#include <cstdio>
#include <cstdlib>

using namespace Velmora;

namespace
{
// Takes the writer's output and forgets it.
class DiscardingFile : public File
{
public:
    uint64_t Read(void*, unsigned long) override { return 0; }
    uint64_t Write(const void*, unsigned long size) override { return size; }
    uint64_t SizeGet() override { return 0; }
    int64_t Tell() override { return 0; }
    bool Seek(long long, FILE_ORIGIN) override { return false; }
    bool EndCheck() override { return true; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    // A tree whose values are held where their flags do not say stops the run.
    auto ownershipCheck = [](const JSONValue* value, const char* what)
    {
        const char* fault = nullptr;
        if (!value->OwnershipCheck(&fault))
        {
            fprintf(stderr, "%s: %s\n", what, fault);
            abort();
        }
    };
    FileRAM file;
    file.Init(data, size);
    JSONParser parser;
    JSONValue* root = parser.Load(&file, HEAP_DEFAULT, HEAP_TEMP, "fuzz");
    if (!root)
    {
        return 0;
    }
    ownershipCheck(root, "loaded document");
    JSONValue* copy = root->Clone(HEAP_DEFAULT);
    ownershipCheck(copy, "copy");
    DiscardingFile output;
    JSONWriter writer;
    writer.Save(&output, copy, "   ", HEAP_TEMP, "fuzz");
    for (JSONValue* value : {root, copy})
    {
        value->Deinit();
        delete value;
    }
    return 0;
}
