/*
 * Builds a list from a scroll box, an open button and a kept item template, then drives it from
 * Update. Items are children of the scroll box's clip container, and the highlight and the
 * selection are two separate pointers to them, so ItemRemove clears both before an item goes. Keys
 * pass through KeyHeldGet and the hold trackers to HighlightShift, while Return and outside
 * presses end in OpenSet. SelectionSet stores a new choice, updates the button and raises the
 * events, each to Lua first and then to the native callback.
 */
#include "DropDownListWidget.h"

#include "DropDownListItemButtonWidget.h"
#include "DropDownListOpenButtonWidget.h"
#include "GUIManager.h"
#include "JSONValue.h"
#include "KeyboardManager.h"
#include "MouseCommon.h"
#include "ScriptManager.h"
#include "ScrollBoxClipContainerWidget.h"
#include "ScrollBoxWidget.h"
#include "WidgetCallbackRegister.h"

namespace Velmora
{
// Up arrow, Down arrow, Page Up, Page Down, Return.
const int DropDownListWidget::KEY_CODES[KEY_COUNT] = {126, 125, 116, 121, 36};

Widget* DropDownListWidget::Create(const char*, HeapID)
{
    return new DropDownListWidget;
}

void DropDownListWidget::Init(const char* newName, Widget* newParent, JSONValue* json)
{
    open = false;
    selection = nullptr;
    highlightedItem = nullptr;
    scrollBox = nullptr;
    openButton = nullptr;
    itemTemplate = nullptr;
    onSelection.Clear();
    onSelectionChange.Clear();
    ContainerWidget::Init(newName, newParent, json);
    // Room for the scroll box and the open button, which the next two steps add.
    ChildrenReserve(ChildCountGet() + 2);
    ScrollBoxCreate(json);
    OpenButtonCreate(json);
    ItemTemplateKeep(json);
    KeyHoldTrackersStart(keyHoldTrackers, KEY_HELD_COUNT);
    // Applies the closed state to the scroll box and the button.
    open = true;
    // open was set to true just above because OpenSet returns at once when the state does not
    // change; without that the children would keep the state their layout gave them.
    OpenSet(false);
}

void DropDownListWidget::ScrollBoxCreate(JSONValue* json)
{
    JSONValue* layout = json->Get("ScrollBox");
    if (!layout->ObjectCheck())
    {
        MemberMissingError("ScrollBox");
    }
    scrollBox = new ScrollBoxWidget;
    scrollBox->Init("ScrollBox", this, layout);
    ChildAddLast(scrollBox);
}

void DropDownListWidget::OpenButtonCreate(JSONValue* json)
{
    JSONValue* layout = json->Get("OpenButton");
    if (!layout->ObjectCheck())
    {
        MemberMissingError("OpenButton");
    }
    openButton = new DropDownListOpenButtonWidget;
    openButton->Init("OpenButton", this, layout);
    // Nothing is selected yet, so any text from the layout is replaced until SelectionSet fills
    // it.
    openButton->TextSet("");
    ChildAddLast(openButton);
}

void DropDownListWidget::ItemTemplateKeep(JSONValue* json)
{
    JSONValue* layout = json->Get("ItemTemplate");
    if (!layout->ObjectCheck())
    {
        MemberMissingError("ItemTemplate");
    }
    // Items are made after Init has returned, so the list keeps a copy of its own and does not
    // depend on the caller's JSON.
    itemTemplate = layout->Clone(HEAP_DEFAULT);
}

// The template is no child, so it is released here. The scroll box and the button were added as
// children, so only the pointers to them are dropped; ClipContainerGet then answers null while the
// base part is taken down.
void DropDownListWidget::Deinit()
{
    if (itemTemplate)
    {
        itemTemplate->Deinit();
        delete itemTemplate;
        itemTemplate = nullptr;
    }
    selection = nullptr;
    highlightedItem = nullptr;
    scrollBox = nullptr;
    openButton = nullptr;
    ContainerWidget::Deinit();
}

ContainerWidget* DropDownListWidget::ClipContainerGet()
{
    return scrollBox ? scrollBox->ClipContainerGet() : nullptr;
}

int DropDownListWidget::ItemCountGet()
{
    ContainerWidget* clip = ClipContainerGet();
    return clip ? clip->ChildCountGet() : 0;
}

void DropDownListWidget::OpenSet(bool newOpen)
{
    if (open == newOpen)
    {
        return;
    }
    // Stored before the children are told, so a nested call for the same state stops at the check
    // above.
    open = newOpen;
    if (scrollBox)
    {
        scrollBox->VisibleSet(open);
        scrollBox->EnabledSet(open);
    }
    if (openButton)
    {
        // Brings the button in step when the change did not come from its own click, as with
        // Return or an outside press.
        openButton->ToggledOnSet(open);
    }
    // Reopening moves the highlight back to the choice, wherever the keys or the pointer left it.
    // Without a selection the last highlight stays.
    if (open && selection)
    {
        HighlightedItemSet(selection);
    }
}

bool DropDownListWidget::SelectionSet(const char* itemName, bool byUser)
{
    ContainerWidget* clip = ClipContainerGet();
    DropDownListItemButtonWidget* item =
        clip && itemName ? dynamic_cast<DropDownListItemButtonWidget*>(clip->ChildGet(itemName)) : nullptr;
    // A child that is no item button counts as not found, and no event is raised.
    if (!item)
    {
        return false;
    }
    SelectionSet(item, byUser);
    return true;
}

// With A selected, choosing B raises OnSelectionChange(B, A) and then OnSelection(B, A); choosing
// B again raises only OnSelection(B, B). The new selection and the button text are in place before
// either event, so handlers see the finished state. A null item clears the choice.
void DropDownListWidget::SelectionSet(DropDownListItemButtonWidget* item, bool byUser)
{
    DropDownListItemButtonWidget* old = selection;
    if (item != old)
    {
        selection = item;
        OpenButtonTextSet(item);
        OnSelectionChange(item, old, byUser);
    }
    // Reports the item of this call, even if an OnSelectionChange handler has selected another one
    // meanwhile.
    OnSelection(item, old, byUser);
}

void DropDownListWidget::OpenButtonTextSet(DropDownListItemButtonWidget* item)
{
    if (!openButton)
    {
        return;
    }
    if (item && item->TextExpressionGet())
    {
        openButton->TextExpressionSet(item->TextExpressionGet());
    }
    else if (item && item->TextKeyGet())
    {
        openButton->TextKeySet(item->TextKeyGet());
    }
    else
    {
        // A null item, or one without text, leaves the button empty.
        openButton->TextSet(item && item->TextGet() ? item->TextGet() : "");
    }
}

const char* DropDownListWidget::SelectionNameGet()
{
    return selection ? selection->NameGet() : nullptr;
}

void DropDownListWidget::HighlightedItemSet(DropDownListItemButtonWidget* item)
{
    if (item == highlightedItem)
    {
        return;
    }
    // The old item goes off before the new one goes on, so moving the highlight leaves one item
    // lit.
    if (highlightedItem)
    {
        highlightedItem->ToggledOnSet(false);
    }
    if (item)
    {
        item->ToggledOnSet(true);
        if (scrollBox)
        {
            scrollBox->ContentShow(item);
        }
    }
    highlightedItem = item;
}

void DropDownListWidget::HighlightShift(int count)
{
    ContainerWidget* clip = ClipContainerGet();
    const int items = ItemCountGet();
    if (!clip || items == 0)
    {
        return;
    }
    int target = 0;
    if (highlightedItem)
    {
        const int index = clip->ChildIndexGet(highlightedItem) + count;
        // Clamps to the ends: among 5 items, index 3 moved by 4 gives 7 and becomes 4, and index 1
        // moved by -4 gives -3 and becomes 0.
        target = index < 0 ? 0 : (index > items - 1 ? items - 1 : index);
    }
    HighlightedItemSet(dynamic_cast<DropDownListItemButtonWidget*>(clip->ChildGet(target)));
}

void DropDownListWidget::SelectionEventScriptCall(const char* event, DropDownListItemButtonWidget* newItem,
                                                  DropDownListItemButtonWidget* oldItem, bool byUser)
{
    // Both strings are allocated for this call and belong to this method, which frees them once
    // the handler has run.
    char* newName = ScriptManager::StringOrNil(newItem ? newItem->NameGet() : nullptr, HEAP_TEMP);
    char* oldName = ScriptManager::StringOrNil(oldItem ? oldItem->NameGet() : nullptr, HEAP_TEMP);
    EventScriptCallF(event, "%s,%s,%s", newName, oldName, ScriptManager::BoolToString(byUser));
    delete[] newName;
    delete[] oldName;
}

void DropDownListWidget::OnSelection(DropDownListItemButtonWidget* newItem,
                                     DropDownListItemButtonWidget* oldItem, bool byUser)
{
    SelectionEventScriptCall("OnSelection", newItem, oldItem, byUser);
    // The list passes itself along, so one callback can serve several lists; the slot supplies the
    // user data given at registration.
    onSelection.Call(newItem, oldItem, byUser, this);
}

void DropDownListWidget::OnSelectionChange(DropDownListItemButtonWidget* newItem,
                                           DropDownListItemButtonWidget* oldItem, bool byUser)
{
    SelectionEventScriptCall("OnSelectionChange", newItem, oldItem, byUser);
    onSelectionChange.Call(newItem, oldItem, byUser, this);
}

// Returns an item whose parent is set but which is not yet among the parent's children;
// ItemAddLast does that. A type outside the enum is treated as plain text.
DropDownListItemButtonWidget* DropDownListWidget::ItemButtonCreate(const char* itemName, Widget* itemParent,
                                                                   const char* text, TextType type)
{
    if (!itemTemplate)
    {
        return nullptr;
    }
    DropDownListItemButtonWidget* item = new DropDownListItemButtonWidget;
    item->Init(itemName, itemParent, itemTemplate, this);
    switch (type)
    {
        case TEXT_TYPE_EXPRESSION:
            item->TextExpressionSet(text);
            break;
        case TEXT_TYPE_KEY:
            item->TextKeySet(text);
            break;
        default:
            item->TextSet(text);
            break;
    }
    return item;
}

bool DropDownListWidget::ItemAddLast(const char* itemName, const char* text, TextType type)
{
    ContainerWidget* clip = ClipContainerGet();
    if (!clip)
    {
        return false;
    }
    DropDownListItemButtonWidget* item = ItemButtonCreate(itemName, clip, text, type);
    if (!item)
    {
        return false;
    }
    clip->ChildAddLast(item);
    ItemPositionsRefresh();
    return true;
}

bool DropDownListWidget::ItemRemove(const char* itemName)
{
    ContainerWidget* clip = ClipContainerGet();
    DropDownListItemButtonWidget* item =
        clip && itemName ? dynamic_cast<DropDownListItemButtonWidget*>(clip->ChildGet(itemName)) : nullptr;
    if (!item)
    {
        return false;
    }
    ItemRemove(item);
    return true;
}

void DropDownListWidget::ItemRemove(DropDownListItemButtonWidget* item)
{
    ContainerWidget* clip = ClipContainerGet();
    if (!item || !clip)
    {
        return;
    }
    // Clearing before ChildRemove lets the events still read the old item's name, and leaves no
    // pointer to a removed widget. Handlers get a null new item and byUser false.
    if (item == selection)
    {
        SelectionClear();
    }
    if (item == highlightedItem)
    {
        HighlightedItemClear();
    }
    clip->ChildRemove(item);
    ItemPositionsRefresh();
}

void DropDownListWidget::ItemPositionsRefresh()
{
    if (ScrollBoxClipContainerWidget* clip = scrollBox ? scrollBox->ClipContainerGet() : nullptr)
    {
        clip->ChildrenStack(0.0f);
    }
}

int DropDownListWidget::PageScrollLengthGet()
{
    ScrollBoxClipContainerWidget* clip = scrollBox ? scrollBox->ClipContainerGet() : nullptr;
    return clip ? clip->PageLengthGet() : 0;
}

// Answers one key index, or KEY_COUNT for none. The lowest index wins, so Up and Down held
// together count as Up. A closed or unfocused list ignores the keys.
int DropDownListWidget::KeyHeldGet()
{
    if (!HasFocusCheck() || !scrollBox || !open)
    {
        return KEY_COUNT;
    }
    for (int key = 0; key < KEY_COUNT; ++key)
    {
        if (KeyboardManager::keyboard.KeyPressed(KEY_CODES[key]))
        {
            return key;
        }
    }
    return KEY_COUNT;
}

void DropDownListWidget::ReturnPress()
{
    // Closing first also keeps a held Return from selecting again on the next frame, since
    // KeyHeldGet reports nothing for a closed list.
    OpenSet(false);
    if (highlightedItem)
    {
        SelectionSet(highlightedItem, true);
    }
}

void DropDownListWidget::OutsidePressCheck()
{
    GUIManager& gui = GUIManager::instance;
    for (int i = 0; i < gui.GUIMouseCountGet(); ++i)
    {
        MouseCommon* mouse = gui.GUIMouseGet(i)->mouse;
        // Descendants are tested as well as the list itself, so a press on an open item does not
        // close the list before the release can select it.
        if (mouse && mouse->connected && mouse->LeftJustPressed() && !MouseOverCheck(mouse) &&
            !MouseOverDescendantCheck(mouse))
        {
            OpenSet(false);
            return;
        }
    }
}

// Turns a key into a signed move: with a page length of 4 and item 6 highlighted, Page Up goes to
// item 2.
void DropDownListWidget::KeyReport(int key)
{
    switch (key)
    {
        case KEY_UP:
            HighlightShift(-1);
            break;
        case KEY_DOWN:
            HighlightShift(1);
            break;
        case KEY_PAGE_UP:
            HighlightShift(-PageScrollLengthGet());
            break;
        case KEY_PAGE_DOWN:
            HighlightShift(PageScrollLengthGet());
            break;
        default:
            break;
    }
}

void DropDownListWidget::Update(unsigned ms)
{
    ContainerWidget::Update(ms);
    int held = KEY_COUNT;
    if (!EnabledCheck())
    {
        OpenSet(false);
    }
    else
    {
        held = KeyHeldGet();
        if (held == KEY_RETURN)
        {
            ReturnPress();
        }
        // Asked again because Return may just have closed the list.
        if (open)
        {
            OutsidePressCheck();
        }
    }
    // The trackers are updated even while the list is closed or disabled; held is then KEY_COUNT,
    // so each one is told that its key is up.
    for (int key = 0; key < KEY_HELD_COUNT; ++key)
    {
        if (keyHoldTrackers[key].Update(ms, key == held))
        {
            KeyReport(key);
        }
    }
}

// Finds the list by path, so the caller needs no pointer to it; the member pointer decides which
// of the two slots takes the callback.
bool DropDownListWidget::OnSelectionRegister(const char* path, SelectionCallback callback, void* userData)
{
    return WidgetCallbackRegister(path, &DropDownListWidget::OnSelectionRegister, callback, userData);
}

bool DropDownListWidget::OnSelectionChangeRegister(const char* path, SelectionCallback callback,
                                                   void* userData)
{
    return WidgetCallbackRegister(path, &DropDownListWidget::OnSelectionChangeRegister, callback, userData);
}
} // namespace Velmora
