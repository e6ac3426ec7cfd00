#pragma once
// One kind of resource for the iterative loader: it loads one list item in small steps, reports
// its progress, undoes a partial load (Cancel) and releases a loaded item (Unload). Main thread
// only.

namespace Velmora
{
class JSONValue;

class LoaderIterativeDelegate
{
public:
    LoaderIterativeDelegate() {}
    virtual ~LoaderIterativeDelegate() {}
    LoaderIterativeDelegate(const LoaderIterativeDelegate&) = delete;
    LoaderIterativeDelegate& operator=(const LoaderIterativeDelegate&) = delete;

    // Starts on an item (an object with "Type" and "Filename"); not owned.
    virtual void Init(JSONValue* newItem) { item = newItem; }
    // Forgets the item; what was loaded stays loaded.
    virtual void Deinit() { item = nullptr; }
    // One step of the load.
    virtual void Update() {}
    virtual bool FinishedCheck() = 0;
    // 0 to 100: 100 when finished, 0 before.
    virtual float ProgressGet() { return FinishedCheck() ? 100.0f : 0.0f; }
    // Undoes what this item's steps loaded so far.
    virtual void Cancel() = 0;
    // Releases what a complete load of the item took; nothing for what the managers do not hold.
    virtual void Unload(JSONValue* unloadItem) = 0;

    // The item's "Filename" when it is a string, else null; null for a null item.
    static const char* FilenameTextGet(JSONValue* fromItem);

    JSONValue* item = nullptr;
};
} // namespace Velmora
