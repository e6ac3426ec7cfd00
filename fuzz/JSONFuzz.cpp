// JSON documents through the engine's reader; what it accepts has its ownership checked, is cloned
// and written back. A NUL byte ends the text (the reader refuses one in a document); the bytes
// after it edit: values move between two loaded copies of the document and a built copy with the
// four calls that hand a value over (a value with an owner is refused with a warning), and the
// ownership of all the trees is walked in one walk after each edit (no value in two of them).
#include "File.h"
#include "FileRAM.h"
#include "FuzzSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "JSONWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Velmora;

namespace
{
// Edits made at most, each of EDIT_SIZE bytes; no edit once the trees hold this many values.
const size_t EDIT_MAX = 48;
const size_t EDIT_SIZE = 4;
const size_t VALUE_MAX = 20000;
const char* const KEYS[] = {"a", "b", "k", "x"};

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

// Trees whose values are held where their flags do not say, or that share a value, stop the run.
void OwnershipCheck(const std::vector<JSONValue*>& trees, const char* what)
{
    const std::vector<const JSONValue*> roots(trees.begin(), trees.end());
    const char* fault = nullptr;
    if (!JSONValue::OwnershipCheck(roots.data(), static_cast<int>(roots.size()), &fault))
    {
        fprintf(stderr, "%s: %s\n", what, fault);
        abort();
    }
}

void Release(JSONValue* value)
{
    value->Deinit();
    delete value;
}

// A value of a tree and the tree's place in the list.
struct Place
{
    JSONValue* value;
    size_t tree;
};

// Every value of the trees, each tree in document order.
void ValuesList(const std::vector<JSONValue*>& trees, std::vector<Place>* places)
{
    places->clear();
    for (size_t tree = 0; tree < trees.size(); ++tree)
    {
        std::vector<JSONValue*> stack = {trees[tree]};
        while (!stack.empty())
        {
            JSONValue* value = stack.back();
            stack.pop_back();
            places->push_back({value, tree});
            std::vector<JSONValue*> children;
            if (value->ObjectCheck() && value->SizeGet() > 0)
            {
                for (JSONValue::ObjectIterator member = value->ObjectBegin(); member.WithinCheck();
                     member.Next())
                {
                    children.push_back(member.Value());
                }
            }
            for (int i = 0; value->ArrayCheck() && i < value->SizeGet(); ++i)
            {
                children.push_back(value->Get(i));
            }
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
    }
}

// One edit: bytes[0] the call, bytes[1] the value handed over (a fresh copy of it when its high
// bit is set), bytes[2] the receiving value, bytes[3] the key or index.
void Edit(std::vector<JSONValue*>& trees, const uint8_t* bytes)
{
    std::vector<Place> places;
    ValuesList(trees, &places);
    if (places.empty() || places.size() > VALUE_MAX)
    {
        return;
    }
    const Place source = places[(bytes[1] & 0x7F) % places.size()];
    const Place target = places[bytes[2] % places.size()];
    const bool fresh = (bytes[1] & 0x80) != 0;
    JSONValue* value = fresh ? source.value->Clone(HEAP_DEFAULT) : source.value;
    const bool root = !fresh && value == trees[source.tree];
    const int call = bytes[0] % 4;
    switch (call)
    {
        case 0:
            target.value->Set(KEYS[bytes[3] % 4], value);
            break;
        case 1:
            target.value->Set(static_cast<int>(bytes[3] % 4), value);
            break;
        case 2:
            target.value->Add(value);
            break;
        default:
            target.value->Merge(value);
            break;
    }
    // Where the value went: Merge releases what it takes (and refuses a root given into its own
    // tree); the setters leave a value they did not take free-standing.
    const bool taken = call == 3 ? !root || target.tree != source.tree : !value->FreeStandingCheck();
    if (fresh && !taken)
    {
        Release(value);
    }
    if (root && taken)
    {
        trees.erase(trees.begin() + static_cast<long>(source.tree));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    // Refused hand-overs are part of the run: each warns and changes nothing.
    JSONValue::refusalFatal = false;
    const uint8_t* end = static_cast<const uint8_t*>(memchr(data, 0, size));
    const size_t textSize = end ? static_cast<size_t>(end - data) : size;
    auto load = [&]()
    {
        FileRAM file;
        file.Init(data, textSize);
        return JSONParser().Load(&file, HEAP_DEFAULT, HEAP_TEMP, "fuzz");
    };
    JSONValue* root = load();
    if (!root)
    {
        return 0;
    }
    OwnershipCheck({root}, "loaded document");
    JSONValue* copy = root->Clone(HEAP_DEFAULT);
    OwnershipCheck({root, copy}, "document and copy");
    DiscardingFile output;
    JSONWriter writer;
    writer.Save(&output, copy, "   ", HEAP_TEMP, "fuzz");
    std::vector<JSONValue*> trees = {root, copy};
    if (JSONValue* second = load())
    {
        trees.insert(trees.begin() + 1, second);
    }
    const size_t edits = end ? std::min(EDIT_MAX, (size - textSize - 1) / EDIT_SIZE) : 0;
    for (size_t i = 0; i < edits && !trees.empty(); ++i)
    {
        Edit(trees, end + 1 + i * EDIT_SIZE);
        OwnershipCheck(trees, "edited trees");
    }
    for (JSONValue* tree : trees)
    {
        writer.Save(&output, tree, nullptr, HEAP_TEMP, "fuzz");
        Release(tree);
    }
    return 0;
}
