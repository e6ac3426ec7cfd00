/*
 * Keeps one chosen item among the children of a container that the subclass supplies, and keeps
 * the detail document and the listeners in step with it. Stepping, choosing by name, clearing and
 * the first added item all end in the pointer form of SelectionSet, which stores the choice,
 * refreshes the document and then raises the event. Items are built from the template that Init
 * copies, so Init has to run before any are added. Init itself adds no items. After an item is
 * added or removed, the subclass is asked to place the items again.
 */
#include "SelectorWidget.h"

#include "Debug.h"
#include "GUIManager.h"
#include "JSONValue.h"
#include "ScriptManager.h"
#include "SelectorItemWidget.h"
#include "SelectorSelectionChangeButtonWidget.h"
#include "TextDocumentWidget.h"
#include "WidgetCallbackRegister.h"

namespace Velmora
{
namespace
{
// Runs parallel to ITEM_TEXT_TYPES: entry i of one belongs to entry i of the other. The order is
// also the priority, so a key beats an expression and an expression beats plain text.
const char* const ITEM_TEXT_KEYS[] = {"TextKey", "TextExpression", "Text"};
const SelectorWidget::TextType ITEM_TEXT_TYPES[] = {
    SelectorWidget::TEXT_TYPE_KEY, SelectorWidget::TEXT_TYPE_EXPRESSION, SelectorWidget::TEXT_TYPE_TEXT};
// Pairs with DETAIL_TEXT_TYPES by index, again in order of priority. ItemAddFromJSON passes the
// length as a literal 4, which must change along with the two arrays.
const char* const DETAIL_TEXT_KEYS[] = {"DetailTextFilename", "DetailTextKey", "DetailTextExpression",
                                        "DetailText"};
const SelectorWidget::TextType DETAIL_TEXT_TYPES[] = {
    SelectorWidget::TEXT_TYPE_FILENAME, SelectorWidget::TEXT_TYPE_KEY, SelectorWidget::TEXT_TYPE_EXPRESSION,
    SelectorWidget::TEXT_TYPE_TEXT};

bool StringMemberCheck(JSONValue* member)
{
    return member && member->_valueType == JSONValue::TYPE_STRING;
}
} // namespace

void SelectorWidget::Init(const char* newName, Widget* newParent, JSONValue* json)
{
    selection = nullptr;
    itemTemplate = nullptr;
    detailTextDocument = nullptr;
    onSelectionChange.Clear();
    ContainerWidget::Init(newName, newParent, json);
    // Up to three children are made below: two buttons and the detail document.
    ChildrenReserve(ChildCountGet() + 4);
    bool wrap = true;
    json->BooleanGet(&wrap, "WrapAround", true, WidgetTypeNameGet(), NameGet(), false);
    wrapAround = wrap;
    ChangeButtonsCreate(json);
    DetailTextDocumentCreate(json);
    ItemTemplateKeep(json);
}

void SelectorWidget::ChangeButtonsCreate(JSONValue* json)
{
    const char* const names[] = {"NextButton", "PreviousButton"};
    // Index 0 is the next button, so i == 0 below gives it the forward direction and the other one
    // the backward direction.
    for (int i = 0; i < 2; ++i)
    {
        JSONValue* layout = json->ElementGet(names[i]);
        if (layout && layout->ObjectCheck())
        {
            SelectorSelectionChangeButtonWidget* button = new SelectorSelectionChangeButtonWidget;
            button->Init(names[i], this, layout, i == 0);
            ChildAddLast(button);
        }
    }
}

void SelectorWidget::DetailTextDocumentCreate(JSONValue* json)
{
    JSONValue* layout = json->ElementGet("DetailTextDocument");
    if (layout && layout->ObjectCheck())
    {
        detailTextDocument = new TextDocumentWidget;
        detailTextDocument->Init("DetailTextDocument", this, layout);
        ChildAddLast(detailTextDocument);
    }
}

void SelectorWidget::ItemTemplateKeep(JSONValue* json)
{
    JSONValue* layout = json->Get("ItemTemplate");
    if (!layout->ObjectCheck())
    {
        MemberMissingError("ItemTemplate");
    }
    // Items can be added long after Init, so the selector keeps its own copy instead of relying on
    // the caller's layout.
    itemTemplate = layout->Clone(HEAP_DEFAULT);
}

void SelectorWidget::Deinit()
{
    if (itemTemplate)
    {
        itemTemplate->Deinit();
        delete itemTemplate;
        itemTemplate = nullptr;
    }
    // Both point to widgets that are owned as children, so they are only forgotten here, before
    // the container part is taken down.
    selection = nullptr;
    detailTextDocument = nullptr;
    ContainerWidget::Deinit();
}

int SelectorWidget::ItemIndexGet(Widget* item)
{
    ContainerWidget* container = ItemContainerGet();
    return item && container ? container->ChildIndexGet(item) : -1;
}

int SelectorWidget::ItemCountGet()
{
    ContainerWidget* container = ItemContainerGet();
    return container ? container->ChildCountGet() : 0;
}

bool SelectorWidget::SelectionSet(const char* itemName, bool byUser)
{
    ContainerWidget* container = ItemContainerGet();
    // The cast also turns away a child that has the name but is not a selector item.
    SelectorItemWidget* item =
        container && itemName ? dynamic_cast<SelectorItemWidget*>(container->ChildGet(itemName)) : nullptr;
    if (!item)
    {
        return false;
    }
    SelectionSet(item, byUser);
    return true;
}

void SelectorWidget::SelectionSet(SelectorItemWidget* item, bool byUser)
{
    // Choosing the current item again raises no event, and neither does clearing when nothing is
    // chosen.
    if (item == selection)
    {
        return;
    }
    SelectorItemWidget* old = selection;
    // The new choice and its detail text are in place before the event goes out, so a handler that
    // asks for the selection gets the new item.
    selection = item;
    DetailTextRefresh();
    OnSelectionChange(item, old, byUser);
}

const char* SelectorWidget::SelectionNameGet()
{
    return selection ? selection->NameGet() : nullptr;
}

void SelectorWidget::SelectionShift(int count, bool byUser)
{
    ContainerWidget* container = ItemContainerGet();
    if (!container)
    {
        return;
    }
    const int items = container->ChildCountGet();
    int target = 0;
    // The item count is tested as well because it is the divisor of the remainder below. Without a
    // choice the target stays 0, whatever count is.
    if (selection && items > 0)
    {
        const int index = ItemIndexGet(selection) + count;
        if (wrapAround)
        {
            // A remainder in C++ takes the sign of the dividend, hence the correction on the next
            // line. With 5 items, one step on from index 4 gives 5 % 5 = 0, and one step back from
            // index 0 gives -1 % 5 = -1, then -1 + 5 = 4.
            target = index % items;
            target = target < 0 ? target + items : target;
        }
        else
        {
            // Stops at the ends: with 5 items, three steps on from index 3 give 6, which becomes
            // 4. A step at the end finds the same item again, so SelectionSet raises no event.
            target = index < 0 ? 0 : (index > items - 1 ? items - 1 : index);
        }
    }
    SelectionSet(dynamic_cast<SelectorItemWidget*>(container->ChildGet(target)), byUser);
}

void SelectorWidget::OnSelectionChange(SelectorItemWidget* newItem, SelectorItemWidget* oldItem, bool byUser)
{
    char* newName = ScriptManager::StringOrNil(newItem ? newItem->NameGet() : nullptr, HEAP_TEMP);
    char* oldName = ScriptManager::StringOrNil(oldItem ? oldItem->NameGet() : nullptr, HEAP_TEMP);
    EventScriptCallF("OnSelectionChange", "%s,%s,%s", newName, oldName, ScriptManager::BoolToString(byUser));
    // The two name strings belong to this method and are released once the script call has used
    // them. The native callback gets the item pointers instead.
    delete[] newName;
    delete[] oldName;
    onSelectionChange.Call(newItem, oldItem, byUser, this);
}

SelectorItemWidget* SelectorWidget::ItemCreate(const char* itemName, Widget* itemParent,
                                               const char* animation, const char* text, TextType textType,
                                               const char* detailText, TextType detailTextType)
{
    if (!itemTemplate)
    {
        return nullptr;
    }
    // The item is made with its parent but is not added to the parent's children here; the caller
    // does that.
    SelectorItemWidget* item = new SelectorItemWidget;
    item->Init(itemName, itemParent, itemTemplate, this);
    switch (textType)
    {
        case TEXT_TYPE_KEY:
            item->TextKeySet(text);
            break;
        case TEXT_TYPE_EXPRESSION:
            item->TextExpressionSet(text);
            break;
        case TEXT_TYPE_FILENAME:
            WarningPrintf(
                "SelectorWidget::ItemCreate -- Label text for an item cannot be given as a filename.\n");
            break;
        default:
            item->TextSet(text);
            break;
    }
    // A fresh item is not the choice yet, so the report this sends to the selector leaves the
    // detail document alone.
    item->DetailTextSet(detailText, detailTextType);
    if (animation)
    {
        item->AnimationSet(animation);
    }
    return item;
}

bool SelectorWidget::ItemAddLast(const char* itemName, const char* animation, const char* text,
                                 TextType textType, const char* detailText, TextType detailTextType)
{
    ContainerWidget* container = ItemContainerGet();
    if (!container)
    {
        return false;
    }
    SelectorItemWidget* item =
        ItemCreate(itemName, container, animation, text, textType, detailText, detailTextType);
    if (!item)
    {
        return false;
    }
    container->ChildAddLast(item);
    ItemPositionsRefresh();
    // The test is on the number of items, not on whether there is a choice. An item added to an
    // emptied list is chosen, but one added to a list whose choice was cleared is not.
    if (container->ChildCountGet() == 1)
    {
        SelectionSet(item, false);
    }
    return true;
}

void SelectorWidget::ItemsWarning(const char* withName, const char* withoutName, int index)
{
    // The format with a name takes the index first and then the name, so both texts must keep
    // their placeholders in that order.
    if (NameGet())
    {
        WarningPrintf(withName, index, NameGet());
    }
    else
    {
        WarningPrintf(withoutName, index);
    }
}

const char* SelectorWidget::ItemTextRead(JSONValue* item, const char* const* keys, const TextType* types,
                                         int count, TextType* type)
{
    for (int i = 0; i < count; ++i)
    {
        JSONValue* member = item->ElementGet(keys[i]);
        // A member of another type counts as absent and the search goes on: with "TextKey" given
        // as a number and "Text" as a string, the result is the "Text" string with its type.
        if (StringMemberCheck(member))
        {
            *type = types[i];
            return *member;
        }
    }
    *type = TEXT_TYPE_TEXT;
    return nullptr;
}

void SelectorWidget::ItemAddFromJSON(JSONValue* item)
{
    JSONValue* animationMember = item->ElementGet("Animation");
    const char* animation =
        StringMemberCheck(animationMember) ? static_cast<const char*>(*animationMember) : nullptr;
    TextType textType = TEXT_TYPE_TEXT;
    const char* text = ItemTextRead(item, ITEM_TEXT_KEYS, ITEM_TEXT_TYPES, 3, &textType);
    TextType detailTextType = TEXT_TYPE_TEXT;
    const char* detailText = ItemTextRead(item, DETAIL_TEXT_KEYS, DETAIL_TEXT_TYPES, 4, &detailTextType);
    // "Name" is read without a check, so the caller must have made sure that it is a string, as
    // ItemsAddLast does.
    ItemAddLast(*item->Get("Name"), animation, text, textType, detailText, detailTextType);
}

void SelectorWidget::ItemsAddLast(JSONValue* items)
{
    if (!items || !items->ArrayCheck())
    {
        if (NameGet())
        {
            WarningPrintf(
                "SelectorWidget::ItemsAddLast -- Items not specified as a JSON array for selector %s.\n",
                NameGet());
        }
        else
        {
            WarningPrintf("SelectorWidget::ItemsAddLast -- Items not specified as a JSON array.\n");
        }
        return;
    }
    for (int i = 0; i < items->SizeGet(); ++i)
    {
        JSONValue* item = items->Get(i);
        if (!item->ObjectCheck())
        {
            ItemsWarning(
                "SelectorWidget::ItemsAddLast -- Item %d not specified as a JSON object for selector %s.\n",
                "SelectorWidget::ItemsAddLast -- Item %d not specified as a JSON object.\n", i);
            // One bad element does not stop the rest. The index in the warning is the 0-based
            // place in the array, not the number of items added so far.
            continue;
        }
        if (!StringMemberCheck(item->ElementGet("Name")))
        {
            ItemsWarning("SelectorWidget::ItemsAddLast -- Name not specified for item %d for selector %s.\n",
                         "SelectorWidget::ItemsAddLast -- Name not specified for item %d.\n", i);
            continue;
        }
        ItemAddFromJSON(item);
    }
}

bool SelectorWidget::ItemRemove(const char* itemName)
{
    ContainerWidget* container = ItemContainerGet();
    SelectorItemWidget* item =
        container && itemName ? dynamic_cast<SelectorItemWidget*>(container->ChildGet(itemName)) : nullptr;
    if (!item)
    {
        return false;
    }
    ItemRemove(item);
    return true;
}

void SelectorWidget::ItemRemove(SelectorItemWidget* item)
{
    ContainerWidget* container = ItemContainerGet();
    if (!item || !container)
    {
        return;
    }
    // The choice is cleared while the item is still in the container, so listeners receive it as
    // the old item before it is removed. No neighbour takes its place; the next SelectionShift
    // starts at the first item.
    if (item == selection)
    {
        SelectionClear();
    }
    container->ChildRemove(item);
    ItemPositionsRefresh();
    DetailTextRefresh();
}

void SelectorWidget::DetailTextRefresh()
{
    if (!detailTextDocument)
    {
        return;
    }
    // Emptied first, so that no text of the previous choice remains when there is no choice or the
    // new one has no detail text.
    detailTextDocument->TextSet(nullptr);
    const char* text = selection ? selection->DetailTextGet() : nullptr;
    if (!text)
    {
        return;
    }
    switch (selection->DetailTextTypeGet())
    {
        case TEXT_TYPE_KEY:
            detailTextDocument->TextKeySet(text);
            break;
        case TEXT_TYPE_EXPRESSION:
            detailTextDocument->TextExpressionSet(text);
            break;
        case TEXT_TYPE_FILENAME:
            detailTextDocument->TextFilenameSet(text);
            break;
        default:
            detailTextDocument->TextSet(text);
            break;
    }
}

void SelectorWidget::OnItemDetailTextSet(SelectorItemWidget* item)
{
    // Changes to items that are not chosen need no refresh, since SelectionSet reads the detail
    // text when an item becomes the choice.
    if (item && item == selection)
    {
        DetailTextRefresh();
    }
}

bool SelectorWidget::OnSelectionChangeRegister(const char* path, SelectionChangeCallback callback,
                                               void* userData)
{
    // The name has a static and a member overload; the member one is meant here, to be called on
    // the selector that the path finds.
    return WidgetCallbackRegister(path, &SelectorWidget::OnSelectionChangeRegister, callback, userData);
}
} // namespace Velmora
