/*
 * Drives a queue of resource lists through one delegate at a time. The position is the pair
 * listIndex and itemIndex; Step either advances the active delegate, starts the next item or moves
 * to the next list, and Update repeats it within the time budget. An item counts as done once its
 * delegate has finished or it was skipped, and ProgressGet and Cancel both rely on that. Init must
 * come before the other work, and the lists must outlive the loader's use of them, since Cancel
 * and Unload read their items again.
 */
#include "LoaderIterative.h"

#include "Debug.h"
#include "JSONValue.h"
#include "Platform/Clock.h"
#include "UTF8.h"

namespace Velmora
{
void LoaderIterative::Init(HeapID newHeap)
{
    QUIB_ASSERT(!initialized);
    heap = newHeap;
    initialized = true;
    budgetMs = BUDGET_MS;
    itemIndex = 0;
    listIndex = 0;
    activeDelegate = nullptr;
    clock = &Clock::instance;
    lists.allocator = theAllocatorHeaps[heap];
    delegates.Init(StringComparator, theAllocatorHeaps[heap]);
    DelegateRegister("Sound", &delegateSound);
    DelegateRegister("Font", &delegateFont);
    DelegateRegister("SpriteResourceFile", &delegateSpriteResourceFile);
    DelegateRegister("GUILayer", &delegateGUILayer);
    DelegateRegister("TextureResourceFile", &delegateTextureResourceFile);
}

void LoaderIterative::Deinit()
{
    QUIB_ASSERT(initialized);
    if (activeDelegate)
    {
        activeDelegate->Deinit();
        activeDelegate = nullptr;
    }
    lists.Clear();
    lists.Deinit();
    for (auto iterator = delegates.Begin(); iterator.WithinCheck(); iterator.Next())
    {
        // The keys are the copies made by DelegateRegister, so they are freed here; the delegates
        // are not owned through the map and are left alone.
        const char* key = iterator.Key();
        StringDelete(key);
    }
    delegates.Clear();
    initialized = false;
}

void LoaderIterative::DelegateRegister(const char* typeName, LoaderIterativeDelegate* delegate)
{
    QUIB_ASSERT(typeName && delegate);
    QUIB_ASSERT(!DelegateGet(typeName));
    delegates.Add(StringClone(typeName, heap), delegate);
}

LoaderIterativeDelegate* LoaderIterative::DelegateGet(const char* typeName)
{
    auto iterator = delegates.Find(typeName);
    return iterator.WithinCheck() ? iterator.Value() : nullptr;
}

void LoaderIterative::ListAdd(JSONValue* list)
{
    QUIB_ASSERT(initialized);
    if (!list)
    {
        return;
    }
    if (!list->ArrayCheck())
    {
        WarningPrintf("LoaderIterative::ListAdd -- Resource lists must be JSON arrays.\n");
        return;
    }
    lists.AddCount(&list, 1, 0);
}

int LoaderIterative::ListSizeGet(JSONValue* list)
{
    return list && list->ArrayCheck() ? list->SizeGet() : 0;
}

void LoaderIterative::Update()
{
    const uint32_t start = clock->TickCountGet();
    // The step comes before the time test, so even a spent budget allows one. A step is not
    // interrupted: with steps of 10 ms and a budget of 16, the second starts at 10 and the call
    // ends at about 20.
    while (Step() && clock->TickCountGet() - start < budgetMs)
    {
    }
}

bool LoaderIterative::Step()
{
    if (FinishedCheck())
    {
        return false;
    }
    if (activeDelegate)
    {
        activeDelegate->Update();
        if (!activeDelegate->FinishedCheck())
        {
            return true;
        }
        // A finished delegate is closed before the position moves, and the same step goes on to
        // start the next item.
        ActiveDelegateEnd();
        ++itemIndex;
    }
    JSONValue* list = lists[listIndex];
    // An empty list ends here at once, as 0 >= 0; changing lists takes a step of its own.
    if (!list->ArrayCheck() || itemIndex >= list->SizeGet())
    {
        itemIndex = 0;
        ++listIndex;
        return true;
    }
    ItemStart(list->Get(itemIndex));
    return true;
}

void LoaderIterative::ItemStart(JSONValue* item)
{
    if (!item->ObjectCheck())
    {
        WarningPrintf("LoaderIterative::Update -- Items in a resource list must be JSON objects.\n");
        // A skipped item must advance the position itself, or the next step would meet it again. A
        // started item is advanced by Step once its delegate has finished.
        ++itemIndex;
        return;
    }
    const char* type = *item->Get("Type");
    if (!type)
    {
        WarningPrintf("LoaderIterative::Update -- Resource type missing.\n");
        ++itemIndex;
        return;
    }
    LoaderIterativeDelegate* delegate = DelegateGet(type);
    if (!delegate)
    {
        WarningPrintf("LoaderIterative::Update -- No LoaderIterativeDelegate found for type: \"%s\".\n",
                      type);
        ++itemIndex;
        return;
    }
    activeDelegate = delegate;
    // One delegate object serves all items of its type, so Init has to reset what the previous
    // item left. Loading begins with the next step.
    activeDelegate->Init(item);
}

void LoaderIterative::ActiveDelegateEnd()
{
    activeDelegate->Deinit();
    activeDelegate = nullptr;
}

bool LoaderIterative::FinishedCheck() const
{
    return !initialized || listIndex >= lists.SizeGet();
}

float LoaderIterative::ProgressGet()
{
    if (FinishedCheck() || lists.SizeGet() == 0)
    {
        return 100.0f;
    }
    int done = 0;
    int total = 0;
    for (int i = 0; i < lists.SizeGet(); ++i)
    {
        int size = ListSizeGet(lists[i]);
        total += size;
        if (i < listIndex)
        {
            done += size;
        }
    }
    // Lists that are all empty give a total of 0 until they are stepped over; this avoids dividing
    // by it.
    if (total <= 0)
    {
        return 100.0f;
    }
    // With lists of 4 and 6 items, the third item of the second list active and its delegate at
    // 50, this is (4 + 2) / 10 * 100 = 60, and the delegate adds 50 / 10 = 5, giving 65.
    float progress = static_cast<float>(done + itemIndex) / static_cast<float>(total) * 100.0f;
    if (activeDelegate)
    {
        progress += activeDelegate->ProgressGet() / static_cast<float>(total);
    }
    return progress;
}

// Makes the same checks as ItemStart but without warnings, so undoing passes quietly over items
// that loading skipped.
LoaderIterativeDelegate* LoaderIterative::ItemDelegateGet(JSONValue* item)
{
    if (!item || !item->ObjectCheck())
    {
        return nullptr;
    }
    const char* type = *item->Get("Type");
    return type ? DelegateGet(type) : nullptr;
}

void LoaderIterative::Cancel()
{
    QUIB_ASSERT(initialized);
    // The active item is the newest, so it is undone first, by its delegate's Cancel because it
    // may be only partly loaded.
    if (activeDelegate)
    {
        activeDelegate->Cancel();
        ActiveDelegateEnd();
    }
    // Without lists there is no last list for the code below to index.
    if (lists.SizeGet() == 0)
    {
        return;
    }
    // From the last item that finished; at the start of a list that is the previous list's last.
    int list = listIndex;
    int item = itemIndex - 1;
    if (listIndex >= lists.SizeGet())
    {
        list = lists.SizeGet() - 1;
        item = ListSizeGet(lists[list]) - 1;
    }
    // With lists of 3 and 2 items and the position at the start of the second, item is -1, so the
    // walk drops to the first list and unloads its items 2, 1 and 0.
    while (list >= 0)
    {
        if (item >= 0 && item < ListSizeGet(lists[list]))
        {
            ItemUnload(lists[list]->Get(item));
            --item;
            continue;
        }
        --list;
        item = list >= 0 ? ListSizeGet(lists[list]) - 1 : -1;
    }
}

void LoaderIterative::ItemUnload(JSONValue* item)
{
    if (LoaderIterativeDelegate* delegate = ItemDelegateGet(item))
    {
        delegate->Unload(item);
    }
}

// Goes by the lists alone and not by the position, so a delegate's Unload must cope with an item
// that was never loaded.
void LoaderIterative::Unload()
{
    QUIB_ASSERT(initialized);
    for (int list = 0; list < lists.SizeGet(); ++list)
    {
        for (int item = 0; item < ListSizeGet(lists[list]); ++item)
        {
            ItemUnload(lists[list]->Get(item));
        }
    }
}
} // namespace Velmora
