#pragma once
// SelectorWidget: the common part of selectors, a list of named items of which one is chosen,
// stepped through with optional next and previous buttons (with hold repeat), optionally
// wrapping around at the ends, with the chosen item's detail text shown in an optional text
// document. Items are made from one item template, given in the layout's "Items" or added and
// removed at run time; the first item added becomes the choice. A change of choice raises
// "OnSelectionChange" (the new and old item names as Lua strings or nil, then byUser) in the Lua
// handler table, then the native callback. Subclasses say where the items live and how they are
// placed.
//
// Results on failure: Init stops the program (ErrorPrintf) when "ItemTemplate" is missing or not
// an object; bad elements of "Items" are skipped with a warning; an item text given as a file
// name warns and leaves the item without text. Selecting or removing a name that is no item
// answers false and changes nothing; registering by path answers false for a path that finds no
// selector. Main thread only.

#include "ContainerWidget.h"
#include "WidgetCallbackSlot.h"

namespace Velmora
{
class SelectorItemWidget;
class TextDocumentWidget;

class SelectorWidget : public ContainerWidget
{
public:
    typedef void (*SelectionChangeCallback)(SelectorItemWidget* newItem, SelectorItemWidget* oldItem,
                                            bool byUser, SelectorWidget* selector, void* userData);

    // How an item's text or detail text is given (a file name only for detail texts).
    enum TextType
    {
        TEXT_TYPE_TEXT = 0,
        TEXT_TYPE_KEY = 1,
        TEXT_TYPE_EXPRESSION = 2,
        TEXT_TYPE_FILENAME = 3
    };

    SelectorWidget() {}

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ContainerWidget::Init;
    // Releases the template copy, then the container part.
    void Deinit() override;
    const char* WidgetTypeNameGet() override { return "SelectorWidget"; }
    bool EventScriptsUseCheck() override { return true; }

    virtual void SelectionClear() { SelectionSet(static_cast<SelectorItemWidget*>(nullptr), false); }
    // False when the item container has no item of that name.
    virtual bool SelectionSet(const char* name, bool byUser);
    virtual void SelectionSet(SelectorItemWidget* item, bool byUser);
    virtual SelectorItemWidget* SelectionGet() { return selection; }
    virtual const char* SelectionNameGet();
    // Steps the choice by count items, wrapping or stopping at the ends; without a choice the
    // first item. Nothing without an item container.
    virtual void SelectionShift(int count, bool byUser);
    virtual void OnSelectionChange(SelectorItemWidget* newItem, SelectorItemWidget* oldItem, bool byUser);
    // False without an item container.
    virtual bool ItemAddLast(const char* name, const char* animation, const char* text, TextType textType,
                             const char* detailText, TextType detailTextType);
    // Adds the items of a layout array; bad elements are skipped with a warning.
    virtual void ItemsAddLast(JSONValue* items);
    virtual bool ItemRemove(const char* name);
    virtual void ItemRemove(SelectorItemWidget* item);
    // Null without a template.
    virtual SelectorItemWidget* ItemCreate(const char* name, Widget* parent, const char* animation,
                                           const char* text, TextType textType, const char* detailText,
                                           TextType detailTextType);
    virtual void ItemPositionsRefresh() = 0;
    // Shows the chosen item's detail text in the detail document, or nothing.
    virtual void DetailTextRefresh();
    virtual ContainerWidget* ItemContainerGet() = 0;

    // Refreshes the detail document when item is the choice.
    void OnItemDetailTextSet(SelectorItemWidget* item);
    TextDocumentWidget* DetailTextDocumentGet() { return detailTextDocument; }
    bool WrapAroundCheck() const { return wrapAround; }
    // The 0-based index of an item in the item container, -1 for null or a stranger.
    int ItemIndexGet(Widget* item);
    int ItemCountGet();

    void OnSelectionChangeRegister(SelectionChangeCallback callback, void* userData)
    {
        onSelectionChange.Register(callback, userData);
    }
    void OnSelectionChangeUnregister(SelectionChangeCallback callback)
    {
        onSelectionChange.Unregister(callback);
    }
    static bool OnSelectionChangeRegister(const char* path, SelectionChangeCallback callback, void* userData);

protected:
    // Steps of Init.
    void ChangeButtonsCreate(JSONValue* json);
    void DetailTextDocumentCreate(JSONValue* json);
    void ItemTemplateKeep(JSONValue* json);
    // Steps of ItemsAddLast: warnings name the selector when it has a name.
    void ItemsWarning(const char* withName, const char* withoutName, int index);
    void ItemAddFromJSON(JSONValue* item);
    // The text given by the first present member of keys (each with its type); null when none.
    static const char* ItemTextRead(JSONValue* item, const char* const* keys, const TextType* types,
                                    int count, TextType* type);

    SelectorItemWidget* selection = nullptr;
    // Owned copy of "ItemTemplate".
    JSONValue* itemTemplate = nullptr;
    TextDocumentWidget* detailTextDocument = nullptr;
    bool wrapAround = true;
    WidgetCallbackSlot<SelectionChangeCallback> onSelectionChange;
};
} // namespace Velmora
