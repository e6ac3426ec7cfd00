/*
 * Hands pointer input on an item back to the list that made it: movement moves the list's
 * highlight, and a release closes the list and then selects the item.
 */
#include "DropDownListItemButtonWidget.h"

#include "Debug.h"
#include "DropDownListWidget.h"
#include "GUIManager.h"
#include "MouseCommon.h"

namespace Velmora
{
void DropDownListItemButtonWidget::Init(const char*, Widget*)
{
    QUIB_ASSERT(!"DropDownListItemButtonWidget::Init -- an item is made by its list");
}

void DropDownListItemButtonWidget::Init(const char*, Widget*, JSONValue*)
{
    QUIB_ASSERT(!"DropDownListItemButtonWidget::Init -- an item is made by its list");
}

void DropDownListItemButtonWidget::Init(const char* newName, Widget* newParent, JSONValue* json,
                                        DropDownListWidget* owner)
{
    ToggleButtonWidget::Init(newName, newParent, json);
    list = owner;
}

void DropDownListItemButtonWidget::Update(unsigned int milliseconds)
{
    ToggleButtonWidget::Update(milliseconds);
    if (!EnabledCheck() || !list)
    {
        return;
    }
    GUIManager& gui = GUIManager::instance;
    for (int i = 0; i < gui.GUIMouseCountGet(); ++i)
    {
        GUIMouse* record = gui.GUIMouseGet(i);
        MouseCommon* mouse = record->mouse;
        // GUIManager::Update routes the mice before it updates the tree, so widgetUnderMouse is
        // already this frame's widget.
        if (!mouse || !mouse->connected || record->widgetUnderMouse != this)
        {
            continue;
        }
        if (mouse->position.x != mouse->positionPrevious.x || mouse->position.y != mouse->positionPrevious.y)
        {
            list->HighlightedItemSet(this);
            return;
        }
    }
}

void DropDownListItemButtonWidget::OnRelease()
{
    ToggleButtonWidget::OnRelease();
    if (!EnabledCheck() || !VisibleCheck() || !list)
    {
        return;
    }
    // Closed before selecting, so the selection handlers run with the list already shut and can
    // open it again without this call undoing it.
    list->OpenSet(false);
    list->SelectionSet(this, true);
}
} // namespace Velmora
