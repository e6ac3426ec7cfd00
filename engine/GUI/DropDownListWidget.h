#pragma once
// DropDownListWidget: shows its current choice on an open button; a click on the button opens a
// scroll box of item buttons, all made from one item template. While open, a pointer that moves
// over an item, or the Up, Down, Page Up and Page Down keys (with hold repeat, one key a frame)
// while the list has the focus, highlight an item; releasing the left button on an item, or
// Return, selects the highlighted item and closes the list. A left press outside the list, or the
// list being disabled, closes it. Every selection raises "OnSelection"; a selection that changes
// the choice raises "OnSelectionChange" before it. Both go to the Lua handler table (the new and
// old item names as Lua strings or nil, then byUser), then to the native callback.
//
// Results on failure: Init stops the program (ErrorPrintf) when "ScrollBox", "OpenButton" or
// "ItemTemplate" is missing or not an object. Selecting or removing a name that is no item
// answers false and changes nothing; registering by path answers false for a path that finds no
// drop-down list. Main thread only.

#include "ContainerWidget.h"
#include "HoldTracker.h"
#include "WidgetCallbackSlot.h"

namespace Velmora
{
class DropDownListItemButtonWidget;
class DropDownListOpenButtonWidget;
class ScrollBoxWidget;

class DropDownListWidget : public ContainerWidget
{
public:
    typedef void (*SelectionCallback)(DropDownListItemButtonWidget* newItem,
                                      DropDownListItemButtonWidget* oldItem, bool byUser,
                                      DropDownListWidget* list, void* userData);

    // How an item's text is given.
    enum TextType
    {
        TEXT_TYPE_TEXT = 0,
        TEXT_TYPE_KEY = 1,
        TEXT_TYPE_EXPRESSION = 2
    };

    enum Key
    {
        KEY_UP = 0,
        KEY_DOWN,
        KEY_PAGE_UP,
        KEY_PAGE_DOWN,
        KEY_HELD_COUNT,
        // Acts at once, without a hold tracker.
        KEY_RETURN = KEY_HELD_COUNT,
        KEY_COUNT
    };
    static const int KEY_CODES[KEY_COUNT];

    DropDownListWidget() {}

    // A new, uninitialised list; both arguments are ignored.
    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ContainerWidget::Init;
    // Releases the template copy, then the container part.
    void Deinit() override;
    void Update(unsigned ms) override;
    const char* WidgetTypeNameGet() override { return "DropDownListWidget"; }
    bool CanHaveFocusDefaultCheck() override { return true; }
    bool EventScriptsUseCheck() override { return true; }

    virtual bool OpenCheck() { return open; }
    // Shows and enables the scroll box and toggles the open button exactly while open; opening
    // highlights the selection. Nothing when the state does not change.
    virtual void OpenSet(bool open);
    virtual void SelectionClear()
    {
        SelectionSet(static_cast<DropDownListItemButtonWidget*>(nullptr), false);
    }
    // False when the clip container has no item of that name.
    virtual bool SelectionSet(const char* name, bool byUser);
    virtual void SelectionSet(DropDownListItemButtonWidget* item, bool byUser);
    virtual DropDownListItemButtonWidget* SelectionGet() { return selection; }
    // The selected item's name, null without a selection.
    virtual const char* SelectionNameGet();
    virtual void HighlightedItemSet(DropDownListItemButtonWidget* item);
    virtual void HighlightedItemClear() { HighlightedItemSet(nullptr); }
    virtual void OnSelection(DropDownListItemButtonWidget* newItem, DropDownListItemButtonWidget* oldItem,
                             bool byUser);
    virtual void OnSelectionChange(DropDownListItemButtonWidget* newItem,
                                   DropDownListItemButtonWidget* oldItem, bool byUser);
    // False without scroll box or clip container.
    virtual bool ItemAddLast(const char* name, const char* text, TextType type);
    // False when the clip container has no item of that name.
    virtual bool ItemRemove(const char* name);
    virtual void ItemRemove(DropDownListItemButtonWidget* item);
    // Items a page key moves: the window over the first item's height, less one, at least 1
    // (items under one pixel high count as one pixel); 0 without items.
    virtual int PageScrollLengthGet();
    // Null without a template.
    virtual DropDownListItemButtonWidget* ItemButtonCreate(const char* name, Widget* parent, const char* text,
                                                           TextType type);
    // Stacks the items from the top of the content and sizes the content to them.
    virtual void ItemPositionsRefresh();
    // Moves the highlight by count items, stopping at the ends; nothing highlighted goes to the
    // first item.
    virtual void HighlightShift(int count);

    DropDownListItemButtonWidget* HighlightedItemGet() { return highlightedItem; }
    ScrollBoxWidget* ScrollBoxGet() { return scrollBox; }
    DropDownListOpenButtonWidget* OpenButtonGet() { return openButton; }
    ContainerWidget* ClipContainerGet();
    int ItemCountGet();

    void OnSelectionRegister(SelectionCallback callback, void* userData)
    {
        onSelection.Register(callback, userData);
    }
    void OnSelectionUnregister(SelectionCallback callback) { onSelection.Unregister(callback); }
    void OnSelectionChangeRegister(SelectionCallback callback, void* userData)
    {
        onSelectionChange.Register(callback, userData);
    }
    void OnSelectionChangeUnregister(SelectionCallback callback) { onSelectionChange.Unregister(callback); }
    static bool OnSelectionRegister(const char* path, SelectionCallback callback, void* userData);
    static bool OnSelectionChangeRegister(const char* path, SelectionCallback callback, void* userData);

protected:
    // Steps of Init.
    void ScrollBoxCreate(JSONValue* json);
    void OpenButtonCreate(JSONValue* json);
    void ItemTemplateKeep(JSONValue* json);
    // Steps of Update.
    int KeyHeldGet();
    void ReturnPress();
    void OutsidePressCheck();
    void KeyReport(int key);
    // The open button shows the item's expression, key or text, in that order of preference.
    void OpenButtonTextSet(DropDownListItemButtonWidget* item);
    // Runs the Lua handler with the item names and byUser.
    void SelectionEventScriptCall(const char* event, DropDownListItemButtonWidget* newItem,
                                  DropDownListItemButtonWidget* oldItem, bool byUser);

    bool open = false;
    DropDownListItemButtonWidget* selection = nullptr;
    DropDownListItemButtonWidget* highlightedItem = nullptr;
    ScrollBoxWidget* scrollBox = nullptr;
    DropDownListOpenButtonWidget* openButton = nullptr;
    // Owned copy of "ItemTemplate".
    JSONValue* itemTemplate = nullptr;
    WidgetCallbackSlot<SelectionCallback> onSelection;
    WidgetCallbackSlot<SelectionCallback> onSelectionChange;
    HoldTracker keyHoldTrackers[KEY_HELD_COUNT];
};
} // namespace Velmora
