#pragma once
// The iterative loader: works through resource lists (JSON arrays of {"Type", "Filename"}) one
// small step at a time and starts no new step once its budget of milliseconds has been spent in
// a call, so a loading screen keeps drawing. Each type is handled by the delegate registered
// under its name; "Sound", "Font", "SpriteResourceFile", "GUILayer" and "TextureResourceFile"
// are built in. It reports its progress, cancels (undoes what it loaded, newest first) and
// unloads whole lists again. Bad items are skipped with a warning. Main thread only.

#include "HeapID.h"
#include "LoaderIterativeDelegateFont.h"
#include "LoaderIterativeDelegateGUILayer.h"
#include "LoaderIterativeDelegateSound.h"
#include "LoaderIterativeDelegateSpriteResourceFile.h"
#include "LoaderIterativeDelegateTextureResourceFile.h"
#include "Map.h"
#include "Table.h"

namespace Velmora
{
class ClockCommon;
class JSONValue;

class LoaderIterative
{
public:
    typedef bool (*NameComparator)(const char* const&, const char* const&);

    static const unsigned BUDGET_MS = 16;

    LoaderIterative() {}
    LoaderIterative(const LoaderIterative&) = delete;
    LoaderIterative& operator=(const LoaderIterative&) = delete;

    // Asserts that it is not initialised. Registers the built-in delegates; the clock is
    // Clock::instance.
    void Init(HeapID newHeap);
    // Asserts initialisation. Forgets the lists and the delegates; what was loaded stays loaded.
    void Deinit();
    bool InitializedCheck() const { return initialized; }

    // Asserts a type name not registered yet; the key is a copy on the loader's heap.
    void DelegateRegister(const char* typeName, LoaderIterativeDelegate* delegate);
    // The delegate of the type, or null.
    LoaderIterativeDelegate* DelegateGet(const char* typeName);
    // Asserts initialisation. Null is ignored; a value that is not an array is refused with a
    // warning. The list (not owned) is worked before those added earlier.
    void ListAdd(JSONValue* list);

    // Steps until everything is loaded or the budget is spent; at least one step per call.
    void Update();
    // True when not initialised or every list is done.
    bool FinishedCheck() const;
    // 0 to 100; 100 when not initialised, finished or without items.
    float ProgressGet();
    // Asserts initialisation. Undoes the active item's partial load, then unloads every item
    // before it, newest first, across lists.
    void Cancel();
    // Asserts initialisation. Unloads every item of every list, loaded or not.
    void Unload();

    bool initialized = false;
    HeapID heap = HEAP_DEFAULT;
    unsigned budgetMs = BUDGET_MS;
    int itemIndex = 0;
    int listIndex = 0;
    LoaderIterativeDelegate* activeDelegate = nullptr;
    Table<JSONValue*> lists;
    Map<const char*, LoaderIterativeDelegate*, NameComparator> delegates;
    LoaderIterativeDelegateSound delegateSound;
    LoaderIterativeDelegateFont delegateFont;
    LoaderIterativeDelegateSpriteResourceFile delegateSpriteResourceFile;
    LoaderIterativeDelegateGUILayer delegateGUILayer;
    LoaderIterativeDelegateTextureResourceFile delegateTextureResourceFile;
    // The clock whose tick count measures the budget (Clock::instance after Init).
    ClockCommon* clock = nullptr;

private:
    // One step of Update; false when there is nothing left to do.
    bool Step();
    // Starts the delegate of the item at the current position, or skips the item.
    void ItemStart(JSONValue* item);
    // The delegate for an item that is an object with a string "Type" whose delegate exists.
    LoaderIterativeDelegate* ItemDelegateGet(JSONValue* item);
    void ActiveDelegateEnd();
    // Gives the item to its delegate's Unload; nothing for an item without one.
    void ItemUnload(JSONValue* item);
    static int ListSizeGet(JSONValue* list);
};
} // namespace Velmora
